import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import App

// The actions for the selected lines: plate order, order type, tag and delete.
BottomSheet {
    id: root
    objectName: "selectedActionsSheet"
    property OrderPanel panel: null
    property string pending: ""

    // The bulk edits belong to their own dialogs in the shell's host; each opens once the sheet has closed.
    function modalPlateOrder() { return ScreenHost.open("BulkEditDialog", { kind: "plateOrder" }) }
    function modalOrderType() { return ScreenHost.open("BulkEditDialog", { kind: "orderType" }) }
    function modalOrderTag() { return ScreenHost.open("OrderTagDialog") }

    onClosed: {
        const name = pending
        pending = ""
        if (name === "delete") { if (root.panel) root.panel.deleteSelected() }
        else if (name === "modalPlateOrder") modalPlateOrder()
        else if (name === "modalOrderType") modalOrderType()
        else if (name === "modalOrderTag") modalOrderTag()
    }

    ColumnLayout {
        width: parent.width
        height: (T.Overlay.overlay ? T.Overlay.overlay.height : 600) * 0.9 - 20
        spacing: 10
        Label {
            Layout.alignment: Qt.AlignHCenter
            font.bold: true
            color: Theme.primaryText
            text: Lang.localeName && Lang.selected_products_modal_title(root.panel ? root.panel.selectedCount : 0)
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            InkWellWidget { objectName: "plateOrderTile"; Layout.fillWidth: true; colorText: "#3E96B6"; title: Lang.product_plate_order; icon: "notes"; iconSize: 30
                            onTapped: { root.pending = "modalPlateOrder"; root.close() } }
            InkWellWidget { objectName: "orderTypeTile"; Layout.fillWidth: true; colorText: "#6A725A"; title: Lang.product_order_type; icon: "keyboard_return"; iconSize: 30
                            onTapped: { root.pending = "modalOrderType"; root.close() } }
            InkWellWidget { objectName: "tagTile"; Layout.fillWidth: true; colorText: "#3E96B6"; title: Lang.tag_update; icon: "notes"; iconSize: 30
                            onTapped: { root.pending = "modalOrderTag"; root.close() } }
            InkWellWidget { objectName: "deleteTile"; Layout.fillWidth: true; colorText: "#EA5455"; title: Lang.action_delete; icon: "delete"; iconSize: 30
                            onTapped: { root.pending = "delete"; root.close() } }
        }
        Item { Layout.fillHeight: true }
        Button {
            Layout.alignment: Qt.AlignHCenter
            text: StringHelper.sanitizeUppercase(Lang.action_cancel)
            flat: true
            onClicked: root.close()
        }
    }
}
