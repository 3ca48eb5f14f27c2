import QtQuick
import QtQuick.Controls
import App

// The heading above the first line of a group; nothing for the other lines.
Item {
    id: root
    property string text: ""
    implicitHeight: text !== "" ? label.implicitHeight + 12 : 0
    visible: text !== ""

    Label {
        id: label
        objectName: "groupTitle"
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        text: root.text
        font.pixelSize: 20
        color: Theme.onSurface
    }
}
