import QtQuick
import App

// The wide takeaway header in the breadcrumbs bar: comments, customer and order type of the current
// takeaway order (a new order is the breadcrumbs' own button).
Item {
    id: root
    objectName: "TakeawayOrderHeader"

    implicitWidth: cards.implicitWidth + 30
    implicitHeight: 40

    TakeawayOrderFacts { id: facts }

    TakeawayHeaderCards {
        id: cards
        anchors.centerIn: parent
        height: 40
        facts: facts
    }
}
