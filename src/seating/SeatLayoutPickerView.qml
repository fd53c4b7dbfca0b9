import QtQuick
import Tableside

// The seat layout picker: one selectable tile per layout, each with a table preview of that
// layout in the players' colours. Pressing a tile picks it.
SeatLayoutPicker {
    id: picker
    implicitWidth: tiles.implicitWidth
    implicitHeight: choice_size.height

    // Device pixels per unit, for the tiles' texture.
    property real pixel_scale: 1

    // The tiles change only when a layout is picked or the colours change; between those
    // moments the frame draws their picture (below). The picture leaves room for the glow and spans
    // whole device pixels, so it is drawn texel for pixel, without filtering.
    Item {
        id: picture
        readonly property real spill: 32
        x: (picker.width - tiles.width) / 2 - spill
        y: -spill
        width: Math.ceil((tiles.width + 2 * spill) * picker.pixel_scale) / picker.pixel_scale
        height: Math.ceil((tiles.height + 2 * spill) * picker.pixel_scale) / picker.pixel_scale

        Row {
            id: tiles
            x: picture.spill
            y: picture.spill
            spacing: 24

            // Not `pragma ComponentBehavior: Bound`: with it, Qt 6.4 hands a delegate whose
            // choice is being replaced a null choice while its bindings still run. The
            // delegates read the picker's id from their context.
            // qmllint disable unqualified
            Repeater {
                model: picker.choices
                delegate: MenuTileView {
                    id: tile
                    required property SeatLayoutChoice modelData
                    width: picker.choice_size.width
                    height: picker.choice_size.height
                    corner_radius: 30
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: qsTrId(AppStrings.a11y_seat_layout).replace("{number}", modelData.index + 1)
                    Accessible.checkable: true
                    Accessible.checked: modelData.selected
                    onClicked: picker.pick(modelData.index)

                    TablePreviewView {
                        id: preview
                        anchors.fill: parent
                        anchors.margins: picker.preview_margin
                        seat_layout: tile.modelData.seat_layout
                        device_aspect: tile.modelData.device_aspect
                        custom_seat_colors: tile.modelData.seat_colors
                        seat_labels: tile.modelData.seat_labels
                        Component.onCompleted: {
                            preview.set_players_count(tile.modelData.players_count, false)
                            preview.set_starting_health(tile.modelData.starting_health, false)
                        }
                    }
                    Connections {
                        target: tile.modelData
                        function onSelected_changed() {
                            tile.set_selected(tile.modelData.selected, tile.modelData.animate_selection)
                        }
                    }
                    Component.onCompleted: tile.set_selected(tile.modelData.selected, false)
                }
            }
            // qmllint enable unqualified
        }
    }
    LayerPictureView {
        item: picture
        x: picture.x
        y: picture.y
        width: picture.width
        height: picture.height
        texture_size: Qt.size(Math.round(width * picker.pixel_scale), Math.round(height * picker.pixel_scale))
    }
}
