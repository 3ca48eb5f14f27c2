import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// Page 21: orders from the online platforms. The state (sample orders, filters, the open order) is made with
// the page and lost when it is left. Wide: filters, grid and details side by side; narrow: the open order
// fills the page, or the filters, the count bar and the grid are stacked.
Item {
    id: page
    objectName: "WebOrdersView"

    readonly property bool narrow: AppViewModel.isMobile

    WebOrdersState { id: ordersState }

    RowLayout {
        anchors.fill: parent
        visible: !page.narrow
        spacing: 0

        ScrollView {
            Layout.preferredWidth: 250
            Layout.fillHeight: true
            contentWidth: availableWidth
            WebOrderFilters { width: parent.width; webState: ordersState }
        }
        Rectangle { Layout.preferredWidth: 1; Layout.fillHeight: true; color: Theme.outlineVariant }
        WebOrderGrid {
            Layout.fillWidth: true
            Layout.fillHeight: true
            webState: ordersState
        }
        Rectangle { Layout.preferredWidth: 1; Layout.fillHeight: true; color: Theme.outlineVariant }
        Item {
            Layout.preferredWidth: 300
            Layout.fillHeight: true
            WebOrderDetails {
                anchors.fill: parent
                visible: ordersState.hasOpenOrder
                webState: ordersState
                showBack: false
            }
            Column {
                anchors.centerIn: parent
                visible: !ordersState.hasOpenOrder
                spacing: 8
                ShellIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "pan_tool"; size: 40; color: Theme.onSurfaceVariant }
                Label { text: "Select an order to view details"; color: Theme.onSurfaceVariant }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: page.narrow
        sourceComponent: ordersState.hasOpenOrder ? narrowDetails : narrowList
    }
    Component {
        id: narrowDetails
        WebOrderDetails { webState: ordersState; showBack: true }
    }
    Component {
        id: narrowList
        Flickable {
            id: flick
            contentWidth: width
            contentHeight: stack.implicitHeight
            clip: true
            ColumnLayout {
                id: stack
                width: flick.width
                spacing: 0
                WebOrderFilters { Layout.fillWidth: true; webState: ordersState }
                WebOrderGrid {
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    webState: ordersState
                    scrolls: false
                }
            }
        }
    }
}
