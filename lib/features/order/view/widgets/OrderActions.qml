import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// The bar at the foot of the order panel: "PLACE ITEMS" while a line is unsent, else "PAYMENT" while a line
// is sent, else nothing. Before sending it may ask for the tax-device printer; before paying, whether the
// order form is to be marked, and it warns about unsent lines.
Item {
    id: root
    required property OrderPanel panel
    readonly property real windowWidth: T.Overlay.overlay ? T.Overlay.overlay.width : 1280
    readonly property real windowHeight: T.Overlay.overlay ? T.Overlay.overlay.height : 800

    implicitHeight: panel.barButton !== "" ? 56 : 0

    Button {
        objectName: "placeItemsButton"
        anchors { fill: parent; margins: 4 }
        visible: root.panel.barButton === "place"
        text: Lang.order_place_items
        highlighted: true
        Material.background: Theme.primary
        onClicked: if (root.panel.placeItems() === "printer") printerDialog.open()
    }
    Button {
        objectName: "paymentButton"
        anchors { fill: parent; margins: 4 }
        visible: root.panel.barButton === "payment"
        text: Lang.payment_payment
        highlighted: true
        Material.background: Theme.primary
        onClicked: root.step(root.panel.payment())
    }

    function step(name) {
        if (name === "orderForm") orderForm.open()
        else if (name === "unsent") unsent.open()
        else if (name === "navigate") payment.open()
    }
    Connections {
        target: root.panel
        function onPaymentStep(name) { root.step(name) }
    }

    PrinterSelectAlert {
        id: printerDialog
        onConfirmed: root.panel.placeOrder()
    }

    // Whether the order form is to be marked as printed; a tap outside ends the press.
    Dialog {
        id: orderForm
        objectName: "orderFormQuestion"
        parent: T.Overlay.overlay
        width: (AppViewModel.isMobile ? root.windowWidth : 400) + leftPadding + rightPadding
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        contentItem: Label {
            wrapMode: Text.Wrap
            text: root.panel.orderFormWarning
        }
        footer: DialogButtonBox {
            Button { text: "Όχι"; flat: true; onClicked: { orderForm.close(); root.panel.answerOrderForm(false) } }
            Button { text: "Ναι"; flat: true; onClicked: { orderForm.close(); root.panel.answerOrderForm(true) } }
        }
    }

    // Unsent lines: pay all the same, or not.
    Dialog {
        id: unsent
        objectName: "unsentNotice"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: "Info"
        width: (AppViewModel.isMobile ? root.windowWidth : 300) + leftPadding + rightPadding
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        contentItem: Label {
            height: 150
            maximumLineCount: 2
            wrapMode: Text.Wrap
            text: "Υπάρχουν μη απεσταλμένα προϊόντα\r\n"
        }
        footer: DialogButtonBox {
            Button { text: Lang.action_cancel; flat: true; onClicked: unsent.close() }
            Button { text: Lang.payment_payment; flat: true; onClicked: { unsent.close(); payment.open() } }
        }
    }

    // The payment screen, 100 smaller than the window each way; a tap outside closes it.
    Popup {
        id: payment
        objectName: "paymentDialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: root.windowWidth - 100
        height: root.windowHeight - 100
        modal: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        T.Overlay.modal: Rectangle {
            color: Qt.rgba(Theme.surfaceContainer.r, Theme.surfaceContainer.g, Theme.surfaceContainer.b, 0.9)
        }
        background: Rectangle { color: Theme.surface }
        contentItem: Loader {
            active: payment.visible
            sourceComponent: PartLoader { name: "PaymentView" }
        }
    }
}
