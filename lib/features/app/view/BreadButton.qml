import QtQuick
import QtQuick.Controls
import App

// One chevron of the breadcrumb chain: a notch in its right edge and, but for the first, a point on its left.
AbstractButton {
    id: button

    property bool isFirstButton: false
    property real fontSize: 14

    leftPadding: isFirstButton ? 8 : 20
    topPadding: 10
    rightPadding: 28
    bottomPadding: 10
    Accessible.name: text

    contentItem: Label {
        text: button.text
        font.pixelSize: button.fontSize
        font.weight: Font.Medium
        color: Theme.textOn(canvas.color)
        verticalAlignment: Text.AlignVCenter
    }

    background: Canvas {
        id: canvas
        objectName: "breadButtonShape"
        readonly property var outline: ShellRules.crumbOutline(width, height, button.isFirstButton)
        // The face's colour, painted below and readable by whoever checks the label against it.
        readonly property color color: button.down ? "#616161" : "#757575"
        onOutlineChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = canvas.color
            ctx.beginPath()
            for (let i = 0; i < outline.length; ++i) {
                if (i === 0) ctx.moveTo(outline[i].x, outline[i].y)
                else ctx.lineTo(outline[i].x, outline[i].y)
            }
            ctx.closePath()
            ctx.fill()
        }
        Connections {
            target: button
            function onDownChanged() { canvas.requestPaint() }
        }
    }
}
