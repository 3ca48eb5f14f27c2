import QtQuick

ViewPlaceholder {
    objectName: "LinkCustomer"
    name: "Link customer"
    description: "Search the customers and link one to the order."
}
