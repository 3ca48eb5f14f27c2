import QtQuick
import QtQuick.Controls
import App

// Narrow table plan: the loader, the category grid while no category is open, else the table grid.
Item {
    id: root
    objectName: "TableCategoriesMobileView"

    readonly property var store: TableCategoryViewModel
    readonly property string content: TablePlanRules.mobileContent(store.isServiceRequestLoading, AppViewModel.isLoading,
                                                                   store.hasSelectedTableCategoryTables, store.isSearching)

    LoaderWidget {
        anchors.centerIn: parent
        visible: root.content === "loader"
        color: Theme.primary
    }
    TableCategoryIndex {
        anchors.fill: parent
        visible: root.content === "categories"
        tableCategories: root.store.tableCategories
    }
    TableCategoryDetails {
        anchors.fill: parent
        visible: root.content === "tables"
        tables: root.store.isSearching ? root.store.searchResults : root.store.selectedTableCategoryTables
    }
}
