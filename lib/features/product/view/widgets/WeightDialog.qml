import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import App

// The weight dialog over the editor: a modal box of 350 x 700 that a tap outside does not close, holding
// the weight keypad for the editor's line.
Popup {
    id: dialog
    objectName: "weightDialog"

    parent: T.Overlay.overlay
    width: 350
    height: Math.min(700, parent ? parent.height : 700)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.NoAutoClose

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.54) }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutQuad }
        NumberAnimation { property: "y"; from: (dialog.parent ? (dialog.parent.height - dialog.height) / 2 : 0) + dialog.height / 10
                          to: dialog.parent ? (dialog.parent.height - dialog.height) / 2 : 0; duration: 150; easing.type: Easing.OutQuad }
    }

    background: Rectangle { radius: 10; color: Theme.surfaceContainer }

    contentItem: Loader {
        // A fresh dialog state (amount "0") on each opening.
        active: dialog.opened || dialog.visible
        sourceComponent: WeightItem {
            isStandalone: false
            onCloseRequested: dialog.close()
        }
    }
}
