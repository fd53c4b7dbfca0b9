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

    // The keyboard presses it as a tap does: Space (the control's own), Enter and Return.
    function activate() {
        if (checkable && (!checked || !T.ButtonGroup.group))
            toggle()
        clicked()
    }

    implicitWidth: Math.max(120, content_line.implicitWidth + 32)
    implicitHeight: Math.max(120, content_line.implicitHeight + 24)
    padding: 0
    // Reached by Tab, never by a tap, so a tap leaves the focus (and a text field's keyboard)
    // where it was.
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    // Arrows move along the tile's group (its ButtonGroup, or its row of siblings).
    Keys.onLeftPressed: (event) => { event.accepted = step_focus(-1) }
    Keys.onUpPressed: (event) => { event.accepted = step_focus(-1) }
    Keys.onRightPressed: (event) => { event.accepted = step_focus(1) }
    Keys.onDownPressed: (event) => { event.accepted = step_focus(1) }
    function step_focus(step) {
        const group = T.ButtonGroup.group
        const tiles = (group ? group.buttons : (parent ? parent.children : []))
            .filter(t => t.visible && t.enabled && t.activeFocusOnTab && t.focusPolicy !== undefined)
        const at = tiles.indexOf(control)
        if (at < 0 || at + step < 0 || at + step >= tiles.length)
            return false
        tiles[at + step].forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // Screen readers: a toggle says whether it is chosen (Qt 6.4 reports any checkable button
    // as a check box, so the state is what tells); owners whose caption does not say what the
    // tile does set their own name.
    Accessible.role: checkable ? Accessible.RadioButton : Accessible.Button
    Accessible.name: tile_state.caption.length > 0 ? qsTrId(tile_state.caption).replace(/\n/g, " ")
                                                   : qsTrId(tile_state.value_text)
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: activate()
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

    FocusRing {
        shown: control.visualFocus
        owner_radius: tile_state.radius
        circle: tile_state.disc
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
