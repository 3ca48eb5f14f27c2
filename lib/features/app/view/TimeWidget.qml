import QtQuick
import QtQuick.Controls
import App

// The footer's clock in the language `lang`: drawn when built and again every 60 seconds after that.
Label {
    id: clock
    objectName: "timeWidget"

    property string lang: ""
    property date now: new Date()

    text: ShellRules.clockText(clock.now, clock.lang)
    font.pixelSize: 14
    font.weight: Font.Medium

    // A new language is a new clock: the period starts again.
    onLangChanged: { timer.restart(); clock.now = new Date() }

    Timer {
        id: timer
        interval: 60000
        repeat: true
        running: true
        onTriggered: clock.now = new Date()
    }
}
