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

    LoaderWidget {
        anchors.centerIn: parent
        visible: root.onlyLoader
        color: Theme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: !root.onlyLoader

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
