import QtQuick
import QtQuick.Controls

// The status label in its colour inside a thin frame of that colour.
Rectangle {
    property alias text: label.text
    property color statusColor: "grey"
    property bool bold: false
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: "transparent"
    border.width: 1
    border.color: statusColor
    Label {
        id: label
        anchors.centerIn: parent
        color: parent.statusColor
        font.pixelSize: 11
        font.bold: parent.bold
    }
}
