import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// A coloured action tile. Its colour is `color` when set, else the one `colorText` names; icon and
// title are white on a dark tile, else black, after the colour the tile shows. A `widget` replaces
// icon and title. `tapped` runs on a tap.
Item {
    id: root

    property string colorText: "#3E96B6"
    property string title: ""
    // What a screen reader says for the tile: its title, or a name for a tile that shows only an icon.
    property string accessibleName: title
    // Overrides the tile's colour when set.
    property var color: undefined
    // An icon by its Material name.
    property string icon: ""
    property real iconSize: 24
    property Component widget: null

    signal tapped()

    readonly property color tileColor: color !== undefined ? color : StringHelper.colorFromHex(colorText)
    readonly property color textColor: StringHelper.isBackgroundDark(String(tileColor)) ? "white" : "black"

    implicitWidth: 120
    implicitHeight: 90

    AbstractButton {
        id: tile
        objectName: "inkWellTile"
        anchors.fill: parent
        anchors.margins: 2
        padding: 8
        Accessible.name: root.accessibleName
        onClicked: root.tapped()

        background: Rectangle {
            objectName: "inkWellBackground"
            radius: 5
            color: root.tileColor
            Rectangle {
                anchors.fill: parent
                radius: 5
                color: Theme.primary
                opacity: tile.down ? 0.3 : 0
            }
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.08)
        }

        contentItem: Item {
            Loader {
                objectName: "inkWellCustom"
                anchors.fill: parent
                active: root.widget !== null
                sourceComponent: root.widget
            }
            Column {
                objectName: "inkWellDefault"
                visible: root.widget === null
                anchors.centerIn: parent
                width: parent.width
                spacing: 2
                ShellIcon {
                    objectName: "inkWellIcon"
                    visible: root.icon.length > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: root.icon
                    font.pixelSize: root.iconSize
                    color: root.textColor
                }
                Label {
                    objectName: "inkWellTitle"
                    width: parent.width
                    text: root.title
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    lineHeight: 1.1
                    color: root.textColor
                }
            }
        }
    }
}
