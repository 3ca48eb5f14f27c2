import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// A row of bottom-bar entries, 65 high, labels always shown: the `current` position drawn in the primary
// colour, the others in grey. `chosen` gives the tapped entry's page index.
Rectangle {
    id: bar

    property var entries: []
    property int current: -1
    property string namePrefix: "bottomEntry_"

    signal chosen(int pageIndex)

    implicitHeight: 65
    color: Theme.navigationBarBackground

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.outlineVariant
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: bar.entries
            AbstractButton {
                id: entry
                required property var modelData
                required property int index
                readonly property bool selected: index === bar.current
                readonly property color tint: selected ? Theme.primaryText : "grey"
                objectName: bar.namePrefix + modelData.id
                Layout.fillWidth: true
                Layout.fillHeight: true
                checkable: false
                checked: selected
                Accessible.name: modelData.label
                onClicked: bar.chosen(modelData.id)
                contentItem: Column {
                    spacing: 4
                    topPadding: 8
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 56
                        height: 28
                        radius: 14
                        color: entry.selected ? Theme.navigationBarIndicator : "transparent"
                        ShellIcon {
                            anchors.centerIn: parent
                            name: entry.modelData.icon
                            size: 22
                            color: entry.tint
                        }
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: entry.modelData.label
                        font.pixelSize: 12
                        font.weight: entry.selected ? Font.Bold : Font.Medium
                        color: entry.selected ? Theme.primaryText : Theme.onSurface
                    }
                }
                background: Item {}
            }
        }
    }
}
