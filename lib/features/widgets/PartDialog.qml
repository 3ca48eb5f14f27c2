import QtQuick
import QtQuick.Controls
import App

// A screen part of another feature (PartLoader) in the shared dialog frame, opened through the shell's
// screen host. A tap outside does not close it; the part's closeRequested() does, and CANCEL while the part
// is not built yet. With `followsWeight` it grows while the editor's store asks for a weight.
CustomDialog {
    id: dialog
    objectName: "partDialog"

    property string name: ""
    property var properties: ({})
    property bool followsWeight: false

    height: followsWeight && ProductViewModel.showWeight === true ? 620 : 300
    closePolicy: Popup.NoAutoClose

    Loader {
        id: part
        anchors.fill: parent
        sourceComponent: PartLoader { name: dialog.name; properties: dialog.properties }
    }
    Connections {
        target: part.item ? part.item.item : null
        ignoreUnknownSignals: true
        function onCloseRequested() { dialog.close() }
    }
    Button {
        visible: !(part.item && part.item.present)
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: StringHelper.sanitizeUppercase(Lang.action_cancel)
        flat: true
        onClicked: dialog.close()
    }
}
