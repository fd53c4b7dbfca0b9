import QtQuick
import Tableside

// The seat layout picker: one selectable tile per layout, each with a miniature of the device
// showing the seats in the players' colours.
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
            delegate: Item {
                id: tile
                required property SeatLayoutChoice modelData
                width: picker.choice_size.width
                height: picker.choice_size.height
                scale: press.pressed ? 0.97 : 1.0
                Behavior on scale { NumberAnimation { duration: 90; easing.type: Easing.OutCubic } }

                RoundedBox {
                    anchors.fill: parent
                    radius: 30
                    color: tile.modelData.selected ? Theme.setup_tile_selected : Theme.setup_tile
                    border_width: tile.modelData.selected ? 3 : 2
                    border_color: tile.modelData.selected ? Theme.accent : Theme.setup_tile_border
                    shadow_size: tile.modelData.selected ? 20 : 0
                    shadow_color: Theme.setup_tile_glow
                    Behavior on shadow_size {
                        enabled: tile.modelData.animate_selection
                        NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
                    }
                }
                SeatPreview {
                    anchors.fill: parent
                    anchors.margins: picker.preview_margin
                    choice: tile.modelData
                }
                MouseArea {
                    id: press
                    anchors.fill: parent
                    onClicked: picker.pick(tile.modelData.index)
                }
            }
        }
    }
}
