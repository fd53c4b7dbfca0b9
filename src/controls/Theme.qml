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
    readonly property color menu_scrim: Qt.rgba(0, 0, 0, 0.62)
    readonly property color menu_sheet: "#15171a"
    readonly property color menu_sheet_border: Qt.rgba(0.196, 1.0, 0.933, 0.22)
    readonly property color menu_tile: "#1e2125"
    readonly property color menu_tile_selected: Qt.rgba(0.196, 1.0, 0.933, 0.16)
    readonly property color menu_tile_border: "#2c3036"
    readonly property color menu_danger: "#fc6b6b"
    readonly property color menu_shadow: Qt.rgba(0, 0, 0, 0.55)
    readonly property color dice_glow: Qt.rgba(1, 1, 1, 0.16)

    // --- start and setup

    // --- history
    readonly property color history_title: Qt.rgba(1, 1, 1, 0.92)
    readonly property color history_notice: "#2a1a1c"
    readonly property color history_card_shadow: Qt.rgba(0, 0, 0, 0.45)

    // --- cards

    // --- soundboard
}
