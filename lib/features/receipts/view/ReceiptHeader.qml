import QtQuick
import QtQuick.Controls
import App

// A section band across the details panel.
Rectangle {
    property string title: ""
    implicitHeight: 36
    color: Theme.surfaceContainerHighest
    Label {
        anchors.fill: parent
        anchors.leftMargin: 10
        verticalAlignment: Text.AlignVCenter
        text: parent.title
        font.bold: true
        color: Theme.onSurface
    }
}
