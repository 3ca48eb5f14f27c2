import QtQuick
import App

// The receipt-language tile of the actions sheet. It takes the languages of the initial data when it is
// made and preselects the first; a choice stays while the tile lives.
InkWellWidget {
    id: tile
    property var languages: []
    property int selectedIndex: 0
    colorText: "#91127f"
    title: Lang.action_receipt_lang
    icon: "group"
    iconSize: 30
    Component.onCompleted: languages = AppViewModel.languages
    onTapped: {
        if (languages.length === 0) return
        const dialog = ScreenHost.open("ReceiptLanguageDialog", { languages: tile.languages, selectedIndex: tile.selectedIndex })
        if (dialog) dialog.chosen.connect((index) => { tile.selectedIndex = index; dialog.selectedIndex = index })
    }
}
