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
    readonly property color preview_frame_shadow: Qt.rgba(0, 0, 0, 0.4)
    readonly property color start_heading: "#8c8d8e"
    readonly property color start_count_glow: Qt.rgba(0.196, 1.0, 0.933, 0.5)
    readonly property color start_format_accent: "#fa8e2d"
    readonly property color start_order_accent: "#ac8fcc"
    readonly property color start_field_fill: "#1b1e22"
    readonly property color start_field_border: Qt.rgba(1, 1, 1, 0.18)
    readonly property color start_field_border_focus: "#32ffee"
    readonly property color start_placeholder: "#5d6166"

    // --- history

    // --- cards

    // --- soundboard
}
