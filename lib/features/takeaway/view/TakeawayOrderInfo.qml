import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The current takeaway order's facts (name, numbers, products, comments, total, customer) with its
// comments and customer changes, and DESTROY ORDER / ABANDON ORDER while nothing is paid. Page 20, and the
// second tab of the wide catalogue's order column in takeaway mode.
Item {
    id: root
    objectName: "TakeawayOrderInfo"

    readonly property bool narrow: AppViewModel.isMobile

    TakeawayOrderFacts { id: facts }

    function ask(message, action) {
        const dialog = ScreenHost.open("InfoDialog", { message: message, okText: " Ok " })
        if (dialog) dialog.accepted.connect(action)
    }

    Label {
        objectName: "takeawayInfoEmpty"
        anchors.centerIn: parent
        visible: !facts.hasOrder
        text: Lang.order_no_info
        color: Theme.onSurface
    }

    LoaderWidget {
        anchors.centerIn: parent
        visible: facts.hasOrder && facts.settingsLoading
        color: Theme.primary
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.leftMargin: root.narrow ? 10 : 0
        anchors.rightMargin: root.narrow ? 10 : 0
        visible: facts.hasOrder && !facts.settingsLoading
        contentHeight: cards.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: cards
            width: flick.width
            y: 10
            spacing: 10

            TakeawayInfoCard {
                objectName: "infoName"
                Layout.fillWidth: true
                visible: facts.hasTakeAwayData
                label: Lang.order_name + ": "
                value: facts.callName
            }
            TakeawayInfoCard {
                objectName: "infoNumber"
                Layout.fillWidth: true
                label: Lang.order_number + ": "
                value: facts.orderNumber
            }
            TakeawayInfoCard {
                objectName: "infoDaily"
                Layout.fillWidth: true
                label: Lang.order_number_daily + ": "
                value: facts.dailyNumber
            }
            TakeawayInfoCard {
                objectName: "infoProducts"
                Layout.fillWidth: true
                label: Lang.order_number_of_products + ": "
                value: String(facts.productCount)
            }
            TakeawayInfoCard {
                objectName: "infoComments"
                Layout.fillWidth: true
                label: Lang.order_comments + ":" + (facts.commentsAbsent ? " -" : "")
                showBelow: !facts.commentsAbsent
                below: facts.comments
                belowLines: 4
                button: facts.hasComments ? "delete" : "add"
                buttonName: facts.hasComments ? "infoCommentsDelete" : "infoCommentsAdd"
                onButtonClicked: {
                    if (facts.hasComments) facts.clearComments()
                    else ScreenHost.open("CommentsDialog", { comments: "" })
                }
            }
            TakeawayInfoCard {
                objectName: "infoTotal"
                Layout.fillWidth: true
                label: Lang.order_total + ": "
                value: facts.total
                struck: facts.struckTotal
            }
            TakeawayInfoCard {
                objectName: "infoCustomer"
                Layout.fillWidth: true
                Layout.topMargin: 10
                label: Lang.order_customer + ": "
                showBelow: facts.hasCustomer
                below: facts.customerName
                belowLines: 2
                button: facts.hasCustomer ? "delete" : "add"
                buttonName: facts.hasCustomer ? "infoCustomerDelete" : "infoCustomerAdd"
                onButtonClicked: {
                    if (facts.hasCustomer) facts.unlinkCustomer()
                    else ScreenHost.open("PartSheet", { name: "LinkCustomer" })
                }
            }

            Button {
                id: destroyButton
                objectName: "takeawayDestroy"
                Layout.fillWidth: true
                Layout.topMargin: 20
                visible: facts.offersLifecycle
                text: Lang.takeaway_destroy
                highlighted: true
                contentItem: Label {
                    text: destroyButton.text
                    font: destroyButton.font
                    // The deep orange fill is light: the dark ink of the orange fills reads on it.
                    color: Theme.onPrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Material.accent: "#FF7043"
                onClicked: root.ask(Lang.order_destroy_confirm_message, facts.destroyOrder)
            }
            Button {
                id: abandonButton
                objectName: "takeawayAbandon"
                Layout.fillWidth: true
                Layout.topMargin: 20
                visible: facts.offersLifecycle
                text: Lang.takeaway_abandon
                highlighted: true
                contentItem: Label {
                    text: abandonButton.text
                    font: abandonButton.font
                    color: Theme.onError
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Material.accent: Theme.error
                onClicked: root.ask(Lang.order_delete_confirm_message, facts.abandonOrder)
            }
        }
    }
}
