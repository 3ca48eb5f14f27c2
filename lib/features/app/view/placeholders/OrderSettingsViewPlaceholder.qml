import QtQuick

ViewPlaceholder {
    objectName: "OrderSettingsView"
    // Who opened the order actions; the main screen passes "main".
    property string type: "main"
    name: "Order actions"
    description: "The order actions of the selected table."
}
