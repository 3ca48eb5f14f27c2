import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// One table card: elapsed time and unprinted warning on top, icon and name in the middle, plate order
// and amount at the bottom; a free table shows only its icon and name, centred.
Rectangle {
    id: card

    required property string tableId
    required property string tableCategoryId
    required property var tableStatus
    required property var numberOfPersons
    required property string colorText
    required property bool available
    required property bool lightText
    required property string name
    required property bool nameIsBold
    required property bool showTopBand
    required property bool unprinted
    required property string elapsed
    required property string plateOrder
    required property string amount
    property bool wide: true
    property real fontSize: 12

    signal opened()

    readonly property color textColor: available ? "black" : (lightText ? "white" : "black")

    objectName: "table_" + tableId
    color: StringHelper.colorFromHex(colorText)
    border.color: "#9E9E9E"
    border.width: 1
    radius: 4
    Accessible.role: Accessible.Button
    Accessible.name: name

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 2

        Item { visible: card.available; Layout.fillHeight: true }

        RowLayout {
            visible: !card.available
            Layout.fillWidth: true
            Layout.preferredHeight: 20
            ShellIcon {
                objectName: "unprintedWarning"
                visible: card.showTopBand && card.unprinted
                name: "warning"
                color: card.textColor
                font.pixelSize: 16
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "elapsedTime"
                visible: card.showTopBand
                text: card.elapsed
                color: card.textColor
                font.pixelSize: 12
            }
        }

        Item { visible: !card.available; Layout.fillHeight: true }

        ShellIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "table_restaurant"
            size: 32
            color: card.textColor
        }
        Label {
            objectName: "tableName"
            Layout.fillWidth: true
            text: card.name
            font.bold: card.nameIsBold
            font.pixelSize: card.fontSize
            color: card.textColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            visible: !card.available
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            Label {
                objectName: "plateOrder"
                text: card.plateOrder
                color: card.textColor
                font.pixelSize: 11
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                objectName: "amount"
                text: card.amount
                color: card.textColor
                font.pixelSize: 12
                font.bold: true
            }
        }
    }

    TapHandler { onTapped: card.opened() }
}
