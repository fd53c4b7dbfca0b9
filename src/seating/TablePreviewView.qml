import QtQuick
import Tableside

// Draws a TablePreview: the device frame with its screen, and each seat as a box with its
// number (or label) turned to face its player, the upside-down underline and the first-player
// star.
TablePreview {
    id: preview

    RoundedBox {
        x: preview.device_rect.x
        y: preview.device_rect.y
        width: preview.device_rect.width
        height: preview.device_rect.height
        visible: width > 0 && height > 0
        radius: preview.frame_radius
        color: preview.screen_color
        border_color: preview.frame_color
        border_width: 3
        shadow_color: Theme.preview_frame_shadow
        shadow_size: 18
        shadow_offset_y: 8
    }

    Repeater {
        model: preview.seats
        delegate: RoundedBox {
            id: seat
            required property TablePreviewSeat modelData
            visible: modelData.shown
            x: modelData.box.x
            y: modelData.box.y
            width: modelData.box.width
            height: modelData.box.height
            radius: modelData.radius
            color: modelData.fill_color
            border_color: modelData.border_color
            border_width: 2
            shadow_color: modelData.glow_color
            shadow_size: modelData.glow_size

            // The seat's turned frame, centred on the box.
            Item {
                anchors.centerIn: parent
                width: seat.modelData.local_width
                height: seat.modelData.local_height
                rotation: seat.modelData.rotation
                opacity: seat.modelData.opacity

                Text {
                    id: number
                    anchors.centerIn: parent
                    text: seat.modelData.text
                    textFormat: Text.PlainText
                    color: seat.modelData.color
                    font.family: Theme.font_family
                    font.pixelSize: seat.modelData.font_size
                }
                Rectangle {
                    visible: seat.modelData.underline
                    x: (parent.width - number.contentWidth) / 2
                    width: number.contentWidth
                    height: seat.modelData.underline_thickness
                    y: number.y + number.baselineOffset + 1.5 * height
                    color: seat.modelData.color
                }
                TintedImage {
                    // Above the digits as the seat's player reads them, or before them on a
                    // short seat: never over them.
                    visible: seat.modelData.first_player
                    x: seat.modelData.star_rect.x
                    y: seat.modelData.star_rect.y
                    width: seat.modelData.star_rect.width
                    height: seat.modelData.star_rect.height
                    source: "qrc:/Tableside/assets/icons/star.svg"
                    tint: seat.modelData.color
                }
            }
        }
    }
}
