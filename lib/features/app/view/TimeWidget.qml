import QtQuick
import QtQuick.Controls
import App

// The footer's clock in the language `lang`: drawn when built and again at each turn of the wall clock's
// minute, so that it never shows a minute that has passed.
Label {
    id: clock
    objectName: "timeWidget"

    property string lang: ""
    property date now: new Date()

    text: ShellRules.clockText(clock.now, clock.lang)
    font.pixelSize: 14
    font.weight: Font.Medium

    function redraw() {
        clock.now = new Date()
        // Measured again at each redraw: a timer that fired a little early only waits the rest.
        timer.interval = ShellRules.msToNextMinute(clock.now)
        timer.restart()
    }

    onLangChanged: redraw()
    Component.onCompleted: redraw()

    Timer {
        id: timer
        repeat: false
        onTriggered: clock.redraw()
    }
}
