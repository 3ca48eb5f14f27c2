import QtQuick
import App

// The order-type tile of the actions sheet. Its choice lives as long as the tile: a second opening in the
// same sheet shows the type chosen the first time. `done` closes the sheet after UPDATE.
InkWellWidget {
    id: tile
    objectName: "actionOrderType"

    signal done()

    OrderTypeChoice { id: choice }

    colorText: "#008eff"
    title: Lang.order_type_update
    icon: "group"
    iconSize: 30
    onTapped: {
        const dialog = ScreenHost.open("OrderTypeDialog", { choice: choice })
        if (dialog) dialog.updated.connect(tile.done)
    }
}
