import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// A view in the shared bottom sheet, opened by the shell's screen host (ShellDialogs).
BottomSheet {
    id: sheet
    objectName: "toolSheet"
    property url source
    Loader {
        id: sheetLoader
        width: parent.width
        source: sheet.source
    }
    Connections {
        target: sheetLoader.item
        ignoreUnknownSignals: true
        function onDone() { sheet.close() }
    }
}
