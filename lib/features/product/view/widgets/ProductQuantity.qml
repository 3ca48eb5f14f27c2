import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// Minus, the quantity field and plus. The buttons always act; minus stops at 1 and greys out there, plus
// greys out above 1000 and still adds. Typed text sets the line's quantity as it changes.
RowLayout {
    id: root
    objectName: "productQuantity"

    property int quantity: 1
    readonly property int lineQuantity: ProductViewModel.lineQuantity

    spacing: 2

    ToolButton {
        objectName: "quantityMinus"
        Accessible.name: "minus"
        contentItem: ShellIcon {
            name: "remove"
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            color: root.lineQuantity <= 1 ? "grey" : Theme.primaryText
        }
        onClicked: {
            const next = ProductEditorRules.quantityMinus(root.lineQuantity)
            if (next < 0) {
                field.text = "1"
                return
            }
            ProductViewModel.updateQuantity(next)
            field.text = String(next)
        }
    }

    TextField {
        id: field
        objectName: "quantityField"
        Layout.preferredWidth: 35
        horizontalAlignment: Text.AlignHCenter
        text: String(root.quantity)
        maximumLength: 3
        inputMethodHints: Qt.ImhDigitsOnly
        background: Item {}
        onTextEdited: {
            const value = ProductEditorRules.quantityFromText(text)
            if (value > 0) ProductViewModel.updateQuantity(value)
        }
        onPressed: select(0, String(root.lineQuantity).length)
    }

    ToolButton {
        objectName: "quantityPlus"
        Accessible.name: "plus"
        contentItem: Label {
            text: "+"
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            color: root.lineQuantity > 1000 ? "grey" : Theme.primaryText
        }
        onClicked: {
            const next = root.lineQuantity + 1
            ProductViewModel.updateQuantity(next)
            field.text = String(next)
        }
    }
}
