import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The PIN keypad: 1-9, an empty place, 0 and backspace. It reports each key; the PIN rules are PinEntry's.
Item {
    id: keyboard

    signal key(string key)

    implicitHeight: 225

    GridLayout {
        anchors.fill: parent
        columns: 3
        rowSpacing: 0
        columnSpacing: 0

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "backspace"]
            AbstractButton {
                id: keyButton
                objectName: "pinKey_" + (modelData === "" ? "blank" : modelData)
                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: modelData !== ""
                focusPolicy: Qt.NoFocus
                Accessible.name: modelData === "backspace" ? "Backspace" : modelData
                onClicked: keyboard.key(modelData)
                background: Rectangle {
                    radius: 6
                    color: keyButton.down ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
                }
                contentItem: Item {
                    Label {
                        anchors.centerIn: parent
                        visible: modelData !== "backspace"
                        text: modelData
                        color: Theme.onPrimary
                        font.pixelSize: 26
                    }
                    BackspaceIcon {
                        anchors.centerIn: parent
                        visible: modelData === "backspace"
                        size: 28
                        color: Theme.onPrimary
                    }
                }
            }
        }
    }
}
