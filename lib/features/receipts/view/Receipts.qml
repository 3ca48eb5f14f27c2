import QtQuick
import App

// Page 6 of the main screen: the day's receipts on a wide window, a placeholder on a narrow one. Crossing the
// width threshold makes the chosen view afresh.
Loader {
    objectName: "Receipts"
    sourceComponent: AppViewModel.isMobile ? mobile : desktop

    Component { id: mobile; ReceiptsMobileView {} }
    Component { id: desktop; ReceiptsDesktopView {} }
}
