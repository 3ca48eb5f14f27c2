import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The country field under its label: every country of the list. It starts on the customer's stored country
// when the list has it, else on Greece, and hands that start to the owner at once.
ColumnLayout {
    id: root

    property CustomerFormState formState
    property string fieldId: "country"
    property string label: ""
    property alias currentText: box.currentText

    spacing: 2

    Label { text: root.label; font.pixelSize: 11; color: Theme.onSurfaceVariant }
    ComboBox {
        id: box
        objectName: "customerField_" + root.fieldId
        Layout.fillWidth: true
        Accessible.name: root.label
        model: root.formState ? root.formState.countries : []
        Component.onCompleted: {
            currentIndex = Math.max(0, find(root.formState ? root.formState.initialCountry() : "Greece"))
            if (root.formState) root.formState.setValue(root.fieldId, currentText)
        }
        onActivated: if (root.formState) root.formState.setValue(root.fieldId, currentText)

        delegate: ItemDelegate {
            required property string modelData
            required property int index
            width: Math.min(box.width, 290)
            highlighted: box.highlightedIndex === index
            contentItem: Label { text: modelData; elide: Text.ElideRight; color: Theme.onSurface }
        }
    }
}
