import QtQuick
import QtQuick.Controls
import App

// The order type of the line. At start the line's own type (the mode's default when it has none) is marked
// and applied, which reloads the product for it.
ComboBox {
    id: root
    objectName: "orderTypes"

    // The line's order type id; "" or "-1" when it has none.
    property string orderType: ""

    visible: ProductViewModel.orderTypes.count > 0
    model: ProductViewModel.orderTypes
    textRole: "name"
    currentIndex: -1
    flat: true

    Component.onCompleted: {
        const index = ProductEditorRules.initialOrderTypeIndex(orderType)
        if (index < 0) return
        currentIndex = index
        ProductViewModel.startUpdateOrderType(ProductViewModel.orderTypes.get(index).orderTypeId)
    }
    onActivated: (index) => {
        currentIndex = index
        ProductViewModel.startUpdateOrderType(ProductViewModel.orderTypes.get(index).orderTypeId)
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
