import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The start screen at "/": it follows the sign-in steps of AppViewModel — the preparing step, the
// server-address form, the PIN view — and shows a loader while the initial data load after a sign-in.
GuestScaffold {
    id: initView
    objectName: "initView"

    readonly property alias state_: screenState

    barHeight: 40

    StartScreenState { id: screenState }

    Component.onCompleted: {
        forceActiveFocus()
        AppViewModel.startInitAuth()
    }

    // Digits and backspace typed anywhere on the screen go to the PIN keypad.
    Keys.onPressed: (event) => {
        if (pinStep.item && pinStep.item.entry.handleKey(event.key))
            event.accepted = true
    }

    LoaderWidget {
        objectName: "initLoader"
        visible: screenState.body === StartScreenState.Loader
        anchors.centerIn: parent
    }

    Item {
        visible: screenState.body !== StartScreenState.Loader
        width: Math.min(500, parent.width - 20)
        height: parent.height - 80
        anchors.centerIn: parent

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column
                width: parent.width
                spacing: 0

                Image {
                    objectName: "initLogo"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 150
                    Layout.preferredHeight: 80
                    Layout.bottomMargin: 5
                    source: "assets/images/splash_logo_dark.png"
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 300
                    smooth: true
                }

                Label {
                    objectName: "initTitle"
                    visible: screenState.body === StartScreenState.Initializing
                             || screenState.body === StartScreenState.PinView
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: column.width
                    text: screenState.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.onPrimary
                    font.pixelSize: 14
                    font.weight: Font.Black
                    font.letterSpacing: 1.3
                }

                ColumnLayout {
                    visible: screenState.body === StartScreenState.Initializing
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0
                    Label {
                        objectName: "initPreparing"
                        Layout.alignment: Qt.AlignHCenter
                        text: Lang.app_init
                        color: Theme.onPrimary
                        lineHeight: 5
                    }
                    LoaderWidget {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 20
                        color: Theme.onPrimary
                        visible: parent.visible
                    }
                }

                Loader {
                    objectName: "apiUrlStep"
                    active: screenState.body === StartScreenState.AddressForm
                    visible: active
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    sourceComponent: ApiUrl {}
                }

                Loader {
                    id: pinStep
                    objectName: "pinStep"
                    active: screenState.body === StartScreenState.PinView
                    visible: active
                    focus: active
                    Layout.fillWidth: true
                    sourceComponent: SetPinView {
                        hasError: screenState.hasAuthError
                        loginContext: initView
                        focus: true
                    }
                    onLoaded: item.forceActiveFocus()
                }
            }
        }
    }
}
