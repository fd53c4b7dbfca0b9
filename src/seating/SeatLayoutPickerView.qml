import QtQuick
import Tableside

// The seat layout picker: one selectable tile per layout, each with a table preview of that
// layout in the players' colours. Pressing a tile picks it.
SeatLayoutPicker {
    id: picker
    implicitWidth: tiles.implicitWidth
    implicitHeight: choice_size.height

    Row {
        id: tiles
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        Repeater {
            model: picker.choices
            delegate: MenuTileView {
                id: tile
                required property SeatLayoutChoice modelData
                width: picker.choice_size.width
                height: picker.choice_size.height
                corner_radius: 30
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
    }
}
