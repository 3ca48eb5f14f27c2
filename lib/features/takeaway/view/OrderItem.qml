import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The cards of one tab of the held-orders list; a tap takes the order back (`recalled`).
GridView {
    id: grid

    // A tile list of OnholdListPanel.
    property var orders: null
    property bool isPending: false
    // The width of the window the cards are measured against.
    property real windowWidth: width
    property int maxTileWidth: 200

    signal recalled(int row)

    readonly property int columns: Math.max(1, Math.ceil((width + 3) / (maxTileWidth + 3)))

    clip: true
    model: orders
    cellWidth: width / columns
    cellHeight: 96
    boundsBehavior: Flickable.StopAtBounds

    delegate: Item {
        id: cell
        required property int index
        required property string number
        required property string start
        required property var callName
        required property string elapsed
        required property string total
        required property string tint

        width: grid.cellWidth
        height: grid.cellHeight

        AbstractButton {
            id: card
            objectName: "onholdCard_" + (cell.callName !== undefined && cell.callName !== null ? cell.callName : "") + "_" + cell.index
            anchors { fill: parent; margins: 1.5 }
            padding: 8
            Accessible.name: cell.number + " " + (cell.callName || "")
            // The on-colour of the card's fill: dark on the light blue and green, white on the purple.
            readonly property color ink: cell.tint === "pending" ? Theme.onTertiary : cell.tint === "customer" ? "white" : Theme.onSecondary
            onClicked: grid.recalled(cell.index)

            background: Rectangle {
                radius: 6
                color: cell.tint === "pending" ? Theme.tertiary
                     : cell.tint === "customer" ? "#7B1FA2" : Theme.secondary
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "white"
                    opacity: card.down ? 0.2 : 0
                }
            }

            contentItem: ColumnLayout {
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "onholdNumber"
                        text: cell.number
                        color: card.ink
                        font.pixelSize: 13
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        text: cell.start
                        color: card.ink
                        font.pixelSize: 13
                    }
                }
                Label {
                    objectName: "onholdCallName"
                    Layout.fillWidth: true
                    visible: cell.callName !== undefined && cell.callName !== null
                    text: visible ? cell.callName : ""
                    font.bold: true
                    font.pixelSize: 15
                    color: card.ink
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    Row {
                        spacing: 3
                        ShellIcon { name: "timer"; size: 16; color: card.ink }
                        Label { objectName: "onholdElapsed"; text: cell.elapsed; color: card.ink; font.pixelSize: 13 }
                    }
                    Row {
                        spacing: 3
                        ShellIcon { name: "credit_card"; size: 16; color: card.ink }
                        Label { objectName: "onholdTotal"; text: cell.total; color: card.ink; font.pixelSize: 13 }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
