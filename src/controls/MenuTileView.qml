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
        id: model
        width: control.width
        height: control.height
        on_screen: control.Window.window !== null
        icon: control.icon.source
    }
    property alias value_text: model.value_text
    property alias caption: model.caption
    property alias icon_size: model.icon_size
    property alias value_font_size: model.value_font_size
    property alias horizontal: model.horizontal
    property alias caption_font_size: model.caption_font_size
    property alias round_shape: model.round_shape
    property alias corner_radius: model.corner_radius
    property alias accent_color: model.accent_color
    property alias always_lit: model.always_lit
    property alias border_width: model.border_width
    property alias filled: model.filled
    property alias breathing: model.breathing
    // The content line, for owners that lay out beside it.
    readonly property alias content: content_line

    function set_selected(selected, animated) {
        model.set_selected(selected, animated === undefined ? true : animated)
    }

    implicitWidth: Math.max(120, content_line.implicitWidth + 32)
    implicitHeight: Math.max(120, content_line.implicitHeight + 24)
    padding: 0
    focusPolicy: Qt.NoFocus
    scale: model.scale

    onCheckedChanged: model.toggled(checked)
    onDownChanged: model.press_changed(down)
    Component.onCompleted: model.setup(checked)

    Connections {
        target: model
        function onChecked_requested(checked) { control.checked = checked }
    }

    background: RoundedBox {
        color: model.fill_color
        border_color: model.border_color
        border_width: model.border_width
        radius: model.radius
        circle: model.disc
        shadow_color: model.glow_color
        shadow_size: model.glow_size
    }

    contentItem: Item {
        Grid {
            id: content_line
            anchors.centerIn: parent
            columns: model.horizontal ? 3 : 1
            rows: model.horizontal ? 1 : 3
            spacing: model.spacing
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            TintedImage {
                id: icon_rect
                visible: model.icon.toString().length > 0
                width: model.icon_size
                height: model.icon_size
                source: model.icon
                tint: model.content_color
            }
            Text {
                id: value_label
                visible: model.value_text.length > 0
                text: qsTrId(model.value_text)
                color: model.content_color
                font.family: Theme.font_family
                font.pixelSize: model.value_font_size
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                id: caption_label
                visible: model.caption.length > 0
                text: qsTrId(model.caption)
                color: model.content_color
                font.family: Theme.font_family
                font.pixelSize: model.caption_font_size
                font.capitalization: Font.AllUppercase
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // A vertical tile trims a long caption; a horizontal one never does.
                width: model.trims_caption ? Math.min(implicitWidth, Math.max(0, control.width - 16)) : implicitWidth
                elide: model.trims_caption ? Text.ElideRight : Text.ElideNone
            }
        }
    }
}
