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
    readonly property color popup_backdrop: "#9e000000"
    readonly property color popup_shadow: "#1c000000"
    readonly property color popup_drop_shadow: "#b0000000"
    readonly property color popup_fill: "#1a1d21"
    readonly property color popup_border: "#2932ffee"
    readonly property color popup_copy: "#d8dadd"
    // The keyboard focus ring: white, apart from every accent and player colour.
    readonly property color focus_ring: "#ffffff"

    // --- panel
    readonly property color panel_white: "#ffffff"
    readonly property color panel_digits_shadow: "#000000"
    readonly property color panel_digits_outline: "#05060a"
    readonly property color panel_change_outline: "#c0000000"
    readonly property color panel_chip_fill: "#cc101217"
    readonly property color panel_chip_border_idle: "#33ffffff"
    readonly property color panel_history_fill: "#a00a0b0e"
    readonly property color panel_history_border: "#22ffffff"
    readonly property color panel_history_text: "#e6e8eb"
    readonly property color panel_strip_fill: "#990c0d11"
    readonly property color panel_strip_empty_fill: "#550c0d11"
    readonly property color panel_strip_pressed: "#40ffffff"
    readonly property color panel_strip_border: "#30ffffff"
    readonly property color panel_button_fill: "#1affffff"
    readonly property color panel_button_pressed: "#40ffffff"
    readonly property color panel_button_border: "#55ffffff"
    readonly property color panel_divider: "#26ffffff"
    readonly property color panel_fade_clear: "#000a0b0e"
    readonly property color panel_fade_dark: "#e60a0b0e"
    readonly property color panel_scroll_bar: "#66ffffff"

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
    readonly property color preview_frame_shadow: Qt.rgba(0, 0, 0, 0.4)
    readonly property color start_heading: "#8c8d8e"
    readonly property color start_count_glow: Qt.rgba(0.196, 1.0, 0.933, 0.28)
    readonly property color start_format_accent: "#fa8e2d"
    readonly property color start_order_accent: "#ac8fcc"
    readonly property color start_field_fill: "#1b1e22"
    readonly property color start_field_border: Qt.rgba(1, 1, 1, 0.18)
    readonly property color start_field_border_focus: "#32ffee"
    readonly property color start_placeholder: "#5d6166"

    // --- history
    readonly property color history_title: Qt.rgba(1, 1, 1, 0.92)
    readonly property color history_notice: "#2a1a1c"

    // --- cards
    readonly property color cards_field: "#1b1d21"
    readonly property color cards_field_border: "#3a3d43"
    readonly property color cards_tile_border: "#2a2d32"
    readonly property color cards_error: "#ff6b5e"
    readonly property color cards_error_box: "#2a1614"
    readonly property color cards_spinner: accent
    readonly property color cards_broken: "#5c5f66"

    // --- soundboard
    readonly property color sound_tile_text: "#ffffff"
    readonly property color sound_error: "#fc6b6b"
    readonly property color sound_field: "#1b1d21"
    readonly property color sound_field_border: "#3a3d43"
    readonly property color sound_progress_track: "#2a2d31"

    // --- storage (the banner when games are not being saved)
    readonly property color storage_banner: "#b3261e"
    readonly property color storage_banner_border: "#ff8a80"
    readonly property color storage_banner_text: "#ffffff"
}
