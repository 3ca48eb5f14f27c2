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

    implicitHeight: facts.headerBusy ? 0 : 45

    TakeawayOrderFacts { id: facts }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 44
        visible: !facts.headerBusy
        spacing: 0

        TakeawayHeaderCards {
            Layout.fillHeight: true
            facts: facts
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "takeawayNew"
            Layout.preferredHeight: 35
            text: " " + Lang.takeaway_new + " "
            highlighted: true
            Material.accent: Theme.primary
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
