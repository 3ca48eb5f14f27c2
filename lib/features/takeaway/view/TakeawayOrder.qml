import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The current takeaway order: its lines, the totals footer and HOLD and PAYMENT; the call-name form in place
// of the lines while the order is being held. Page 18, and the first tab of the wide catalogue in takeaway
// mode.
Item {
    id: root
    objectName: "TakeawayOrder"

    TakeawayOrderPanel {
        id: panel
        onEditorRequested: (productId, cartId) => ProductViewModel.startGetProductById("edit", productId, cartId, root, true)
    }

    Label {
        objectName: "takeawayEmpty"
        anchors.centerIn: parent
        visible: panel.view === "empty"
        text: Lang.order_no_products_added
        color: Theme.onSurface
    }

    LoaderWidget {
        anchors.centerIn: parent
        visible: panel.view === "loading"
        color: Theme.primary
    }

    // Made afresh each time the form opens, so the field starts empty.
    Loader {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        active: panel.view === "onHold"
        sourceComponent: OnHold {
            action: function() { panel.closeOnHold() }
            onSave: (callname) => panel.saveOnHold(callname)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: panel.view === "lines"
        spacing: 0

        ListView {
            id: list
            objectName: "takeawayLines"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: panel.rows
            delegate: ListProduct {
                required property var model
                width: list.width
                row: model
                rows: panel.rows
                owner: panel
                onTapped: panel.tapRow(model.cartId)
            }
        }

        OrderInfoFooter {
            Layout.fillWidth: true
            orderTotal: panel.orderTotal
            orderDue: panel.orderDue
            paid: panel.paid
            discountPriceText: panel.discountPriceText
            showInfo: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 4
            spacing: 10
            Button {
                objectName: "takeawayHold"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // A pause sign the system font has.
                text: "\u2016" + panel.holdLabel
                enabled: panel.holdEnabled
                onClicked: panel.hold()
            }
            Button {
                objectName: "takeawayPayment"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Lang.payment_payment
                enabled: panel.paymentEnabled
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                onClicked: ScreenHost.open(AppViewModel.isMobile ? "TakeawayPaymentSheet" : "TakeawayPaymentDialog")
            }
        }
    }
}
