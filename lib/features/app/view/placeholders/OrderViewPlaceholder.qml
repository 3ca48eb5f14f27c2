import QtQuick

ViewPlaceholder {
    objectName: "OrderView"
    name: "Order"
    description: "The order of the selected table."
}
