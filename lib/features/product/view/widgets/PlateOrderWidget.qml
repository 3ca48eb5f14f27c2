import QtQuick
import QtQuick.Controls
import App

// The plate order (course) of the line; plate orders are numbered by position. At start the line's plate
// order is marked and applied.
ComboBox {
    id: root
    objectName: "plateOrders"

    property int plateOrder: 0

    visible: ProductViewModel.plateOrders.count > 0
    model: ProductViewModel.plateOrders
    textRole: "name"
    currentIndex: -1
    flat: true

    Component.onCompleted: {
        const index = ProductEditorRules.initialPlateOrderIndex(plateOrder)
        if (index < 0) return
        currentIndex = index
        ProductViewModel.updatePlateOrder(ProductViewModel.plateOrders.get(index).value)
    }
    onActivated: (index) => {
        const position = ProductEditorRules.plateOrderPosition(index)
        if (position < 0) return
        ProductViewModel.updatePlateOrder(ProductViewModel.plateOrders.get(position).value)
        currentIndex = position
    }

    contentItem: Label {
        leftPadding: 4
        text: root.displayText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: Theme.primaryText
    }
    indicator: ShellIcon {
        x: root.width - width
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_drop_down"
        font.pixelSize: 30
        color: Theme.primaryText
    }
    background: Item {
        implicitHeight: 40
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 2; color: Theme.primary }
    }
    delegate: ItemDelegate {
        required property int index
        required property string name
        width: root.width
        height: 36
        contentItem: Label { text: name; elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter }
        highlighted: root.highlightedIndex === index
    }
}
