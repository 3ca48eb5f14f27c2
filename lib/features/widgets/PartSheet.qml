import QtQuick
import QtQuick.Controls
import App

// A screen part of another feature (PartLoader) in the shared bottom sheet, opened through the shell's
// screen host for a control that a reload or a model reset may remove while the sheet stands.
BottomSheet {
    id: sheet
    objectName: "partSheet"

    property string name: ""
    property var properties: ({})
    property string note: ""
    property real minimumHeight: 120

    Loader {
        id: part
        width: parent.width
        height: item ? Math.max(item.implicitHeight, sheet.minimumHeight) : sheet.minimumHeight
        sourceComponent: PartLoader { name: sheet.name; note: sheet.note; properties: sheet.properties }
    }
    // A part that is done (applied, saved, cancelled) closes its sheet.
    Connections {
        target: part.item ? part.item.item : null
        ignoreUnknownSignals: true
        function onDone() { sheet.close() }
    }
}
