import QtQuick
import App

// The number-of-persons tile of the actions sheet.
InkWellWidget {
    id: tile
    property int persons: 0
    colorText: "#5BAE70"
    title: Lang.action_num_of_persons
    icon: "group"
    iconSize: 30
    onTapped: ScreenHost.open("PersonsAlert", { persons: tile.persons, mandatory: false })
}
