import QtQuick
import QtQuick.Controls
import App

// The product's name with the line's size after it.
Label {
    property string name: ""
    property string sizeText: ""
    property real scale_: 1
    objectName: "productTitle"
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    color: Theme.onSurface
    font.pixelSize: 12 * scale_
    text: "<b>" + htmlEscaped(name) + "</b>" + (sizeText !== "" ? "<small>" + htmlEscaped(sizeText) + "</small>" : "")
    function htmlEscaped(s) { return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
}
