import QtQuick
import QtQuick.Controls
import App

// The order-type choice of select mode: a drop-down of the order types; nothing when there are none.
Item {
    id: root
    objectName: "updateOrderType"
    implicitHeight: 50
    property alias choices: choices

    BulkEditChoices { id: choices }

    ComboBox {
        id: box
        objectName: "orderTypeChoice"
        visible: choices.orderTypeTexts.length > 0
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        model: choices.orderTypeTexts
        Component.onCompleted: currentIndex = choices.startOrderType()
        onActivated: (index) => currentIndex = choices.chooseOrderType(index)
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
