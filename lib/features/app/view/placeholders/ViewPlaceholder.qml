import QtQuick
import QtQuick.Controls
import App

// Stands in for a page or view whose feature is not built yet: its name and what it will hold. The main
// screen takes the feature's own file instead as soon as there is one (ShellRules.viewSource).
Item {
    id: root

    property string name: ""
    property string description: ""

    implicitWidth: 360
    implicitHeight: 160

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 20, 480)
        spacing: 8
        Label {
            objectName: "placeholderName"
            width: parent.width
            text: root.name
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 22
            font.bold: true
            color: Theme.onSurface
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            text: root.description
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }
}
