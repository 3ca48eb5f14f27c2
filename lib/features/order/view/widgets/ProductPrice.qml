import QtQuick
import QtQuick.Controls
import App

// The line's price, by the rules of the mode; the row asks the server for its own price as it appears.
Row {
    id: root
    property OrderLineListModel rows: null
    property string cartId: ""
    property real scale_: 1
    spacing: 0
    visible: price.shown

    LinePrice {
        id: price
        model: root.rows
        cartId: root.cartId
    }
    Label {
        objectName: "price"
        text: price.text
        font.pixelSize: 12 * root.scale_
        font.strikeout: price.struck
        color: Theme.onSurface
    }
    Label {
        visible: price.beforeDiscountText !== ""
        text: price.beforeDiscountText
        font.pixelSize: 12 * root.scale_
        font.strikeout: true
        color: Theme.onSurface
    }
}
