import QtQuick
import QtQuick.Controls

// A platform's mark: its first letter on its colour (the platforms' own logos are not shipped).
Rectangle {
    property string letter: ""
    property real size: 48
    width: size
    height: size
    radius: size / 4
    Label {
        anchors.centerIn: parent
        text: parent.letter
        color: "white"
        font.bold: true
        font.pixelSize: parent.size * 0.55
    }
}
