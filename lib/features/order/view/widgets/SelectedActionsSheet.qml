import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import App

// The actions for the selected lines: plate order, order type, tag and delete.
BottomSheet {
    id: root
    required property OrderPanel panel
    property string pending: ""

    // The bulk edits belong to their own dialogs; each runs once the sheet has closed.
    onClosed: {
        const name = pending
        pending = ""
        if (name === "delete") root.panel.deleteSelected()
        else if (name !== "") bulkEdit.openFor(name)
    }

    ColumnLayout {
        width: parent.width
        height: (T.Overlay.overlay ? T.Overlay.overlay.height : 600) * 0.9 - 20
        spacing: 10
        Label {
            Layout.alignment: Qt.AlignHCenter
            font.bold: true
            color: Theme.primary
            text: Lang.localeName && Lang.selected_products_modal_title(root.panel.selectedCount)
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            InkWellWidget { Layout.fillWidth: true; colorText: "#3E96B6"; title: Lang.product_plate_order; icon: "▤"; iconSize: 30
                            onTapped: { root.pending = "modalPlateOrder"; root.close() } }
            InkWellWidget { Layout.fillWidth: true; colorText: "#6A725A"; title: Lang.product_order_type; icon: "↵"; iconSize: 30
                            onTapped: { root.pending = "modalOrderType"; root.close() } }
            InkWellWidget { Layout.fillWidth: true; colorText: "#3E96B6"; title: Lang.tag_update; icon: "▤"; iconSize: 30
                            onTapped: { root.pending = "modalOrderTag"; root.close() } }
            InkWellWidget { objectName: "deleteTile"; Layout.fillWidth: true; colorText: "#EA5455"; title: Lang.action_delete; icon: "✕"; iconSize: 30
                            onTapped: { root.pending = "delete"; root.close() } }
        }
        Item { Layout.fillHeight: true }
        Button {
            Layout.alignment: Qt.AlignHCenter
            text: Lang.action_cancel
            flat: true
            onClicked: root.close()
        }
    }

    CustomDialog {
        id: bulkEdit
        property string name: ""
        function openFor(n) { name = n; open() }
        closePolicy: Popup.NoAutoClose
        Loader {
            id: bulkPart
            anchors.fill: parent
            active: bulkEdit.visible
            sourceComponent: PartLoader { name: bulkEdit.name }
        }
        Button {
            visible: !(bulkPart.item && bulkPart.item.present)
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: Lang.action_cancel
            flat: true
            onClicked: bulkEdit.close()
        }
    }
}
