import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The amount due, with a pop-up of the order's total, paid and due amounts. In dine-in mode the amount is
// the table's open amount; in other modes it is worked out from the amounts passed in.
Item {
    id: root
    property real orderTotal: 0
    property real orderDue: 0
    property real paid: 0
    property var unpaidTotal: undefined
    property bool showInfo: false
    // Accepted from the takeaway screen; not shown.
    property string discountPriceText: ""

    readonly property real amountDue: AppViewModel.mode === "dineIn"
                                      ? OrderPanelRules.dineInAmountDue
                                      : OrderPanelRules.otherModeAmountDue(orderDue, orderTotal, unpaidTotal)

    implicitHeight: 48

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 10
        ToolButton {
            objectName: "totalsButton"
            visible: root.showInfo
            contentItem: ShellIcon { name: "info"; size: 22 }
            font.pixelSize: 22
            Accessible.name: Lang.order_total
            onClicked: totals.open()
            Menu {
                id: totals
                width: 320
                MenuItem { height: 48; text: StringHelper.sanitizeUppercase(Lang.order_total) + ": " + StringHelper.formatCurrency(root.orderTotal) }
                MenuItem { height: 48; text: Lang.payment_title_paid + ": " + StringHelper.formatCurrency(root.paid) }
                MenuItem {
                    height: 48
                    text: Lang.payment_title_due + ": " + StringHelper.formatCurrency(root.orderDue > 0 ? root.orderDue : root.orderTotal)
                }
            }
        }
        Item { Layout.fillWidth: true }
        Label { text: Lang.payment_title_due + ":"; font.pixelSize: 18; color: Theme.onSurface }
        Label {
            objectName: "amountDue"
            text: StringHelper.formatCurrency(root.amountDue)
            font.pixelSize: 22
            font.bold: true
            color: Theme.onSurface
        }
    }
}
