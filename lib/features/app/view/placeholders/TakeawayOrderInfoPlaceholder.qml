import QtQuick

ViewPlaceholder {
    objectName: "TakeawayOrderInfo"
    name: "Takeaway order information"
    description: "The current takeaway order's information."
}
