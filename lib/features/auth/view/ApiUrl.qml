import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The start screen's server-address step: keep the built-in address or type a new one, then submit it to
// AppViewModel.validateApiUrl, which takes any absolute address. Nothing is requested here.
ColumnLayout {
    id: apiUrl

    readonly property alias form: form
    spacing: 10

    ApiUrlForm { id: form }

    Label {
        Layout.alignment: Qt.AlignHCenter
        text: Lang.init_select_api_address
        color: Theme.onPrimary
    }

    ComboBox {
        id: choice
        objectName: "apiUrlChoice"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        model: form.dropdownItems
        currentIndex: form.isNew ? 1 : 0
        displayText: currentIndex === 0 ? "Demo: " + form.dropdownItems[0].host : Lang.init_new_api
        onActivated: (index) => form.selectedValue = form.dropdownItems[index].value
        delegate: ItemDelegate {
            width: choice.width
            contentItem: Text {
                textFormat: Text.StyledText
                color: Theme.onSurface
                text: index === 0 ? "<span style=\"font-weight:300\">Demo: </span>" + modelData.host
                                  : Lang.init_new_api
            }
        }
    }

    TextField {
        id: newAddress
        objectName: "apiUrlNewField"
        visible: form.isNew
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        text: form.newValue
        placeholderText: Lang.init_new_api
        placeholderTextColor: "grey"
        onTextEdited: form.newValue = text
        onAccepted: submit.clicked()
    }

    Rectangle {
        objectName: "apiUrlErrorBand"
        visible: AppViewModel.stepMessage === AuthMessages.apiUrlNotValid
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: errorLabel.implicitWidth + 20
        implicitHeight: errorLabel.implicitHeight + 20
        color: "white"
        Label {
            id: errorLabel
            anchors.centerIn: parent
            text: Lang.init_api_not_valid
            horizontalAlignment: Text.AlignHCenter
            color: Theme.error
        }
    }

    Button {
        id: submit
        objectName: "apiUrlSubmit"
        Layout.alignment: Qt.AlignHCenter
        text: Lang.init_url_validation
        highlighted: true
        padding: 20
        background: Rectangle {
            radius: 4
            color: submit.down ? Qt.darker(Theme.primaryContainer, 1.1) : Theme.primaryContainer
        }
        contentItem: Label {
            text: submit.text
            color: Theme.onPrimaryContainer
            horizontalAlignment: Text.AlignHCenter
        }
        onClicked: AppViewModel.startValidateApiUrl(form.submittedAddress())
    }
}
