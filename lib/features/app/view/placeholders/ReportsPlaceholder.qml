import QtQuick

ViewPlaceholder {
    objectName: "Reports"
    name: "Reports"
    description: "The reports page."
}
