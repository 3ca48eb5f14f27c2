import QtQuick
import App

// The product editor's tag sheet, opened in the shell's screen host (PartSheet): the tags widget with room
// for the on-screen keyboard. A saved tag goes to the edited line and the table's tags.
Item {
    id: root

    property string tagText: ""

    signal done()

    implicitHeight: 320 + Qt.inputMethod.keyboardRectangle.height

    TagsWidget {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; topMargin: 20 }
        height: 290
        title: Lang.product_tag
        tagText: root.tagText
        onSetTagText: (tag) => ProductViewModel.setTagText(tag)
        onCloseRequested: root.done()
    }
}
