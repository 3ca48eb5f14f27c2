import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The takeaway headers' shared controls: the comments card, the customer card and the order-type menu.
RowLayout {
    id: row

    property TakeawayOrderFacts facts: null

    spacing: 10

    InkWellWidget {
        objectName: "headerComments"
        Layout.preferredWidth: 44
        Layout.preferredHeight: 40
        color: row.facts && row.facts.hasComments ? Theme.tertiary : "grey"
        colorText: "#000000"
        title: Lang.order_comments
        widget: Component { ShellIcon { name: "description"; size: 20; color: "white"; horizontalAlignment: Text.AlignHCenter } }
        // The dialog spans a narrow window by itself.
        onTapped: if (row.facts && row.facts.hasOrder) ScreenHost.open("CommentsDialog", { comments: row.facts.comments })
    }

    InkWellWidget {
        objectName: "headerCustomer"
        Layout.preferredWidth: 44
        Layout.preferredHeight: 40
        color: row.facts && row.facts.hasCustomer ? Theme.tertiary : "grey"
        colorText: "#000000"
        title: Lang.order_customer
        widget: Component {
            ShellIcon {
                name: row.facts && row.facts.customerIsCompany ? "business" : "person"
                size: 20
                color: "white"
                horizontalAlignment: Text.AlignHCenter
            }
        }
        onTapped: if (row.facts && row.facts.hasOrder) ScreenHost.open("PartSheet", { name: "LinkCustomer" })
    }

    ToolButton {
        objectName: "headerOrderTypes"
        visible: row.facts !== null && row.facts.orderTypes.length > 0
        Layout.preferredHeight: 40
        Accessible.name: Lang.order_type_update
        contentItem: ShellIcon { name: "more_vert"; size: 22; color: Theme.onSurface; horizontalAlignment: Text.AlignHCenter }
        onClicked: menu.open()

        Menu {
            id: menu
            objectName: "orderTypeMenu"
            width: 300
            height: 330
            MenuItem {
                enabled: false
                height: 48
                text: Lang.order_type_update + " "
                font.bold: true
            }
            Repeater {
                model: row.facts ? row.facts.orderTypes : []
                MenuItem {
                    required property var modelData
                    objectName: "orderType_" + modelData.id
                    height: 48
                    text: modelData.text
                    onTriggered: row.facts.chooseOrderType(modelData.id)
                }
            }
        }
    }
}
