import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The payment screen: a header with the order's kind, table and amount and a close button, and the tabs
// PAYMENT (the form) and HISTORY (earlier payments). As the route "/payment" it leaves through the router;
// in a dialog or bottom sheet it asks its frame with closeRequested().
Page {
    id: root
    objectName: "paymentView"

    signal closeRequested()

    PaymentScreen {
        id: screen
        isMobile: AppViewModel.isMobile
        onCloseScreen: root.leave()
    }

    function leave() {
        if (root.StackView.view)
            AppRouter.pop()
        else
            root.closeRequested()
    }

    Component.onCompleted: screen.open()

    background: Rectangle { color: Theme.surface }

    LoaderWidget {
        anchors.centerIn: parent
        visible: screen.isLoading
        color: Theme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: !screen.isLoading

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            color: Theme.surfaceContainer
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 4
                Label {
                    objectName: "paymentHeader"
                    Layout.fillWidth: true
                    text: screen.headerText
                    font.pixelSize: 18
                    font.bold: true
                    elide: Text.ElideRight
                }
                ToolButton {
                    objectName: "paymentViewClose"
                    visible: screen.showCloseButton
                    contentItem: ShellIcon { name: "close"; size: 20 }
                    font.pixelSize: 20
                    Accessible.name: Lang.action_close
                    onClicked: screen.startCloseButton()
                }
            }
        }

        // HISTORY only once the order has payments; the bar shares its width out between the tabs it has.
        TabBar {
            id: tabs
            // The chosen tab's label is drawn in the accent: the darker tone reads on the surface.
            Material.accent: Theme.primaryText
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            Repeater {
                model: screen.showHistoryTab ? ["payment", "history"] : ["payment"]
                TabButton {
                    required property string modelData
                    objectName: modelData + "Tab"
                    height: 50
                    text: StringHelper.sanitizeUppercase(modelData === "payment" ? "\u20AC " + Lang.payment_payment : "\u21BA " + Lang.payment_title_history)
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: screen.showHistoryTab ? tabs.currentIndex : 0

            PaymentMobileView {
                objectName: "paymentForm"
                totalPrice: screen.amountToPay
                isPartialPayment: screen.isPartialPayment
                onCloseAction: screen.startCloseAction()
                onCloseScreen: root.leave()
            }
            PaymentHistory {
                objectName: "paymentHistory"
                screen: screen
            }
        }
    }
}
