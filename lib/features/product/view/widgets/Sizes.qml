import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The product's sizes with their prices. At start the line's size (the first when it has none) is marked
// and applied; a tap on a size sold by weight opens the weight dialog, any other tap clears the weight.
Flow {
    id: root
    objectName: "sizes"

    // The line's size id; "" when it has none.
    property string productSizeId: ""
    property int selectedIndex: -1

    spacing: 5

    function tap(index) {
        const row = ProductViewModel.sizes.get(index)
        if (row.isWeight) {
            weightDialog.open()
            ProductViewModel.startUpdateSize(row.sizeId)
        } else {
            ProductViewModel.startUpdateWeight(0)
            ProductViewModel.startUpdateSize(row.sizeId)
        }
        selectedIndex = ProductEditorRules.sizeMarkAfterTap(selectedIndex, index, row.isWeight)
    }

    Component.onCompleted: {
        selectedIndex = ProductEditorRules.initialSizeIndex(productSizeId)
        if (selectedIndex >= 0)
            ProductViewModel.startUpdateSize(ProductViewModel.sizes.get(selectedIndex).sizeId)
    }

    Repeater {
        model: ProductViewModel.sizes
        delegate: ColumnLayout {
            id: entry
            required property int index
            required property string name
            required property string priceText
            readonly property bool marked: ProductEditorRules.sizeDrawnMarked(index, root.selectedIndex,
                                                                              ProductViewModel.sizes.count)
            spacing: 2
            Button {
                objectName: "sizeButton"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                text: entry.name
                onClicked: root.tap(entry.index)
                contentItem: Label {
                    text: entry.name
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: entry.marked ? Theme.onPrimary : Theme.primaryText
                }
                background: Rectangle {
                    implicitWidth: 90
                    implicitHeight: 40
                    radius: 4
                    color: entry.marked ? Theme.primary : Theme.surface
                    border.color: Theme.primary
                }
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: entry.priceText
                color: Theme.onSurface
            }
        }
    }

    WeightDialog { id: weightDialog }
}
