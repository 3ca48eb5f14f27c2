import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// A digit keypad that edits a text its owner keeps: the owner passes `value` and takes every new text
// from `setValue`, up to `length` characters. It shows and keeps no text itself.
Item {
    id: root

    property string value: ""
    property int length: 0

    signal setValue(string value)

    implicitWidth: 260
    implicitHeight: 240

    function press(key) {
        const next = WidgetRules.simpleNumPadKey(root.value, key, root.length)
        if (next !== undefined)
            root.setValue(next)
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        rowSpacing: 0
        columnSpacing: 0

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0"]
            Numeral {
                objectName: "simpleNumPadKey_" + modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                val: modelData
                isNumber: modelData !== "C"
                onKeyPress: root.press(modelData)
            }
        }

        AbstractButton {
            id: backspace
            objectName: "simpleNumPadKey_backspace"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 2
            focusPolicy: Qt.NoFocus
            Accessible.name: "Backspace"
            onClicked: root.press("backspace")
            background: Rectangle {
                radius: 10
                color: AppViewModel.isDark ? Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1) : Theme.surfaceContainerHighest
                opacity: backspace.down ? 0.8 : 1
            }
            contentItem: BackspaceIcon {
                size: 30
                color: AppViewModel.isDark ? "white" : Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)
            }
        }
    }
}
