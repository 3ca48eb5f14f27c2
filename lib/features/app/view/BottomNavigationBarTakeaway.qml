import QtQuick
import App

// The narrow takeaway bar: catalogue, on hold, information, order.
BottomBarEntries {
    id: bar
    objectName: "bottomNavigationBarTakeaway"

    property int selectedIndex: AppViewModel.selectedIndex

    namePrefix: "takeawayEntry_"
    entries: Lang.localeName && ShellRules.takeawayEntries()
    current: ShellRules.takeawayCurrent(selectedIndex)
}
