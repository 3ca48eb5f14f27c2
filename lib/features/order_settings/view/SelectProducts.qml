import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The sent lines of the table, to choose single units of. A tile's frame fills from the left with the
// chosen share of its line; a line of one unit is chosen by a tap, a longer one expands into its unit rows
// and has a check box that chooses or releases all of its units. The choice lives in `selection`.
ListView {
    id: list
    objectName: "selectProducts"

    required property SelectProductsModel selection
    readonly property int rev: selection.revision
    property real maximumHeight: 400

    // As high as it may grow from the start: a line that opens into its units scrolls inside the list
    // rather than pushing the sheet up under the finger.
    implicitHeight: maximumHeight
    ScrollIndicator.vertical: ScrollIndicator { active: list.contentHeight > list.height }
    clip: true
    spacing: 6
    boundsBehavior: Flickable.StopAtBounds
    model: selection.lines

    delegate: Column {
        id: entry
        required property int index
        required property var model
        width: ListView.view.width
        spacing: 0

        readonly property int quantity: list.selection.quantityOf(entry.index)
        readonly property bool expanded: list.selection.expand === entry.index

        RowLayout {
            width: parent.width
            spacing: 6

            Rectangle {
                id: frame
                objectName: "selectLine_" + entry.index
                Layout.fillWidth: true
                Layout.preferredHeight: tile.implicitHeight
                radius: 12
                clip: true
                border.color: "#E0E0E0"
                border.width: 1
                color: Theme.surfaceContainerHighest

                Rectangle {
                    objectName: "selectFill"
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                    width: parent.width * list.selection.fraction(entry.index, list.rev)
                    radius: 12
                    color: Qt.rgba(Theme.secondary.r, Theme.secondary.g, Theme.secondary.b, 0.5)
                }
                ProductTile {
                    id: tile
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    row: entry.model
                    rows: list.selection.lines
                    kind: "split"
                    label: list.selection.counterText(entry.index, list.rev)
                    color: "transparent"
                    selected: !list.selection.fullyChosen(entry.index, list.rev)
                }
                Accessible.role: Accessible.Button
                Accessible.name: entry.model.name + entry.model.sizeText
                Accessible.onPressAction: list.selection.tapLine(entry.index)
                TapHandler { onTapped: list.selection.tapLine(entry.index) }
            }
            CheckBox {
                objectName: "selectAll_" + entry.index
                visible: entry.quantity > 1
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                padding: 0
                checked: list.selection.fullyChosen(entry.index, list.rev)
                Accessible.name: entry.model.name
                // The model decides; the box only shows it.
                onClicked: {
                    list.selection.toggleChildren(entry.index)
                    checked = Qt.binding(() => list.selection.fullyChosen(entry.index, list.rev))
                }
            }
        }

        Repeater {
            model: entry.expanded ? entry.quantity : 0
            delegate: ItemDelegate {
                id: unitRow
                required property int index
                objectName: "selectUnit_" + entry.index + "-" + unitRow.index
                width: entry.width
                height: 40
                padding: 0
                onClicked: list.selection.tapUnit(entry.index, unitRow.index)
                contentItem: RowLayout {
                    spacing: 10
                    Rectangle {
                        Layout.preferredWidth: 10
                        Layout.fillHeight: true
                        color: list.selection.unitChosen(entry.index, unitRow.index, list.rev) ? Theme.secondary
                                                                                                : "transparent"
                        border.width: 1
                        border.color: Theme.secondary
                    }
                    Label {
                        Layout.fillWidth: true
                        text: (unitRow.index + 1) + " - " + entry.model.productFirstName
                        font.bold: true
                        color: Theme.onSurface
                        elide: Text.ElideRight
                    }
                    Label { text: "1"; rightPadding: 10; color: Theme.onSurface }
                }
            }
        }
        Item { width: 1; height: entry.expanded ? 10 : 0 }
    }
}
