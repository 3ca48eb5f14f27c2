import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// Revenue by user: the day asked for, Search, the print button while rows are shown, and the ten-column
// table with its totals row. Opening loads nothing; each search or picked day replaces the rows. `done` asks
// the holding sheet to close.
Item {
    id: root
    objectName: "RevenueByUser"

    signal done()

    readonly property var headings: ["#", "Date", "User", "Total", "Card", "Cash", "Credit", "Deposit", "Iris", "Tip"]
    readonly property var widths: [40, 90, 150, 80, 80, 80, 80, 80, 80, 80]
    readonly property var roles: ["numberOfReceipt", "date", "user", "total", "card", "cash", "credit", "deposit", "iris", "tip"]

    implicitHeight: column.implicitHeight + 20

    RevenueByUserState { id: report }

    function openCalendar() {
        const picker = ScreenHost.open("DatePicker", {
            firstDay: ShiftTools.firstPickableDay(),
            lastDay: ShiftTools.lastPickableDay(false),
            initialDay: ShiftTools.dayOf(report.selectedDate),
            localeName: ShiftTools.pickerLocaleName()
        })
        if (picker) picker.picked.connect(day => report.pickDay(day))
    }

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: Lang.revenue_by_user
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Lang.selected_date
            font.bold: true
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(dateRow.implicitHeight, printButton.implicitHeight)
            RowLayout {
                id: dateRow
                anchors.centerIn: parent
                spacing: 8
                Label {
                    objectName: "revenueDate"
                    text: ShiftTools.dayText(report.selectedDate)
                    font.pixelSize: 18
                }
                ToolButton {
                    objectName: "revenueCalendar"
                    Accessible.name: "calendar"
                    contentItem: ShellIcon { name: "calendar_today"; horizontalAlignment: Text.AlignHCenter }
                    onClicked: root.openCalendar()
                }
                Button {
                    objectName: "revenueSearch"
                    text: " " + StringHelper.sanitizeUppercase(Lang.search) + " "
                    onClicked: report.search()
                }
            }
            ToolButton {
                id: printButton
                objectName: "revenuePrint"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: report.hasRows
                Accessible.name: "print"
                contentItem: ShellIcon { name: "print"; size: 45; horizontalAlignment: Text.AlignHCenter }
                onClicked: report.print()
            }
        }

        LoaderWidget {
            objectName: "revenueLoader"
            Layout.alignment: Qt.AlignHCenter
            visible: report.isLoading
        }
        Label {
            objectName: "revenueNoResults"
            Layout.alignment: Qt.AlignHCenter
            visible: !report.isLoading && !report.hasRows
            text: Lang.no_results
        }
        Flickable {
            objectName: "revenueTable"
            Layout.fillWidth: true
            // Room for the bar under the rows, so that it covers none of them.
            readonly property real barRoom: contentWidth > width ? tableBar.implicitHeight + 4 : 0
            Layout.preferredHeight: Math.min(table.implicitHeight, 360) + barRoom
            visible: !report.isLoading && report.hasRows
            contentWidth: table.implicitWidth
            contentHeight: table.implicitHeight + barRoom
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.AutoFlickIfNeeded
            // Ten columns are wider than a narrow window or the sheet: a bar shows there is more and takes a finger.
            ScrollBar.horizontal: ScrollBar {
                id: tableBar
                objectName: "revenueTableBar"
                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: table
                spacing: 6
                Row {
                    spacing: 20
                    Repeater {
                        model: root.headings
                        Label {
                            width: root.widths[index]
                            text: modelData
                            color: Theme.secondaryText
                            font.bold: true
                        }
                    }
                }
                Repeater {
                    model: report.rows
                    Row {
                        id: line
                        required property var model
                        objectName: "revenueRow"
                        spacing: 20
                        Repeater {
                            model: root.roles
                            Label {
                                width: root.widths[index]
                                text: line.model[modelData]
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
                Row {
                    objectName: "revenueTotals"
                    visible: report.totals.length > 0
                    spacing: 20
                    Repeater {
                        model: 10
                        Label {
                            width: root.widths[index]
                            color: Theme.secondaryText
                            font.bold: true
                            text: index < 2 ? "" : index === 2 ? "Totals" : (report.totals[index - 3] || "")
                        }
                    }
                }
            }
        }

        Button {
            objectName: "revenueClose"
            Layout.alignment: Qt.AlignRight
            flat: true
            text: " " + StringHelper.sanitizeUppercase(Lang.action_close) + " "
            onClicked: root.done()
        }
    }
}
