import QtQuick
import App

// The table-name tile of the actions sheet.
InkWellWidget {
    id: tile
    property string tableName: ""
    colorText: "#6A725A"
    title: Lang.action_table_name
    icon: "group"
    iconSize: 30
    onTapped: ScreenHost.open("TableNameAlert", { tableName: tile.tableName })
}
