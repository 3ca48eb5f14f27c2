import QtQuick

// The backspace symbol, drawn so that it needs no icon font.
Item {
    id: root
    property real size: 24
    property color color: "white"
    implicitWidth: size
    implicitHeight: size

    onColorChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.centerIn: parent
        width: root.size
        height: root.size
        onPaint: {
            const ctx = getContext("2d")
            const s = width
            ctx.reset()
            ctx.strokeStyle = root.color
            ctx.fillStyle = root.color
            ctx.lineWidth = Math.max(1.5, s / 14)
            ctx.lineJoin = "round"
            ctx.beginPath()
            ctx.moveTo(s * 0.08, s * 0.5)
            ctx.lineTo(s * 0.32, s * 0.22)
            ctx.lineTo(s * 0.92, s * 0.22)
            ctx.lineTo(s * 0.92, s * 0.78)
            ctx.lineTo(s * 0.32, s * 0.78)
            ctx.closePath()
            ctx.stroke()
            ctx.beginPath()
            ctx.moveTo(s * 0.45, s * 0.36)
            ctx.lineTo(s * 0.73, s * 0.64)
            ctx.moveTo(s * 0.73, s * 0.36)
            ctx.lineTo(s * 0.45, s * 0.64)
            ctx.stroke()
        }
    }
}
