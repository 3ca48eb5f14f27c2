import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The wide catalogue: category cards on the left, the chosen category's products (or the search results)
// in the middle, and the order panel on the right.
Item {
    id: root
    objectName: "ProductCategoriesDesktopView"

    property bool pullToRefresh: false
    readonly property var prefs: AppViewModel.preferences
    readonly property string mode: AppViewModel.mode
    readonly property bool chosen: !!ProductCategoryViewModel.selectedProductCategory

    Component.onCompleted: {
        if (mode === "dineIn") TableCategoryViewModel.startGetTableCategories()
        ProductCategoryViewModel.startGetProductCategoriesForScreen()
    }

    // The table's order, for the table selected now and for every table selected while the screen shows.
    SelectedTableOrder { active: root.mode === "dineIn" }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ProductCategoryIndex {
            Layout.preferredWidth: root.prefs.leftColumnWidth !== undefined ? root.prefs.leftColumnWidth : 300
            Layout.fillHeight: true
            pullToRefresh: root.pullToRefresh
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                color: Theme.surfaceContainer
                Label {
                    objectName: "productsHeader"
                    anchors.centerIn: parent
                    text: ProductCategoryViewModel.hasProductCategories && root.chosen && !ProductCategoryViewModel.isSearching
                          ? ProductCategoryViewModel.selectedProductCategoryFirstName : Lang.products
                    font.bold: true
                    color: Theme.onSurface
                }
            }
            SearchWidget {
                Layout.fillWidth: true
                isSearching: ProductCategoryViewModel.isSearching
                onAction: (text) => ProductCategoryViewModel.productSearch(text)
                onSetIsSearching: (value) => ProductCategoryViewModel.setIsSearching(value)
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ProductCategoryDetails {
                    anchors.fill: parent
                    anchors.margins: 3
                    visible: root.chosen || ProductCategoryViewModel.isSearching
                    pullToRefresh: root.pullToRefresh
                    products: ProductCategoryViewModel.isSearching ? ProductCategoryViewModel.searchResults
                                                                   : ProductCategoryViewModel.selectedProductCategoryProducts
                }
                Label {
                    anchors.centerIn: parent
                    visible: !root.chosen && !ProductCategoryViewModel.isSearching
                    text: Lang.select_product_category
                    color: Theme.onSurface
                }
            }
        }

        Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: Theme.outlineVariant }

        CatalogueOrderColumn {
            Layout.preferredWidth: root.prefs.rightColumnWidth !== undefined ? root.prefs.rightColumnWidth : 340
            Layout.fillHeight: true
        }
    }
}
