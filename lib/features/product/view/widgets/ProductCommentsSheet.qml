import QtQuick
import App

// The product editor's comments sheet, opened in the shell's screen host (PartSheet): the comments widget
// with room for the on-screen keyboard. Saved comments go to the edited line.
Item {
    id: root

    property string text: ""

    signal done()

    implicitHeight: 280 + Qt.inputMethod.keyboardRectangle.height

    CommentsWidget {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; topMargin: 20 }
        height: 250
        title: Lang.product_comments
        text: root.text
        onSetComments: (text) => ProductViewModel.setComments(text)
        onCloseRequested: root.done()
    }
}
