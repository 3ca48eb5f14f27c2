import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The PIN step: the error of the last failed sign-in, four boxes and the keypad. The fourth digit signs in
// at once; boxes and keypad stay hidden until that attempt has ended. Digits and backspace can also be
// typed on the keyboard.
FocusScope {
    id: view

    property bool hasError: false
    // The start screen: the main screen opens only while it is still shown.
    property var loginContext: null
    readonly property alias entry: entry

    implicitHeight: column.implicitHeight
    focus: true

    PinEntry {
        id: entry
        busy: AppViewModel.appIsLoading
        onCompleted: (pin) => AppViewModel.startLogin(view.loginContext, pin)
    }

    Keys.onPressed: (event) => {
        if (entry.handleKey(event.key)) event.accepted = true
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Rectangle {
            objectName: "pinErrorBand"
            visible: view.hasError
            Layout.fillWidth: true
            Layout.topMargin: 10
            implicitHeight: errorText.implicitHeight + 20
            color: Theme.surface
            Label {
                id: errorText
                objectName: "pinErrorText"
                anchors.fill: parent
                anchors.margins: 10
                text: AppViewModel.authError
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.primaryText
            }
        }

        PinCode {
            objectName: "pinCode"
            visible: !entry.resetPin
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            pin: entry.pin
        }

        CustomKeyboard {
            objectName: "pinKeyboard"
            visible: !entry.resetPin
            Layout.fillWidth: true
            Layout.preferredHeight: 225
            onKey: (k) => entry.press(k)
        }
    }
}
