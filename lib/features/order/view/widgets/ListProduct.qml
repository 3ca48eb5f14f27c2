import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// One order line as a row: the tile, and outside select mode the swipes. A swipe to the right uncovers the
// repeat background, to the left the delete background (none for a paid line); when a swipe completes, the
// owner's rule says whether the row slides out or springs back. The order panel passes its own rules; the
// takeaway order and receipt lists pass theirs.
SwipeDelegate {
    id: root

    // The row's roles (an OrderLineListModel row) and the list they come from.
    required property var row
    property OrderLineListModel rows: null
    property bool isSelectMode: false
    // swipeRight(cartId) and swipeLeft(cartId) return true when the row is to slide out.
    property QtObject owner: null

    signal tapped()

    objectName: "line_" + row.cartId
    // The tile's title is rich text: a screen reader gets the plain name and size.
    Accessible.name: row.name + row.sizeText
    padding: 0
    topInset: 0
    bottomInset: 0
    swipe.enabled: !isSelectMode
    onClicked: if (!row.paid) root.tapped()

    swipe.left: Rectangle {
        width: root.width
        height: root.height
        color: Theme.tertiary
        ShellIcon {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            name: "repeat"
            font.pixelSize: 26
            color: Theme.onTertiary
        }
    }
    swipe.right: root.row.paid ? null : deleteBackground
    Component {
        id: deleteBackground
        Rectangle {
            width: root.width
            height: root.height
            color: Theme.error
            ShellIcon {
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                name: "delete"
                font.pixelSize: 24
                color: Theme.onError
            }
        }
    }
    // Acted on as the finger lets go past half the row, while the row slides on out: waiting for the slide's
    // end would let a tap right after it (PLACE ITEMS) send the line first.
    property bool swipeHandled: false
    swipe.onPositionChanged: {
        if (swipe.position === 0) swipeHandled = false
        if (Math.abs(swipe.position) < 0.5 || pressed || swipeHandled) return
        swipeHandled = true
        const dismissed = root.owner !== null
                          && (swipe.position > 0 ? root.owner.swipeRight(root.row.cartId) : root.owner.swipeLeft(root.row.cartId))
        if (!dismissed) swipe.close()
    }

    background: Rectangle { color: Theme.surface }

    contentItem: ProductTile {
        row: root.row
        rows: root.rows
        opacity: !root.isSelectMode || (root.row.selected && !root.row.paid) ? 1 : 0.3
    }
}
