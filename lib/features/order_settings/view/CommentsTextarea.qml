import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The editor inside the comments dialog: UPDATE sends the text; an empty text removes the comments.
ColumnLayout {
    id: root
    objectName: "commentsTextarea"

    property string comments: ""
    signal done()

    spacing: 12

    LinesTextArea {
        id: box
        objectName: "commentsBox"
        Layout.fillWidth: true
        Layout.maximumHeight: implicitHeight
        text: root.comments
        placeholderText: Lang.order_comments
        field.objectName: "commentsField"
    }
    Item { Layout.fillHeight: true }
    RowLayout {
        Layout.fillWidth: true
        Button { objectName: "commentsCancel"; text: StringHelper.sanitizeUppercase(Lang.action_cancel); flat: true; onClicked: root.done() }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "commentsUpdate"
            text: StringHelper.sanitizeUppercase(Lang.action_update)
            Material.background: Theme.primary
            Material.foreground: Theme.onPrimary
            onClicked: {
                OrderSettingsViewModel.startUpdateOrderComments(box.text)
                root.done()
            }
        }
    }
}
