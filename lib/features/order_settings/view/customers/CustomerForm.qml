import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The customer form drawn from the owner's description: the invoice checkbox (unless hidden), then each
// section's title and its fields. It keeps no values: every change goes to the owner's form state.
ColumnLayout {
    id: form

    property CustomerFormState formState
    property bool hideInvoice: false

    spacing: 8

    Pane {
        Layout.fillWidth: true
        visible: !form.hideInvoice
        padding: 0
        Material.elevation: 1
        CheckDelegate {
            objectName: "customerInvoiceCheck"
            width: parent.width
            text: StringHelper.sanitizeUppercase(Lang.customer_invoice)
            checked: form.formState && form.formState.hasInvoice
            onToggled: form.formState.hasInvoice = checked
        }
    }

    Repeater {
        model: form.formState ? form.formState.sections : []
        delegate: ColumnLayout {
            id: section
            required property var modelData
            Layout.fillWidth: true
            spacing: 6

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: section.modelData.title
                font.bold: true
                color: Theme.onSurface
            }
            Pane {
                Layout.fillWidth: true
                Material.elevation: 1
                ColumnLayout {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: section.modelData.fields
                        delegate: Loader {
                            id: child
                            required property var modelData
                            Layout.fillWidth: true
                            active: modelData.type !== "checkbox"
                            visible: active
                            sourceComponent: modelData.type === "selectField" ? countryField : textField
                            Component {
                                id: textField
                                CustomerTextField {
                                    formState: form.formState
                                    fieldId: child.modelData.id
                                    label: child.modelData.label
                                }
                            }
                            Component {
                                id: countryField
                                CountryField {
                                    formState: form.formState
                                    fieldId: child.modelData.id
                                    label: child.modelData.label
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
