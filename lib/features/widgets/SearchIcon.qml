import QtQuick
import App

// The search symbol, from the icon font.
Item {
    id: root
    property real size: 24
    property color color: "black"
    implicitWidth: size
    implicitHeight: size

    ShellIcon {
        anchors.centerIn: parent
        name: "search"
        size: root.size
        color: root.color
    }
}
