import QtQuick

ViewPlaceholder {
    objectName: "Delivery"
    name: "Delivery"
    description: "The delivery page."
}
