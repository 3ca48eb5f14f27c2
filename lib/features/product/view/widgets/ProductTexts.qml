import QtQuick
import QtQuick.Controls
import App

// The information button at the product's name; it opens the product information sheet.
ToolButton {
    id: root
    objectName: "productTexts"
    Accessible.name: "product information"
    // An outlined "i" in a circle of 30, drawn so that no icon font is needed.
    contentItem: Item {
        implicitWidth: 30
        implicitHeight: 30
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
        }
        Label { anchors.centerIn: parent; text: "i"; font.bold: true; font.pixelSize: 18; color: Theme.primaryText }
    }
    onClicked: sheet.open()

    BottomSheet {
        id: sheet
        Item {
            width: parent.width
            height: infoPart.implicitHeight + 30
            ProductInfo {
                id: infoPart
                x: 15
                y: 15
                width: parent.width - 30
                info: ProductViewModel.productInfo
                onCloseRequested: sheet.close()
            }
        }
    }
}
