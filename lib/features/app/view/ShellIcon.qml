import QtQuick
import QtQuick.Controls

// An icon of the main screen's bars and menus by its Material name, drawn with a symbol of the system
// font so that no icon font is needed.
Label {
    id: icon

    property string name: ""
    property real size: 24

    readonly property var glyphs: ({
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
        "update": "\u27F3",
        "logout": "\u21E5",
        "language": "\u2641",
        "brightness": "\u25D0",
        "dark_mode": "\u263E",
        "light_mode": "\u25CF",
        "fit_screen": "\u2922",
        "app_reset": "\u21BB",
        "wifi": "\u2301",
        "wifi_off": "\u2715",
        "close": "\u2715"
    })

    text: glyphs[name] !== undefined ? glyphs[name] : ""
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
