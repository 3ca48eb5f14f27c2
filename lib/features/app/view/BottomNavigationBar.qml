import QtQuick
import App

// The narrow dine-in bar: tables, catalogue, order, the page shown marked; the main screen decides what a
// tap does.
BottomBarEntries {
    id: bar
    objectName: "bottomNavigationBar"

    property int selectedIndex: AppViewModel.selectedIndex

    namePrefix: "dineInEntry_"
    entries: Lang.localeName && ShellRules.dineInEntries()
    current: ShellRules.dineInCurrent(selectedIndex)
}
