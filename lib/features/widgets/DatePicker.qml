import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The shared day picker: one month at a time with its weekday row, only the days within [firstDay, lastDay]
// can be tapped, OK hands back the chosen day as "yyyy-MM-dd" through `picked`; CANCEL or a tap outside
// changes nothing. Open it through the screen host:
//
//   const picker = ScreenHost.open("DatePicker", { firstDay: "2025-01-01", lastDay: today, initialDay: today,
//                                                  localeName: "el_EL" })
//   if (picker) picker.picked.connect(day => ...)
CustomDialog {
    id: picker
    objectName: "datePicker"

    property string firstDay: ""
    property string lastDay: ""
    property string initialDay: ""
    property string localeName: "el_EL"

    // The day tapped so far, and the month shown (1..12).
    property string selectedDay: DatePickerRules.clampDay(initialDay, firstDay, lastDay)
    property int shownYear: DatePickerRules.yearOf(selectedDay)
    property int shownMonth: DatePickerRules.monthOf(selectedDay)

    signal picked(string day)

    width: AppViewModel.isMobile && parent ? Math.min(parent.width, 340) : 340
    height: 470

    function showMonth(delta) {
        let month = shownMonth + delta
        let year = shownYear
        if (month < 1) { month = 12; year -= 1 }
        if (month > 12) { month = 1; year += 1 }
        if (!DatePickerRules.monthHasSelectable(year, month, firstDay, lastDay)) return
        shownYear = year
        shownMonth = month
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "datePickerPrevious"
                Accessible.name: "previous month"
                enabled: DatePickerRules.monthHasSelectable(picker.shownMonth === 1 ? picker.shownYear - 1 : picker.shownYear,
                                                            picker.shownMonth === 1 ? 12 : picker.shownMonth - 1,
                                                            picker.firstDay, picker.lastDay)
                contentItem: ShellIcon { name: "chevron_left"; color: parent.enabled ? Theme.onSurface : Theme.outline; horizontalAlignment: Text.AlignHCenter }
                onClicked: picker.showMonth(-1)
            }
            Label {
                objectName: "datePickerMonth"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                font.pixelSize: 17
                color: Theme.onSurface
                text: DatePickerRules.monthTitle(picker.shownYear, picker.shownMonth, picker.localeName)
            }
            ToolButton {
                objectName: "datePickerNext"
                Accessible.name: "next month"
                enabled: DatePickerRules.monthHasSelectable(picker.shownMonth === 12 ? picker.shownYear + 1 : picker.shownYear,
                                                            picker.shownMonth === 12 ? 1 : picker.shownMonth + 1,
                                                            picker.firstDay, picker.lastDay)
                contentItem: ShellIcon { name: "chevron_right"; color: parent.enabled ? Theme.onSurface : Theme.outline; horizontalAlignment: Text.AlignHCenter }
                onClicked: picker.showMonth(1)
            }
        }

        MonthDaysModel {
            id: days
            year: picker.shownYear
            month: picker.shownMonth
            localeName: picker.localeName
        }

        Row {
            objectName: "datePickerWeekdays"
            Layout.fillWidth: true
            Repeater {
                model: days.weekdays
                Label {
                    required property string modelData
                    width: parent.width / 7
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 12
                    color: Theme.onSurfaceVariant
                }
            }
        }

        // Seven columns; an empty cell keeps its place so that each day stands under its weekday.
        Grid {
            id: grid
            objectName: "datePickerGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 7
            readonly property real cellWidth: width / 7
            readonly property real cellHeight: Math.min(height / Math.max(1, Math.ceil(days.count / 7)), cellWidth)

            Repeater {
                model: days
                delegate: AbstractButton {
                    id: cell
                    required property int day
                    required property string dayText
                    required property int index
                    readonly property bool chosen: day > 0 && dayText === picker.selectedDay
                    // The cell's column, for tests that check the weekday a day stands under.
                    readonly property int column: index % 7

                    width: grid.cellWidth
                    height: grid.cellHeight
                    objectName: day > 0 ? "datePickerDay_" + dayText : ""
                    opacity: day > 0 ? 1 : 0
                    enabled: day > 0 && DatePickerRules.isSelectable(picker.shownYear, picker.shownMonth, day,
                                                                      picker.firstDay, picker.lastDay)
                    Accessible.name: dayText
                    Accessible.ignored: day === 0
                    onClicked: picker.selectedDay = dayText

                    background: Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height)
                        height: width
                        radius: width / 2
                        color: cell.chosen ? Theme.primary : "transparent"
                        border.width: cell.day > 0 && cell.dayText === DatePickerRules.today() && !cell.chosen ? 1 : 0
                        border.color: Theme.primary
                    }
                    contentItem: Label {
                        text: cell.day > 0 ? cell.day : ""
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: cell.chosen ? Theme.onPrimary : (cell.enabled ? Theme.onSurface : Theme.outline)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "datePickerCancel"
                text: StringHelper.sanitizeUppercase(Lang.action_cancel)
                flat: true
                onClicked: picker.close()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "datePickerOk"
                text: " OK "
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                enabled: picker.selectedDay !== ""
                onClicked: {
                    const day = picker.selectedDay
                    picker.close()
                    picker.picked(day)
                }
            }
        }
    }
}
