import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// Page 5: the catalogue in mode "Delivery", with the search field on narrow windows (the wide catalogue
// carries its own). Only the loader shows until the categories are there; pulling the grids down reloads them.
Item {
    id: root
    objectName: "Delivery"

    readonly property bool narrow: AppViewModel.isMobile

    LoaderWidget {
        objectName: "deliveryLoader"
        anchors.centerIn: parent
        visible: !ProductCategoryViewModel.hasProductCategories
        color: Theme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        visible: ProductCategoryViewModel.hasProductCategories
        spacing: 0

        SearchWidget {
            objectName: "deliverySearch"
            visible: root.narrow
            Layout.fillWidth: true
            isSearching: ProductCategoryViewModel.isSearching
            onAction: (text) => ProductCategoryViewModel.productSearch(text)
            onSetIsSearching: (value) => ProductCategoryViewModel.setIsSearching(value)
        }
        Loader {
            objectName: "deliveryCatalogue"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: ProductCategoryViewModel.hasProductCategories
            sourceComponent: root.narrow ? mobile : desktop
        }
    }

    Component { id: mobile; ProductCategoriesMobileView { objectName: "ProductCategoriesMobileView"; pullToRefresh: true } }
    Component { id: desktop; ProductCategoriesDesktopView { pullToRefresh: true } }
}
