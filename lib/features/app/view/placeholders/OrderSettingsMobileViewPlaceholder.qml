import QtQuick

ViewPlaceholder {
    objectName: "OrderSettingsMobileView"
    name: "Order actions"
    description: "The grid of order actions."
}
