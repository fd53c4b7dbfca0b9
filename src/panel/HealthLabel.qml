import QtQuick
import Tableside

// The life digits, with what the panel needs to draw their soft dark halo (a DigitsHalo)
// under everything else, in the glow's texture: the label does not draw the halo itself, so a
// frame blits no texture of its own for it. `halo_rect` is where the halo goes, in this label's
// coordinates before its scale; `halo_texture` its size in texels, `halo_text_y` where the text
// sits in it and `halo_gain` how dark its rim is. The digits themselves are drawn crisp on top,
// by the text renderer, at whatever scale the canvas has.
Item {
    id: root
    readonly property rect halo_rect: Qt.rect((width - box_width) / 2, -pad, box_width, box_height)
    readonly property real halo_text_y: pad + shadow_size * 0.2
    // A rim as dark as an outline near the strokes, fading out to the halo's reach.
    readonly property real halo_gain: outline_size > 0 ? 4.0 : 2.0
    property alias text: digits.text
    property alias font: digits.font
    property color color: Theme.panel_white
    // Strength of the dark rim close to the strokes (outline_size) and reach of the halo
    // (shadow_size), in units.
    property int outline_size: 0
    property int shadow_size: 0
    // The underline of a number that reads differently upside down (6 and 9, 16 and 91 ...):
    // everyone at the table sees some panels turned.
    property alias upside_down_mark: mark

    implicitWidth: digits.implicitWidth
    implicitHeight: digits.implicitHeight

    // Room for the halo round the digits.
    readonly property real pad: Math.ceil(shadow_size * 1.2) + 2
    // Pixels per unit here. Taken again when the window (and with it the canvas scale)
    // changes size, so the halo's textures follow the screen.
    property real pixel_scale: 1
    // A passing scale of an ancestor (the panel's deal-in), left out of pixel_scale: the halo
    // is made for the screen, not for the first frames of a game.
    property real outer_scale: 1
    function update_pixel_scale() {
        if (!root.Window.window)
            return
        const a = root.mapToItem(null, 0, 0)
        const b = root.mapToItem(null, 100, 0)
        const s = Math.hypot(b.x - a.x, b.y - a.y) / 100 / Math.max(0.01, root.scale * root.outer_scale)
        if (s > 0)
            root.pixel_scale = s * Screen.devicePixelRatio
    }
    onHeightChanged: update_pixel_scale()
    onOuter_scaleChanged: Qt.callLater(update_pixel_scale)
    Component.onCompleted: update_pixel_scale()
    Window.onWindowChanged: update_pixel_scale()
    Connections {
        target: root.Window.window
        function onWidthChanged() { Qt.callLater(root.update_pixel_scale) }
        function onHeightChanged() { Qt.callLater(root.update_pixel_scale) }
    }

    // The blur is soft: a texel of several pixels is plenty (sigma is 2 texels, half the
    // shadow size), and the texture stays small.
    readonly property real texel_units: Math.max(1, shadow_size / 4)
    readonly property size halo_texture: Qt.size(
        Math.max(1, Math.ceil(box_width / texel_units * Math.min(1, pixel_scale))),
        Math.max(1, Math.ceil(box_height / texel_units * Math.min(1, pixel_scale))))

    // The halo's box holds the widest number there is, so its texture keeps its size while
    // the number changes.
    TextMetrics {
        id: widest
        font: digits.font
        text: "-188"
    }
    readonly property real box_width: Math.max(widest.advanceWidth, digits.implicitWidth) + 2 * pad
    readonly property real box_height: digits.implicitHeight + 2 * pad

    Text {
        id: digits
        color: root.color
        textFormat: Text.PlainText
        font.family: Theme.font_family
        font.weight: Font.Medium
    }
    Rectangle {
        id: mark
        visible: UpsideDown.reads_differently(digits.text)
        x: digits.x + (digits.width - digits.contentWidth) / 2
        width: digits.contentWidth
        height: Math.max(2, digits.font.pixelSize * 0.07)
        y: digits.baselineOffset + 1.5 * height
        color: root.color
    }
}
