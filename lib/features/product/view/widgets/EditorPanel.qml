import QtQuick
import QtQuick.Layouts
import App

// A panel of the editor: a rounded box in the container colour around one control.
Rectangle {
    default property alias content: box.data
    Layout.fillWidth: true
    implicitHeight: box.childrenRect.height + 20
    radius: 4
    color: Theme.surfaceContainerLow
    Item {
        id: box
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        height: childrenRect.height
    }
}
