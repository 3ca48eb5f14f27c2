import QtQuick
import QtQuick.Controls
import App

// The breadcrumb bar's chips for the selected table's server order in dine-in mode: persons always,
// comments and customer while the order has lines. Empty (and taking no room) otherwise.
Item {
    id: root
    objectName: "OrderTopHeader"

    OrderInfoState { id: info }
    readonly property var chips: info.header

    implicitWidth: chips.shown ? row.implicitWidth : 0
    implicitHeight: chips.shown ? 40 : 0

    Row {
        id: row
        anchors.centerIn: parent
        visible: root.chips.shown
        spacing: 5
        OrderChip {
            objectName: "headerPersonsChip"
            iconName: "group"
            iconSize: 22
            label: root.chips.personsText
            labelSize: 14
            isSet: root.chips.personsSet
            onClicked: ScreenHost.open("PersonsAlert", { persons: root.chips.persons, mandatory: false })
        }
        OrderChip {
            objectName: "headerCommentsChip"
            visible: root.chips.commentsShown
            iconName: "description"
            isSet: root.chips.commentsSet
            onClicked: ScreenHost.open("CommentsDialog", { comments: root.chips.comments })
        }
        OrderChip {
            objectName: "headerCustomerChip"
            visible: root.chips.customerShown
            iconName: root.chips.customerIcon
            label: root.chips.customerInitials
            labelSize: 12
            labelWidth: root.chips.customerSet ? root.chips.initialsWidth : -1
            isSet: root.chips.customerSet
            onClicked: ScreenHost.open("PartSheet", { name: "LinkCustomer" })
        }
    }
}
