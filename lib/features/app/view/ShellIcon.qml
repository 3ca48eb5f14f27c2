import QtQuick
import QtQuick.Controls
import App

// An icon by its Material name ("close", "receipt"), drawn from the icon font by ligature. A few names of the
// screens differ from the font's ligature names and are mapped. Without the icon font, a symbol of the text
// font stands in where there is one.
Label {
    id: icon

    property string name: ""
    property real size: 24

    text: ShellRules.iconText(name, Theme.hasIconFont)
    font.family: Theme.hasIconFont ? Theme.iconFontFamily : Theme.fontFamily
    font.pixelSize: size
    // A button's capitals would break the ligature.
    font.capitalization: Font.MixedCase
    font.letterSpacing: 0
    font.weight: Font.Normal
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
