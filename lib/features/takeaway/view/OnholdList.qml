import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The held takeaway orders in two tabs, ON HOLD and PENDING (the orders a payment left). Page 19 on a
// narrow window, the on-hold sheet on a wide one; a card takes its order back as the current one and
// leads to the order (narrow) or closes the sheet (wide, `done`).
Item {
    id: root
    objectName: "OnholdList"

    signal done()

    readonly property bool narrow: AppViewModel.isMobile
    readonly property real windowWidth: Window.window ? Window.window.width : width

    implicitWidth: 600
    implicitHeight: Window.window ? Math.max(300, Window.window.height * 0.7) : 480

    OnholdListPanel { id: panel }

    function recall(pendingTab, row) {
        panel.recall(pendingTab, row)
        if (root.narrow) AppViewModel.startSetSelectedIndex(18)
        else root.done()
    }

    LoaderWidget {
        anchors.centerIn: parent
        visible: panel.loading
        color: Theme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !panel.loading
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            visible: !root.narrow
            text: StringHelper.sanitizeUppercase(Lang.onhold_takeaway_orders)
            font.bold: true
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }

        TabBar {
            id: tabs
            // The chosen tab's label is drawn in the accent: the darker tone reads on the surface.
            Material.accent: Theme.primaryText
            Layout.fillWidth: true
            TabButton {
                id: heldTab
                objectName: "onholdTabHeld"
                text: " " + Lang.navbar_order_onhold + " (" + panel.held.count + ")"
                contentItem: Row {
                    spacing: 4
                    anchors.centerIn: parent
                    ShellIcon { name: "save"; size: 18; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: heldTab.text
                        color: Theme.onSurface
                    }
                }
            }
            TabButton {
                id: pendingTab
                objectName: "onholdTabPending"
                text: " " + Lang.onhold_pending + " (" + panel.pending.count + ")"
                contentItem: Row {
                    spacing: 4
                    anchors.centerIn: parent
                    ShellIcon { name: "pause"; size: 18; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: pendingTab.text
                        color: Theme.onSurface
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 3
            currentIndex: tabs.currentIndex
            OrderItem {
                objectName: "onholdHeldGrid"
                orders: panel.held
                isPending: false
                maxTileWidth: panel.tileMaxWidth(root.windowWidth)
                onRecalled: (row) => root.recall(false, row)
            }
            OrderItem {
                objectName: "onholdPendingGrid"
                orders: panel.pending
                isPending: true
                maxTileWidth: panel.tileMaxWidth(root.windowWidth)
                onRecalled: (row) => root.recall(true, row)
            }
        }
    }
}
