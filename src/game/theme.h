/*
 * Hands QML a fixed set of named colours and one font family through a single object that the QML
 * engine creates for itself. A read such as `Theme.accent` goes from the property to the static
 * getter of the same name, which returns the matching Palette constant. The object holds no state,
 * so the getters need no order of calls and C++ can use them without an instance. Each property is
 * CONSTANT and has neither a setter nor a change signal: QML cannot assign to it, and a binding
 * would not notice if a getter began to return something else while the app runs.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "palette.h"

// The palette and the font family as QML sees them (`Theme.accent`): the colours are
// palette.h's, under the same names, so each is defined once for C++ and QML alike.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString font_family READ font_family CONSTANT FINAL)
    Q_PROPERTY(QColor background READ background CONSTANT FINAL)
    Q_PROPERTY(QColor text READ text CONSTANT FINAL)
    Q_PROPERTY(QColor text_dim READ text_dim CONSTANT FINAL)
    Q_PROPERTY(QColor accent READ accent CONSTANT FINAL)
    Q_PROPERTY(QColor black READ black CONSTANT FINAL)
    Q_PROPERTY(QColor player_pink READ player_pink CONSTANT FINAL)
    Q_PROPERTY(QColor player_yellow READ player_yellow CONSTANT FINAL)
    Q_PROPERTY(QColor popup_backdrop READ popup_backdrop CONSTANT FINAL)
    Q_PROPERTY(QColor popup_shadow READ popup_shadow CONSTANT FINAL)
    Q_PROPERTY(QColor popup_drop_shadow READ popup_drop_shadow CONSTANT FINAL)
    Q_PROPERTY(QColor popup_fill READ popup_fill CONSTANT FINAL)
    Q_PROPERTY(QColor popup_border READ popup_border CONSTANT FINAL)
    Q_PROPERTY(QColor popup_copy READ popup_copy CONSTANT FINAL)
    Q_PROPERTY(QColor focus_ring READ focus_ring CONSTANT FINAL)
    Q_PROPERTY(QColor panel_white READ panel_white CONSTANT FINAL)
    Q_PROPERTY(QColor panel_digits_shadow READ panel_digits_shadow CONSTANT FINAL)
    Q_PROPERTY(QColor panel_digits_outline READ panel_digits_outline CONSTANT FINAL)
    Q_PROPERTY(QColor panel_change_outline READ panel_change_outline CONSTANT FINAL)
    Q_PROPERTY(QColor panel_chip_fill READ panel_chip_fill CONSTANT FINAL)
    Q_PROPERTY(QColor panel_chip_border_idle READ panel_chip_border_idle CONSTANT FINAL)
    Q_PROPERTY(QColor panel_history_fill READ panel_history_fill CONSTANT FINAL)
    Q_PROPERTY(QColor panel_history_border READ panel_history_border CONSTANT FINAL)
    Q_PROPERTY(QColor panel_history_text READ panel_history_text CONSTANT FINAL)
    Q_PROPERTY(QColor panel_strip_fill READ panel_strip_fill CONSTANT FINAL)
    Q_PROPERTY(QColor panel_strip_empty_fill READ panel_strip_empty_fill CONSTANT FINAL)
    Q_PROPERTY(QColor panel_strip_pressed READ panel_strip_pressed CONSTANT FINAL)
    Q_PROPERTY(QColor panel_strip_border READ panel_strip_border CONSTANT FINAL)
    Q_PROPERTY(QColor panel_button_fill READ panel_button_fill CONSTANT FINAL)
    Q_PROPERTY(QColor panel_button_pressed READ panel_button_pressed CONSTANT FINAL)
    Q_PROPERTY(QColor panel_button_border READ panel_button_border CONSTANT FINAL)
    Q_PROPERTY(QColor panel_divider READ panel_divider CONSTANT FINAL)
    Q_PROPERTY(QColor panel_fade_clear READ panel_fade_clear CONSTANT FINAL)
    Q_PROPERTY(QColor panel_fade_dark READ panel_fade_dark CONSTANT FINAL)
    Q_PROPERTY(QColor panel_scroll_bar READ panel_scroll_bar CONSTANT FINAL)
    Q_PROPERTY(QColor panel_out_mark READ panel_out_mark CONSTANT FINAL)
    Q_PROPERTY(QColor menu_scrim READ menu_scrim CONSTANT FINAL)
    Q_PROPERTY(QColor menu_sheet READ menu_sheet CONSTANT FINAL)
    Q_PROPERTY(QColor menu_sheet_border READ menu_sheet_border CONSTANT FINAL)
    Q_PROPERTY(QColor menu_tile READ menu_tile CONSTANT FINAL)
    Q_PROPERTY(QColor menu_tile_selected READ menu_tile_selected CONSTANT FINAL)
    Q_PROPERTY(QColor menu_tile_border READ menu_tile_border CONSTANT FINAL)
    Q_PROPERTY(QColor menu_danger READ menu_danger CONSTANT FINAL)
    Q_PROPERTY(QColor menu_shadow READ menu_shadow CONSTANT FINAL)
    Q_PROPERTY(QColor dice_glow READ dice_glow CONSTANT FINAL)
    Q_PROPERTY(QColor setup_placeholder READ setup_placeholder CONSTANT FINAL)
    Q_PROPERTY(QColor setup_handle READ setup_handle CONSTANT FINAL)
    Q_PROPERTY(QColor setup_section READ setup_section CONSTANT FINAL)
    Q_PROPERTY(QColor setup_tile READ setup_tile CONSTANT FINAL)
    Q_PROPERTY(QColor setup_tile_selected READ setup_tile_selected CONSTANT FINAL)
    Q_PROPERTY(QColor setup_tile_border READ setup_tile_border CONSTANT FINAL)
    Q_PROPERTY(QColor setup_tile_glow READ setup_tile_glow CONSTANT FINAL)
    Q_PROPERTY(QColor preview_screen READ preview_screen CONSTANT FINAL)
    Q_PROPERTY(QColor preview_frame READ preview_frame CONSTANT FINAL)
    Q_PROPERTY(QColor preview_shadow READ preview_shadow CONSTANT FINAL)
    Q_PROPERTY(QColor preview_frame_shadow READ preview_frame_shadow CONSTANT FINAL)
    Q_PROPERTY(QColor start_heading READ start_heading CONSTANT FINAL)
    Q_PROPERTY(QColor start_count_glow READ start_count_glow CONSTANT FINAL)
    Q_PROPERTY(QColor start_format_accent READ start_format_accent CONSTANT FINAL)
    Q_PROPERTY(QColor start_order_accent READ start_order_accent CONSTANT FINAL)
    Q_PROPERTY(QColor start_field_fill READ start_field_fill CONSTANT FINAL)
    Q_PROPERTY(QColor start_field_border READ start_field_border CONSTANT FINAL)
    Q_PROPERTY(QColor start_field_border_focus READ start_field_border_focus CONSTANT FINAL)
    Q_PROPERTY(QColor start_placeholder READ start_placeholder CONSTANT FINAL)
    Q_PROPERTY(QColor history_title READ history_title CONSTANT FINAL)
    Q_PROPERTY(QColor history_notice READ history_notice CONSTANT FINAL)
    Q_PROPERTY(QColor cards_field READ cards_field CONSTANT FINAL)
    Q_PROPERTY(QColor cards_field_border READ cards_field_border CONSTANT FINAL)
    Q_PROPERTY(QColor cards_tile_border READ cards_tile_border CONSTANT FINAL)
    Q_PROPERTY(QColor cards_error READ cards_error CONSTANT FINAL)
    Q_PROPERTY(QColor cards_error_box READ cards_error_box CONSTANT FINAL)
    Q_PROPERTY(QColor cards_spinner READ cards_spinner CONSTANT FINAL)
    Q_PROPERTY(QColor cards_broken READ cards_broken CONSTANT FINAL)
    Q_PROPERTY(QColor sound_tile_text READ sound_tile_text CONSTANT FINAL)
    Q_PROPERTY(QColor sound_error READ sound_error CONSTANT FINAL)
    Q_PROPERTY(QColor sound_field READ sound_field CONSTANT FINAL)
    Q_PROPERTY(QColor sound_field_border READ sound_field_border CONSTANT FINAL)
    Q_PROPERTY(QColor sound_progress_track READ sound_progress_track CONSTANT FINAL)
    Q_PROPERTY(QColor storage_banner READ storage_banner CONSTANT FINAL)
    Q_PROPERTY(QColor storage_banner_border READ storage_banner_border CONSTANT FINAL)
    Q_PROPERTY(QColor storage_banner_text READ storage_banner_text CONSTANT FINAL)

public:
    using QObject::QObject;

    // The one value here that is spelled out instead of coming from Palette. The family has to be
    // available to Qt under exactly this name, from the system or from a font the app loads;
    // otherwise Qt's font matching quietly picks another family. QStringLiteral builds the string
    // data at compile time, so reading the property allocates nothing.
    static QString font_family() { return QStringLiteral("Oswald"); }
    // The pattern for the colours below. The `Palette::` prefix is required: inside the class a
    // bare `background` names this member function, not the constant. The result is returned by
    // value, so a caller that alters its copy leaves the palette as it was.
    static QColor background() { return Palette::background; }
    static QColor text() { return Palette::text; }
    static QColor text_dim() { return Palette::text_dim; }
    static QColor accent() { return Palette::accent; }
    static QColor black() { return Palette::black; }
    // These two are fixed colours. The colour a player has chosen is read from PlayerData's
    // `color` instead, which looks it up through Config and signals color_changed; a binding that
    // must follow the player's choice has to use that property.
    static QColor player_pink() { return Palette::player_pink; }
    static QColor player_yellow() { return Palette::player_yellow; }
    static QColor popup_backdrop() { return Palette::popup_backdrop; }
    // `popup_shadow` and `popup_drop_shadow` read two separate palette entries, so a change to one
    // does not carry over to the other.
    static QColor popup_shadow() { return Palette::popup_shadow; }
    static QColor popup_drop_shadow() { return Palette::popup_drop_shadow; }
    static QColor popup_fill() { return Palette::popup_fill; }
    static QColor popup_border() { return Palette::popup_border; }
    static QColor popup_copy() { return Palette::popup_copy; }
    static QColor focus_ring() { return Palette::focus_ring; }
    // A QML singleton's properties form one flat list, so the prefix is what keeps entries with
    // similar endings apart: `panel_strip_border`, `panel_button_border` and
    // `panel_history_border` are three properties, each with its own palette entry.
    static QColor panel_white() { return Palette::panel_white; }
    static QColor panel_digits_shadow() { return Palette::panel_digits_shadow; }
    static QColor panel_digits_outline() { return Palette::panel_digits_outline; }
    static QColor panel_change_outline() { return Palette::panel_change_outline; }
    static QColor panel_chip_fill() { return Palette::panel_chip_fill; }
    // Only the idle border is offered here; the class has no counterpart for a chip in another
    // state, so QML has to take that colour from some other property.
    static QColor panel_chip_border_idle() { return Palette::panel_chip_border_idle; }
    static QColor panel_history_fill() { return Palette::panel_history_fill; }
    static QColor panel_history_border() { return Palette::panel_history_border; }
    static QColor panel_history_text() { return Palette::panel_history_text; }
    // A getter takes no argument and knows nothing of the item being drawn, so each state has a
    // colour of its own and the choice is made in QML, for example `pressed ?
    // Theme.panel_strip_pressed : Theme.panel_strip_fill`. Such a binding updates because
    // `pressed` signals its change, not because the theme does.
    static QColor panel_strip_fill() { return Palette::panel_strip_fill; }
    static QColor panel_strip_empty_fill() { return Palette::panel_strip_empty_fill; }
    static QColor panel_strip_pressed() { return Palette::panel_strip_pressed; }
    static QColor panel_strip_border() { return Palette::panel_strip_border; }
    static QColor panel_button_fill() { return Palette::panel_button_fill; }
    static QColor panel_button_pressed() { return Palette::panel_button_pressed; }
    static QColor panel_button_border() { return Palette::panel_button_border; }
    static QColor panel_divider() { return Palette::panel_divider; }
    static QColor panel_fade_clear() { return Palette::panel_fade_clear; }
    static QColor panel_fade_dark() { return Palette::panel_fade_dark; }
    static QColor panel_scroll_bar() { return Palette::panel_scroll_bar; }
    static QColor panel_out_mark() { return Palette::panel_out_mark; }
    static QColor menu_scrim() { return Palette::menu_scrim; }
    static QColor menu_sheet() { return Palette::menu_sheet; }
    static QColor menu_sheet_border() { return Palette::menu_sheet_border; }
    // The menu tiles and the setup tiles further down read separate palette entries under parallel
    // names (`menu_tile_selected`, `setup_tile_selected`). A new look meant for both has to be
    // made in both sets.
    static QColor menu_tile() { return Palette::menu_tile; }
    static QColor menu_tile_selected() { return Palette::menu_tile_selected; }
    static QColor menu_tile_border() { return Palette::menu_tile_border; }
    static QColor menu_danger() { return Palette::menu_danger; }
    static QColor menu_shadow() { return Palette::menu_shadow; }
    static QColor dice_glow() { return Palette::dice_glow; }
    static QColor setup_placeholder() { return Palette::setup_placeholder; }
    static QColor setup_handle() { return Palette::setup_handle; }
    static QColor setup_section() { return Palette::setup_section; }
    static QColor setup_tile() { return Palette::setup_tile; }
    static QColor setup_tile_selected() { return Palette::setup_tile_selected; }
    static QColor setup_tile_border() { return Palette::setup_tile_border; }
    // Only the setup tiles have a glow entry; there is no `menu_tile_glow` to match it.
    static QColor setup_tile_glow() { return Palette::setup_tile_glow; }
    static QColor preview_screen() { return Palette::preview_screen; }
    static QColor preview_frame() { return Palette::preview_frame; }
    static QColor preview_shadow() { return Palette::preview_shadow; }
    static QColor preview_frame_shadow() { return Palette::preview_frame_shadow; }
    static QColor start_heading() { return Palette::start_heading; }
    static QColor start_count_glow() { return Palette::start_count_glow; }
    static QColor start_format_accent() { return Palette::start_format_accent; }
    static QColor start_order_accent() { return Palette::start_order_accent; }
    static QColor start_field_fill() { return Palette::start_field_fill; }
    static QColor start_field_border() { return Palette::start_field_border; }
    // The focused border is a second full colour that replaces `start_field_border`, not a tint
    // laid over it. It is also separate from the general `focus_ring`, so changing that one leaves
    // these fields as they are.
    static QColor start_field_border_focus() { return Palette::start_field_border_focus; }
    static QColor start_placeholder() { return Palette::start_placeholder; }
    // Not to be mixed up with the `panel_history_` entries above. A name that does not exist, such
    // as `Theme.history_text`, is no C++ error: QML evaluates it to undefined and the colour
    // assignment fails at run time.
    static QColor history_title() { return Palette::history_title; }
    static QColor history_notice() { return Palette::history_notice; }
    static QColor cards_field() { return Palette::cards_field; }
    static QColor cards_field_border() { return Palette::cards_field_border; }
    static QColor cards_tile_border() { return Palette::cards_tile_border; }
    // `cards_error`, `cards_error_box` and `sound_error` are three independent entries; restyling
    // errors everywhere means visiting each of them.
    static QColor cards_error() { return Palette::cards_error; }
    static QColor cards_error_box() { return Palette::cards_error_box; }
    static QColor cards_spinner() { return Palette::cards_spinner; }
    static QColor cards_broken() { return Palette::cards_broken; }
    static QColor sound_tile_text() { return Palette::sound_tile_text; }
    static QColor sound_error() { return Palette::sound_error; }
    static QColor sound_field() { return Palette::sound_field; }
    static QColor sound_field_border() { return Palette::sound_field_border; }
    static QColor sound_progress_track() { return Palette::sound_progress_track; }
    // A further colour takes three matching additions: the constant in Palette, a Q_PROPERTY line
    // and a getter. With the property but no getter, the code moc generates does not compile. With
    // the getter but no property, the build succeeds, yet QML cannot see the colour, since a plain
    // static method is not exposed to it.
    static QColor storage_banner() { return Palette::storage_banner; }
    static QColor storage_banner_border() { return Palette::storage_banner_border; }
    static QColor storage_banner_text() { return Palette::storage_banner_text; }
};
