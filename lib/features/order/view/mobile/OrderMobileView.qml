import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The order panel of the selected table: header, select-mode bar, the sorted and headed lines, the amount
// due and the actions bar. The same part on wide and narrow windows.
Item {
    id: root
    objectName: "OrderMobileView"

    // The line list, for a page that reloads the order when it is pulled down.
    readonly property alias lineList: list

    OrderPanel {
        id: panel
        // The editor's store loads the line's product and opens the editor on a copy of the line.
        onEditorRequested: (productId, cartId) => ProductViewModel.startGetProductById("edit", productId, cartId, root, false)
    }

    LoaderWidget {
        anchors.centerIn: parent
        visible: panel.isLoading
        color: Theme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !panel.isLoading
        spacing: 0

        // The select-mode bar lies over the header's sorting choice, beside the switch: entering select mode
        // moves no line under the finger.
        OrderHeader {
            id: header
            Layout.fillWidth: true
            visible: panel.showHeader
            panel: panel

            // The select-mode bar.
            RowLayout {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.leftMargin: 10
                // The switch's room at the right end.
                anchors.rightMargin: 56
                visible: panel.isSelectMode
                Label {
                    objectName: "selectModeTitle"
                    Layout.fillWidth: true
                    font.bold: true
                    color: Theme.onSurface
                    text: Lang.localeName && (panel.selectedCount === 0 ? Lang.select_products
                                                                             : Lang.selected_products_title(panel.selectedCount))
                }
                Button {
                    objectName: "selectedActionsButton"
                    text: StringHelper.sanitizeUppercase("▦ " + Lang.dinein_actions_cap)
                    flat: true
                    // Nothing picked, nothing to act on: the button says so as a disabled control does.
                    enabled: panel.selectedCount > 0
                    Material.foreground: Theme.secondaryText
                    onClicked: ScreenHost.open("SelectedActionsSheet", { panel: panel })
                }
            }
        }

        ListView {
            id: list
            objectName: "orderLines"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: panel.rows
            delegate: Column {
                id: entry
                required property int index
                required property var model
                width: list.width
                // Only the first line of a group has a heading.
                Loader {
                    width: parent.width
                    active: entry.model.heading !== ""
                    visible: active
                    sourceComponent: GroupTitle { text: entry.model.heading }
                }
                ListProduct {
                    id: product
                    width: parent.width
                    row: entry.model
                    rows: panel.rows
                    owner: panel
                    isSelectMode: panel.isSelectMode
                    onTapped: panel.tapRow(entry.model.cartId)
                }
                // The line outlived its removal (refused, or nothing was removed): the row comes back.
                Connections {
                    target: panel
                    function onSwipeSettled(cartId) { if (cartId === entry.model.cartId) product.swipe.close() }
                }
            }
        }

        OrderInfoFooter {
            Layout.fillWidth: true
            visible: panel.showFooter
            orderTotal: panel.orderTotal
            orderDue: panel.orderDue
            paid: panel.paid
            unpaidTotal: panel.unpaidTotal
            showInfo: panel.showInfo
        }

        OrderActions {
            Layout.fillWidth: true
            visible: !panel.isSelectMode
            panel: panel
        }
    }
}
