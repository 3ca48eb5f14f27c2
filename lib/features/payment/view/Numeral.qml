import QtQuick
import QtQuick.Controls
import App

// One key of the keypads: an outlined key whose label is centred; `keyPress` fires once per press.
// A disabled key is an inert empty cell.
Item {
    id: root

    property string val: ""
    property bool isNumber: false
    // Quick keys are shaded darker than digit keys.
    property bool isHelper: false
    property string unit: ""
    property bool disable: false

    signal keyPress()

    implicitWidth: 72
    implicitHeight: 56

    readonly property color keyColor: AppViewModel.isDark
        ? (isHelper ? Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1) : Qt.rgba(42 / 255, 42 / 255, 42 / 255, 1))
        : (isHelper ? Theme.surfaceContainerHighest : Theme.surfaceContainerLowest)
    readonly property color labelColor: AppViewModel.isDark ? "white" : Theme.onSurface

    Rectangle {
        visible: root.disable
        anchors.fill: parent
        anchors.margins: 2
        radius: 4
        color: root.keyColor
    }

    AbstractButton {
        id: key
        objectName: "numeralKey"
        visible: !root.disable
        // A blank key has nothing to press.
        enabled: root.val !== "" || root.unit !== ""
        anchors.fill: parent
        anchors.margins: 2
        padding: 0
        focusPolicy: Qt.NoFocus
        Accessible.name: root.val + root.unit
        onClicked: root.keyPress()

        background: Rectangle {
            radius: 5
            color: key.down ? Qt.darker(root.keyColor, 1.15) : root.keyColor
            border.width: 1
            border.color: Theme.outlineVariant
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 2
                Label {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.val
                    color: root.labelColor
                    font.pixelSize: WidgetRules.numeralFontSize(root.val, root.isNumber)
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.unit.length > 0
                    text: root.unit
                    color: root.labelColor
                    font.pixelSize: 12
                }
            }
        }
    }
}
