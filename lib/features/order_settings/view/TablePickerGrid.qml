import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The table cards of the open room: each on the table's own colour, the target on the secondary colour,
// the current table (a merge shows it) on the surface colour under "CURRENT TABLE" and not tappable. Tiles
// are at most `tileWidth` wide and fill the row.
Flow {
    id: flow
    required property TablePicker picker
    property real tileWidth: 200
    property real aspect: 1.5
    property bool boldNames: false

    spacing: 5
    // As many columns as tiles of at most `tileWidth` need to fill the row.
    readonly property int columns: Math.max(1, Math.ceil((width + spacing) / Math.max(1, tileWidth + spacing)))
    readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

    Repeater {
        model: flow.picker.tables
        delegate: AbstractButton {
            id: card
            required property int index
            required property string tableId
            required property string name
            required property string colorText
            required property bool lightText
            required property bool current
            required property bool target
            objectName: "pickerTable_" + card.tableId
            width: flow.cellWidth
            height: width / flow.aspect
            enabled: !card.current
            Accessible.name: card.name
            onClicked: flow.picker.tapTable(card.index)
            readonly property color textColor: card.target || (!card.current && card.lightText) ? "white"
                                                                                                : Theme.onSurface
            background: Rectangle {
                radius: 6
                color: card.current ? Theme.surfaceContainerHigh
                                    : (card.target ? Theme.secondary : StringHelper.colorFromHex(card.colorText))
                border.width: 1
                border.color: Qt.rgba(0, 0, 0, 0.1)
            }
            contentItem: Column {
                spacing: 2
                topPadding: 4
                Label {
                    visible: card.current
                    width: parent.width
                    text: Lang.split_current
                    font.pixelSize: 10
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.onSurface
                }
                ShellIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "table_restaurant"
                    font.pixelSize: 18
                    color: card.textColor
                }
                Label {
                    width: parent.width
                    text: card.name
                    font.bold: flow.boldNames || card.current
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: card.textColor
                }
            }
        }
    }
}
