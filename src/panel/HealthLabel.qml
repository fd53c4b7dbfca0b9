import QtQuick
import Tableside

// The life digits on a soft dark halo that keeps them legible on top of the glow. The halo is
// the digits' coverage drawn small and blurred in one pass; both live in small textures that
// are redrawn only when the number, its size or the screen's scale changes. The label does not
// draw the halo itself: `halo` is its source, at `halo_rect` here, for the panel to draw into
// the glow's texture under everything else, so a frame blits no texture of its own for it. The
// digits themselves are drawn crisp on top, by the text renderer, at whatever scale the canvas
// has.
Item {
    id: root
    // What the panel draws as the halo (a ShaderEffectSource over it gives it a texture of
    // `halo_texture` texels), and where, in this label's coordinates before its scale.
    readonly property Item halo: halo
    readonly property rect halo_rect: Qt.rect(source_box.x, source_box.y, source_box.width, source_box.height)
    property alias text: digits.text
    property alias font: digits.font
    property color color: Theme.panel_white
    // Strength of the dark rim close to the strokes (outline_size) and reach of the halo
    // (shadow_size), in units.
    property int outline_size: 0
    property int shadow_size: 0

    implicitWidth: digits.implicitWidth
    implicitHeight: digits.implicitHeight

    // Room for the halo round the digits.
    readonly property real pad: Math.ceil(shadow_size * 1.2) + 2
    // Pixels per unit here. Taken again when the window (and with it the canvas scale)
    // changes size, so the halo's textures follow the screen.
    property real pixel_scale: 1
    function update_pixel_scale() {
        if (!root.Window.window)
            return
        const a = root.mapToItem(null, 0, 0)
        const b = root.mapToItem(null, 100, 0)
        const s = Math.hypot(b.x - a.x, b.y - a.y) / 100 / Math.max(0.01, root.scale)
        if (s > 0)
            root.pixel_scale = s * Screen.devicePixelRatio
    }
    onHeightChanged: update_pixel_scale()
    Component.onCompleted: update_pixel_scale()
    Window.onWindowChanged: update_pixel_scale()
    Connections {
        target: root.Window.window
        function onWidthChanged() { Qt.callLater(root.update_pixel_scale) }
        function onHeightChanged() { Qt.callLater(root.update_pixel_scale) }
    }

    // The blur is soft: a texel of several pixels is plenty (sigma is 2 texels, half the
    // shadow size), and the textures stay small.
    readonly property real texel_units: Math.max(1, shadow_size / 4)
    readonly property size halo_texture: Qt.size(
        Math.max(1, Math.ceil(box_width / texel_units * Math.min(1, pixel_scale))),
        Math.max(1, Math.ceil(box_height / texel_units * Math.min(1, pixel_scale))))

    // The halo's box holds the widest number there is, so its textures keep their size while
    // the number changes (a new size would mean new textures on every tap).
    TextMetrics {
        id: widest
        font: digits.font
        text: "-188"
    }
    readonly property real box_width: Math.max(widest.advanceWidth, digits.implicitWidth) + 2 * pad
    readonly property real box_height: digits.implicitHeight + 2 * pad

    // The digits' coverage, with room round them for the blur, centred on the digits.
    Item {
        id: source_box
        x: (root.width - root.box_width) / 2
        y: -root.pad
        width: root.box_width
        height: root.box_height
        visible: false
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.pad + root.shadow_size * 0.2
            text: digits.text
            font: digits.font
            color: Theme.panel_digits_shadow
            textFormat: Text.PlainText
        }
    }
    ShaderEffectSource {
        id: coverage
        sourceItem: source_box
        hideSource: true
        visible: false
        textureSize: root.halo_texture
    }
    ShaderEffect {
        id: halo
        x: source_box.x
        y: source_box.y
        width: source_box.width
        height: source_box.height
        property variant source: coverage
        property size step_size: Qt.size(1 / root.halo_texture.width, 1 / root.halo_texture.height)
        // A rim as dark as an outline near the strokes, fading out to the halo's reach.
        property real gain: root.outline_size > 0 ? 4.0 : 2.0
        property real strength: 0.92
        fragmentShader: "qrc:/Tableside/src/panel/digits_halo.frag.qsb"
        visible: false
    }
    Text {
        id: digits
        color: root.color
        textFormat: Text.PlainText
        font.family: Theme.font_family
        font.weight: Font.Medium
    }
}
