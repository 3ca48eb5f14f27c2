import QtQuick
import App

// The narrow dine-in bar: tables, catalogue, order. `pending` is the entry tapped while no table was
// chosen (-1 none); the main screen decides what a tap does.
BottomBarEntries {
    id: bar
    objectName: "bottomNavigationBar"

    property int pending: -1
    property int selectedIndex: AppViewModel.selectedIndex

    namePrefix: "dineInEntry_"
    entries: Lang.localeName && ShellRules.dineInEntries()
    current: ShellRules.dineInCurrent(pending, selectedIndex)
}
