import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The dialog titled "Order comments" around the comments editor; it has no buttons of its own.
CustomDialog {
    id: dialog
    objectName: "commentsDialog"

    property string comments: ""

    width: AppViewModel.isMobile && parent ? parent.width : 300
    height: 320
    closePolicy: Popup.NoAutoClose

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        Label {
            Layout.fillWidth: true
            text: Lang.order_comments
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }
        CommentsTextarea {
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            comments: dialog.comments
            onDone: dialog.close()
        }
    }
}
