import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The route of a table action: where from (a box of its own colour), a link between, where to. The target
// box is grey until a target is chosen, then the secondary colour with the target's category and name.
RowLayout {
    id: bar
    objectName: "tableRouteBar"

    property string sourceIcon: "table_restaurant"
    property string sourceText: ""
    property color sourceColor: Theme.primary
    property string linkIcon: "arrow_forward"
    property color linkColor: Theme.secondary
    property bool hasTarget: false
    property string targetText: ""

    spacing: 8

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        radius: 8
        color: bar.sourceColor
        RowLayout {
            anchors.centerIn: parent
            width: parent.width - 16
            ShellIcon { name: bar.sourceIcon; font.pixelSize: 22; color: Theme.textOn(bar.sourceColor) }
            Label {
                objectName: "routeSource"
                Layout.fillWidth: true
                text: bar.sourceText
                color: Theme.textOn(bar.sourceColor)
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
    ShellIcon { name: bar.linkIcon; font.pixelSize: 26; color: bar.linkColor }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        radius: 8
        id: targetBox
        color: bar.hasTarget ? Theme.secondary : "grey"
        RowLayout {
            anchors.centerIn: parent
            width: parent.width - 16
            ShellIcon { name: "table_restaurant"; font.pixelSize: bar.hasTarget ? 26 : 22; color: Theme.textOn(targetBox.color) }
            Label {
                objectName: "routeTarget"
                Layout.fillWidth: true
                visible: bar.hasTarget
                text: bar.targetText
                color: Theme.textOn(targetBox.color)
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
}
