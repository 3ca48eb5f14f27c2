import QtQuick
import App

// The delete-order tile of the actions sheet; `done` closes the sheet once DELETE was pressed.
InkWellWidget {
    id: tile
    objectName: "cancelOrder"

    signal done()

    colorText: "#EA5455"
    title: Lang.action_delete_order
    icon: "group"
    iconSize: 30
    onTapped: {
        const dialog = ScreenHost.open("CancelOrderDialog")
        if (dialog) dialog.confirmed.connect(() => {
            tile.done()
            OrderSettingsViewModel.startCancelOrder()
        })
    }
}
