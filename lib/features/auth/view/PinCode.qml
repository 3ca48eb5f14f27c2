import QtQuick
import App

// The row of four PIN boxes ("pinField0" to "pinField3"), centred.
Item {
    id: row
    property string pin: ""

    implicitHeight: AppViewModel.isMobile ? 100 : 120
    implicitWidth: boxes.implicitWidth

    Row {
        id: boxes
        anchors.centerIn: parent
        Repeater {
            model: 4
            Item {
                width: 66
                height: 50
                PinCodeField {
                    objectName: "pinField" + index
                    x: 8
                    pin: row.pin
                    pinCodeFieldIndex: index
                    borderColor: Theme.surface
                }
            }
        }
    }
}
