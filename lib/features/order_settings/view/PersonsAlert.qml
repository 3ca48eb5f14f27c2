import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The number-of-persons dialog. In mandatory mode it has no CANCEL and a tap outside does nothing: the only
// way out is UPDATE with a number from 1 to 999.
CustomDialog {
    id: dialog
    objectName: "personsAlert"

    property int persons: 0
    property bool mandatory: false

    width: AppViewModel.isMobile && parent ? parent.width : 300
    height: 230
    closePolicy: Popup.NoAutoClose

    function update() {
        const n = OrderDialogRules.personsToSend(field.text)
        if (n === undefined) return
        OrderSettingsViewModel.startUpdateNumberOfPersons(n)
        dialog.close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: Lang.order_number_of_persons
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }
        TextField {
            id: field
            objectName: "personsField"
            Layout.fillWidth: true
            text: String(dialog.persons)
            placeholderText: Lang.order_number_of_persons
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: 3
            onPressed: selectAll()
            onAccepted: dialog.update()
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "personsCancel"
                visible: !dialog.mandatory
                text: StringHelper.sanitizeUppercase(Lang.action_cancel)
                flat: true
                onClicked: dialog.close()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "personsUpdate"
                text: StringHelper.sanitizeUppercase(Lang.action_update)
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                onClicked: dialog.update()
            }
        }
    }
}
