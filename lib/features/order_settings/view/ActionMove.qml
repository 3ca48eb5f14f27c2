import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// Moves the whole order of the current table to a free table. MOVE closes this screen's sheet (`done`) and
// the actions sheet beneath, and leaves the rest to the store, which returns to the table plan.
Item {
    id: screen
    objectName: "actionMove"

    property bool markAsAvailable: true

    TablePicker {
        id: picker
        variant: TablePicker.Move
        Component.onCompleted: load()
    }

    signal done()
    readonly property real windowHeight: Window.window ? Window.window.height : 800
    readonly property real windowWidth: Window.window ? Window.window.width : 1000
    implicitHeight: body.implicitHeight + 2 * margin
    // The narrow sheet has no inset of its own.
    readonly property real margin: AppViewModel.isMobile ? 10 : 0

    function closeBeneath() {
        if (ScreenHost.host && typeof ScreenHost.host.closeOrderActionsSheet === "function")
            ScreenHost.host.closeOrderActionsSheet()
    }

    ColumnLayout {
        id: body
        x: screen.margin
        y: screen.margin
        width: parent.width - 2 * screen.margin
        spacing: 10

        TableActionTitle {
            Layout.fillWidth: true
            title: Lang.transfer_title
            onCloseRequested: screen.done()
        }
        TableRouteBar {
            Layout.fillWidth: true
            sourceColor: Theme.primary
            sourceText: TableCategoryViewModel.selectedTableCategoryName + " - " + picker.currentTableName
            hasTarget: picker.hasTarget
            targetText: picker.targetCategoryName + " - " + picker.targetName
        }
        RowLayout {
            Layout.fillWidth: true
            Label { text: Lang.transfer_mark_as_available; color: Theme.onSurface }
            CheckBox {
                objectName: "moveMarkAsAvailable"
                checked: screen.markAsAvailable
                Accessible.name: Lang.transfer_mark_as_available
                onClicked: screen.markAsAvailable = !screen.markAsAvailable
            }
            Item { Layout.fillWidth: true }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(pickerList.implicitHeight, screen.windowHeight - 300)
            contentWidth: availableWidth
            TablePickerList {
                id: pickerList
                width: parent.width
                picker: picker
                wideTileWidth: screen.windowWidth / 5
                wideAspect: 1.375
                boldNames: true
            }
        }
        Button {
            objectName: "moveSubmit"
            Layout.fillWidth: true
            visible: picker.hasTarget
            text: StringHelper.sanitizeUppercase(Lang.transfer_title)
            Material.background: Theme.tertiary
            Material.foreground: Theme.onTertiary
            onClicked: {
                const available = screen.markAsAvailable
                const from = picker.currentTableId
                const to = picker.targetId
                screen.done()
                OrderSettingsViewModel.startMoveTable(available, from, to)
                screen.closeBeneath()
            }
        }
    }
}
