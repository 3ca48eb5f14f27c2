import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The editor inside the comments dialog: UPDATE sends the text; an empty text removes the comments.
ColumnLayout {
    id: root
    objectName: "commentsTextarea"

    property string comments: ""
    signal done()

    spacing: 12

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        TextArea {
            id: field
            objectName: "commentsField"
            text: root.comments
            placeholderText: Lang.order_comments
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignLeft
            onPressed: selectAll()
            onLineCountChanged: if (lineCount > 4) remove(cursorPosition - 1, cursorPosition)
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Button { objectName: "commentsCancel"; text: StringHelper.sanitizeUppercase(Lang.action_cancel); flat: true; onClicked: root.done() }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "commentsUpdate"
            text: StringHelper.sanitizeUppercase(Lang.action_update)
            highlighted: true
            onClicked: {
                OrderSettingsViewModel.startUpdateOrderComments(field.text)
                root.done()
            }
        }
    }
}
