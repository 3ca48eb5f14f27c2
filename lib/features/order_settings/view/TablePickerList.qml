import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The rooms of a table action, each with its free tables over all its tables, and under the open room the
// grid of the tables it offers. What opens and what is offered is the picker's rule; this lays it out.
// The grid grows with its tiles and scrolls with the sheet, never by itself.
ColumnLayout {
    id: list
    objectName: "tablePickerList"

    required property TablePicker picker
    // Tile limits of the wide layout (a narrow window takes a quarter of its width).
    property real wideTileWidth: 200
    property real wideAspect: 1.5
    property bool boldNames: false
    // The mark of a room that is neither full nor open.
    property color neutralMark: "transparent"
    readonly property real windowWidth: Window.window ? Window.window.width : 800
    readonly property bool wide: windowWidth >= 560

    spacing: 4

    Repeater {
        model: list.picker.categories
        delegate: ColumnLayout {
            id: room
            required property int index
            required property string categoryId
            required property string name
            required property int free
            required property int total
            required property bool opens
            required property bool noneAvailable
            required property bool open
            Layout.fillWidth: true
            spacing: 4

            ItemDelegate {
                objectName: "pickerCategory_" + room.categoryId
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                padding: 0
                Accessible.name: room.name
                onClicked: list.picker.tapCategory(room.index)
                contentItem: RowLayout {
                    spacing: 10
                    Rectangle {
                        Layout.preferredWidth: 10
                        Layout.fillHeight: true
                        color: room.noneAvailable ? "red" : (room.open ? Theme.secondary : list.neutralMark)
                    }
                    Label { Layout.fillWidth: true; text: room.name; font.bold: true; color: Theme.onSurface }
                    Label {
                        objectName: "pickerCount"
                        text: room.free + "/" + room.total
                        rightPadding: 10
                        color: Theme.onSurface
                    }
                }
            }

            TablePickerGrid {
                visible: room.open
                Layout.fillWidth: true
                picker: list.picker
                tileWidth: list.wide ? Math.min(list.wideTileWidth, width) : list.windowWidth / 4
                aspect: list.wide ? list.wideAspect : 4 / 3
                boldNames: list.boldNames
            }
        }
    }
}
