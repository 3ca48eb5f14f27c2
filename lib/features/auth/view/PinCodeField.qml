import QtQuick
import App

// One PIN box: a dot for a typed digit, a highlight for the place of the next one. Digits are never shown.
Rectangle {
    id: box

    property string pin: ""
    property int pinCodeFieldIndex: 0
    property color borderColor: Theme.surface
    readonly property int state_: PinRules.boxState(pinCodeFieldIndex, pin.length)

    width: 50
    height: 50
    radius: 4
    border.width: 1
    border.color: "white"
    color: state_ === PinEntry.Current ? Qt.rgba(1, 1, 1, 0.24) : "transparent"
    Behavior on color { ColorAnimation { duration: 40 } }

    Rectangle {
        objectName: "pinDot"
        anchors.centerIn: parent
        width: 12
        height: 12
        radius: 6
        color: "white"
        visible: box.state_ === PinEntry.Filled
    }
}
