import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The question before a receipt action: the Greek title, the text, CANCEL and OK. OK closes the dialog and
// then reports `confirmed`; CANCEL or a tap outside changes nothing.
CustomDialog {
    id: alert
    objectName: "receiptAlert"

    property string title: ""
    property string text: ""

    signal confirmed()

    width: AppViewModel.isMobile && parent ? Math.min(parent.width, 340) : 340
    height: 220

    ColumnLayout {
        anchors.fill: parent
        spacing: 10
        Label {
            Layout.fillWidth: true
            text: alert.title
            font.pixelSize: 22
            color: Theme.secondaryText
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "receiptAlertText"
            Layout.preferredWidth: 300
            Layout.maximumWidth: parent.width
            Layout.preferredHeight: 65
            text: alert.text
            wrapMode: Text.Wrap
            color: Theme.onSurface
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "receiptAlertCancel"
                flat: true
                text: " " + StringHelper.sanitizeUppercase(Lang.action_cancel) + " "
                onClicked: alert.close()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "receiptAlertOk"
                flat: true
                text: " OK "
                onClicked: {
                    alert.close()
                    alert.confirmed()
                }
            }
        }
    }
}
