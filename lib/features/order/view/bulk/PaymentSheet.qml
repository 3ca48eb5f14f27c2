import QtQuick
import QtQuick.Controls
import App

// The payment screen as a bottom sheet on a narrow window, dragged down to close.
BottomSheet {
    id: sheet
    objectName: "paymentSheet"
    PaymentView {
        width: parent.width
        height: (sheet.parent ? sheet.parent.height : 800) * 0.9
        onCloseRequested: sheet.close()
    }
}
