import QtQuick
import Tableside

// A small shield, the mark of commander damage.
Item {
    id: root
    property real size: 24
    property color color: Theme.panel_white
    width: size
    height: size

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const w = width, h = height
            ctx.fillStyle = root.color
            ctx.beginPath()
            ctx.moveTo(w * 0.5, 0)
            ctx.lineTo(w * 0.95, h * 0.16)
            ctx.lineTo(w * 0.88, h * 0.62)
            ctx.quadraticCurveTo(w * 0.75, h * 0.86, w * 0.5, h)
            ctx.quadraticCurveTo(w * 0.25, h * 0.86, w * 0.12, h * 0.62)
            ctx.lineTo(w * 0.05, h * 0.16)
            ctx.closePath()
            ctx.fill()
        }
    }
    onColorChanged: canvas.requestPaint()
    onSizeChanged: canvas.requestPaint()
}
