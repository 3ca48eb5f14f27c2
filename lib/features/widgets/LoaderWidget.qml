import QtQuick
import App

// A centred, indeterminate circular loader: a ring in `color` with the theme's arc spinning on it.
Item {
    id: root

    property color color: Theme.surfaceContainerHighest
    property real size: 48
    property real strokeWidth: 10

    implicitWidth: size + strokeWidth
    implicitHeight: size + strokeWidth

    Canvas {
        id: ring
        objectName: "loaderRing"
        anchors.centerIn: parent
        width: root.size + root.strokeWidth
        height: width
        property real angle: 0
        onPaint: {
            const ctx = getContext("2d")
            const c = width / 2
            const r = (width - root.strokeWidth) / 2
            ctx.reset()
            ctx.lineWidth = root.strokeWidth
            ctx.strokeStyle = root.color
            ctx.beginPath()
            ctx.arc(c, c, r, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.strokeStyle = Theme.primary
            ctx.lineCap = "butt"
            ctx.beginPath()
            ctx.arc(c, c, r, angle, angle + Math.PI * 0.6)
            ctx.stroke()
        }
        onAngleChanged: requestPaint()
        NumberAnimation on angle {
            from: 0
            to: 2 * Math.PI
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }

    onColorChanged: ring.requestPaint()
}
