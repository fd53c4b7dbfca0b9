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

    // --- history

    // --- cards
    readonly property color cards_field: "#1b1d21"
    readonly property color cards_field_border: "#3a3d43"
    readonly property color cards_tile_border: "#2a2d32"
    readonly property color cards_error: "#ff6b5e"
    readonly property color cards_error_box: "#2a1614"
    readonly property color cards_spinner: accent
    readonly property color cards_broken: "#5c5f66"

    // --- soundboard
}
