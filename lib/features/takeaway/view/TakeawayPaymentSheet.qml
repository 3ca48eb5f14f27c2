import QtQuick
import QtQuick.Controls
import App

// The payment screen for the current takeaway order on a narrow window: the shared bottom sheet, dimmed,
// without the drag that would close it mid-payment.
BottomSheet {
    id: sheet
    objectName: "takeawayPaymentSheet"
    enableDrag: false
    withOpacity: false
    PaymentView {
        width: parent.width
        height: sheet.windowHeight - 40
        onCloseRequested: sheet.close()
    }
}
