import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The weight keypad: digits, "00" and three quantity keys (a quarter, a half and one unit), clear and
// backspace. `keyPressed` gives the key's name for WeightItemState.key.
GridLayout {
    id: root
    property string unit: ""
    signal keyPressed(string key)

    columns: 4
    rowSpacing: 0
    columnSpacing: 0

    Repeater {
        model: [
            { val: "1", key: "1" }, { val: "2", key: "2" }, { val: "3", key: "3" }, { val: "1/4", key: "q1/4", helper: true },
            { val: "4", key: "4" }, { val: "5", key: "5" }, { val: "6", key: "6" }, { val: "1/2", key: "q1/2", helper: true },
            { val: "7", key: "7" }, { val: "8", key: "8" }, { val: "9", key: "9" }, { val: "1", key: "q1", helper: true },
            { val: "C", key: "C" }, { val: "0", key: "0" }, { val: "00", key: "00" }, { val: "", key: "back" }
        ]
        delegate: Numeral {
            required property var modelData
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            val: modelData.val
            isNumber: true
            isHelper: modelData.helper === true
            unit: modelData.helper === true ? " " + root.unit : ""
            objectName: "weightKey_" + modelData.key
            Accessible.name: modelData.key === "back" ? "backspace" : modelData.val
            onKeyPress: root.keyPressed(modelData.key)
            BackspaceIcon {
                visible: parent.modelData.key === "back"
                anchors.centerIn: parent
                size: 30
                color: AppViewModel.isDark ? "white" : Theme.onSurface
            }
        }
    }
}
