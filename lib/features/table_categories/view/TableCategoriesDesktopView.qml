import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// Wide table plan: categories on the left, the chosen category's tables (or the search results) in the
// middle, an empty panel on the right.
RowLayout {
    id: root
    objectName: "TableCategoriesDesktopView"
    spacing: 0

    readonly property var store: TableCategoryViewModel
    readonly property var prefs: AppViewModel.preferences
    readonly property string content: TablePlanRules.desktopContent(store.isSearching, store.hasSelectedTableCategoryTables,
                                                                    store.loadingTables, store.isServiceRequestLoading)

    TableCategoryIndex {
        Layout.preferredWidth: root.prefs.leftColumnWidth !== undefined ? root.prefs.leftColumnWidth : 300
        Layout.fillHeight: true
        tableCategories: root.store.tableCategories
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
                objectName: "tablesTitle"
                anchors.centerIn: parent
                text: TablePlanRules.gridTitle(root.store.selectedTableCategoryName,
                                               root.store.hasSelectedTableCategoryTables, root.store.isSearching,
                                               Lang.tables)
                font.bold: true
                color: Theme.onSurface
            }
        }

        TableSearchField { Layout.fillWidth: true }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TableCategoryDetails {
                anchors.fill: parent
                visible: root.content === "grid"
                tables: root.store.isSearching ? root.store.searchResults : root.store.selectedTableCategoryTables
            }
            LoaderWidget {
                anchors.centerIn: parent
                visible: root.content === "loader"
                color: Theme.primary
            }
            Label {
                objectName: "selectCategoryHint"
                anchors.centerIn: parent
                visible: root.content === "hint"
                text: Lang.select_table_category
                color: Theme.onSurface
            }
        }
    }

    Rectangle {
        Layout.preferredWidth: root.prefs.rightColumnWidth !== undefined ? root.prefs.rightColumnWidth : 340
        Layout.fillHeight: true
        color: Theme.surfaceContainerLow
    }
}
