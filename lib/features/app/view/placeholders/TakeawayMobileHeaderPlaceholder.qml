import QtQuick
import QtQuick.Controls
import App

// The narrow takeaway header, until the takeaway screens exist.
Label {
    objectName: "TakeawayMobileHeader"
    text: "Takeaway" + ShellState.takeawayName
    color: Theme.onSurface
    elide: Text.ElideRight
}
