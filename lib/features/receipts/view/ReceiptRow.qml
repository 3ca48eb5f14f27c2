import QtQuick
import QtQuick.Controls
import App

// A label above its value in the details panel.
Item {
    id: row
    property string title: ""
    property string text: ""
    readonly property real textWidth: Math.max(100, (AppViewModel.preferences.rightColumnWidth || 330) - 100)

    implicitWidth: box.width
    implicitHeight: box.height + 5

    Rectangle {
        id: box
        width: row.textWidth + 16
        height: column.implicitHeight + 10
        radius: 4
        color: Qt.rgba(Theme.surfaceContainerHighest.r, Theme.surfaceContainerHighest.g, Theme.surfaceContainerHighest.b, 0.5)
        Column {
            id: column
            x: 8
            y: 5
            Label {
                width: row.textWidth
                text: row.title
                font.pixelSize: 13
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.onSurface
            }
            Label {
                width: row.textWidth
                text: row.text
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                color: Theme.onSurface
            }
        }
    }
}
