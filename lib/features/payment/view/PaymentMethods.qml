import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The payment types as buttons (the first two at full width, the others in pairs) and, under a chosen card
// type among the first two, its terminals. The choice lives in the form; presses go back through the signals.
ColumnLayout {
    id: root

    // PaymentMethodsModel cells.
    property var paymentTypes
    property string paymentMethod: ""
    property string terminalId: ""

    signal setPaymentMethod(string id)
    signal setTerminalId(string terminalId)

    spacing: 8

    Label {
        text: Lang.payment_methods
        font.bold: true
        font.pixelSize: 16
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: 6
        columnSpacing: 6

        Repeater {
            model: root.paymentTypes
            delegate: Loader {
                required property string kind
                required property int columnSpan
                required property string typeId
                required property string label
                Layout.columnSpan: columnSpan
                Layout.fillWidth: true
                Layout.preferredWidth: columnSpan
                sourceComponent: kind === "type" ? typeButton : terminalRow

                Component {
                    id: typeButton
                    PaymentMethodItem {
                        objectName: "paymentType_" + typeId
                        text: StringHelper.sanitizeUppercase(label)
                        typeId: parent ? parent.typeId : ""
                        paymentMethod: root.paymentMethod
                        onSetPaymentMethod: (id) => root.setPaymentMethod(id)
                    }
                }
                Component {
                    id: terminalRow
                    Flow {
                        spacing: 10
                        Repeater {
                            model: PaymentViewModel.posDevices
                            delegate: Button {
                                required property string terminalId
                                required property string friendlyText
                                required property bool isPlaceholder
                                readonly property bool chosen: terminalId === root.terminalId
                                objectName: "terminal_" + terminalId
                                visible: !isPlaceholder
                                flat: true
                                text: (chosen ? "\u2714 " : "") + friendlyText
                                Material.foreground: chosen ? Theme.primaryText : Theme.onSurfaceVariant
                                background: Rectangle {
                                    radius: 4
                                    color: "transparent"
                                    border.width: 1
                                    border.color: parent.chosen ? Theme.primary : Theme.outlineVariant
                                }
                                onClicked: root.setTerminalId(terminalId)
                            }
                        }
                    }
                }
            }
        }
    }
}
