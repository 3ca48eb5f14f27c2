import QtQuick

// A magnifying glass, drawn so that it needs no icon font.
Item {
    id: root
    property real size: 24
    property color color: "black"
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
            ctx.lineWidth = Math.max(1.5, s / 10)
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.arc(s * 0.42, s * 0.42, s * 0.28, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.beginPath()
            ctx.moveTo(s * 0.63, s * 0.63)
            ctx.lineTo(s * 0.88, s * 0.88)
            ctx.stroke()
        }
    }
}
