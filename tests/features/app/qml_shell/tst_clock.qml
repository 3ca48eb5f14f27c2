import QtQuick
import QtTest
import App

// The footer clock redraws on each tick of its timer: its text follows the time it holds.
Item {
    id: root
    width: 400
    height: 100

    TimeWidget { id: clock; lang: "en" }

    TestCase {
        name: "FooterClock"
        when: windowShown

        function test_textFollowsEachTick() {
            clock.now = new Date(2024, 2, 4, 9, 5)
            compare(clock.text, "Monday 4/3 09:05")
            clock.now = new Date(2024, 2, 4, 9, 6)
            compare(clock.text, "Monday 4/3 09:06")
            clock.lang = "el"
            clock.now = new Date(2024, 2, 5, 14, 7)
            compare(clock.text, "Τρίτη 5/3 14:07")
        }
    }
}
