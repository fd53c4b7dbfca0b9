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

    // --- history

    // --- cards

    // --- soundboard

    // --- storage (the banner when games are not being saved)
    readonly property color storage_banner: "#b3261e"
    readonly property color storage_banner_border: "#ff8a80"
    readonly property color storage_banner_text: "#ffffff"
}
