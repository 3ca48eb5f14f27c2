import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The amount keypad: edits a text of cents that its owner keeps. The owner passes `amount` and takes every
// new text from `setAmount`; the key rules are AmountKeypad's.
Item {
    id: root

    property string amount: "0"
    property real total: 0
    property bool isTip: false
    property bool isDisabled: false
    property bool allowChange: true
    property bool hideTotal: false

    // A keypad owner with its own limits replaces the key rule: (text, key) => new text or undefined.
    property var keyRule: null

    signal setAmount(string amount)

    implicitWidth: 320
    implicitHeight: 4 * 64

    function press(key) {
        const next = root.keyRule ? root.keyRule(root.amount, key)
                                  : AmountKeypad.pressKey(root.amount, key, root.total, root.isTip, root.isDisabled,
                                                          root.allowChange, root.hideTotal)
        if (next !== undefined)
            root.setAmount(next)
    }

    // Rows of three digits, each followed by its quick key.
    readonly property var digitRows: [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"]]

    GridLayout {
        anchors.fill: parent
        columns: 4
        rowSpacing: 0
        columnSpacing: 0

        Repeater {
            model: 12
            Numeral {
                readonly property int row: Math.floor(index / 4)
                readonly property int column: index % 4
                readonly property var quick: column === 3
                    ? AmountKeypad.quickKeyInfo(row + 1, root.total, root.isTip, root.allowChange, root.hideTotal)
                    : null
                objectName: column === 3 ? "numPadQuick" + (row + 1) : "numPadKey_" + root.digitRows[row][column]
                Layout.fillWidth: true
                Layout.fillHeight: true
                val: quick ? quick.label : root.digitRows[row][column]
                isNumber: !quick || quick.kind !== "blank"
                isHelper: quick !== null && quick.kind !== "blank"
                disable: quick !== null && quick.kind === "disabled"
                onKeyPress: root.press(quick ? "quick" + (row + 1) : val)
            }
        }

        Numeral {
            objectName: "numPadKey_C"
            Layout.fillWidth: true
            Layout.fillHeight: true
            val: "C"
            onKeyPress: root.press("C")
        }
        Numeral {
            objectName: "numPadKey_0"
            Layout.fillWidth: true
            Layout.fillHeight: true
            val: "0"
            isNumber: true
            onKeyPress: root.press("0")
        }
        Numeral {
            objectName: "numPadKey_00"
            Layout.fillWidth: true
            Layout.fillHeight: true
            val: "00"
            isNumber: true
            onKeyPress: root.press("00")
        }
        AbstractButton {
            id: backspace
            objectName: "numPadKey_back"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 2
            focusPolicy: Qt.NoFocus
            Accessible.name: "Backspace"
            onClicked: root.press("back")
            background: Rectangle {
                radius: 5
                border.width: 1
                border.color: Theme.outlineVariant
                color: AppViewModel.isDark ? Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1) : Theme.surfaceContainerHighest
                opacity: backspace.down ? 0.8 : 1
            }
            contentItem: BackspaceIcon {
                size: 30
                color: AppViewModel.isDark ? "white" : Theme.onSurface
            }
        }
    }
}
