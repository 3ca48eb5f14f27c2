import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// The payment screen over the order, 100 smaller than the window each way; a tap outside closes it. It
// lives in the shell's host, so the order panel under it may reload after a payment while "Payment
// completed!" stands; the screen's own close requests close it.
Popup {
    id: payment
    objectName: "paymentDialog"
    anchors.centerIn: parent
    width: (parent ? parent.width : 1280) - 100
    height: (parent ? parent.height : 800) - 100
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.surfaceContainer.r, Theme.surfaceContainer.g, Theme.surfaceContainer.b, 0.9)
    }
    background: Rectangle { color: Theme.surface }
    contentItem: PaymentView {
        onCloseRequested: payment.close()
    }
}
