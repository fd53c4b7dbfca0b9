pragma Singleton
import QtQuick

// The one place for the font family and the palette the QML files share. Each screen keeps
// its colours in its own section so that colours are named once and never repeated as literals.
QtObject {
    // --- type
    readonly property string font_family: "Oswald"

    // --- app-wide
    readonly property color background: "#0e0f11"
    readonly property color text: "#f2f4f5"
    readonly property color text_dim: "#8c8d8e"
    readonly property color accent: "#32ffee"
    readonly property color black: "#000000"

    // --- controls (tiles, buttons, popups)

    // --- panel

    // --- table (game screen, hub, menu, dice)

    // --- start and setup
    readonly property color setup_placeholder: Qt.rgba(1, 1, 1, 0.35)
    readonly property color setup_handle: Qt.rgba(1, 1, 1, 0.55)
    readonly property color setup_section: "#8c8d8e"
    readonly property color setup_tile: "#1a1d21"
    readonly property color setup_tile_selected: Qt.rgba(0.196, 1.0, 0.933, 0.10)
    readonly property color setup_tile_border: Qt.rgba(1, 1, 1, 0.10)
    readonly property color setup_tile_glow: Qt.rgba(0.196, 1.0, 0.933, 0.30)
    readonly property color preview_screen: Qt.rgba(0.09, 0.1, 0.11, 1)
    readonly property color preview_frame: Qt.rgba(1, 1, 1, 0.22)
    readonly property color preview_shadow: Qt.rgba(0, 0, 0, 0.4)

    // --- history

    // --- cards

    // --- soundboard
}
