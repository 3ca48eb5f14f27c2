import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The question before the table's order is deleted; a tap outside does not close it.
CustomDialog {
    id: dialog
    objectName: "cancelOrderDialog"

    signal confirmed()

    width: AppViewModel.isMobile && parent ? parent.width : 340
    height: 280
    closePolicy: Popup.NoAutoClose

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: Lang.action_delete_order
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }
        Label {
            objectName: "cancelOrderMessage"
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            text: Lang.order_delete_confirm_message
            wrapMode: Text.Wrap
            color: Theme.onSurface
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "cancelOrderCancel"
                text: StringHelper.sanitizeUppercase(Lang.action_cancel)
                flat: true
                onClicked: dialog.close()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "cancelOrderDelete"
                text: StringHelper.sanitizeUppercase(Lang.action_delete)
                Material.background: Theme.error
                Material.foreground: Theme.onError
                onClicked: {
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }
}
