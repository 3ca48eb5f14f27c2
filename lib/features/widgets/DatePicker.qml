import QtQuick
import QtQuick.Controls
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

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: grid.locale
            delegate: Label {
                text: shortName
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12
                color: Theme.onSurfaceVariant
                required property string shortName
            }
        }

        MonthGrid {
            id: grid
            objectName: "datePickerGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            locale: Qt.locale(picker.localeName)
            year: picker.shownYear
            month: picker.shownMonth - 1

            delegate: AbstractButton {
                id: cell
                required property int day
                required property int month
                required property int year
                readonly property bool inMonth: month === grid.month
                readonly property string dayText: DatePickerRules.dayText(year, month + 1, day)
                readonly property bool chosen: dayText === picker.selectedDay

                objectName: inMonth ? "datePickerDay_" + dayText : ""
                visible: inMonth
                enabled: inMonth && DatePickerRules.isSelectable(year, month + 1, day, picker.firstDay, picker.lastDay)
                Accessible.name: dayText
                onClicked: picker.selectedDay = dayText

                background: Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height)
                    height: width
                    radius: width / 2
                    color: cell.chosen ? Theme.primary : "transparent"
                    border.width: cell.dayText === DatePickerRules.today() && !cell.chosen ? 1 : 0
                    border.color: Theme.primary
                }
                contentItem: Label {
                    text: cell.day
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: cell.chosen ? Theme.onPrimary : (cell.enabled ? Theme.onSurface : Theme.outline)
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
                highlighted: true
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
