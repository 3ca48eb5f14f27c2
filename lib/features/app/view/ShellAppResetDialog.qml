import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// The application reset: its form under the title "RESET APP", over a light barrier.
Dialog {
    id: reset
    objectName: "appResetDialog"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    title: Lang.drawer_reset
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.surfaceContainerHighest.r, Theme.surfaceContainerHighest.g,
                       Theme.surfaceContainerHighest.b, 0.8)
    }
    Loader {
        id: resetLoader
        width: 320
        source: ShellRules.viewSource("AppReset")
    }
    Connections {
        target: resetLoader.item
        ignoreUnknownSignals: true
        function onDone() { reset.close() }
    }
}
