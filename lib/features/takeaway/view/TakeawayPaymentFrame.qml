import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// The payment screen for the current takeaway order: in the shared bottom sheet on a narrow window (no
// drag, dimmed), in a dialog that a tap outside does not close on a wide one. Destroyed once closed.
Item {
    id: root
    objectName: "takeawayPaymentFrame"

    readonly property real windowWidth: T.Overlay.overlay ? T.Overlay.overlay.width : 1280
    readonly property real windowHeight: T.Overlay.overlay ? T.Overlay.overlay.height : 800

    function open() {
        if (AppViewModel.isMobile) sheet.open()
        else dialog.open()
    }

    BottomSheet {
        id: sheet
        objectName: "takeawayPaymentSheet"
        enableDrag: false
        withOpacity: false
        onClosed: root.destroy()
        Loader {
            width: parent.width
            height: root.windowHeight - 60
            active: sheet.visible
            sourceComponent: paymentView
        }
    }

    Popup {
        id: dialog
        objectName: "takeawayPaymentDialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        // The whole window when it has become narrow meanwhile.
        width: AppViewModel.isMobile ? root.windowWidth : root.windowWidth / 1.65
        height: AppViewModel.isMobile ? root.windowHeight : root.windowHeight - 100
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        T.Overlay.modal: Rectangle {
            color: Qt.rgba(Theme.surfaceContainer.r, Theme.surfaceContainer.g, Theme.surfaceContainer.b, 0.9)
        }
        background: Rectangle { color: Theme.surface }
        onClosed: root.destroy()
        contentItem: Loader {
            active: dialog.visible
            sourceComponent: paymentView
        }
    }

    Component {
        id: paymentView
        PartLoader {
            id: part
            name: "PaymentView"
            Connections {
                target: part.item
                ignoreUnknownSignals: true
                function onCloseRequested() { sheet.close(); dialog.close() }
            }
        }
    }
}
