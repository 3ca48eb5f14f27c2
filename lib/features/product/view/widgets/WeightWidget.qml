import QtQuick
import QtQuick.Controls
import App

// The line's weight with its unit, while one is set.
Rectangle {
    objectName: "weightWidget"
    visible: ProductViewModel.hasCartProduct && ProductViewModel.showWeightBadge
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 10
    radius: 4
    color: Theme.secondary
    Label {
        id: label
        anchors.centerIn: parent
        text: ProductViewModel.weightBadgeText
        font.bold: true
        color: Theme.onSecondary
    }
}
