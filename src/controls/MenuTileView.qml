pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tableside

// The one selectable tile: a rounded box, pill or disc in an accent colour with an icon, a
// value and a caption in a line. Its look follows the selection level of `tile`; put tiles in
// a ButtonGroup (with checkable: true) for an exclusive choice. Children that an owner adds are
// drawn above the content.
T.AbstractButton {
    id: control

    readonly property MenuTile tile: MenuTile {
        id: tile_state
        width: control.width
        height: control.height
        on_screen: control.Window.window !== null
        icon: control.icon.source
    }
    property alias value_text: tile_state.value_text
    property alias caption: tile_state.caption
    property alias icon_size: tile_state.icon_size
    property alias value_font_size: tile_state.value_font_size
    property alias horizontal: tile_state.horizontal
    property alias caption_font_size: tile_state.caption_font_size
    property alias round_shape: tile_state.round_shape
    property alias corner_radius: tile_state.corner_radius
    property alias accent_color: tile_state.accent_color
    property alias always_lit: tile_state.always_lit
    property alias border_width: tile_state.border_width
    property alias filled: tile_state.filled
    property alias breathing: tile_state.breathing
    // The content line, for owners that lay out beside it.
    readonly property alias content: content_line

    function set_selected(selected, animated) {
        tile_state.set_selected(selected, animated === undefined ? true : animated)
    }

    implicitWidth: Math.max(120, content_line.implicitWidth + 32)
    implicitHeight: Math.max(120, content_line.implicitHeight + 24)
    padding: 0
    focusPolicy: Qt.NoFocus
    scale: tile_state.scale

    onCheckedChanged: tile_state.toggled(checked)
    onDownChanged: tile_state.press_changed(down)
    Component.onCompleted: tile_state.setup(checked)

    Connections {
        target: tile_state
        function onChecked_requested(checked) { control.checked = checked }
    }

    background: RoundedBox {
        color: tile_state.fill_color
        border_color: tile_state.border_color
        border_width: tile_state.border_width
        radius: tile_state.radius
        circle: tile_state.disc
        shadow_color: tile_state.glow_color
        shadow_size: tile_state.glow_size
    }

    contentItem: Item {
        Grid {
            id: content_line
            anchors.centerIn: parent
            columns: tile_state.horizontal ? 3 : 1
            rows: tile_state.horizontal ? 1 : 3
            spacing: tile_state.spacing
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            TintedImage {
                id: icon_rect
                visible: String(tile_state.icon).length > 0
                width: tile_state.icon_size
                height: tile_state.icon_size
                source: tile_state.icon
                tint: tile_state.content_color
            }
            Text {
                id: value_label
                visible: tile_state.value_text.length > 0
                text: qsTrId(tile_state.value_text)
                color: tile_state.content_color
                font.family: Theme.font_family
                font.pixelSize: tile_state.value_font_size
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            // One label per line of the caption, so that a vertical tile trims each line.
            Column {
                id: caption_label
                readonly property string text: qsTrId(tile_state.caption)
                visible: tile_state.caption.length > 0

                Repeater {
                    model: caption_label.text.split("\n")
                    delegate: Text {
                        required property string modelData
                        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                        text: modelData
                        color: tile_state.content_color
                        font.family: Theme.font_family
                        font.pixelSize: tile_state.caption_font_size
                        font.capitalization: Font.AllUppercase
                        horizontalAlignment: Text.AlignHCenter
                        // A vertical tile trims a long caption; a horizontal one never does.
                        width: tile_state.trims_caption ? Math.min(implicitWidth, Math.max(0, control.width - 16)) : implicitWidth
                        // A long word shrinks a little before it is cut.
                        fontSizeMode: tile_state.trims_caption ? Text.HorizontalFit : Text.FixedSize
                        minimumPixelSize: Math.round(tile_state.caption_font_size * 0.75)
                        verticalAlignment: Text.AlignVCenter
                        elide: tile_state.trims_caption ? Text.ElideRight : Text.ElideNone
                    }
                }
            }
        }
    }
}
