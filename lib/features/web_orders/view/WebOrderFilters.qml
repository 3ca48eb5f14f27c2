import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The filters column: status, source and date pills with their counts, and the sort.
Pane {
    id: filters
    property WebOrdersState webState

    padding: 12
    background: null

    component Group: Column {
        property alias title: heading.text
        default property alias pills: flow.children
        width: parent.width
        spacing: 8
        Label { id: heading; font.bold: true; color: Theme.onSurfaceVariant; font.pixelSize: 13 }
        Flow { id: flow; width: parent.width; spacing: 6 }
    }

    contentItem: Column {
        spacing: 16
        RowLayout {
            width: parent.width
            Label { text: "Filters"; font.bold: true; font.pixelSize: 18; color: Theme.onSurface; Layout.fillWidth: true }
            Label {
                objectName: "webOrdersClearAll"
                visible: filters.webState.hasActiveFilters
                text: "Clear all"
                color: Theme.primaryText
                font.underline: true
                TapHandler { onTapped: filters.webState.clearAll() }
            }
        }
        Group {
            title: "Status"
            WebOrderPill { text: "All"; selected: filters.webState.allStatuses; onClicked: filters.webState.clearGroup("status") }
            Repeater {
                model: filters.webState.statusPills
                WebOrderPill {
                    objectName: "statusPill_" + model.value
                    text: model.label; pillColor: model.pillColor; count: model.count; selected: model.selected
                    onClicked: filters.webState.toggleFilter("status", model.value)
                }
            }
        }
        Group {
            title: "Order Source"
            WebOrderPill { text: "All"; selected: filters.webState.allSources; onClicked: filters.webState.clearGroup("source") }
            Repeater {
                model: filters.webState.sourcePills
                WebOrderPill {
                    objectName: "sourcePill_" + model.value
                    text: model.label; pillColor: model.pillColor; count: model.count; selected: model.selected
                    onClicked: filters.webState.toggleFilter("source", model.value)
                }
            }
        }
        Group {
            title: "Date"
            WebOrderPill { text: "All"; selected: filters.webState.allDates; onClicked: filters.webState.clearGroup("date") }
            Repeater {
                model: filters.webState.datePills
                WebOrderPill {
                    objectName: "datePill_" + model.value
                    text: model.label; pillColor: Theme.primary; count: model.count; selected: model.selected
                    onClicked: filters.webState.toggleFilter("date", model.value)
                }
            }
        }
        Group {
            title: "Sort by"
            WebOrderPill { objectName: "sortPill_date"; text: "Date"; pillColor: Theme.secondary; selected: filters.webState.sort === "date"; onClicked: filters.webState.setSort("date") }
            WebOrderPill { objectName: "sortPill_total"; text: "Total"; pillColor: Theme.secondary; selected: filters.webState.sort === "total"; onClicked: filters.webState.setSort("total") }
        }
    }
}
