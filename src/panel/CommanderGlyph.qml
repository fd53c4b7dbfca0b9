import QtQuick
import QtQuick.Shapes
import Tableside

// A small shield, the mark of commander damage. A shape, not a canvas: no texture or script
// context of its own per mark.
Item {
    id: root
    property real size: 24
    property color color: Theme.panel_white
    width: size
    height: size

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: root.color
            scale: Qt.size(root.size, root.size)
            startX: 0.5; startY: 0
            PathLine { x: 0.95; y: 0.16 }
            PathLine { x: 0.88; y: 0.62 }
            PathQuad { x: 0.5; y: 1.0; controlX: 0.75; controlY: 0.86 }
            PathQuad { x: 0.12; y: 0.62; controlX: 0.25; controlY: 0.86 }
            PathLine { x: 0.05; y: 0.16 }
            PathLine { x: 0.5; y: 0 }
        }
    }
}
