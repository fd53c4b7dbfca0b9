import QtQuick
import Tableside

// A panel's lit background: its glow and the soft halo under its life digits, placed at the
// glow's rectangle of the panel's upright content. The panel draws it in a layer of its own
// when it stands alone; the game screen draws all of them into one texture, so that ripples
// on several seats cost one render pass rather than one per seat.
Item {
    id: root
    // Where the glow lies, and its corners.
    required property rect glow_rect
    required property real corner_radius
    // The life digits, where they lie in the content, and whether and how strongly they show.
    required property HealthLabel digits
    required property point digits_position
    required property bool digits_shown
    required property real digits_opacity
    readonly property alias glow: glow

    x: glow_rect.x
    y: glow_rect.y
    width: glow_rect.width
    height: glow_rect.height

    SeatGlow {
        id: glow
        anchors.fill: parent
        corner_radius: root.corner_radius
    }
    // The halo where the digits are, with their scale and fading.
    DigitsHalo {
        text: root.digits.text
        font: root.digits.font
        text_y: root.digits.halo_text_y
        texture_size: root.digits.halo_texture
        gain: root.digits.halo_gain
        strength: 0.92
        visible: root.digits_shown
        opacity: root.digits_opacity
        x: root.digits_position.x + root.digits.halo_rect.x - root.glow_rect.x
        y: root.digits_position.y + root.digits.halo_rect.y - root.glow_rect.y
        width: root.digits.halo_rect.width
        height: root.digits.halo_rect.height
        transform: Scale {
            origin.x: root.digits.width / 2 - root.digits.halo_rect.x
            origin.y: root.digits.height / 2 - root.digits.halo_rect.y
            xScale: root.digits.scale
            yScale: root.digits.scale
        }
    }
}
