#pragma once

#include <QColor>
#include <algorithm>

// Every colour of the app, defined once. C++ reads these constants; QML reads the same values
// through the `Theme` singleton (theme.h), by the same names. A colour that is another's by
// design (the player's teal is the accent) is written as that one.
namespace Palette {

// As QColor::fromRgbF rounds, but usable in constant expressions.
constexpr QColor rgbf(double r, double g, double b, double a = 1.0)
{
    constexpr auto u = [](double x) { return ushort(x * 65535.0 + 0.5); };
    return QColor(QColor::Rgb, u(a), u(r), u(g), u(b));
}

// --- app-wide
inline constexpr QColor background{0x0e, 0x0f, 0x11};
inline constexpr QColor text{0xf2, 0xf4, 0xf5};
inline constexpr QColor text_dim{0x8c, 0x8d, 0x8e};
inline constexpr QColor accent{0x32, 0xff, 0xee};
inline constexpr QColor danger{0xfc, 0x6b, 0x6b};
inline constexpr QColor white{0xff, 0xff, 0xff};
inline constexpr QColor black{0x00, 0x00, 0x00};
inline constexpr QColor transparent{0x00, 0x00, 0x00, 0x00};

// --- players (the colour a player picks)
inline constexpr QColor player_gray{0xc0, 0xc0, 0xc0};
inline constexpr QColor player_green{0x0b, 0xf0, 0x3c};
inline constexpr QColor player_orange{0xfa, 0x8e, 0x2d};
inline constexpr QColor player_pink{0xe6, 0x31, 0x71};
inline constexpr QColor player_purple{0xac, 0x8f, 0xcc};
inline constexpr QColor player_teal = accent;
inline constexpr QColor player_yellow{0xef, 0xed, 0x17};

// --- controls (tiles, buttons, popups)
inline constexpr QColor tile_fill = rgbf(0.165, 0.176, 0.192);
inline constexpr QColor tile_fill_selected = rgbf(0.11, 0.2, 0.207);
inline constexpr QColor tile_content_idle = rgbf(1, 1, 1, 0.82);
inline constexpr QColor tile_content_filled = rgbf(0.07, 0.09, 0.1);
inline constexpr QColor popup_backdrop{0x00, 0x00, 0x00, 0x9e};
inline constexpr QColor popup_shadow{0x00, 0x00, 0x00, 0x1c};
inline constexpr QColor popup_drop_shadow{0x00, 0x00, 0x00, 0xb0};
inline constexpr QColor popup_fill{0x1a, 0x1d, 0x21};
inline constexpr QColor popup_border{0x32, 0xff, 0xee, 0x29};
inline constexpr QColor popup_copy{0xd8, 0xda, 0xdd};
// The keyboard focus ring: white, apart from every accent and player colour.
inline constexpr QColor focus_ring = white;

// --- panel
inline constexpr QColor panel_white = white;
inline constexpr QColor panel_digits_shadow = black;
inline constexpr QColor panel_digits_outline{0x05, 0x06, 0x0a};
inline constexpr QColor panel_change_outline{0x00, 0x00, 0x00, 0xc0};
inline constexpr QColor panel_chip_fill{0x10, 0x12, 0x17, 0xcc};
inline constexpr QColor panel_chip_border_idle{0xff, 0xff, 0xff, 0x33};
inline constexpr QColor panel_history_fill{0x0a, 0x0b, 0x0e, 0xa0};
inline constexpr QColor panel_history_border{0xff, 0xff, 0xff, 0x22};
inline constexpr QColor panel_history_text{0xe6, 0xe8, 0xeb};
inline constexpr QColor panel_strip_fill{0x0c, 0x0d, 0x11, 0x99};
inline constexpr QColor panel_strip_empty_fill{0x0c, 0x0d, 0x11, 0x55};
inline constexpr QColor panel_strip_pressed{0xff, 0xff, 0xff, 0x40};
inline constexpr QColor panel_strip_border{0xff, 0xff, 0xff, 0x30};
inline constexpr QColor panel_button_fill{0xff, 0xff, 0xff, 0x1a};
inline constexpr QColor panel_button_pressed{0xff, 0xff, 0xff, 0x40};
inline constexpr QColor panel_button_border{0xff, 0xff, 0xff, 0x55};
inline constexpr QColor panel_divider{0xff, 0xff, 0xff, 0x26};
inline constexpr QColor panel_fade_clear{0x0a, 0x0b, 0x0e, 0x00};
inline constexpr QColor panel_fade_dark{0x0a, 0x0b, 0x0e, 0xe6};
inline constexpr QColor panel_scroll_bar{0xff, 0xff, 0xff, 0x66};
inline constexpr QColor panel_low_life{0xff, 0x2a, 0x3c};
inline constexpr QColor panel_eliminated{0x5b, 0x60, 0x68};
inline constexpr QColor panel_life_gained{0x7d, 0xff, 0xb0};
inline constexpr QColor panel_life_lost{0xff, 0x3b, 0x54};
inline constexpr QColor panel_lethal = panel_life_lost;
// The mark of a player who is out: the colour of lost life.
inline constexpr QColor panel_out_mark = panel_life_lost;
inline constexpr QColor panel_glow_base{0x0b, 0x0c, 0x0e};

// --- table (game screen, hub, menu, dice)
inline constexpr QColor seat_divider = rgbf(0.549, 0.553, 0.557, 0.35);
inline constexpr QColor hub_fill = rgbf(0.09, 0.1, 0.11);
inline constexpr QColor hub_track = rgbf(1, 1, 1, 0.08);
inline constexpr QColor hub_dot = rgbf(1, 1, 1, 0.85);
inline constexpr QColor hub_halo = rgbf(0, 0, 0, 0.12);
inline constexpr QColor menu_scrim = rgbf(0, 0, 0, 0.62);
inline constexpr QColor menu_sheet{0x15, 0x17, 0x1a};
inline constexpr QColor menu_sheet_border = rgbf(0.196, 1.0, 0.933, 0.22);
inline constexpr QColor menu_tile{0x1e, 0x21, 0x25};
inline constexpr QColor menu_tile_selected = rgbf(0.196, 1.0, 0.933, 0.16);
inline constexpr QColor menu_tile_border{0x2c, 0x30, 0x36};
inline constexpr QColor menu_danger = danger;
inline constexpr QColor menu_shadow = rgbf(0, 0, 0, 0.55);
inline constexpr QColor dice_glow = rgbf(1, 1, 1, 0.16);
inline constexpr QColor dice_tile_fill = rgbf(0.125, 0.135, 0.15);

// --- start and setup
// Placeholders read as text (4.5:1 on their fields): the only sight of an unnamed player.
inline constexpr QColor setup_placeholder = rgbf(1, 1, 1, 0.55);
inline constexpr QColor setup_handle = rgbf(1, 1, 1, 0.55);
inline constexpr QColor setup_section = text_dim;
inline constexpr QColor setup_tile = popup_fill;
inline constexpr QColor setup_tile_selected = rgbf(0.196, 1.0, 0.933, 0.10);
inline constexpr QColor setup_tile_border = rgbf(1, 1, 1, 0.10);
inline constexpr QColor setup_tile_glow = rgbf(0.196, 1.0, 0.933, 0.30);
inline constexpr QColor preview_screen = hub_fill;
inline constexpr QColor preview_frame = rgbf(1, 1, 1, 0.22);
inline constexpr QColor preview_shadow = rgbf(0, 0, 0, 0.4);
inline constexpr QColor preview_frame_shadow = preview_shadow;
inline constexpr QColor start_heading = text_dim;
inline constexpr QColor start_count_glow = rgbf(0.196, 1.0, 0.933, 0.28);
inline constexpr QColor start_format_accent = player_orange;
inline constexpr QColor start_order_accent = player_purple;
inline constexpr QColor start_field_fill{0x1b, 0x1e, 0x22};
inline constexpr QColor start_field_border = rgbf(1, 1, 1, 0.18);
inline constexpr QColor start_field_border_focus = accent;
inline constexpr QColor start_placeholder{0x87, 0x8b, 0x91};

// --- history
inline constexpr QColor history_title = rgbf(1, 1, 1, 0.92);
inline constexpr QColor history_notice{0x2a, 0x1a, 0x1c};
inline constexpr QColor history_muted = rgbf(1, 1, 1, 0.55);
inline constexpr QColor history_out_chip{0xb4, 0xb8, 0xbe}; // a player who is out, and their mark

// --- cards
inline constexpr QColor cards_field{0x1b, 0x1d, 0x21};
inline constexpr QColor cards_field_border{0x3a, 0x3d, 0x43};
inline constexpr QColor cards_tile_border{0x2a, 0x2d, 0x32};
inline constexpr QColor cards_error{0xff, 0x6b, 0x5e};
inline constexpr QColor cards_error_box{0x2a, 0x16, 0x14};
inline constexpr QColor cards_spinner = accent;
inline constexpr QColor cards_broken{0x5c, 0x5f, 0x66};

// --- soundboard
inline constexpr QColor sound_tile_text = white;
inline constexpr QColor sound_error = menu_danger;
inline constexpr QColor sound_field = cards_field;
inline constexpr QColor sound_field_border = cards_field_border;
inline constexpr QColor sound_progress_track{0x2a, 0x2d, 0x31};

// --- storage (the banner when games are not being saved)
inline constexpr QColor storage_banner{0xb3, 0x26, 0x1e};
inline constexpr QColor storage_banner_border{0xff, 0x8a, 0x80};
inline constexpr QColor storage_banner_text = white;

// The colour a share t of the way from a to b, every channel (alpha too) blended linearly.
inline QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The colour with another alpha (clamped to 0..1).
inline QColor with_alpha(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

} // namespace Palette
