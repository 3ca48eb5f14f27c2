import QtQuick

ViewPlaceholder {
    objectName: "WebOrdersView"
    name: "Web orders"
    description: "Orders of the online ordering platforms."
}
