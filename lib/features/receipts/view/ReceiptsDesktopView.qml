import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The wide receipts page: the search filters, the receipts of the chosen day, and the details of the
// receipt tapped in the list. Each time it is made, the filters are reset and today's receipts listed.
Item {
    id: view
    objectName: "receiptsDesktopView"

    // The receipt open in the details column, "" for none.
    property string receiptId: ""

    Component.onCompleted: {
        ReceiptsViewModel.resetFilters()
        ReceiptsViewModel.startGetReceipts(true)
        receiptId = ""
        // A change made while the page was not shown is taken up now.
        refreshIfAsked()
    }

    function refreshIfAsked() {
        if (!ReceiptsViewModel.shouldRefesh) return
        ReceiptsViewModel.startGetReceipts(false)
        if (receiptId !== "" && details.item) details.item.reload()
        ReceiptsViewModel.setShouldRefesh()
    }

    // A tap empties the details first, so that tapping the open receipt loads it again.
    function setReceiptId(id) {
        receiptId = ""
        reopen.pendingId = id
        reopen.restart()
    }

    function refreshView() { receiptId = "" }

    Connections {
        target: ReceiptsViewModel
        function onShouldRefeshChanged() { view.refreshIfAsked() }
    }

    Timer {
        id: reopen
        property string pendingId: ""
        interval: 50
        onTriggered: view.receiptId = pendingId
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // A nested layout fills by default: the filter column keeps its own width.
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 250
            Layout.fillHeight: true
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                color: Theme.surfaceContainerHighest
                Label {
                    anchors.centerIn: parent
                    text: Lang.receipts_filters
                    font.bold: true
                    color: Theme.onSurface
                }
            }
            ReceiptsFilters {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Button {
                objectName: "receiptsSearch"
                Layout.fillWidth: true
                Layout.margins: 6
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                text: StringHelper.sanitizeUppercase(Lang.receipts_search)
                onClicked: {
                    view.receiptId = ""
                    reopen.stop()
                    ReceiptsViewModel.startGetReceipts(false)
                }
            }
        }

        Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: Theme.outlineVariant }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                color: Theme.surfaceContainerHighest
                Label {
                    objectName: "receiptsHeading"
                    anchors.centerIn: parent
                    font.bold: true
                    color: Theme.onSurface
                    text: StringHelper.sanitizeUppercase(Lang.receipts)
                          + (ReceiptsViewModel.receipts.count > 0 ? " (" + ReceiptsViewModel.receipts.count + ")" : "")
                }
            }
            ReceiptsGrid {
                Layout.fillWidth: true
                Layout.fillHeight: true
                onSelected: (id) => view.setReceiptId(id)
            }
        }

        Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: Theme.outlineVariant }

        Loader {
            id: details
            Layout.preferredWidth: 330
            Layout.fillHeight: true
            active: view.receiptId !== ""
            sourceComponent: ReceiptInfo {
                receiptId: view.receiptId
                onRefreshView: view.refreshView()
            }
        }
    }
}
