import QtQuick

ViewPlaceholder {
    objectName: "ViewSettings"
    name: "View settings"
    description: "Column widths, tile sizes, font sizes, bold and upper-case names."
}
