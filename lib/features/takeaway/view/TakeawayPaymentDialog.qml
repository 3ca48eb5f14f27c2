import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// The payment screen for the current takeaway order on a wide window: 1/1.65 of the window wide and 100
// less than its height (the whole window once it has become narrow), over a backdrop; a tap outside does
// not close it, the screen's own close requests do.
Popup {
    id: payment
    objectName: "takeawayPaymentDialog"
    readonly property real windowWidth: parent ? parent.width : 1280
    readonly property real windowHeight: parent ? parent.height : 800
    anchors.centerIn: parent
    width: AppViewModel.isMobile ? windowWidth : windowWidth / 1.65
    height: AppViewModel.isMobile ? windowHeight : windowHeight - 100
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.surfaceContainer.r, Theme.surfaceContainer.g, Theme.surfaceContainer.b, 0.9)
    }
    background: Rectangle { color: Theme.surface }
    contentItem: PaymentView {
        onCloseRequested: payment.close()
    }
}
