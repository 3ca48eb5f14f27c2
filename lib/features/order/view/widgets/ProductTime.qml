import QtQuick
import QtQuick.Controls
import App

// The clock time at which the line was ordered; nothing without one.
Label {
    property string time: ""
    property real scale_: 1
    visible: time !== ""
    text: time
    font.pixelSize: 11 * scale_
    color: Theme.onSurfaceVariant
    opacity: 0.6
}
