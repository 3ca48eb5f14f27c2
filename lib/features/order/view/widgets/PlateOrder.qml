import QtQuick
import QtQuick.Controls
import App

// The name of the line's plate order; nothing without one.
Label {
    property real scale_: 1
    visible: text !== ""
    font.pixelSize: 11 * scale_
    color: Theme.onSurfaceVariant
    opacity: 0.6
}
