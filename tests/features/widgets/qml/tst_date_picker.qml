import QtQuick
import QtQuick.Controls
import QtTest
import App

// The shared day picker as the receipts filters and the shift tools open it.
Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: pickerComponent
        DatePicker {
            property var received: []
            onPicked: (day) => received.push(day)
        }
    }

    TestCase {
        name: "DatePicker"
        when: windowShown

        function openPicker(props) {
            const picker = createTemporaryObject(pickerComponent, root, props)
            picker.open()
            tryCompare(picker, "opened", true)
            waitForItemPolished(picker.contentItem)
            return picker
        }

        function day(picker, text) {
            return findChild(picker.contentItem, "datePickerDay_" + text)
        }

        function test_offersOnlyTheRange() {
            const picker = openPicker({ firstDay: "2025-01-01", lastDay: "2025-03-07", initialDay: "2025-03-07",
                                        localeName: "en_EN" })
            compare(findChild(picker.contentItem, "datePickerMonth").text, "March 2025")
            verify(day(picker, "2025-03-07").enabled)
            verify(!day(picker, "2025-03-08").enabled)
            verify(!findChild(picker.contentItem, "datePickerNext").enabled)

            // A day after the last changes nothing.
            mouseClick(day(picker, "2025-03-20"))
            compare(picker.selectedDay, "2025-03-07")

            // Back to January, and no further.
            mouseClick(findChild(picker.contentItem, "datePickerPrevious"))
            mouseClick(findChild(picker.contentItem, "datePickerPrevious"))
            compare(findChild(picker.contentItem, "datePickerMonth").text, "January 2025")
            verify(!findChild(picker.contentItem, "datePickerPrevious").enabled)
            // The grid lays the new month out on its next polish.
            waitForItemPolished(findChild(picker.contentItem, "datePickerGrid"))
            mouseClick(day(picker, "2025-01-02"))
            compare(picker.received, [])
            mouseClick(findChild(picker.contentItem, "datePickerOk"))
            compare(picker.received, ["2025-01-02"])
            tryCompare(picker, "visible", false)
        }

        // Each day is drawn under the weekday label of its own weekday, in the locale's week.
        function test_daysStandUnderTheirWeekdays_data() {
            return [
                { tag: "December 2026 from Sunday", locale: "en_EN", initial: "2026-12-15",
                  checks: [["2026-12-01", "Tue"], ["2026-12-27", "Sun"], ["2026-12-31", "Thu"]] },
                { tag: "December 2026 from Monday", locale: "el_EL", initial: "2026-12-15",
                  checks: [["2026-12-01", 1], ["2026-12-27", 6], ["2026-12-28", 0]] },
                { tag: "leap February from Sunday", locale: "en_EN", initial: "2024-02-10",
                  checks: [["2024-02-01", "Thu"], ["2024-02-29", "Thu"]] },
            ]
        }
        function test_daysStandUnderTheirWeekdays(data) {
            const picker = openPicker({ firstDay: "2024-01-01", lastDay: "2026-12-31", initialDay: data.initial,
                                        localeName: data.locale })
            const grid = findChild(picker.contentItem, "datePickerGrid")
            const labels = findChild(picker.contentItem, "datePickerWeekdays")
            waitForItemPolished(grid)
            const names = []
            for (let i = 0; i < labels.children.length; ++i)
                if (labels.children[i].text !== undefined) names.push(labels.children[i].text)
            for (const [dayText, weekday] of data.checks) {
                const cell = day(picker, dayText)
                verify(cell, dayText)
                const column = Math.round(cell.x / (grid.width / 7))
                // A name for a week from Sunday, a column for the Greek names.
                if (typeof weekday === "string")
                    compare(names[column], weekday, dayText)
                else
                    compare(column, weekday, dayText)
            }
        }

        function test_cancelAndOutsideChangeNothing_data() {
            return [ { tag: "cancel", outside: false }, { tag: "tap outside", outside: true } ]
        }

        function test_cancelAndOutsideChangeNothing(data) {
            const picker = openPicker({ firstDay: "2025-01-01", lastDay: "2025-03-07", initialDay: "2025-03-07" })
            mouseClick(day(picker, "2025-03-03"))
            if (data.outside)
                mouseClick(root, 5, 5)
            else
                mouseClick(findChild(picker.contentItem, "datePickerCancel"))
            tryCompare(picker, "visible", false)
            compare(picker.received, [])
        }

        function test_initialDayOutsideTheRangeShowsTheNearestMonth() {
            // A clock before the fixed first day: the range is that one day, not empty.
            const first = DatePickerRules.rangeFirst("2025-01-01", "2024-11-15")
            compare(first, "2024-11-15")
            const picker = openPicker({ firstDay: first, lastDay: "2024-11-15", initialDay: "2024-11-15",
                                        localeName: "en_EN" })
            compare(findChild(picker.contentItem, "datePickerMonth").text, "November 2024")
            verify(day(picker, "2024-11-15").enabled)
            verify(!day(picker, "2024-11-14").enabled)
            mouseClick(findChild(picker.contentItem, "datePickerOk"))
            compare(picker.received, ["2024-11-15"])
        }
    }
}
