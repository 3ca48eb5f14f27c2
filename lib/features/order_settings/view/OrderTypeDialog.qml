import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The order-type dialog: the order types of the initial data in a drop-down, the tile's choice shown. A tap
// outside closes it. Without any order type there is no drop-down and UPDATE sends nothing.
CustomDialog {
    id: dialog
    objectName: "orderTypeDialog"

    required property OrderTypeChoice choice
    signal updated()

    width: AppViewModel.isMobile && parent ? parent.width : 340
    height: 240

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: Lang.action_order_type
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }
        ComboBox {
            objectName: "orderTypeBox"
            visible: dialog.choice.canUpdate
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            model: dialog.choice.texts
            currentIndex: dialog.choice.selectedIndex
            onActivated: (index) => { dialog.choice.selectedIndex = index }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "orderTypeCancel"
                text: StringHelper.sanitizeUppercase(Lang.action_cancel)
                flat: true
                onClicked: dialog.close()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "orderTypeUpdate"
                text: StringHelper.sanitizeUppercase(Lang.action_update)
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                onClicked: {
                    if (!dialog.choice.update()) return
                    dialog.close()
                    dialog.updated()
                }
            }
        }
    }
}
