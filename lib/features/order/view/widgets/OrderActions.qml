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

    implicitHeight: panel.barButton !== "" ? 56 : 0

    Button {
        objectName: "placeItemsButton"
        anchors { fill: parent; margins: 4 }
        visible: root.panel.barButton === "place"
        text: StringHelper.sanitizeUppercase(Lang.order_place_items)
        Material.background: Theme.primary
        Material.foreground: Theme.onPrimary
        onClicked: if (root.panel.placeItems() === "printer") root.askPrinter()
    }
    Button {
        objectName: "paymentButton"
        anchors { fill: parent; margins: 4 }
        visible: root.panel.barButton === "payment"
        text: StringHelper.sanitizeUppercase(Lang.payment_payment)
        Material.background: Theme.primary
        Material.foreground: Theme.onPrimary
        onClicked: root.step(root.panel.payment())
    }

    // Each question opens in the shell's host: the panel may reload under them.
    function step(name) {
        if (name === "orderForm") ScreenHost.open("OrderFormQuestion", { panel: root.panel })
        else if (name === "unsent") ScreenHost.open("UnsentNotice", { panel: root.panel })
        else if (name === "navigate") root.panel.navigateToPayment()
    }
    function askPrinter() {
        const dialog = ScreenHost.open("PrinterSelectAlert")
        if (dialog) dialog.confirmed.connect(OrderViewModel.startPlaceOrder)
    }
    Connections {
        target: root.panel
        function onPaymentStep(name) { root.step(name) }
    }
}
