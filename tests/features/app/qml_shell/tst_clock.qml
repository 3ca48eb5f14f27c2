import QtQuick
import QtTest
import App

// The footer clock redraws on each tick of its timer: its text follows the time it holds, and the timer
// is set for the next turn of the minute.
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

        function test_nextRedrawAtTheTurnOfTheMinute() {
            let timer = null
            for (let i = 0; i < clock.data.length; ++i)
                if (clock.data[i].interval !== undefined) timer = clock.data[i]
            verify(timer)
            // A new language redraws the clock and sets the timer afresh.
            clock.lang = "el"
            clock.lang = "en"
            const now = new Date()
            const left = 60000 - (now.getSeconds() * 1000 + now.getMilliseconds())
            verify(timer.running)
            verify(Math.abs(timer.interval - left) < 250, timer.interval + " against " + left)
        }
    }
}
