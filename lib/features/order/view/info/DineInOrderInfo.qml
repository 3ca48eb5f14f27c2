import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The ORDER tab of a table's order: table, order numbers, persons, comments, total, discount and customer,
// each on a card with its add, change or remove button. Everything shown is the server's order of the
// selected table as last loaded; every button's action reloads it.
Item {
    id: root
    objectName: "dineInOrderInfo"

    OrderInfoState { id: info }
    readonly property var cards: info.cards
    readonly property real rightColumnWidth: AppViewModel.preferences.rightColumnWidth !== undefined
                                             ? AppViewModel.preferences.rightColumnWidth : 300

    implicitWidth: 320
    implicitHeight: 400

    function openComments(comments) {
        ScreenHost.open("CommentsDialog", { comments: comments })
    }

    Label {
        objectName: "orderNoInfo"
        anchors.centerIn: parent
        visible: !root.cards.hasTable
        text: Lang.order_no_info
        color: Theme.onSurface
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 10
        visible: root.cards.hasTable
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 10

            InfoCard {
                objectName: "infoTable"
                Layout.fillWidth: true
                label: Lang.order_table + ": "
                value: root.cards.tableName
                button: root.cards.tableButton
                note: root.cards.tempText !== "" ? "(" + root.cards.tempText + ")" : ""
                onButtonClicked: ScreenHost.open("TableNameAlert", { tableName: root.cards.tempText })
            }
            InfoCard {
                objectName: "infoOrderNumber"
                Layout.fillWidth: true
                label: Lang.order_number + ": "
                value: root.cards.orderNumber
            }
            InfoCard {
                objectName: "infoDailyOrderNumber"
                Layout.fillWidth: true
                label: Lang.order_number_daily + ": "
                value: root.cards.dailyOrderNumber
            }
            InfoCard {
                objectName: "infoPersons"
                Layout.fillWidth: true
                label: Lang.order_number_of_persons + ": "
                value: root.cards.persons
                button: root.cards.personsButton
                onButtonClicked: {
                    if (button === "delete") OrderSettingsViewModel.startUpdateNumberOfPersons(0)
                    else ScreenHost.open("PersonsAlert", { persons: 0, mandatory: false })
                }
            }
            InfoCard {
                objectName: "infoComments"
                Layout.fillWidth: true
                label: Lang.order_comments + ":" + (root.cards.hasOrder && root.cards.comments === "" ? " -" : "")
                value: root.cards.comments
                valueBelow: true
                valueLines: 4
                button: root.cards.commentsButton
                onButtonClicked: {
                    if (button === "delete") OrderSettingsViewModel.startUpdateOrderComments("")
                    else root.openComments("")
                }
            }
            InfoCard {
                objectName: "infoTotal"
                Layout.fillWidth: true
                label: Lang.order_total + ": "
                value: root.cards.total
                struck: root.cards.totalBeforeDiscounts
            }
            InfoCard {
                objectName: "infoDiscount"
                Layout.fillWidth: true
                label: Lang.order_dicsount + ": "
                value: root.cards.discount
                valueBelow: root.cards.discountSet
                button: root.cards.discountButton
                onButtonClicked: {
                    if (button === "delete") OrderSettingsViewModel.startRemoveOrderDiscount()
                    else ScreenHost.open("PartSheet", { name: "OrderDiscount", properties: { discountType: "order" } })
                }
            }
            InfoCard {
                objectName: "infoCustomer"
                Layout.fillWidth: true
                label: Lang.order_customer + ": "
                value: root.cards.customerName
                valueBelow: true
                valueMaxWidth: root.rightColumnWidth - 70
                button: root.cards.customerButton
                onButtonClicked: {
                    if (button === "delete") OrderSettingsViewModel.startUnlinkCustomer()
                    else ScreenHost.open("PartSheet", { name: "LinkCustomer" })
                }
            }
        }
    }
}
