import QtQuick

ViewPlaceholder {
    objectName: "Receipts"
    name: "Receipts"
    description: "The receipts of a chosen day."
}
