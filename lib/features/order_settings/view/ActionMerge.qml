import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// Merges the current table's order (table A) into another table (table B), free or occupied. On a wide
// window MERGE closes the sheet (`done`); on a narrow one the sheet stays with both tables shown, so MERGE waits
// while its request runs and, once merged, until another table B is chosen.
Item {
    id: screen
    objectName: "actionMerge"

    signal done()
    readonly property real windowHeight: Window.window ? Window.window.height : 800
    readonly property real windowWidth: Window.window ? Window.window.width : 1000
    implicitHeight: body.implicitHeight + 2 * margin
    // The narrow sheet has no inset of its own.
    readonly property real margin: AppViewModel.isMobile ? 10 : 0

    TablePicker {
        id: picker
        variant: TablePicker.Merge
        Component.onCompleted: load()
    }
    Connections {
        target: OrderSettingsViewModel
        function onTableMerged(tableAId, tableBId) { picker.lockFor(tableAId, tableBId) }
    }

    ColumnLayout {
        id: body
        x: screen.margin
        y: screen.margin
        width: parent.width - 2 * screen.margin
        spacing: 10

        TableActionTitle {
            Layout.fillWidth: true
            title: Lang.action_merge_order
            onCloseRequested: screen.done()
        }
        TableRouteBar {
            Layout.fillWidth: true
            sourceColor: picker.currentTableId !== "" ? Theme.secondary : "grey"
            sourceText: picker.currentTableName
            linkIcon: "link"
            linkColor: "grey"
            hasTarget: picker.hasTarget
            targetText: picker.targetCategoryName + " - " + picker.targetName
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(pickerList.implicitHeight, screen.windowHeight - 260)
            contentWidth: availableWidth
            TablePickerList {
                id: pickerList
                width: parent.width
                picker: picker
                boldNames: true
                neutralMark: "grey"
            }
        }
        Button {
            objectName: "mergeSubmit"
            Layout.fillWidth: true
            visible: picker.currentTableId !== "" && picker.hasTarget
            enabled: !picker.locked && !OrderSettingsViewModel.isLoading
            text: StringHelper.sanitizeUppercase(Lang.action_merge_order)
            Material.background: Theme.tertiary
            Material.foreground: Theme.onTertiary
            onClicked: {
                const a = picker.currentTableId
                const b = picker.targetId
                if (!AppViewModel.isMobile) screen.done()
                OrderSettingsViewModel.startMergeTable(a, b)
            }
        }
    }
}
