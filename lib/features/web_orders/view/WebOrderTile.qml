import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// One order of the grid; a tap opens it.
AbstractButton {
    id: tile

    required property string orderId
    required property string orderNumber
    required property string sourceLabel
    required property string sourceLetter
    required property color sourceColor
    required property string statusLabel
    required property color statusColor
    required property string totalText
    required property string arrivalText
    required property string elapsedLabel
    required property bool isAwaiting
    required property bool isOpen

    objectName: "webOrderTile_" + orderNumber
    Accessible.name: orderNumber
    readonly property color awaitingFill: "#F59D32"
    // The awaiting orange is light: white on it does not read.
    readonly property color textColor: isAwaiting ? Theme.textOn(awaitingFill) : Theme.onSurface

    background: Rectangle {
        radius: 8
        color: tile.isAwaiting ? tile.awaitingFill
               : tile.isOpen ? Qt.rgba(tile.statusColor.r, tile.statusColor.g, tile.statusColor.b, 0.5) : Theme.surface
        border.color: tile.statusColor
        border.width: tile.isOpen ? 3 : 1
        Behavior on color { ColorAnimation { duration: 140 } }
        Behavior on border.width { NumberAnimation { duration: 140 } }
    }
    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            Label { text: tile.sourceLabel; font.bold: tile.isOpen; color: tile.textColor; Layout.fillWidth: true }
            WebOrderStatusBadge { text: tile.statusLabel; statusColor: tile.isAwaiting ? tile.textColor : tile.statusColor; bold: tile.isOpen }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            WebOrderSourceBadge { letter: tile.sourceLetter; color: tile.sourceColor; size: 48 }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Label { text: tile.totalText; font.bold: true; color: tile.textColor }
                Label { text: tile.arrivalText; font.pixelSize: 11; color: tile.textColor }
                Row {
                    spacing: 3
                    ShellIcon { name: "schedule"; size: 13; color: tile.textColor }
                    Label { text: tile.elapsedLabel; font.pixelSize: 11; color: tile.textColor }
                }
            }
        }
    }
    padding: 8
}
