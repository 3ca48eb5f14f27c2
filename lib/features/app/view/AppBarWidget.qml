import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The bar across the top of a narrow screen: the leading Back or Menu button, the page's title, on the
// main screen the settings button, and under the title the open table's or takeaway order's summary.
// `page` is "main", "productEdit" or "productView"; a product page closes itself on `closePage`.
ToolBar {
    id: root
    objectName: "appBar"

    property string page: "main"
    // The drawers of the frame the bar belongs to.
    property var drawer: null
    property var endDrawer: null
    property NavigationGuard guard: NavigationGuard {}

    signal closePage()

    readonly property bool isMain: page === "main"
    readonly property var leading: ShellRules.leadingButton(page, AppViewModel.mode, AppViewModel.selectedIndex,
                                                            ShellState.hasSelectedTableCategory)
    readonly property string summary: ShellRules.summaryKind(page, AppViewModel.mode, ShellState.hasSelectedTable,
                                                             ShellState.hasSelectedTableData, OrderViewModel.isLoading,
                                                             ShellState.takeawayCount)

    function pressLeading() {
        const action = root.leading.action
        if (action === "openDrawer") {
            if (root.drawer) root.drawer.open()
            return
        }
        if (!root.isMain && action !== "categoryBack") {
            root.closePage()
            return
        }
        root.guard.handle(ShellActions.back(action))
    }

    Material.background: Theme.surface
    Material.elevation: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ToolButton {
                objectName: "appBarLeading"
                Accessible.name: root.leading.tooltip
                ToolTip.text: root.leading.tooltip
                ToolTip.visible: hovered
                contentItem: ShellIcon { name: root.leading.icon; size: 30; color: Theme.primaryText }
                onClicked: root.pressLeading()
            }
            Label {
                objectName: "appBarTitle"
                Layout.fillWidth: true
                text: Lang.localeName && ShellRules.appTitle(root.page, AppViewModel.selectedIndex, ShellState.productTitle)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: Theme.appBarTitleSize
                font.weight: Theme.appBarTitleWeight
                color: Theme.appBarTitle
            }
            ToolButton {
                objectName: "appBarSettings"
                visible: root.isMain
                Accessible.name: "Settings"
                contentItem: ShellIcon { name: "settings"; size: 26; color: Theme.primaryText }
                onClicked: {
                    if (!root.endDrawer) return
                    if (root.endDrawer.opened || root.endDrawer.position > 0) root.endDrawer.close()
                    else root.endDrawer.open()
                }
            }
            // Keeps the title centred on product pages.
            Item { visible: !root.isMain; Layout.preferredWidth: 48 }
        }

        // Table row.
        RowLayout {
            objectName: "appBarTableRow"
            visible: root.summary === "table"
            Layout.fillWidth: true
            Layout.preferredHeight: 20
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 2
            AbstractButton {
                objectName: "appBarTableBadge"
                Accessible.name: ShellState.tableRowText
                Layout.preferredHeight: 20
                Layout.maximumHeight: 20
                padding: 0
                leftPadding: 6
                rightPadding: 6
                onClicked: AppViewModel.startSetSelectedIndex(2)
                background: Rectangle { radius: 10; color: Theme.primary }
                contentItem: Row {
                    spacing: 3
                    height: 20
                    ShellIcon { name: "dining"; size: 13; color: Theme.onPrimary }
                    Label {
                        objectName: "appBarTableItems"
                        visible: !OrderViewModel.isCalculating
                        text: OrderViewModel.totalTableItems
                        color: Theme.onPrimary
                        font.pixelSize: 12
                    }
                    ShellIcon {
                        visible: ShellState.tablePersons > 0
                        name: "people"; size: 13; color: Theme.onPrimary
                    }
                    Label {
                        objectName: "appBarTablePersons"
                        visible: ShellState.tablePersons > 0
                        text: ShellState.tablePersons
                        color: Theme.onPrimary
                        font.pixelSize: 12
                    }
                }
            }
            Label {
                objectName: "appBarTableName"
                Layout.fillWidth: true
                text: ShellState.tableRowText
                elide: Text.ElideRight
                color: Theme.onSurface
            }
            Label {
                objectName: "appBarTableTotal"
                text: ShellState.tableTotalText
                font.bold: true
                color: Theme.onSurface
            }
        }

        // Takeaway row: its room is kept on the takeaway page, empty until the order has a product.
        RowLayout {
            objectName: "appBarTakeawayRow"
            visible: root.summary === "takeaway" || (root.isMain && AppViewModel.mode === "Takeaway")
            opacity: root.summary === "takeaway" ? 1 : 0
            enabled: root.summary === "takeaway"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            AbstractButton {
                objectName: "appBarTakeawayBadge"
                Accessible.name: Lang.takeaway_order
                visible: OrderViewModel.totalTakeawayItems > 0
                Layout.preferredHeight: 22
                leftPadding: 6
                rightPadding: 6
                onClicked: AppViewModel.startSetSelectedIndex(18)
                background: Rectangle { radius: 11; color: Theme.primary }
                contentItem: Row {
                    spacing: 3
                    ShellIcon { name: "dining"; size: 13; color: Theme.onPrimary }
                    Label {
                        visible: !OrderViewModel.loadingOrder
                        text: OrderViewModel.totalTakeawayItems
                        color: Theme.onPrimary
                        font.pixelSize: 12
                    }
                }
            }
            Label {
                objectName: "appBarTakeawayName"
                Layout.maximumWidth: 200
                text: ShellState.takeawayName
                elide: Text.ElideRight
                color: Theme.onSurface
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "appBarTakeawayTotal"
                text: ShellState.takeawayTotalText
                font.bold: true
                color: Theme.onSurface
            }
        }
    }
}
