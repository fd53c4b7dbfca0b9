import QtQuick
import Tableside

// A ButtonAnimatorView that draws its own tile: a rounded box, or with a negative corner radius
// a disc (square) or pill, lighter with a stronger border while down. Content such as an icon
// (icon.source, tinted by icon.color) or a label sits above the tile.
ButtonAnimatorView {
    id: control

    animator: TintedButton {
        id: model
        width: control.width
        height: control.height
        down: (control.down && !control.checkable) || control.checked
    }
    property alias accent_color: model.accent_color
    property alias corner_radius: model.corner_radius
    property alias border_width: model.border_width
    property real icon_size: Math.min(width, height) * 0.55
    focus_ring_radius: model.radius
    focus_ring_circle: model.disc

    icon.color: Theme.text

    background: RoundedBox {
        color: model.fill_color
        border_color: model.border_color
        border_width: model.border_width
        radius: model.radius
        circle: model.disc
    }
    contentItem: Item {
        TintedImage {
            anchors.centerIn: parent
            width: control.icon_size
            height: control.icon_size
            visible: String(control.icon.source).length > 0
            source: control.icon.source
            tint: control.icon.color
        }
    }
}
