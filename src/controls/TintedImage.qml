import QtQuick

// An image (usually a white SVG icon) multiplied by a tint colour, fitted into its box keeping
// its aspect ratio.
Item {
    id: root
    property url source
    property color tint: "white"

    Image {
        id: image
        anchors.fill: parent
        source: root.source
        fillMode: Image.PreserveAspectFit
        // Rasterised above the canvas scale so the icon stays sharp on dense screens.
        sourceSize.width: Math.ceil(root.width * 2)
        sourceSize.height: Math.ceil(root.height * 2)
        smooth: true
        visible: false
    }
    ShaderEffect {
        anchors.centerIn: parent
        width: image.paintedWidth
        height: image.paintedHeight
        visible: image.status === Image.Ready
        property variant source: image
        // Premultiplied, as the texture is.
        property vector4d tint: Qt.vector4d(root.tint.r * root.tint.a, root.tint.g * root.tint.a,
                                            root.tint.b * root.tint.a, root.tint.a)
        fragmentShader: "qrc:/Tableside/src/controls/tinted_image.frag.qsb"
    }
}
