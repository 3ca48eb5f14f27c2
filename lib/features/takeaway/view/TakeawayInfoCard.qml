import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// One fact of the takeaway order's information page: a bold label, its value beside it, an optional
// line of text below and an optional add or delete button at the right.
Rectangle {
    id: card

    property string label: ""
    property string value: ""
    property string below: ""
    property bool showBelow: false
    property int belowLines: 1
    // "", "add" or "delete"
    property string button: ""
    property string buttonName: ""
    // Drawn after the value, struck through (the total before discounts).
    property string struck: ""

    signal buttonClicked()

    implicitHeight: column.implicitHeight + 12
    radius: 6
    color: Theme.surfaceContainer

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 10; rightMargin: 6; topMargin: 6 }
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Label {
                text: card.label
                font.bold: true
                font.pixelSize: 14
                color: Theme.onSurface
            }
            Label {
                objectName: card.objectName + "Value"
                Layout.fillWidth: card.struck === ""
                text: card.value
                font.pixelSize: 14
                color: Theme.onSurface
                elide: Text.ElideRight
            }
            Label {
                objectName: card.objectName + "Struck"
                Layout.fillWidth: true
                visible: card.struck !== ""
                text: card.struck
                font.pixelSize: 13
                font.strikeout: true
                color: Theme.error
            }
            RoundButton {
                objectName: card.buttonName
                visible: card.button !== ""
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                flat: card.button === "add"
                Accessible.name: card.button
                background: Rectangle {
                    radius: 15
                    color: card.button === "delete" ? Theme.error : "transparent"
                    border.width: card.button === "add" ? 1 : 0
                    border.color: Theme.outline
                }
                contentItem: ShellIcon {
                    name: card.button === "delete" ? "delete" : "add"
                    size: 20
                    color: card.button === "delete" ? Theme.onError : Theme.onSurface
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: card.buttonClicked()
            }
        }
        Label {
            objectName: card.objectName + "Below"
            Layout.fillWidth: true
            visible: card.showBelow
            text: card.below
            wrapMode: Text.Wrap
            maximumLineCount: card.belowLines
            elide: Text.ElideRight
            color: Theme.onSurface
        }
    }
}
