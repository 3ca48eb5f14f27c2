import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import App

// The details of one receipt: its rows, its lines read-only, its customer and the actions its type and
// state allow. Each action asks first; ALTER and CANCEL RECEIPT close the details at once.
Item {
    id: info
    objectName: "receiptInfo"

    property string receiptId: ""

    signal refreshView()

    function reload() { receiptState.load() }

    ReceiptInfoState {
        id: receiptState
        receiptId: info.receiptId
    }
    Component.onCompleted: receiptState.load()

    function ask(title, text, action) {
        const alert = ScreenHost.open("ReceiptAlert", { title: title, text: text })
        if (alert) alert.confirmed.connect(action)
    }

    LoaderWidget {
        anchors.centerIn: parent
        visible: ReceiptsViewModel.isLoadingReceipt
    }

    Label {
        objectName: "receiptInfoNoResults"
        anchors.centerIn: parent
        visible: !ReceiptsViewModel.isLoadingReceipt && !receiptState.hasReceipt
        text: Lang.no_results
        color: Theme.onSurface
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        visible: !ReceiptsViewModel.isLoadingReceipt && receiptState.hasReceipt
        contentWidth: availableWidth
        clip: true
        // The bar keeps a lane of its own beside the lines, so that it takes none of their taps.
        rightPadding: ScrollBar.vertical.width

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 0

            Label {
                objectName: "receiptInfoTitle"
                Layout.fillWidth: true
                Layout.margins: 10
                horizontalAlignment: Text.AlignHCenter
                text: Lang.receipts_receipt + " #" + receiptState.receiptNumber
                font.bold: true
                color: Theme.onSurface
            }

            ReceiptHeader { Layout.fillWidth: true; title: Lang.order_info }
            Repeater {
                model: receiptState.infoRows
                ReceiptRow {
                    required property var modelData
                    Layout.leftMargin: 10
                    Layout.topMargin: 5
                    title: modelData.title
                    text: modelData.text
                }
            }

            ReceiptHeader { Layout.fillWidth: true; Layout.topMargin: 5; title: Lang.products }
            Repeater {
                model: receiptState.lines
                delegate: Item {
                    id: lineRow
                    required property var model
                    Layout.fillWidth: true
                    implicitHeight: tile.implicitHeight
                    ListProduct {
                        id: tile
                        width: parent.width
                        row: lineRow.model
                        rows: receiptState.lines
                        swipe.enabled: false
                    }
                }
            }

            ReceiptHeader { Layout.fillWidth: true; Layout.topMargin: 5; title: Lang.customer_info }
            Repeater {
                model: receiptState.customerRows
                ReceiptRow {
                    required property var modelData
                    Layout.leftMargin: 10
                    Layout.topMargin: 5
                    title: modelData.title
                    text: modelData.text
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 10
                Layout.topMargin: 20
                spacing: 10
                Button {
                    objectName: "receiptReprint"
                    Layout.fillWidth: true
                    // Equal shares of the row, whatever the texts' widths.
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 56
                    Material.background: Theme.tertiary
                    Material.foreground: Theme.onTertiary
                    text: StringHelper.sanitizeUppercase(Lang.receipts_reprint)
                    onClicked: {
                        const id = receiptState.id
                        info.ask("Επανεκτύπωση", Lang.order_reprint_receipt_confirm_message,
                                 () => ReceiptsViewModel.startReprintReceipt(id))
                    }
                }
                Button {
                    objectName: "receiptAlter"
                    visible: receiptState.canAlter
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 56
                    Material.background: Theme.secondary
                    Material.foreground: Theme.onSecondary
                    text: StringHelper.sanitizeUppercase(Lang.receipts_alter)
                    onClicked: {
                        const id = receiptState.id
                        info.ask("Μετατροπή σε τιμολόγιο", Lang.order_alter_receipt_confirm_message, () => {
                            ScreenHost.open("PartSheet", { name: "LinkCustomer", properties: { receiptId: id } })
                            info.refreshView()
                        })
                    }
                }
            }
            Button {
                objectName: "receiptCancel"
                visible: receiptState.canCancel
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.preferredHeight: 56
                Material.background: Theme.error
                Material.foreground: Theme.onError
                text: StringHelper.sanitizeUppercase(Lang.action_cancel_receipt)
                onClicked: {
                    const id = receiptState.id
                    info.ask("Ακύρωση απόδειξης", Lang.order_cancel_receipt_confirm_message, () => {
                        ReceiptsViewModel.startCancelReceipt(id)
                        info.refreshView()
                    })
                }
            }
            Item { Layout.preferredHeight: 20 }
        }
    }
}
