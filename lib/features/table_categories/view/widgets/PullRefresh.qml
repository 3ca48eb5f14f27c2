import QtQuick
import App

// Pull-to-refresh for a grid of the table plan: pulling the grid down past its top reloads the categories,
// and a thin ring spins until the reload has ended.
Item {
    id: root

    required property Flickable flickable
    property bool refreshing: false

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: 8
    width: 32
    height: 32
    z: 2
    visible: refreshing

    Connections {
        target: root.flickable
        function onDragEnded() {
            if (root.flickable.contentY < root.flickable.originY - 70 && !root.refreshing) {
                root.refreshing = true
                TableCategoryViewModel.startGetTableCategories()
            }
        }
    }
    Connections {
        target: TableCategoryViewModel
        function onLoadingTablesChanged() { if (!TableCategoryViewModel.loadingTables) root.refreshing = false }
    }

    LoaderWidget {
        anchors.centerIn: parent
        size: 24
        strokeWidth: 2.5
        color: Theme.primary
    }
}
