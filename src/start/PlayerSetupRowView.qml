pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tableside

// One player's row on the setup screen; its PlayerSetupRow holds the state and the reactions.
Item {
    id: root
    required property PlayerSetupRow row
    // The handle's keys: Up and Down move the row one seat (the screen does it).
    signal move_requested(int step)
    // Device pixels per unit, for the body's texture.
    property real pixel_scale: 1
    width: parent ? parent.width : 0
    height: row.minimum_height
    z: row.dragged ? 10 : 0

    // The glow of a dragged row, under its body.
    RoundedBox {
        visible: root.row.dragged
        y: root.row.visual_offset
        width: root.width
        height: root.height
        scale: root.row.lift_scale
        radius: 24
        color: "transparent"
        shadow_size: 22
        shadow_color: root.row.glow_color
    }

    // The body is drawn once into a texture and again only when the row's content changes: a
    // row that glides or lifts moves its picture (below), the frame does not draw it anew. The
    // picture spans whole device pixels, so at rest it is drawn texel for pixel, without
    // filtering.
    Item {
        id: body
        y: root.row.visual_offset
        width: Math.ceil(root.width * root.pixel_scale) / root.pixel_scale
        height: Math.ceil(root.height * root.pixel_scale) / root.pixel_scale
        scale: root.row.lift_scale
        transformOrigin: Item.Center

        Item {
            id: face
            width: root.width
            height: root.height

            RoundedBox {
                anchors.fill: parent
                radius: 24
                color: root.row.body_color
                border_width: 3
                border_color: root.row.border_color
            }

            Column {
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    id: main_line
                    width: parent.width
                    height: root.row.row_height
                    spacing: 16

                    Item { Layout.preferredWidth: 4 }
                    Text {
                        Layout.minimumWidth: 36
                        Layout.alignment: Qt.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: root.row.seat_label
                        color: root.row.color
                        font.family: Theme.font_family
                        font.pixelSize: 40
                    }
                    SetupColorDot {
                        Layout.preferredWidth: 80
                        Layout.preferredHeight: 80
                        Layout.alignment: Qt.AlignVCenter
                        color: root.row.color
                        is_current: root.row.swatches_open
                        Accessible.name: qsTrId(AppStrings.a11y_player_color).replace("{seat}", root.row.seat_label)
                        onClicked: root.row.press_color_dot()
                    }
                    InputLabelView {
                        id: name_field
                        Layout.fillWidth: true
                        Layout.minimumHeight: 80
                        Layout.alignment: Qt.AlignVCenter
                        uppercase_input: true
                        max_length: root.row.max_name_length
                        text: root.row.name_text
                        placeholder_text: root.row.placeholder_name
                        accessible_name: qsTrId(AppStrings.a11y_player_name).replace("{seat}", root.row.seat_label)
                        placeholder_color: Theme.setup_placeholder
                        text_color: root.row.color
                        caret_color: root.row.color
                        font.pixelSize: 40
                        onText_edited: (text) => root.row.set_name(text)
                    }
                    MenuTileView {
                        id: commander_tile
                        visible: root.row.commander_tile_shown
                        Layout.preferredWidth: 120
                        Layout.preferredHeight: 80
                        Layout.alignment: Qt.AlignVCenter
                        horizontal: true
                        icon.source: "qrc:/Tableside/assets/icons/commander.svg"
                        icon_size: 36
                        value_font_size: 36
                        corner_radius: 20
                        accent_color: root.row.color
                        value_text: root.row.commanders_text
                        Accessible.name: qsTrId(AppStrings.a11y_commanders).replace("{count}", root.row.commanders_text)
                        onClicked: root.row.press_commander_tile()
                    }
                    DragHandle {
                        id: handle
                        Layout.preferredWidth: 72
                        Layout.fillHeight: true
                        Accessible.role: Accessible.Grip
                        Accessible.name: qsTrId(AppStrings.a11y_drag_handle).replace("{seat}", root.row.seat_label)
                        // Reached by Tab: Up and Down move the row a seat, as dragging it does.
                        activeFocusOnTab: true
                        Keys.onUpPressed: root.move_requested(-1)
                        Keys.onDownPressed: root.move_requested(1)
                        FocusRing {
                            shown: handle.activeFocus
                            gap: -4
                            owner_radius: 16
                        }
                        onDrag_started: (window_y, point_id) => root.row.press_handle(window_y, point_id)
                        onDrag_cancelled: root.row.cancel_handle()

                        Repeater {
                            model: 3
                            Rectangle {
                                required property int index
                                x: handle.width / 2 - 18
                                y: handle.height / 2 + (index - 1) * 12 - 2
                                width: 36
                                height: 4
                                radius: 2
                                antialiasing: true
                                color: Theme.setup_handle
                            }
                        }
                    }
                }

                Row {
                    id: swatch_line
                    visible: root.row.swatches_open
                    height: root.row.swatches_height
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14

                    Repeater {
                        model: root.row.swatches
                        SetupColorDot {
                            required property PlayerSetupSwatch modelData
                            required property int index
                            Accessible.name: qsTrId(AppStrings.a11y_swatch).replace("{number}", index + 1)
                            width: 80
                            height: 80
                            color: modelData.color
                            is_current: modelData.is_current
                            disc_opacity: modelData.disc_opacity
                            onClicked: root.row.pick_color(modelData.player_color)
                        }
                    }
                }
            }
        }
    }
    LayerPictureView {
        item: body
        y: body.y
        width: body.width
        height: body.height
        scale: body.scale
        transformOrigin: Item.Center
        smooth: root.row.lift_scale !== 1
        texture_size: Qt.size(Math.round(width * root.pixel_scale), Math.round(height * root.pixel_scale))
    }
}
