import QtQuick
import App

// The narrow catalogue: the category cards, and once a category is chosen or a search runs, the products.
Item {
    id: root

    property bool pullToRefresh: false
    readonly property bool showCategories: !ProductCategoryViewModel.selectedProductCategory
                                           && !ProductCategoryViewModel.isSearching

    LoaderWidget {
        anchors.centerIn: parent
        visible: ProductCategoryViewModel.isLoadingCatalogue
        color: Theme.primary
    }
    ProductCategoryIndex {
        anchors.fill: parent
        visible: !ProductCategoryViewModel.isLoadingCatalogue && root.showCategories
        pullToRefresh: root.pullToRefresh
    }
    ProductCategoryDetails {
        anchors.fill: parent
        visible: !ProductCategoryViewModel.isLoadingCatalogue && !root.showCategories
        pullToRefresh: root.pullToRefresh
        products: ProductCategoryViewModel.isSearching ? ProductCategoryViewModel.searchResults
                                                       : ProductCategoryViewModel.selectedProductCategoryProducts
    }
}
