import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The category cards: a tap chooses the category and remembers its colour for product cards without one.
Item {
    id: root

    property var productCategories: ProductCategoryViewModel.productCategories
    // The catalogue page reloads the catalogue when the grid is pulled down.
    property bool pullToRefresh: false

    readonly property bool wide: !AppViewModel.isMobile
    readonly property var prefs: AppViewModel.preferences
    readonly property real maxCardWidth: wide && prefs.categorySize !== undefined ? prefs.categorySize : 150
    readonly property real gap: 5
    readonly property real available: width
    readonly property int columns: Math.max(1, Math.ceil((available + gap) / (maxCardWidth + gap)))
    readonly property real cardWidth: (available - (columns - 1) * gap) / columns

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            visible: root.wide
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: Theme.surfaceContainer
            Label {
                anchors.centerIn: parent
                text: Lang.product_categories
                font.bold: true
                color: Theme.onSurface
            }
        }

        GridView {
            id: grid
            objectName: "categoryGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Each cell carries the gap after its card, the last one too: the row runs one gap past the edge.
            Layout.rightMargin: -root.gap
            clip: true
            visible: root.productCategories && root.productCategories.count > 0
            model: root.productCategories
            cellWidth: root.cardWidth + root.gap
            cellHeight: root.cardWidth / 1.4285714285714286 + root.gap
            boundsBehavior: root.pullToRefresh ? Flickable.DragOverBounds : Flickable.StopAtBounds
            onDragEnded: if (root.pullToRefresh && contentY < originY - 70) ProductCategoryViewModel.startGetProductCategories()

            delegate: Item {
                id: card
                required property string categoryId
                required property string name
                required property string colorText
                required property bool lightText
                readonly property bool chosen: categoryId === ProductCategoryViewModel.selectedProductCategory
                width: root.cardWidth
                height: root.cardWidth / 1.4285714285714286
                objectName: "category_" + categoryId

                AbstractButton {
                    anchors.fill: parent
                    Accessible.name: card.name
                    anchors.margins: card.chosen ? 1 : 0
                    Behavior on anchors.margins { NumberAnimation { duration: 400 } }
                    padding: card.chosen ? 5 : 2
                    onClicked: {
                        ProductCategoryViewModel.startSetSelectedProductCategory(card.categoryId)
                        TableCategoryViewModel.setSelectedCategoryColor(card.colorText)
                    }
                    background: Pane {
                        Material.elevation: card.chosen ? 5 : 2
                        Material.background: card.colorText !== "" ? StringHelper.colorFromHex(card.colorText) : Theme.surfaceContainerHigh
                    }
                    contentItem: Label {
                        text: root.prefs.categoryIsUppercase === true ? StringHelper.sanitizeUppercase(card.name) : card.name
                        font.bold: root.prefs.categoryIsBold === true
                        font.pixelSize: root.wide && root.prefs.categoryFontSize !== undefined ? root.prefs.categoryFontSize : 12
                        color: card.lightText ? "white" : "black"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                    }
                }
            }
        }
        Item { visible: !grid.visible; Layout.fillHeight: true }
    }
}
