import QtQuick

ViewPlaceholder {
    objectName: "TakeawayOrder"
    name: "Takeaway order"
    description: "The current takeaway order."
}
