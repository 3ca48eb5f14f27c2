import QtQuick

ViewPlaceholder {
    objectName: "RevenueByUser"
    name: "Revenue by user"
    description: "The revenue of each user of a chosen day."
}
