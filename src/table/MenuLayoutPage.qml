import QtQuick
import Tableside

// The layout page: one tile per seating layout the player count offers, each a small drawing
// of the table's seats. A pick (also of the current layout) re-seats the panels and closes.
Item {
    id: page
    required property GameMenuOverlay menu

    Flickable {
        anchors.fill: parent
        contentHeight: layout_choices.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: layout_choices
            width: parent.width
            spacing: 16
            Repeater {
                model: page.menu.layout_choices
                Item {
                    id: choice
                    required property var modelData
                    readonly property bool selected: modelData.selected
                    width: (layout_choices.width - layout_choices.spacing) / 2
                    height: width * 0.9

                    RoundedBox {
                        anchors.fill: parent
                        radius: 24
                        color: choice.selected ? Theme.menu_tile_selected : Theme.menu_tile
                        border_width: 2
                        border_color: choice.selected ? Theme.accent : Theme.menu_tile_border
                        scale: pick_area.pressed ? 0.97 : 1.0
                    }
                    Item {
                        id: table
                        anchors.centerIn: parent
                        height: parent.height - 48
                        width: height * 834 / 1194
                        Repeater {
                            model: choice.modelData.seats
                            RoundedBox {
                                required property rect modelData
                                x: modelData.x * table.width + 3
                                y: modelData.y * table.height + 3
                                width: modelData.width * table.width - 6
                                height: modelData.height * table.height - 6
                                radius: 8
                                color: choice.selected ? Theme.accent : Theme.text_dim
                            }
                        }
                    }
                    MouseArea {
                        id: pick_area
                        anchors.fill: parent
                        onClicked: page.menu.choose_layout(choice.modelData.layout)
                    }
                }
            }
        }
    }
}
