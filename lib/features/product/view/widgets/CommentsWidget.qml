import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The comments sheet's content: SAVE hands the text as the field shows it (also unedited) to `setComments`;
// the cross closes without storing. Both ask the sheet to close.
ColumnLayout {
    id: root
    objectName: "commentsWidget"

    property string title: ""
    property string text: ""
    // The pending comments: `text` until the field changes.
    property string comments: text

    signal setComments(string text)
    signal closeRequested()

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Label { text: root.title; color: Theme.primaryText; font.pixelSize: 18; Layout.fillWidth: true }
        ToolButton {
            objectName: "commentsClose"
            Accessible.name: "close"
            contentItem: ShellIcon { name: "close"; size: 20; color: Theme.onSurface }
            onClicked: root.closeRequested()
        }
    }

    TextArea {
        id: field
        objectName: "commentsField"
        Layout.fillWidth: true
        Layout.preferredHeight: 90
        text: root.text
        placeholderText: Lang.product_comments
        placeholderTextColor: "grey"
        wrapMode: TextEdit.Wrap
        onTextChanged: root.comments = text
        background: Rectangle {
            radius: 4
            color: "transparent"
            border.color: Theme.primary
            border.width: field.activeFocus ? 2 : 1
        }
    }

    Item { implicitHeight: 20 }

    Button {
        objectName: "commentsSave"
        Layout.alignment: Qt.AlignRight
        text: Lang.action_save
        contentItem: Label { text: Lang.action_save; color: Theme.onPrimary; horizontalAlignment: Text.AlignHCenter }
        background: Rectangle { radius: 4; implicitWidth: 100; implicitHeight: 40; color: Theme.primary }
        onClicked: {
            root.setComments(root.comments)
            root.closeRequested()
        }
    }
}
