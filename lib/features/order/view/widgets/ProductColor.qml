import QtQuick
import QtQuick.Controls
import App

// The block in the colour of the line's status, with the quantity in it.
Rectangle {
    id: root
    required property var row
    width: 38
    color: row.statusColor
    radius: 4

    Label {
        objectName: "quantity"
        anchors.centerIn: parent
        text: root.row.quantity
        font.bold: true
        font.pixelSize: root.row.quantityFontSize
        font.letterSpacing: -1
        color: Theme.onPrimary
    }
}
