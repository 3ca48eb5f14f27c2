import QtQuick
import QtQuick.Controls
import App

// A chip of the phone order screen's top row: an icon and an optional text on a small card, coloured while
// its value is set and grey otherwise.
AbstractButton {
    id: chip

    property string iconName: ""
    property real iconSize: 20
    property string label: ""
    property real labelSize: 16
    property real labelWidth: -1 // a clipped box of this width; -1 as wide as the text
    property bool isSet: false

    implicitHeight: 36
    implicitWidth: content.implicitWidth + 16
    Accessible.name: label !== "" ? label : iconName

    background: Rectangle {
        id: face
        radius: 6
        color: chip.isSet ? Theme.tertiary : "#9E9E9E"
        opacity: chip.down ? 0.8 : 1
    }

    contentItem: Item {
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            ShellIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: chip.iconName
                size: chip.iconSize
                color: Theme.textOn(face.color)
            }
            Item {
                visible: chip.label !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: chip.labelWidth >= 0 ? chip.labelWidth : text.implicitWidth
                height: text.implicitHeight
                clip: true
                Label {
                    id: text
                    objectName: "chipText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.label
                    font.pixelSize: chip.labelSize
                    color: Theme.textOn(face.color)
                }
            }
        }
    }
}
