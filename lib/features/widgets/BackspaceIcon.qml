import QtQuick
import App

// The backspace key's symbol, from the icon font.
Item {
    id: root
    property real size: 24
    property color color: "white"
    implicitWidth: size
    implicitHeight: size

    ShellIcon {
        anchors.centerIn: parent
        name: "backspace"
        size: root.size
        color: root.color
    }
}
