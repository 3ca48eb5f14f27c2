import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The bar between the top navigation and the page on a wide window: the chain back to the mode, the
// category and the table on the left; the order panel's header and the order-level buttons on the right,
// in a box as wide as the order panel.
Item {
    id: root
    objectName: "breadcrumbs"

    property NavigationGuard guard: NavigationGuard {}
    readonly property var dialogs: ScreenHost.host

    readonly property real fontSize: (AppViewModel.preferences.topNavFontSize !== undefined
                                      ? AppViewModel.preferences.topNavFontSize : 16) - 2
    readonly property real boxWidth: AppViewModel.preferences.rightColumnWidth !== undefined
                                     ? AppViewModel.preferences.rightColumnWidth : 300
    readonly property string mode: AppViewModel.mode
    readonly property bool hasTable: ShellState.hasSelectedTableData
    readonly property int takeawayCount: ShellState.takeawayCount

    implicitHeight: Math.max(chain.implicitHeight, box.implicitHeight) + 10

    // Only "Dine in" and the table category ask before leaving a table with unsent lines.
    function press(kind) {
        root.guard.handle(ShellActions.crumbPressed(kind))
    }

    Row {
        id: chain
        objectName: "breadcrumbChain"
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 0
        Repeater {
            model: ShellState.crumbs
            BreadButton {
                required property var modelData
                required property int index
                objectName: "crumb_" + modelData.kind
                text: modelData.text
                isFirstButton: index === 0
                fontSize: root.fontSize
                onClicked: root.press(modelData.kind)
            }
        }
    }

    RowLayout {
        id: box
        objectName: "breadcrumbBox"
        anchors { right: parent.right; rightMargin: 5; top: parent.top; topMargin: 5; bottom: parent.bottom; bottomMargin: 5 }
        width: root.boxWidth - 5
        spacing: 0

        Button {
            objectName: "breadcrumbBack"
            visible: ShellRules.showOrderActionsBack(root.mode, root.hasTable, AppViewModel.selectedIndex)
            Layout.fillWidth: true
            text: StringHelper.sanitizeUppercase(Lang.action_back)
            Material.background: Theme.tertiary
            Material.foreground: Theme.onTertiary
            // Back from the order actions to the table's catalogue and order, as the narrow Back does.
            onClicked: AppViewModel.startSetSelectedIndex(1)
        }

        Loader {
            objectName: "orderTopHeader"
            Layout.fillWidth: item && item.implicitWidth > 0
            source: ShellRules.viewSource("OrderTopHeader")
        }

        ToolButton {
            objectName: "breadcrumbMore"
            visible: ShellRules.showMoreButton(root.mode, root.hasTable, AppViewModel.selectedIndex)
            Layout.alignment: Qt.AlignRight
            Accessible.name: "More"
            contentItem: ShellIcon { name: "more_vert"; size: 24; color: Theme.onSurface }
            onClicked: {
                ShellActions.openOrderActions()
                root.dialogs.openOrderActionsSheet()
            }
        }

        RowLayout {
            objectName: "takeawayGroup"
            visible: ShellRules.showTakeawayGroup(root.mode, OrderViewModel.loadingOrder,
                                                  OrderSettingsViewModel.isServiceRequestLoading)
            Layout.fillWidth: true
            spacing: 0
            Loader {
                objectName: "takeawayOrderHeader"
                Layout.fillWidth: true
                // It takes what the cards leave and never pushes them from the bar's end.
                Layout.preferredWidth: 0
                active: ShellRules.showTakeawayHeader(root.mode, OrderViewModel.loadingOrder,
                                                      OrderSettingsViewModel.isServiceRequestLoading,
                                                      OrderViewModel.isLoading, root.takeawayCount)
                source: ShellRules.viewSource("TakeawayOrderHeader")
            }
            Item { Layout.preferredWidth: 10; Layout.fillWidth: !parent.children[0].active }
            InkWellWidget {
                objectName: "onHoldCard"
                accessibleName: Lang.takeaway_on_hold
                Layout.preferredWidth: 44
                Layout.preferredHeight: 40
                color: Theme.secondary
                colorText: "#000000"
                widget: Component { ShellIcon { name: "update"; size: 20; color: Theme.onSecondary } }
                onTapped: {
                    ShellActions.reloadOnHold()
                    root.dialogs.openOnHoldSheet()
                }
            }
            Item { Layout.preferredWidth: 10 }
            InkWellWidget {
                objectName: "newOrderCard"
                accessibleName: Lang.takeaway_new
                Layout.preferredWidth: 44
                Layout.preferredHeight: 40
                color: Theme.primary
                colorText: "#000000"
                widget: Component { ShellIcon { name: "add"; size: 20; color: Theme.onPrimary } }
                onTapped: {
                    if (root.takeawayCount === 0) return
                    const dialog = ScreenHost.open("InfoDialog")
                    if (dialog) dialog.accepted.connect(ShellActions.dropCurrentTakeawayOrder)
                }
            }
        }
    }
}
