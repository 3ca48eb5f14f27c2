import QtQuick

ViewPlaceholder {
    objectName: "Takeaway"
    name: "Takeaway"
    description: "The catalogue in the window's layout."
}
