import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// A button of the details panel: an icon of the icon font and its label, filled or outlined.
Button {
    id: button
    property string iconName: ""
    property color fill: Theme.primary
    property bool outlined: false

    highlighted: !outlined
    flat: outlined
    Material.background: outlined ? "transparent" : fill
    Material.foreground: outlined ? Theme.onSurface : Theme.textOn(fill)
    contentItem: Row {
        spacing: 6
        ShellIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            size: 18
            color: button.Material.foreground
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.Material.foreground
            font.bold: true
        }
    }
    background: Rectangle {
        implicitHeight: 40
        radius: 6
        color: button.outlined ? "transparent" : button.fill
        border.width: button.outlined ? 1 : 0
        border.color: Theme.outline
        opacity: button.down ? 0.8 : 1
    }
}
