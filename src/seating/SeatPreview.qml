import QtQuick
import Tableside

// A miniature of the device lying on the table with the seats of one layout, each in its
// player's colour and showing the starting life (or a seat number), turned to its player.
Item {
    id: root
    required property SeatLayoutChoice choice
    readonly property real aspect: choice.device_aspect > 0 ? choice.device_aspect : 0.5
    readonly property real device_width: Math.min(width, height * aspect)
    readonly property real device_height: device_width / aspect
    readonly property real corner: Math.floor(device_width * 0.12)

    RoundedBox {
        id: device
        x: (root.width - root.device_width) / 2
        y: (root.height - root.device_height) / 2
        width: root.device_width
        height: root.device_height
        radius: root.corner
        color: Theme.preview_screen
        border_width: 3
        border_color: Theme.preview_frame
        shadow_size: 18
        shadow_offset_y: 8
        shadow_color: Theme.preview_shadow

        Item {
            id: screen
            anchors.fill: parent
            anchors.margins: 8

            Repeater {
                model: root.choice.seat_rects.length
                delegate: RoundedBox {
                    id: seat
                    required property int index
                    readonly property rect r: root.choice.seat_rects[index]
                    readonly property color seat_color: index < root.choice.seat_colors.length
                        ? root.choice.seat_colors[index] : Theme.accent
                    readonly property real turn: root.choice.seat_turns[index] || 0
                    readonly property bool quarter: Math.abs(Math.sin(turn * Math.PI / 180)) > 0.5
                    x: r.x * screen.width + 2
                    y: r.y * screen.height + 2
                    width: r.width * screen.width - 4
                    height: r.height * screen.height - 4
                    radius: Math.max(6, root.corner - 8)
                    color: Qt.rgba(Theme.preview_screen.r + (seat_color.r - Theme.preview_screen.r) * 0.1,
                                   Theme.preview_screen.g + (seat_color.g - Theme.preview_screen.g) * 0.1,
                                   Theme.preview_screen.b + (seat_color.b - Theme.preview_screen.b) * 0.1, 1)
                    border_width: 2
                    border_color: Qt.rgba(seat_color.r, seat_color.g, seat_color.b, 0.85)

                    Text {
                        anchors.centerIn: parent
                        rotation: seat.turn
                        text: index < root.choice.seat_labels.length ? root.choice.seat_labels[index]
                                                                     : root.choice.starting_health
                        textFormat: Text.PlainText
                        color: seat.seat_color
                        font.family: Theme.font_family
                        font.pixelSize: Math.max(16, Math.min(110, Math.floor(Math.min(
                            (seat.quarter ? seat.width : seat.height) * 0.5,
                            (seat.quarter ? seat.height : seat.width) * 0.4))))
                    }
                }
            }
        }
    }
}
