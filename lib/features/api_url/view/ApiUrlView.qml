import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The separate server-address page at "/apiurl": an address is accepted only after the server's health
// check passes; "demo" stands for the built-in address. Opened only when its route is opened directly.
GuestScaffold {
    id: apiUrlView
    objectName: "apiUrlView"

    barHeight: 60

    ApiUrlPageForm { id: form }

    ColumnLayout {
        width: Math.min(500, parent.width - 20)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 40
        spacing: 0

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            Layout.preferredHeight: 140
            Layout.margins: 35
            source: "assets/images/splash_logo_dark.png"
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 400
        }

        LoaderWidget {
            visible: AuthViewModel.isLoading
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 5
            color: Theme.onPrimary
        }

        ColumnLayout {
            visible: !AuthViewModel.isLoading
            Layout.fillWidth: true
            Layout.topMargin: 5
            spacing: 0

            Label {
                text: "API URL"
                color: Theme.onPrimary
            }

            TextField {
                id: address
                objectName: "apiAddressField"
                Layout.fillWidth: true
                Layout.margins: 10
                placeholderText: "API Url"
                placeholderTextColor: Qt.rgba(1, 1, 1, 0.7)
                color: "white"
                focus: false
                inputMethodHints: Qt.ImhNoPredictiveText
                background: Rectangle {
                    implicitHeight: 48
                    radius: 4
                    color: "transparent"
                    border.width: 1
                    border.color: "white"
                }
                onTextEdited: {
                    form.setText(text)
                    suggestionList.model = form.matchingSuggestions(text)
                    if (suggestionList.count > 0) suggestions.open()
                    else suggestions.close()
                }
                onAccepted: validate.clicked()

                Popup {
                    id: suggestions
                    y: address.height
                    width: address.width
                    padding: 4
                    background: null
                    contentItem: ListView {
                        id: suggestionList
                        implicitHeight: contentHeight
                        spacing: 4
                        delegate: ItemDelegate {
                            width: ListView.view.width
                            text: modelData
                            background: Rectangle { radius: 4; color: "white" }
                            onClicked: {
                                address.text = modelData
                                form.setText(modelData)
                                suggestions.close()
                            }
                        }
                    }
                }
            }

            Button {
                id: validate
                objectName: "validateApi"
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 10
                text: "VALIDATE API"
                background: Rectangle {
                    radius: 4
                    color: form.canValidate ? "white" : Qt.rgba(1, 1, 1, 0.12)
                }
                contentItem: Label {
                    text: validate.text
                    horizontalAlignment: Text.AlignHCenter
                    color: form.canValidate ? "black" : Qt.rgba(0, 0, 0, 0.12)
                }
                onClicked: if (form.canValidate) AuthViewModel.startValidateApiUrl(form.addressToCheck())
            }
        }

        Rectangle {
            objectName: "apiUrlPageErrorBand"
            visible: AuthViewModel.authError.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 10
            implicitHeight: notValid.implicitHeight + 20
            color: "transparent"
            Label {
                id: notValid
                anchors.centerIn: parent
                text: Lang.init_api_not_valid
                color: Theme.onPrimary
            }
        }
    }
}
