import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The order of the selected table on a narrow window (page 2): the persons, comments and customer chips with
// the order-actions button, then the PRODUCTS tab (the order panel) and the ORDER tab (the order's
// information). It loads the order when it is made and when its lines are pulled down.
Item {
    id: root
    objectName: "OrderView"

    OrderViewState { id: state }

    LoaderWidget {
        objectName: "orderViewProgress"
        anchors.centerIn: parent
        visible: state.content === "progress"
        color: Theme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        visible: state.content === "tabs"
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 50

            Row {
                anchors.centerIn: parent
                spacing: 10
                OrderChip {
                    objectName: "personsChip"
                    iconName: "group"
                    iconSize: 22
                    label: state.personsText
                    isSet: state.personsSet
                    onClicked: if (state.tapsAct)
                        ScreenHost.open("PersonsAlert", { persons: state.persons, mandatory: false })
                }
                OrderChip {
                    objectName: "commentsChip"
                    iconName: "description"
                    isSet: state.commentsSet
                    onClicked: if (state.tapsAct) ScreenHost.open("CommentsDialog", { comments: state.comments })
                }
                OrderChip {
                    objectName: "customerChip"
                    iconName: state.customerIcon
                    label: state.customerInitials
                    labelWidth: state.customerSet ? state.initialsWidth : -1
                    isSet: state.customerSet
                    onClicked: if (state.tapsAct)
                        ScreenHost.open("PartSheet", { name: "LinkCustomer" })
                }
            }

            ToolButton {
                objectName: "orderViewMore"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: "More"
                contentItem: ShellIcon { name: "more_vert"; size: 24; color: Theme.onSurface }
                onClicked: {
                    state.prepareOrderActions()
                    if (ScreenHost.host) ScreenHost.host.openOrderActionsSheet()
                }
            }
        }

        TabBar {
            id: tabs
            objectName: "orderViewTabs"
            // The chosen tab's label is drawn in the accent: the darker tone reads on the surface.
            Material.accent: Theme.primaryText
            Layout.fillWidth: true
            Layout.topMargin: 30
            Layout.preferredHeight: 50
            TabButton {
                objectName: "productsTab"
                height: 50
                text: Lang.products
                Accessible.name: Lang.products
                contentItem: Row {
                    spacing: 6
                    Item { width: Math.max(0, (parent.width - productsIcon.width - productsText.implicitWidth - 6) / 2); height: 1 }
                    ShellIcon { id: productsIcon; anchors.verticalCenter: parent.verticalCenter; name: "dining"; size: 20; color: tabs.currentIndex === 0 ? Theme.primaryText : Theme.onSurfaceVariant }
                    Label { id: productsText; anchors.verticalCenter: parent.verticalCenter; text: Lang.products; color: productsIcon.color; font.weight: Font.Medium }
                }
            }
            TabButton {
                objectName: "orderTab"
                height: 50
                text: Lang.order_cap
                Accessible.name: Lang.order_cap
                contentItem: Row {
                    spacing: 6
                    Item { width: Math.max(0, (parent.width - orderIcon.width - orderText.implicitWidth - 6) / 2); height: 1 }
                    ShellIcon { id: orderIcon; anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 20; color: tabs.currentIndex === 1 ? Theme.primaryText : Theme.onSurfaceVariant }
                    Label { id: orderText; anchors.verticalCenter: parent.verticalCenter; text: Lang.order_cap; color: orderIcon.color; font.weight: Font.Medium }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            Item {
                OrderMobileView {
                    id: panel
                    anchors.fill: parent
                }
                // Pull-to-refresh on the lines: a thin ring until the reload has ended.
                LoaderWidget {
                    objectName: "orderViewRefresh"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    z: 2
                    size: 24
                    strokeWidth: 2.5
                    visible: state.refreshing
                    color: Theme.primary
                }
                Connections {
                    target: panel.lineList
                    function onDragEnded() {
                        if (panel.lineList.contentY < panel.lineList.originY - 70) state.refresh()
                    }
                }
            }
            PartLoader {
                name: "DineInOrderInfo"
            }
        }
    }
}
