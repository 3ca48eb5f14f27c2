import QtQuick
import QtQuick.Controls
import App

// The tables of a category or of a search as coloured cards; a tap opens the table's order.
Item {
    id: root
    objectName: "TableCategoryDetails"

    required property var tables

    readonly property var store: TableCategoryViewModel
    readonly property bool wide: !AppViewModel.isMobile
    readonly property var prefs: AppViewModel.preferences
    readonly property real maxExtent: wide ? (prefs.itemSize !== undefined ? prefs.itemSize : 150) : 150
    readonly property var layout: Responsive.gridDelegate(width - 8, maxExtent)
    readonly property bool loading: store.isServiceRequestLoading || store.loadingTables
    property bool personsMandatory: TablePlanRules.personsMandatory
    property var lastDialog: null

    // Opens the persons dialog after a tap on a free table when the branch requires the number of persons,
    // in the shell's host: the tap switches the page, which removes this grid.
    function openTable(tableId, categoryId, status, persons) {
        if (TablePlanRules.openTable(tableId, categoryId, status, persons, root.personsMandatory))
            lastDialog = ScreenHost.open("PersonsAlert", { persons: 0, mandatory: true })
    }

    LoaderWidget {
        anchors.centerIn: parent
        visible: root.loading
        color: Theme.primary
    }
    Label {
        objectName: "noResults"
        anchors.centerIn: parent
        visible: !root.loading && (!root.tables || root.tables.count === 0)
        text: Lang.no_results
        color: Theme.onSurface
    }

    GridView {
        id: grid
        objectName: "tableGrid"
        anchors.fill: parent
        anchors.margins: 4
        // One spacing wider than the tiles need: the last column has no gap after it.
        anchors.rightMargin: 4 - root.layout.spacing
        clip: true
        visible: !root.loading && root.tables && root.tables.count > 0
        model: root.tables
        cellWidth: root.layout.cellExtent
        cellHeight: root.layout.cellExtent
        boundsBehavior: Flickable.DragOverBounds
        reuseItems: true

        PullRefresh { flickable: grid }

        delegate: TableCardDelegate {
            width: root.layout.tileExtent
            height: root.layout.tileExtent
            wide: root.wide
            fontSize: root.wide && root.prefs.itemFontSize !== undefined ? root.prefs.itemFontSize : 12
            onOpened: root.openTable(tableId, tableCategoryId, tableStatus, numberOfPersons)
        }
    }
}
