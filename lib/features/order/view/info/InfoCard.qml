import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// One card of the ORDER tab: a bold label, its value beside it or on a line below, and an optional button
// (add, refresh or delete; delete in the error colour).
Rectangle {
    id: card

    property string label: ""
    property string value: ""
    property bool valueBelow: false
    property int valueLines: 1
    // The value below the label is cut with an ellipsis at this width (-1: the card's width).
    property real valueMaxWidth: -1
    // "", "add", "refresh" or "delete"
    property string button: ""
    // Shown beside the value, struck through in the error colour.
    property string struck: ""
    // A line below the value in a quieter colour.
    property string note: ""

    signal buttonClicked()

    implicitHeight: Math.max(48, content.implicitHeight + 20)
    radius: 8
    color: Theme.surfaceContainer

    RowLayout {
        id: content
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 4 }
        spacing: 6
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Label {
                    objectName: "infoLabel"
                    text: card.label
                    font.bold: true
                    color: Theme.onSurface
                }
                Label {
                    objectName: "infoValue"
                    visible: !card.valueBelow && card.value !== ""
                    Layout.fillWidth: card.struck === ""
                    text: card.value
                    elide: Text.ElideRight
                    color: Theme.onSurface
                }
                Label {
                    objectName: "infoStruck"
                    visible: card.struck !== ""
                    Layout.fillWidth: true
                    text: card.struck
                    font.strikeout: true
                    color: Theme.errorText
                }
                // Lets the card's text column take the room up to the button, whatever shows.
                Item { Layout.fillWidth: true }
            }
            Label {
                objectName: "infoValueBelow"
                visible: card.valueBelow && card.value !== ""
                Layout.fillWidth: true
                Layout.maximumWidth: card.valueMaxWidth > 0 ? card.valueMaxWidth : Number.POSITIVE_INFINITY
                text: card.value
                wrapMode: Text.Wrap
                maximumLineCount: card.valueLines
                elide: Text.ElideRight
                color: Theme.onSurface
            }
            Label {
                objectName: "infoNote"
                visible: card.note !== ""
                Layout.fillWidth: true
                text: card.note
                elide: Text.ElideRight
                color: Theme.onSurfaceVariant
            }
        }
        ToolButton {
            objectName: "infoButton"
            visible: card.button !== ""
            Accessible.name: card.label + " " + card.button
            contentItem: ShellIcon {
                name: card.button === "delete" ? "delete" : card.button === "refresh" ? "refresh" : "add"
                size: 22
                color: card.button === "delete" ? Theme.errorText : Theme.primaryText
            }
            onClicked: card.buttonClicked()
        }
    }
}
