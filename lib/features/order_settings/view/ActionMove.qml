import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// Moves the whole order of the current table to a free table. MOVE closes this sheet and the actions sheet
// beneath (`beneath`, when the opener passes it) and leaves the rest to the store, which returns to the
// table plan.
BottomSheet {
    id: sheet
    objectName: "actionMove"

    property var beneath: null
    property bool markAsAvailable: true

    TablePicker {
        id: picker
        variant: TablePicker.Move
        Component.onCompleted: load()
    }

    function closeBeneath() {
        if (!beneath) return
        if (typeof beneath.close === "function") beneath.close()
        else if (typeof beneath.done === "function") beneath.done()
    }

    ColumnLayout {
        width: parent.width
        spacing: 10

        TableActionTitle {
            Layout.fillWidth: true
            title: Lang.transfer_title
            onCloseRequested: sheet.close()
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
                checked: sheet.markAsAvailable
                Accessible.name: Lang.transfer_mark_as_available
                onClicked: sheet.markAsAvailable = !sheet.markAsAvailable
            }
            Item { Layout.fillWidth: true }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(pickerList.implicitHeight, sheet.windowHeight - 300)
            contentWidth: availableWidth
            TablePickerList {
                id: pickerList
                width: parent.width
                picker: picker
                wideTileWidth: sheet.windowWidth / 5
                wideAspect: 1.375
                boldNames: true
            }
        }
        Button {
            objectName: "moveSubmit"
            Layout.fillWidth: true
            visible: picker.hasTarget
            text: StringHelper.sanitizeUppercase(Lang.transfer_title)
            highlighted: true
            Material.background: Theme.tertiary
            onClicked: {
                const available = sheet.markAsAvailable
                const from = picker.currentTableId
                const to = picker.targetId
                sheet.close()
                OrderSettingsViewModel.startMoveTable(available, from, to)
                sheet.closeBeneath()
            }
        }
    }
}
