import QtQuick
import QtQuick.Controls
import App

// A filter pill: filled with its colour and white text when chosen, an outline otherwise; a badge with a
// count when `count` is 0 or more.
AbstractButton {
    id: pill

    property color pillColor: Theme.primary
    property bool selected: false
    property int count: -1

    implicitHeight: 32
    implicitWidth: row.implicitWidth + 24
    Accessible.name: text

    background: Rectangle {
        radius: height / 2
        color: pill.selected ? pill.pillColor : "transparent"
        border.width: 1
        border.color: pill.selected ? pill.pillColor : Theme.outline
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.text
                color: pill.selected ? Theme.textOn(pill.pillColor) : Theme.onSurface
                font.pixelSize: 13
            }
            Rectangle {
                visible: pill.count >= 0
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(20, badge.implicitWidth + 10)
                height: 18
                radius: 9
                color: pill.selected ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(pill.pillColor.r, pill.pillColor.g, pill.pillColor.b, 0.15)
                Label {
                    id: badge
                    anchors.centerIn: parent
                    text: pill.count
                    font.pixelSize: 11
                    font.bold: true
                    color: pill.selected ? Theme.textOn(pill.pillColor) : pill.pillColor
                }
            }
        }
    }
}
