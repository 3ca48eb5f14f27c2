import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The payment form of the PAYMENT tab: payment type and terminal, amount and tip on the keypad, due amount
// and change, the pay buttons, and the progress and result of the payment. The rules are PaymentForm's.
Item {
    id: root

    // The amount due as the host worked it out, in euros.
    property real totalPrice: 0
    property bool isPartialPayment: false
    readonly property alias form: paymentForm

    // CLOSE after a dine-in payment: the host's close action.
    signal closeAction()
    // CLOSE in any other mode: the screen closes.
    signal closeScreen()

    readonly property real windowWidth: Window.window ? Window.window.width : width

    PaymentForm {
        id: paymentForm
        hostTotal: root.totalPrice
        isPartialPayment: root.isPartialPayment
        onHostCloseRequested: root.closeAction()
        onScreenCloseRequested: root.closeScreen()
    }

    Component.onCompleted: form.open()

    StackLayout {
        anchors.fill: parent
        currentIndex: form.view

        // Input
        Item {
            objectName: "paymentInputView"
            Loader {
                anchors.fill: parent
                sourceComponent: AppViewModel.isMobile ? narrowInput : wideInput
            }
        }

        // Processing
        Item {
            objectName: "paymentProcessingView"
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 16
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: Lang.payment_processing
                    font.pixelSize: 20
                }
                BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: form.view === PaymentForm.Processing }
            }
        }

        // Manual confirmation
        Item {
            objectName: "paymentManualView"
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 16
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: Lang.payment_processing
                    font.pixelSize: 20
                }
                BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: form.view === PaymentForm.ManualConfirmation }
                Button {
                    objectName: "confirmPaymentButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 64
                    text: StringHelper.sanitizeUppercase("  " + Lang.payment_manually + "  ")
                    font.pixelSize: 18
                    Material.background: Theme.primary
                    Material.foreground: Theme.onPrimary
                    onClicked: confirmDialog.open()
                }
            }
        }

        // Success
        Item {
            objectName: "paymentSuccessView"
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 16
                ShellIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "check_circle"
                    font.pixelSize: 80
                    color: Theme.tertiaryText
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: Lang.payment_completed
                    font.pixelSize: 20
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 12
                    Button {
                        objectName: "paymentCloseButton"
                        text: StringHelper.sanitizeUppercase("  " + Lang.action_close + "  ")
                        onClicked: form.close()
                    }
                    Button {
                        objectName: "paymentContinueButton"
                        visible: form.showContinue
                        Material.background: Theme.primary
                        Material.foreground: Theme.onPrimary
                        text: StringHelper.sanitizeUppercase("  " + Lang.payment_continue + "  ")
                        onClicked: form.continuePayment()
                    }
                }
            }
        }

        // Failure: the host's close control leaves it.
        Item {
            objectName: "paymentFailureView"
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 16
                ShellIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "warning"
                    font.pixelSize: 80
                    color: Theme.errorText
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: Lang.payment_failed
                    font.pixelSize: 20
                }
            }
        }
    }

    Component {
        id: narrowInput
        Flickable {
            contentHeight: narrowColumn.implicitHeight
            clip: true
            ColumnLayout {
                id: narrowColumn
                width: parent.width
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    visible: form.hasPaymentTypes
                    Label { text: Lang.payment_methods + ": " }
                    ComboBox {
                        objectName: "paymentTypeChooser"
                        Layout.fillWidth: true
                        model: form.paymentTypes
                        textRole: "name"
                        currentIndex: form.paymentTypeIndex
                        onActivated: (index) => form.chooseTypeFromList(index)
                    }
                }
                // Its room is kept while there are terminals: the keypad below stays where the cashier's
                // next tap goes when card brings the chooser.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    visible: PaymentViewModel.hasPosDevices
                    opacity: form.showPosChooser ? 1 : 0
                    enabled: form.showPosChooser
                    Label { text: Lang.payment_select_pos + " : " }
                    ComboBox {
                        objectName: "terminalChooser"
                        Layout.fillWidth: true
                        model: PaymentViewModel.posDevices
                        textRole: "friendlyText"
                        currentIndex: form.posIndex
                        onActivated: (index) => form.chooseTerminalFromList(index)
                    }
                }
                AmountColumn {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.margins: 8
                    Layout.preferredWidth: Math.min(form.amountColumnMaxWidth(root.windowWidth), root.width - 16)
                    form: root.form
                }
            }
        }
    }

    Component {
        id: wideInput
        RowLayout {
            spacing: 16
            // Payment types, or the terminal list while it is open.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 8
                visible: !form.posIsOpen
                PaymentMethods {
                    Layout.fillWidth: true
                    paymentTypes: form.methods
                    paymentMethod: form.paymentMethod
                    terminalId: form.selectedPOS
                    onSetPaymentMethod: (id) => form.setPaymentMethod(id)
                    onSetTerminalId: (id) => form.setTerminalId(id)
                }
                Button {
                    objectName: "payNowButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    visible: !root.isPartialPayment
                    text: StringHelper.sanitizeUppercase(Lang.payment_now + " " + form.payNowAmountText)
                    font.pixelSize: 18
                    Material.background: form.canPayNow ? Theme.primary : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.6)
                    Material.foreground: form.canPayNow ? Theme.onPrimary : "white"
                    onClicked: form.payNow()
                }
                Item { Layout.fillHeight: true }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 8
                visible: form.posIsOpen && PaymentViewModel.hasPosDevices
                RowLayout {
                    ToolButton {
                        objectName: "terminalListBack"
                        contentItem: ShellIcon { name: "back" }
                        Accessible.name: "Back"
                        onClicked: form.closeTerminalList()
                    }
                    Label { text: Lang.payment_select_pos; font.bold: true }
                }
                Repeater {
                    model: PaymentViewModel.posDevices
                    delegate: ItemDelegate {
                        required property int index
                        required property string terminalId
                        required property string friendlyText
                        required property bool isAvailable
                        required property bool isPlaceholder
                        readonly property bool chosen: terminalId === form.selectedPOS
                        Layout.fillWidth: true
                        visible: !isPlaceholder
                        text: form.terminalTileLabel(friendlyText, isAvailable) + (chosen ? "  \u2714" : "")
                        opacity: isAvailable ? 1 : 0.5
                        background: Rectangle {
                            radius: 4
                            color: chosen ? Theme.tertiary : (isAvailable ? Theme.surface : Theme.error)
                            border.width: 1
                            border.color: Qt.rgba(Theme.outline.r, Theme.outline.g, Theme.outline.b, 0.5)
                        }
                        Material.foreground: chosen ? Theme.onTertiary : Theme.onSurface
                        onClicked: form.tapTerminalTile(index)
                    }
                }
                Item { Layout.fillHeight: true }
            }
            AmountColumn {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: form.amountColumnMaxWidth(root.windowWidth)
                Layout.maximumWidth: form.amountColumnMaxWidth(root.windowWidth)
                Layout.fillHeight: true
                form: root.form
            }
        }
    }

    CustomDialog {
        id: confirmDialog
        objectName: "confirmPaymentDialog"
        height: 300
        ColumnLayout {
            anchors.fill: parent
            spacing: 12
            Label {
                text: "Confirm Payment"
                font.bold: true
                font.pixelSize: 22
            }
            Label {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: "Are you sure you want to manually confirm this payment?"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button {
                    flat: true
                    text: StringHelper.sanitizeUppercase(Lang.action_cancel)
                    onClicked: confirmDialog.close()
                }
                Button {
                    objectName: "confirmPaymentConfirm"
                    Material.background: Theme.primary
                    Material.foreground: Theme.onPrimary
                    text: "CONFIRM"
                    onClicked: {
                        confirmDialog.close()
                        form.confirmManually()
                    }
                }
            }
        }
    }
}
