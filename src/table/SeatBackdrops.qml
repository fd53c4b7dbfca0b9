pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// Every panel's glow and digits' halo, drawn side by side into one texture, so that a frame in
// which several seats ripple redraws them in one render pass rather than one per seat. Each
// panel is handed its glow to drive and its cell of the texture to draw under its content, as
// it would otherwise draw a texture of its own. Nothing here shows by itself.
Item {
    id: root
    required property PlayerGameComponentsGrid seats

    // The cells, one under the other, each a whole number of texels (a third of the units in
    // each direction: the light is soft) so that no cell shares a texel with the next. A cell
    // holds its backdrop turned as the screen shows it, so that the panel samples it along the
    // screen's axes.
    Column {
        id: atlas
        visible: false
        Repeater {
            model: root.seats.player_components
            Item {
                id: cell
                required property PlayerGameView modelData
                readonly property int quarters: ((Math.round(modelData.content_rotation / 90) % 4) + 4) % 4
                readonly property bool sideways: quarters % 2 === 1
                readonly property rect glow_rect: modelData.fitting.glow_rect
                width: 3 * Math.max(1, Math.ceil((sideways ? glow_rect.height : glow_rect.width) / 3))
                height: 3 * Math.max(1, Math.ceil((sideways ? glow_rect.width : glow_rect.height) / 3))

                // The backdrop fills its cell, turned, as it would fill a texture of its own.
                Item {
                    transform: Scale {
                        xScale: cell.width / Math.max(1, cell.sideways ? backdrop.height : backdrop.width)
                        yScale: cell.height / Math.max(1, cell.sideways ? backdrop.width : backdrop.height)
                    }
                    PanelBackdrop {
                        id: backdrop
                        // Turned round its centre, its box then starts at the cell's corner.
                        x: cell.sideways ? (height - width) / 2 : 0
                        y: cell.sideways ? (width - height) / 2 : 0
                        rotation: 90 * cell.quarters
                        glow_rect: cell.glow_rect
                        corner_radius: cell.modelData.glow_corner_radius
                        digits: cell.modelData.digits
                        digits_position: cell.modelData.digits_position
                        digits_shown: cell.modelData.digits_shown
                        digits_opacity: cell.modelData.digits_opacity
                    }
                }
                // Left as they are when the cell goes: the cell made for a reseated panel may
                // have set them already.
                Binding {
                    restoreMode: Binding.RestoreNone
                    target: cell.modelData
                    property: "shared_glow"
                    value: backdrop.glow
                }
                Binding {
                    restoreMode: Binding.RestoreNone
                    target: cell.modelData
                    property: "backdrop_source"
                    value: texture
                }
                Binding {
                    restoreMode: Binding.RestoreNone
                    target: cell.modelData
                    property: "backdrop_cell"
                    value: Qt.rect(cell.x / 3, cell.y / 3, cell.width / 3, cell.height / 3)
                }
            }
        }
    }
    // Drawn only where the panels sample it; as an item it has no size.
    ShaderEffectSource {
        id: texture
        width: 0
        height: 0
        sourceItem: atlas
        smooth: true
        textureSize: Qt.size(Math.max(1, atlas.width / 3), Math.max(1, atlas.height / 3))
    }
}
