import QtQuick
import QtQuick.Controls
import App

// The receipts of the chosen day as cards, coloured by type and cancellation; the loader while a list
// request, a reprint or a cancellation runs; "No results found" for an empty or failed list.
Item {
    id: grid
    objectName: "receiptsGrid"

    signal selected(string receiptId)

    // The details show each line with its catalogue product.
    Component.onCompleted: ProductCategoryViewModel.startGetProductCategories()

    readonly property string langCode: AppViewModel.defaultLanguage.code

    function cardColor(kind) {
        if (kind === "error") return Theme.error
        if (kind === "invoice") return "#7B1FA2"
        if (kind === "secondary") return Theme.secondary
        return "#9E9E9E"
    }
    // Dark text on the light faces (the secondary blue, the grey), white on the dark ones: the amounts and
    // names must read at 4.5:1 on every card.
    function cardTextColor(kind) {
        return kind === "error" || kind === "invoice" ? "white" : "#1F1B16"
    }

    LoaderWidget {
        anchors.centerIn: parent
        visible: ReceiptsViewModel.isLoading
        color: Theme.primary
    }

    Label {
        objectName: "receiptsNoResults"
        anchors.centerIn: parent
        visible: !ReceiptsViewModel.isLoading && ReceiptsViewModel.receipts.count === 0
        text: Lang.receipts_no_results
        color: Theme.onSurface
    }

    GridView {
        id: cards
        anchors.fill: parent
        anchors.margins: 3
        visible: !ReceiptsViewModel.isLoading && ReceiptsViewModel.receipts.count > 0
        clip: true
        model: ReceiptsViewModel.receipts
        // As many cards of at most 200 (300 on a window under 500) as fit, 3 apart.
        readonly property real maxWidth: Window.width >= 500 ? 200 : 300
        readonly property int columns: Math.max(1, Math.ceil(width / (maxWidth + 3)))
        cellWidth: width / columns
        cellHeight: 150

        delegate: Item {
            id: cell
            required property string receiptId
            required property var receiptNumber
            required property string dtStamp
            required property double totalPrice
            required property var customerName
            required property string tableText
            required property string paymentTypeText
            required property string orderOriginText
            required property string cardColor
            required property bool canceled

            width: cards.cellWidth
            height: cards.cellHeight

            Rectangle {
                id: card
                objectName: "receiptCard_" + cell.receiptNumber
                anchors.fill: parent
                anchors.margins: 5
                radius: 5
                color: grid.cardColor(cell.cardColor)
                readonly property bool canceled: cell.canceled
                Accessible.role: Accessible.Button
                Accessible.name: "#" + cell.receiptNumber

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: Theme.primary
                    opacity: tap.pressed ? 0.3 : 0
                }

                Column {
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 2

                    Item {
                        width: parent.width
                        height: dayLabel.implicitHeight
                        visible: cell.dtStamp !== ""
                        Label {
                            id: dayLabel
                            text: StringHelper.formatDate(cell.dtStamp, "dayOnly", grid.langCode)
                            color: grid.cardTextColor(cell.cardColor)
                            font.pixelSize: 12
                        }
                        Label {
                            anchors.right: parent.right
                            text: StringHelper.formatDate(cell.dtStamp, "time", grid.langCode)
                            color: grid.cardTextColor(cell.cardColor)
                            font.pixelSize: 12
                        }
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "#" + cell.receiptNumber
                        font.bold: true
                        font.pixelSize: 17
                        color: grid.cardTextColor(cell.cardColor)
                    }
                    component CardLine: Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 13
                        color: grid.cardTextColor(cell.cardColor)
                    }
                    CardLine { visible: cell.customerName !== undefined && cell.customerName !== null; text: cell.customerName || "" }
                    CardLine { visible: cell.tableText !== ""; text: Lang.order_table + ": " + cell.tableText }
                    CardLine { visible: cell.paymentTypeText !== ""; text: cell.paymentTypeText }
                }

                Label {
                    anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
                    text: " " + StringHelper.formatCurrency(cell.totalPrice)
                    color: grid.cardTextColor(cell.cardColor)
                }
                Rectangle {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                    width: originLabel.implicitWidth + 8
                    height: originLabel.implicitHeight + 4
                    radius: 4
                    color: "white"
                    visible: cell.orderOriginText !== ""
                    Label {
                        id: originLabel
                        anchors.centerIn: parent
                        text: cell.orderOriginText
                        color: "black"
                        font.pixelSize: 12
                    }
                }

                TapHandler {
                    id: tap
                    onTapped: grid.selected(cell.receiptId)
                }
            }
        }
    }
}
