import QtQuick
import QtQuick.Controls
import App

// The line's modifiers, each with its qualifier and count.
Flow {
    id: root
    property var entries: []
    property real scale_: 1
    spacing: 3
    visible: entries.length > 0
    Repeater {
        model: root.entries
        Label {
            required property string modelData
            text: modelData
            font.pixelSize: 11 * root.scale_
            color: Theme.onSurfaceVariant
        }
    }
}
