import QtQuick
import QtQuick.Controls
import App

// The plate-order choice of select mode: a drop-down of the plate orders, the entry of the chosen value shown.
Item {
    id: root
    objectName: "updatePlateOrder"
    implicitHeight: 50
    property alias choices: choices

    BulkEditChoices { id: choices }

    Label {
        visible: choices.plateOrderTexts.length === 0
        anchors.centerIn: parent
        text: "Η σειρά πιάτων δεν είναι διαθέσιμη"
        color: Theme.onSurface
    }
    ComboBox {
        id: box
        objectName: "plateOrderChoice"
        visible: choices.plateOrderTexts.length > 0
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        model: choices.plateOrderTexts
        Component.onCompleted: currentIndex = choices.startPlateOrder()
        onActivated: (index) => currentIndex = choices.choosePlateOrder(index)
        delegate: ItemDelegate {
            required property int index
            required property string modelData
            objectName: "plateOrderEntry_" + index
            width: box.width
            text: modelData
            highlighted: box.highlightedIndex === index
        }
        contentItem: Label {
            leftPadding: 8
            text: box.displayText
            elide: Text.ElideRight
            maximumLineCount: 1
            verticalAlignment: Text.AlignVCenter
            color: Theme.onSurface
        }
    }
}
