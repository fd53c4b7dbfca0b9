import QtQuick
import Tableside

// The life digits: a dark halo (shadow_size) and a dark outline (outline_size) keep them
// legible on top of the glow; the digits themselves take the tint.
// The stack of copies is drawn into one texture (a layer) that is redrawn only when the number
// or the size changes: drawing twenty copies of digits this large every frame cost more than
// the rest of the table together.
Item {
    id: root
    property alias text: digits.text
    property alias font: digits.font
    property color color: Theme.panel_white
    property int outline_size: 0
    property int shadow_size: 0

    implicitWidth: digits.implicitWidth
    implicitHeight: digits.implicitHeight

    // Room for the halo round the digits.
    readonly property real pad: Math.ceil(outline_size * 0.6 + shadow_size * 0.75) + 2
    // Pixels per unit here, so that the texture is as sharp as the screen.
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
    onWidthChanged: update_pixel_scale()
    onHeightChanged: update_pixel_scale()
    Component.onCompleted: update_pixel_scale()
    Window.onWindowChanged: update_pixel_scale()

    Item {
        id: halo
        x: -root.pad
        y: -root.pad
        width: root.width + 2 * root.pad
        height: root.height + 2 * root.pad
        layer.enabled: true
        layer.smooth: true
        layer.textureSize: Qt.size(Math.ceil(width * root.pixel_scale), Math.ceil(height * root.pixel_scale))

        Repeater {
            model: 8
            Text {
                readonly property real angle: index * Math.PI / 4
                x: root.pad + Math.cos(angle) * root.shadow_size * 0.5
                y: root.pad + Math.sin(angle) * root.shadow_size * 0.5 + root.shadow_size * 0.25
                text: digits.text
                font: digits.font
                color: Theme.panel_digits_shadow
                opacity: 0.14
                textFormat: Text.PlainText
            }
        }
        Repeater {
            model: 12
            Text {
                readonly property real angle: index * Math.PI / 6
                x: root.pad + Math.cos(angle) * root.outline_size * 0.6
                y: root.pad + Math.sin(angle) * root.outline_size * 0.6
                text: digits.text
                font: digits.font
                color: Theme.panel_digits_outline
                opacity: 0.55
                textFormat: Text.PlainText
            }
        }
        Text {
            id: digits
            x: root.pad
            y: root.pad
            color: root.color
            textFormat: Text.PlainText
            font.family: Theme.font_family
            font.weight: Font.Medium
        }
    }
}
