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

    readonly property var ligatures: ({
        "back": "arrow_back",
        "settings_applications_sharp": "settings_applications",
        "directions_walk_outlined": "directions_walk",
        "brightness": "brightness_6",
        "app_reset": "restart_alt"
    })
    readonly property var symbols: ({
        "menu": "\u2630",
        "settings": "\u2699",
        "settings_applications_sharp": "\u2699",
        "back": "\u2190",
        "directions_walk_outlined": "\u2690",
        "restaurant_menu": "\u2615",
        "restaurant": "\u2615",
        "table_restaurant": "\u25A6",
        "receipt": "\u2709",
        "description": "\u2637",
        "save": "\u2756",
        "info": "\u2139",
        "person": "\u263A",
        "people": "\u263B",
        "group": "\u263B",
        "business": "\u2302",
        "dining": "\u2615",
        "more_vert": "\u22EE",
        "add": "\u271A",
        "remove": "\u2212",
        "update": "\u27F3",
        "refresh": "\u21BB",
        "logout": "\u21E5",
        "language": "\u2641",
        "brightness": "\u25D0",
        "dark_mode": "\u263E",
        "light_mode": "\u25CF",
        "fit_screen": "\u2922",
        "app_reset": "\u21BB",
        "wifi": "\u2301",
        "wifi_off": "\u2715",
        "close": "\u2715",
        "cancel": "\u2297",
        "check": "\u2714",
        "warning": "\u26A0",
        "arrow_drop_down": "\u25BE",
        "notes": "\u25A4",
        "check_box": "\u2611",
        "check_box_outline_blank": "\u2610",
        "apps": "\u25A6",
        "keyboard_return": "\u21B5",
        "euro": "\u20AC",
        "history": "\u21BA",
        "delete": "\u2715",
        "repeat": "\u21BB",
        "group": "\u263B",
        "check_circle": "\u2714",
        "search": "\u2315",
        "backspace": "\u232B",
        "chevron_left": "\u2039",
        "chevron_right": "\u203A",
        "calendar_today": "\u2637"
    })

    text: Theme.hasIconFont ? (ligatures[name] !== undefined ? ligatures[name] : name)
                            : (symbols[name] !== undefined ? symbols[name] : "")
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
