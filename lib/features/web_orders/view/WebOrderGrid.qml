import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The count bar and the filtered orders as tiles.
Item {
    id: area
    property WebOrdersState webState
    // Narrow windows stack the grid under the filters in one scrolling page.
    property bool scrolls: true

    implicitHeight: bar.height + 16 + (grid.count > 0 ? grid.contentHeight : 160)

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        height: 32
        spacing: 8
        Label {
            objectName: "webOrdersCount"
            text: area.webState.shownCount + " orders"
            font.bold: true
            color: Theme.onSurface
        }
        Rectangle {
            visible: area.webState.shownActiveCount > 0
            radius: 10
            color: "#FFC107"
            implicitWidth: activeLabel.implicitWidth + 14
            implicitHeight: 22
            Label {
                id: activeLabel
                objectName: "webOrdersActive"
                anchors.centerIn: parent
                text: area.webState.shownActiveCount + " active"
                font.pixelSize: 12
                font.bold: true
                color: "black"
            }
        }
        Item { Layout.fillWidth: true }
    }

    GridView {
        id: grid
        objectName: "webOrdersGrid"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 8 }
        interactive: area.scrolls
        clip: true
        // As many columns as keep every tile at most 250 wide, 8 apart.
        readonly property int columns: Math.max(1, Math.ceil(width / (250 + 8)))
        // Each cell carries the gap after its tile, the last one too.
        anchors.rightMargin: 0
        cellWidth: width / columns
        cellHeight: 108
        model: area.webState.orders
        delegate: Item {
            id: cell
            required property string orderId
            required property var model
            width: grid.cellWidth
            height: grid.cellHeight
            WebOrderTile {
                width: cell.width - 8
                height: 100
                orderId: cell.model.orderId
                orderNumber: cell.model.orderNumber
                sourceLabel: cell.model.sourceLabel
                sourceLetter: cell.model.sourceLetter
                sourceColor: cell.model.sourceColor
                statusLabel: cell.model.statusLabel
                statusColor: cell.model.statusColor
                totalText: cell.model.totalText
                arrivalText: cell.model.arrivalText
                elapsedLabel: cell.model.elapsedLabel
                isAwaiting: cell.model.isAwaiting
                isOpen: cell.model.isOpen
                onClicked: area.webState.openOrderById(cell.orderId)
            }
        }
    }

    Column {
        anchors.centerIn: grid
        visible: grid.count === 0
        spacing: 8
        ShellIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inbox"; size: 40; color: Theme.onSurfaceVariant }
        Label { text: "No orders found"; color: Theme.onSurfaceVariant }
    }
}
