import QtQuick
import App

// The plan's search field: every change searches the tables; opening and clearing end a search left over.
SearchWidget {
    objectName: "tableSearch"
    isSearching: TableCategoryViewModel.isSearching
    onAction: (text) => TableCategoryViewModel.tableSearch(text)
    onSetIsSearching: (value) => TableCategoryViewModel.setIsSearching(value)
}
