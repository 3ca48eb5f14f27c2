import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// One text field of the customer form under its label. It starts from the owner's values and hands every
// typed change back; the VAT number is read-only. The border is red while the field is among the owner's
// errors.
ColumnLayout {
    id: root

    property CustomerFormState formState
    property string fieldId: ""
    property string label: ""
    property alias text: field.text
    readonly property bool inError: formState !== null && formState.errors.indexOf(fieldId) >= 0

    spacing: 2

    Label {
        text: root.label
        font.pixelSize: 11
        color: root.inError ? Theme.errorText : Theme.onSurfaceVariant
    }
    TextField {
        id: field
        objectName: "customerField_" + root.fieldId
        Layout.fillWidth: true
        Accessible.name: root.label
        readOnly: root.fieldId === "afm"
        inputMethodHints: root.fieldId === "mobile" || root.fieldId === "phone" ? Qt.ImhDialableCharactersOnly
                                                                              : Qt.ImhNone
        Material.accent: root.inError ? Theme.error : Theme.primary
        leftPadding: 8
        Component.onCompleted: text = root.formState ? root.formState.fieldText(root.fieldId) : ""
        onTextEdited: if (root.formState) root.formState.setValue(root.fieldId, text)
        onAccepted: nextItemInFocusChain().forceActiveFocus()

        background: Rectangle {
            implicitHeight: 40
            radius: 4
            color: field.readOnly ? Theme.surfaceContainerHigh : "transparent"
            border.width: field.activeFocus ? 2 : 1
            border.color: root.inError ? Theme.error : "grey"
        }

        TapOutside {
            target: field
            enabled: field.activeFocus
            onTapped: field.focus = false
        }
    }

    // Values that arrive from elsewhere (a tax-authority reply) replace what the field shows.
    Connections {
        target: root.formState
        function onFormRevisionChanged() { field.text = root.formState.fieldText(root.fieldId) }
    }
}
