import QtQuick

ViewPlaceholder {
    objectName: "OnholdList"
    name: "On hold"
    description: "The takeaway orders on hold."
}
