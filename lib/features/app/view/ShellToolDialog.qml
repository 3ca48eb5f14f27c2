import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// A view inside the shared dialog frame, opened by the shell's screen host (ShellDialogs).
CustomDialog {
    id: frame
    objectName: "toolDialog"
    property url source
    // The menu editor follows the switched-on entries while open.
    property bool followNav: false
    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: {
            const props = frame.followNav ? { activeNavItems: Qt.binding(() => AppViewModel.activeNavItems) } : {}
            setSource(frame.source, props)
        }
    }
    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onDone() { frame.close() }
    }
}
