import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// Page 0 in mode "dineIn": the table plan. The wide layout carries its own search field; the narrow one
// gets it above. The page holds no data: everything comes from the table store.
Item {
    id: root
    objectName: "TableCategoriesView"

    readonly property var tableCategoriesStore: TableCategoryViewModel
    readonly property bool onlyLoader: tableCategoriesStore.isServiceRequestLoading && tableCategoriesStore.loadingTables

    Component.onCompleted: {
        if (tableCategoriesStore.tableCategories.count === 0) tableCategoriesStore.startGetTableCategories()
    }

    // A load that ended with no plan shows the page that can be pulled down to load again.
    readonly property bool empty: tableCategoriesStore.loadFailed && tableCategoriesStore.tableCategories.count === 0
                                  && !tableCategoriesStore.isServiceRequestLoading

    LoaderWidget {
        anchors.centerIn: parent
        visible: root.onlyLoader
        color: Theme.primary
    }

    PullToReload {
        objectName: "tablePlanReload"
        anchors.fill: parent
        visible: root.empty && !root.onlyLoader
        onReload: root.tableCategoriesStore.startGetTableCategories()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: !root.onlyLoader && !root.empty

        Loader {
            active: AppViewModel.isMobile
            visible: active
            Layout.fillWidth: true
            sourceComponent: TableSearchField {}
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: AppViewModel.isMobile ? mobile : desktop
        }
    }

    Component { id: desktop; TableCategoriesDesktopView {} }
    Component { id: mobile; TableCategoriesMobileView {} }
}
