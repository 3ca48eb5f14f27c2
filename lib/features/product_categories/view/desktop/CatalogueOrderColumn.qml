import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The wide catalogue's right column: a bar naming the current takeaway order, and three tabs (products,
// order, customer) whose pages follow the mode.
Item {
    id: root

    readonly property string mode: AppViewModel.mode
    readonly property bool showTitle: !OrderViewModel.loadingOrder && OrderPanelRules.takeawayTitle !== ""

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: OrderPanelRules.orderBarHeight
            color: Theme.surfaceContainer
            Row {
                anchors.centerIn: parent
                spacing: 6
                visible: root.showTitle
                Rectangle {
                    visible: OrderPanelRules.takeawayInvoice
                    width: 30
                    height: 18
                    radius: 3
                    color: Theme.secondary
                    Label {
                        anchors.centerIn: parent
                        text: Lang.receipts_invoice
                        font.bold: true
                        font.pixelSize: 10
                        color: Theme.onSecondary
                    }
                }
                Label {
                    width: Math.min(implicitWidth, root.width - 100)
                    text: OrderPanelRules.takeawayTitle
                    font.pixelSize: 16
                    color: Theme.secondaryText
                    elide: Text.ElideRight
                }
            }
        }

        TabBar {
            id: tabs
            Layout.fillWidth: true
            // The chosen tab's label is drawn in the accent: the darker tone reads on the surface.
            Material.accent: Theme.primaryText
            PanelTab { objectName: "panelProductsTab"; text: StringHelper.sanitizeUppercase(" " + Lang.products) }
            PanelTab { objectName: "panelOrderTab"; text: StringHelper.sanitizeUppercase(" " + Lang.order_cap) }
            PanelTab { objectName: "panelCustomerTab"; text: StringHelper.sanitizeUppercase(" " + Lang.order_customer) }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            // Products of the order. The panel stays while the order reloads and shows its own loading
            // indicator meanwhile: made anew at every load it would ask for the discounts each time.
            Loader {
                active: root.mode === "dineIn" || root.mode === "Takeaway"
                sourceComponent: root.mode === "dineIn" ? panel : takeawayOrder
            }
            // The order's information.
            Loader {
                active: root.mode === "dineIn" || root.mode === "Takeaway"
                sourceComponent: PartLoader { name: root.mode === "dineIn" ? "DineInOrderInfo" : "TakeawayOrderInfo" }
            }
            // The order's customer.
            Loader {
                id: customerTab
                readonly property string customerId: root.mode === "dineIn" ? OrderPanelRules.tableCustomerId
                                                     : root.mode === "Takeaway" ? OrderPanelRules.takeawayCustomerId : ""
                active: customerId !== ""
                sourceComponent: PartLoader {
                    id: customerPart
                    name: "CustomerData"
                    properties: ({ customerId: customerTab.customerId })
                    // Another customer linked to the order replaces the one shown.
                    Binding {
                        target: customerPart.item
                        property: "customerId"
                        value: customerTab.customerId
                        when: customerPart.present && customerTab.customerId !== ""
                    }
                }
            }
        }
    }

    // Low tabs: the paddings leave the label its own height above the selected tab's underline.
    component PanelTab: TabButton { implicitHeight: 36; topPadding: 6; bottomPadding: 8; font.pixelSize: 12 }

    Component { id: panel; OrderMobileView {} }
    Component { id: takeawayOrder; PartLoader { name: "TakeawayOrder" } }
}
