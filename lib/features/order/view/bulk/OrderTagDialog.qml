import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The tag dialog of select mode: its title over the tag choice, which carries the buttons.
CustomDialog {
    id: dialog
    objectName: "orderTagDialog"
    width: AppViewModel.isMobile ? (parent ? parent.width - 40 : 350) : 340
    height: 330
    closePolicy: Popup.NoAutoClose

    ColumnLayout {
        anchors.fill: parent
        spacing: 10
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Lang.tag_update
            font.bold: true
            font.pixelSize: 18
            color: Theme.primaryText
        }
        UpdateOrderTag {
            Layout.fillWidth: true
            onCloseRequested: dialog.close()
        }
        Item { Layout.fillHeight: true }
    }
}
