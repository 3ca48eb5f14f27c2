import QtQuick

ViewPlaceholder {
    objectName: "OrderList"
    name: "Order list"
    description: "The order-list page."
}
