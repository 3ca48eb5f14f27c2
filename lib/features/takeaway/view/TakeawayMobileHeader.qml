import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The narrow takeaway header above the page: comments, customer and order type on the left, NEW on the
// right (it asks first, then drops the order on this machine only).
Item {
    id: root
    objectName: "TakeawayMobileHeader"

    // The same height whether or not an order is open or loading: the page under it keeps its place.
    implicitHeight: 45

    TakeawayOrderFacts { id: facts }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 44
        visible: !facts.headerBusy && facts.hasOrder
        spacing: 0

        TakeawayHeaderCards {
            Layout.fillHeight: true
            facts: facts
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "takeawayNew"
            Layout.preferredHeight: 35
            // Low paddings leave the label its height in the low button.
            topPadding: 4
            bottomPadding: 4
            topInset: 0
            bottomInset: 0
            text: " " + Lang.takeaway_new + " "
            Material.background: Theme.primary
            Material.foreground: Theme.onPrimary
            onClicked: {
                if (!facts.hasOrder) return
                const dialog = ScreenHost.open("InfoDialog")
                if (dialog) dialog.accepted.connect(facts.dropOrder)
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: !facts.headerBusy
        height: 1
        color: Theme.outlineVariant
    }
}
