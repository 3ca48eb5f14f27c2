import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// Page 1 of the main screen: the catalogue, narrow or wide by the window's width, with the progress strip
// of an add in progress and, on narrow windows, the search field. Pulling the grids down reloads it.
Item {
    id: root
    objectName: "ProductCategoriesView"

    readonly property bool narrow: AppViewModel.isMobile
    // A load that ended with no catalogue shows the page that can be pulled down to load again.
    readonly property bool empty: !ProductCategoryViewModel.hasProductCategories && ProductCategoryViewModel.loadFailed
                                  && !ProductCategoryViewModel.isServiceRequestLoading
    readonly property bool loading: ProductCategoryViewModel.isLoadingCatalogue
                                    || (!ProductCategoryViewModel.hasProductCategories && !root.empty)

    LoaderWidget {
        anchors.centerIn: parent
        visible: root.loading
        color: Theme.primary
    }

    PullToReload {
        objectName: "catalogueReload"
        anchors.fill: parent
        visible: root.empty && !root.loading
        onReload: ProductCategoryViewModel.startGetProductCategories()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: root.narrow ? 5 : 0
        anchors.rightMargin: root.narrow ? 5 : 0
        visible: !root.loading && !root.empty
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 4
            ProgressBar {
                anchors.fill: parent
                indeterminate: true
                visible: OrderViewModel.isLoading && OrderViewModel.isAddingProduct
            }
        }
        SearchWidget {
            visible: root.narrow
            Layout.fillWidth: true
            isSearching: ProductCategoryViewModel.isSearching
            onAction: (text) => ProductCategoryViewModel.productSearch(text)
            onSetIsSearching: (value) => ProductCategoryViewModel.setIsSearching(value)
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: root.narrow ? mobile : desktop
        }
    }

    Component { id: mobile; ProductCategoriesMobileView { pullToRefresh: true } }
    Component { id: desktop; ProductCategoriesDesktopView { pullToRefresh: true } }
}
