import QtQuick
import QtQuick.Controls
import App

// The current takeaway order's header, until the takeaway screens exist: its call name or customer.
Label {
    objectName: "TakeawayOrderHeader"
    text: ShellState.takeawayName
    color: Theme.onSurface
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
