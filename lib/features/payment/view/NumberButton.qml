import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// A wide key with an 18-point label in the quick-key shade, taking an equal share of its row.
AbstractButton {
    id: root

    property string label: ""

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    topPadding: 18
    bottomPadding: 18
    focusPolicy: Qt.NoFocus
    Accessible.name: label

    background: Rectangle {
        radius: 10
        border.width: 1
        border.color: Theme.outlineVariant
        color: AppViewModel.isDark ? Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1) : Theme.surfaceContainerHighest
        opacity: root.down ? 0.8 : 1
    }
    contentItem: Label {
        text: root.label
        font.pixelSize: 18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: AppViewModel.isDark ? "white" : Theme.onSurface
    }
}
