/*
 * Gives C++ and QML one shared spelling for each translation key. C++ uses the static constants
 * directly; QML reads the property of the same name, whose getter turns the constant into a
 * QString. Both then pass the key to the translation lookup, so what comes out of here is a key
 * and not yet a text. Eleven of the 194 keys have a constant but no property, and so are within
 * reach of C++ only. A key that QML needs takes three matching entries: constant, property and
 * getter.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The translation keys of every fixed text the user sees. Texts are looked up with qtTrId()
// (C++) or qsTrId() (QML); the tables live in assets/translations/.
class AppStrings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString main_menu_number_of_players READ get_main_menu_number_of_players CONSTANT)
    Q_PROPERTY(QString main_menu_players READ get_main_menu_players CONSTANT)
    Q_PROPERTY(QString main_menu_game_type READ get_main_menu_game_type CONSTANT)
    Q_PROPERTY(QString main_menu_commander_type READ get_main_menu_commander_type CONSTANT)
    Q_PROPERTY(QString main_menu_standard_type READ get_main_menu_standard_type CONSTANT)
    Q_PROPERTY(QString main_menu_player_order READ get_main_menu_player_order CONSTANT)
    Q_PROPERTY(QString main_menu_manual_order READ get_main_menu_manual_order CONSTANT)
    Q_PROPERTY(QString main_menu_keep_order_random_first_player READ get_main_menu_keep_order_random_first_player CONSTANT)
    Q_PROPERTY(QString main_menu_random_order_random_first_player READ get_main_menu_random_order_random_first_player CONSTANT)
    Q_PROPERTY(QString main_menu_enter_game_title READ get_main_menu_enter_game_title CONSTANT)
    Q_PROPERTY(QString history_title READ get_history_title CONSTANT)
    Q_PROPERTY(QString history_name READ get_history_name CONSTANT)
    Q_PROPERTY(QString history_players READ get_history_players CONSTANT)
    Q_PROPERTY(QString history_date READ get_history_date CONSTANT)
    Q_PROPERTY(QString history_duration READ get_history_duration CONSTANT)
    Q_PROPERTY(QString history_delete READ get_history_delete CONSTANT)
    Q_PROPERTY(QString history_empty READ get_history_empty CONSTANT)
    Q_PROPERTY(QString history_delete_confirmation_title READ get_history_delete_confirmation_title CONSTANT)
    Q_PROPERTY(QString history_delete_confirmation_copy READ get_history_delete_confirmation_copy CONSTANT)
    Q_PROPERTY(QString history_delete_confirmation_game READ get_history_delete_confirmation_game CONSTANT)
    Q_PROPERTY(QString history_delete_failed READ get_history_delete_failed CONSTANT)
    Q_PROPERTY(QString player_component_player_name READ get_player_component_player_name CONSTANT)
    Q_PROPERTY(QString player_component_player_name_placeholder READ get_player_component_player_name_placeholder CONSTANT)
    Q_PROPERTY(QString soundboard_panel_title READ get_soundboard_panel_title CONSTANT)
    Q_PROPERTY(QString soundboard_panel_copy READ get_soundboard_panel_copy CONSTANT)
    Q_PROPERTY(QString add_sound_popup_add_sound_title READ get_add_sound_popup_add_sound_title CONSTANT)
    Q_PROPERTY(QString add_sound_popup_download_title READ get_add_sound_popup_download_title CONSTANT)
    Q_PROPERTY(QString add_sound_popup_save_as_title READ get_add_sound_popup_save_as_title CONSTANT)
    Q_PROPERTY(QString add_sound_popup_choose_source READ get_add_sound_popup_choose_source CONSTANT)
    Q_PROPERTY(QString add_sound_popup_device_source READ get_add_sound_popup_device_source CONSTANT)
    Q_PROPERTY(QString add_sound_popup_web_source READ get_add_sound_popup_web_source CONSTANT)
    Q_PROPERTY(QString add_sound_popup_input_url_placeholder READ get_add_sound_popup_input_url_placeholder CONSTANT)
    Q_PROPERTY(QString add_sound_popup_download_progress READ get_add_sound_popup_download_progress CONSTANT)
    Q_PROPERTY(QString add_sound_popup_sound_name_placeholder READ get_add_sound_popup_sound_name_placeholder CONSTANT)
    Q_PROPERTY(QString add_sound_popup_sound_volume READ get_add_sound_popup_sound_volume CONSTANT)
    Q_PROPERTY(QString player_order_popup_title READ get_player_order_popup_title CONSTANT)
    Q_PROPERTY(QString player_order_popup_order READ get_player_order_popup_order CONSTANT)
    Q_PROPERTY(QString scene_transition_popup_title READ get_scene_transition_popup_title CONSTANT)
    Q_PROPERTY(QString scene_transition_popup_copy READ get_scene_transition_popup_copy CONSTANT)
    Q_PROPERTY(QString use_previous_settings_popup_title READ get_use_previous_settings_popup_title CONSTANT)
    Q_PROPERTY(QString use_previous_settings_popup_copy READ get_use_previous_settings_popup_copy CONSTANT)
    Q_PROPERTY(QString scryfall_panel_title READ get_scryfall_panel_title CONSTANT)
    Q_PROPERTY(QString scryfall_panel_copy READ get_scryfall_panel_copy CONSTANT)
    Q_PROPERTY(QString scryfall_panel_search_placeholder READ get_scryfall_panel_search_placeholder CONSTANT)
    Q_PROPERTY(QString scryfall_panel_error READ get_scryfall_panel_error CONSTANT)
    Q_PROPERTY(QString scryfall_panel_timeout READ get_scryfall_panel_timeout CONSTANT)
    Q_PROPERTY(QString scryfall_panel_timeout_copy READ get_scryfall_panel_timeout_copy CONSTANT)
    Q_PROPERTY(QString scryfall_panel_name_empty READ get_scryfall_panel_name_empty CONSTANT)
    // card page: no answer at all, and the buttons
    Q_PROPERTY(QString scryfall_panel_offline READ get_scryfall_panel_offline CONSTANT)
    Q_PROPERTY(QString scryfall_panel_offline_copy READ get_scryfall_panel_offline_copy CONSTANT)
    Q_PROPERTY(QString scryfall_panel_search_button READ get_scryfall_panel_search_button CONSTANT)
    Q_PROPERTY(QString scryfall_panel_back READ get_scryfall_panel_back CONSTANT)
    Q_PROPERTY(QString roll_dice_coin_toss READ get_roll_dice_coin_toss CONSTANT)
    Q_PROPERTY(QString roll_dice_dice_prefix READ get_roll_dice_dice_prefix CONSTANT)
    Q_PROPERTY(QString ui_cancel READ get_ui_cancel CONSTANT)
    Q_PROPERTY(QString ui_confirm READ get_ui_confirm CONSTANT)
    Q_PROPERTY(QString ui_download READ get_ui_download CONSTANT)
    Q_PROPERTY(QString ui_next READ get_ui_next CONSTANT)
    Q_PROPERTY(QString ui_no READ get_ui_no CONSTANT)
    Q_PROPERTY(QString ui_save READ get_ui_save CONSTANT)
    Q_PROPERTY(QString ui_start READ get_ui_start CONSTANT)
    Q_PROPERTY(QString ui_yes READ get_ui_yes CONSTANT)
    Q_PROPERTY(QString life_history_gained READ get_life_history_gained CONSTANT)
    Q_PROPERTY(QString life_history_lost READ get_life_history_lost CONSTANT)
    Q_PROPERTY(QString life_history_lost_from_commander READ get_life_history_lost_from_commander CONSTANT)
    Q_PROPERTY(QString life_history_lost_from_first_commander READ get_life_history_lost_from_first_commander CONSTANT)
    Q_PROPERTY(QString life_history_lost_from_second_commander READ get_life_history_lost_from_second_commander CONSTANT)
    Q_PROPERTY(QString commander_damage_title READ get_commander_damage_title CONSTANT)
    Q_PROPERTY(QString game_menu_dice READ get_game_menu_dice CONSTANT)
    Q_PROPERTY(QString game_menu_sounds READ get_game_menu_sounds CONSTANT)
    Q_PROPERTY(QString game_menu_cards READ get_game_menu_cards CONSTANT)
    Q_PROPERTY(QString game_menu_layout READ get_game_menu_layout CONSTANT)
    Q_PROPERTY(QString game_menu_reset READ get_game_menu_reset CONSTANT)
    Q_PROPERTY(QString game_menu_main_menu READ get_game_menu_main_menu CONSTANT)
    Q_PROPERTY(QString reset_game_popup_title READ get_reset_game_popup_title CONSTANT)
    Q_PROPERTY(QString reset_game_popup_copy READ get_reset_game_popup_copy CONSTANT)
    Q_PROPERTY(QString generic_default_game_name READ get_generic_default_game_name CONSTANT)
    // Game setup screen
    Q_PROPERTY(QString game_setup_title READ get_game_setup_title CONSTANT)
    Q_PROPERTY(QString game_setup_seating READ get_game_setup_seating CONSTANT)
    Q_PROPERTY(QString ui_back READ get_ui_back CONSTANT)
    // Storage: why games are not being saved.
    Q_PROPERTY(QString storage_not_writable READ get_storage_not_writable CONSTANT)
    Q_PROPERTY(QString storage_save_failed READ get_storage_save_failed CONSTANT)
    // Undo, turns, who is out and who won.
    Q_PROPERTY(QString game_menu_undo READ get_game_menu_undo CONSTANT)
    Q_PROPERTY(QString game_menu_redo READ get_game_menu_redo CONSTANT)
    Q_PROPERTY(QString game_menu_nothing_to_undo READ get_game_menu_nothing_to_undo CONSTANT)
    Q_PROPERTY(QString game_menu_nothing_to_redo READ get_game_menu_nothing_to_redo CONSTANT)
    Q_PROPERTY(QString game_menu_turn READ get_game_menu_turn CONSTANT)
    Q_PROPERTY(QString undo_commander_change READ get_undo_commander_change CONSTANT)
    Q_PROPERTY(QString undo_turn_pass READ get_undo_turn_pass CONSTANT)
    Q_PROPERTY(QString undo_turn_handed READ get_undo_turn_handed CONSTANT)
    Q_PROPERTY(QString panel_out READ get_panel_out CONSTANT)
    Q_PROPERTY(QString panel_out_life READ get_panel_out_life CONSTANT)
    Q_PROPERTY(QString panel_out_commander READ get_panel_out_commander CONSTANT)
    Q_PROPERTY(QString panel_winner READ get_panel_winner CONSTANT)
    Q_PROPERTY(QString panel_next_turn READ get_panel_next_turn CONSTANT)
    Q_PROPERTY(QString life_history_turn READ get_life_history_turn CONSTANT)
    Q_PROPERTY(QString history_turns READ get_history_turns CONSTANT)
    Q_PROPERTY(QString history_winner READ get_history_winner CONSTANT)
    Q_PROPERTY(QString history_out READ get_history_out CONSTANT)
    // Downloads, the sound list and the card database: what went wrong.
    Q_PROPERTY(QString add_sound_popup_download_no_space READ get_add_sound_popup_download_no_space CONSTANT)
    Q_PROPERTY(QString add_sound_popup_download_redirect_refused READ get_add_sound_popup_download_redirect_refused CONSTANT)
    Q_PROPERTY(QString add_sound_popup_download_redirect_loop READ get_add_sound_popup_download_redirect_loop CONSTANT)
    Q_PROPERTY(QString add_sound_popup_download_secure_failed READ get_add_sound_popup_download_secure_failed CONSTANT)
    Q_PROPERTY(QString soundboard_panel_save_failed READ get_soundboard_panel_save_failed CONSTANT)
    Q_PROPERTY(QString soundboard_panel_no_space READ get_soundboard_panel_no_space CONSTANT)
    Q_PROPERTY(QString scryfall_panel_server_error READ get_scryfall_panel_server_error CONSTANT)
    Q_PROPERTY(QString scryfall_panel_server_error_copy READ get_scryfall_panel_server_error_copy CONSTANT)
    Q_PROPERTY(QString scryfall_panel_rate_limited READ get_scryfall_panel_rate_limited CONSTANT)
    Q_PROPERTY(QString scryfall_panel_rate_limited_copy READ get_scryfall_panel_rate_limited_copy CONSTANT)
    Q_PROPERTY(QString scryfall_panel_rulings_wait_copy READ get_scryfall_panel_rulings_wait_copy CONSTANT)
    Q_PROPERTY(QString scryfall_panel_secure_failed READ get_scryfall_panel_secure_failed CONSTANT)
    Q_PROPERTY(QString scryfall_panel_secure_failed_copy READ get_scryfall_panel_secure_failed_copy CONSTANT)
    // Names for screen readers
    Q_PROPERTY(QString a11y_players_count READ get_a11y_players_count CONSTANT)
    Q_PROPERTY(QString a11y_game_title READ get_a11y_game_title CONSTANT)
    Q_PROPERTY(QString a11y_player_color READ get_a11y_player_color CONSTANT)
    Q_PROPERTY(QString a11y_swatch READ get_a11y_swatch CONSTANT)
    Q_PROPERTY(QString a11y_player_name READ get_a11y_player_name CONSTANT)
    Q_PROPERTY(QString a11y_commanders READ get_a11y_commanders CONSTANT)
    Q_PROPERTY(QString a11y_drag_handle READ get_a11y_drag_handle CONSTANT)
    Q_PROPERTY(QString a11y_seat_layout READ get_a11y_seat_layout CONSTANT)
    Q_PROPERTY(QString a11y_menu_flip READ get_a11y_menu_flip CONSTANT)
    Q_PROPERTY(QString a11y_close READ get_a11y_close CONSTANT)
    Q_PROPERTY(QString a11y_game_menu READ get_a11y_game_menu CONSTANT)
    Q_PROPERTY(QString a11y_player_life READ get_a11y_player_life CONSTANT)
    Q_PROPERTY(QString a11y_life_low READ get_a11y_life_low CONSTANT)
    Q_PROPERTY(QString a11y_player_out READ get_a11y_player_out CONSTANT)
    Q_PROPERTY(QString a11y_lose_life READ get_a11y_lose_life CONSTANT)
    Q_PROPERTY(QString a11y_gain_life READ get_a11y_gain_life CONSTANT)
    Q_PROPERTY(QString a11y_life_history READ get_a11y_life_history CONSTANT)
    Q_PROPERTY(QString a11y_commander_damage_from READ get_a11y_commander_damage_from CONSTANT)
    Q_PROPERTY(QString a11y_less_damage READ get_a11y_less_damage CONSTANT)
    Q_PROPERTY(QString a11y_more_damage READ get_a11y_more_damage CONSTANT)
    Q_PROPERTY(QString a11y_play_sound READ get_a11y_play_sound CONSTANT)
    Q_PROPERTY(QString a11y_add_sound READ get_a11y_add_sound CONSTANT)
    Q_PROPERTY(QString a11y_open_game READ get_a11y_open_game CONSTANT)
    Q_PROPERTY(QString device_picker_title READ get_device_picker_title CONSTANT)
    Q_PROPERTY(QString device_picker_up READ get_device_picker_up CONSTANT)
    Q_PROPERTY(QString device_picker_empty READ get_device_picker_empty CONSTANT)
    // Counters and designations
    Q_PROPERTY(QString counter_poison READ get_counter_poison CONSTANT)
    Q_PROPERTY(QString counter_energy READ get_counter_energy CONSTANT)
    Q_PROPERTY(QString counter_experience READ get_counter_experience CONSTANT)
    Q_PROPERTY(QString counter_rad READ get_counter_rad CONSTANT)
    Q_PROPERTY(QString counter_tax READ get_counter_tax CONSTANT)
    Q_PROPERTY(QString counter_tax_for READ get_counter_tax_for CONSTANT)
    Q_PROPERTY(QString counter_history_got READ get_counter_history_got CONSTANT)
    Q_PROPERTY(QString counter_history_lost READ get_counter_history_lost CONSTANT)
    Q_PROPERTY(QString counter_history_tax READ get_counter_history_tax CONSTANT)
    Q_PROPERTY(QString counter_history_monarch READ get_counter_history_monarch CONSTANT)
    Q_PROPERTY(QString counter_history_monarch_gone READ get_counter_history_monarch_gone CONSTANT)
    Q_PROPERTY(QString counter_history_initiative READ get_counter_history_initiative CONSTANT)
    Q_PROPERTY(QString counter_history_initiative_gone READ get_counter_history_initiative_gone CONSTANT)
    Q_PROPERTY(QString counter_history_day READ get_counter_history_day CONSTANT)
    Q_PROPERTY(QString counter_history_night READ get_counter_history_night CONSTANT)
    Q_PROPERTY(QString counter_history_day_night_unset READ get_counter_history_day_night_unset CONSTANT)
    Q_PROPERTY(QString designation_monarch READ get_designation_monarch CONSTANT)
    Q_PROPERTY(QString designation_initiative READ get_designation_initiative CONSTANT)
    Q_PROPERTY(QString designation_day READ get_designation_day CONSTANT)
    Q_PROPERTY(QString designation_night READ get_designation_night CONSTANT)
    Q_PROPERTY(QString designation_nobody READ get_designation_nobody CONSTANT)
    Q_PROPERTY(QString designation_unset READ get_designation_unset CONSTANT)
    Q_PROPERTY(QString designations_title READ get_designations_title CONSTANT)
    Q_PROPERTY(QString counters_title READ get_counters_title CONSTANT)
    Q_PROPERTY(QString counters_add READ get_counters_add CONSTANT)
    Q_PROPERTY(QString counters_custom_placeholder READ get_counters_custom_placeholder CONSTANT)
    Q_PROPERTY(QString counters_custom_full READ get_counters_custom_full CONSTANT)
    Q_PROPERTY(QString panel_out_poison READ get_panel_out_poison CONSTANT)
    Q_PROPERTY(QString a11y_counters READ get_a11y_counters CONSTANT)
    Q_PROPERTY(QString a11y_next_turn READ get_a11y_next_turn CONSTANT)
    Q_PROPERTY(QString a11y_not_rolled READ get_a11y_not_rolled CONSTANT)
    Q_PROPERTY(QString a11y_monarch READ get_a11y_monarch CONSTANT)
    Q_PROPERTY(QString a11y_initiative READ get_a11y_initiative CONSTANT)
    Q_PROPERTY(QString a11y_day READ get_a11y_day CONSTANT)
    Q_PROPERTY(QString a11y_night READ get_a11y_night CONSTANT)
    Q_PROPERTY(QString a11y_add_counter READ get_a11y_add_counter CONSTANT)
    Q_PROPERTY(QString a11y_own_counter READ get_a11y_own_counter CONSTANT)
    Q_PROPERTY(QString a11y_poison READ get_a11y_poison CONSTANT)
    Q_PROPERTY(QString a11y_energy READ get_a11y_energy CONSTANT)
    Q_PROPERTY(QString a11y_experience READ get_a11y_experience CONSTANT)
    Q_PROPERTY(QString a11y_rad READ get_a11y_rad CONSTANT)
    Q_PROPERTY(QString a11y_tax_for READ get_a11y_tax_for CONSTANT)
    Q_PROPERTY(QString a11y_add_named READ get_a11y_add_named CONSTANT)
    Q_PROPERTY(QString a11y_less_counter READ get_a11y_less_counter CONSTANT)
    Q_PROPERTY(QString a11y_more_counter READ get_a11y_more_counter CONSTANT)

public:
    // QML builds the singleton itself and needs a constructor that works without arguments. C++
    // needs no object at all, since the constants and getters are static.
    explicit AppStrings(QObject* parent = nullptr) : QObject(parent) {}

    // The part before the dot is the group and the part after it the entry. Both may contain
    // underscores, so the place of the dot cannot be worked out from the member's name and each
    // key is written in full. qtTrId() returns the key itself when the loaded tables lack it, so a
    // misspelt key shows up on screen as dotted text.
    static constexpr const char* main_menu_number_of_players = "main_menu.number_of_players";
    // The history list and the screen-reader names have player entries of their own
    // (history_players, a11y_players_count), so a change of wording here does not reach them.
    static constexpr const char* main_menu_players = "main_menu.players";
    static constexpr const char* main_menu_game_type = "main_menu.game_type";
    // This entry and the next name the two game types; main_menu_game_type is a separate key
    // beside them.
    static constexpr const char* main_menu_commander_type = "main_menu.commander_type";
    static constexpr const char* main_menu_standard_type = "main_menu.standard_type";
    // The three entries that follow are the orders on offer. The popup on player order has its own
    // group, player_order_popup.
    static constexpr const char* main_menu_player_order = "main_menu.player_order";
    static constexpr const char* main_menu_manual_order = "main_menu.manual_order";
    // Differs from the next name only in keep_order against random_order. Swapping the two would
    // compile and show the wrong choice.
    static constexpr const char* main_menu_keep_order_random_first_player = "main_menu.keep_order_random_first_player";
    static constexpr const char* main_menu_random_order_random_first_player = "main_menu.random_order_random_first_player";
    static constexpr const char* main_menu_enter_game_title = "main_menu.enter_game_title";
    // The "history" group is not in one piece: two more entries follow the delete confirmation,
    // and turns, winner and out come much further down. Look through all of them before adding
    // one.
    static constexpr const char* history_title = "history.title";
    static constexpr const char* history_name = "history.name";
    static constexpr const char* history_players = "history.players";
    static constexpr const char* history_date = "history.date";
    static constexpr const char* history_duration = "history.duration";
    // An entry of "history", although the next names begin the same way; their dot comes after
    // "confirmation".
    static constexpr const char* history_delete = "history.delete";
    static constexpr const char* history_empty = "history.empty";
    // Here the group is "history_delete_confirmation", not "history". By contrast
    // history_delete_failed, just below, is "history.delete_failed": names with the same beginning
    // fall into different groups.
    static constexpr const char* history_delete_confirmation_title = "history_delete_confirmation.title";
    static constexpr const char* history_delete_confirmation_copy = "history_delete_confirmation.copy";
    static constexpr const char* history_delete_confirmation_game = "history_delete_confirmation.game";
    // History screen: a game whose file could not be removed.
    static constexpr const char* history_delete_failed = "history.delete_failed";
    // History card: a start date or time that no calendar has (a damaged or edited file).
    static constexpr const char* history_date_unknown = "history.date_unknown";
    // A complete key that is also the beginning of the next one, so a plain text search for it in
    // the tables finds both.
    static constexpr const char* player_component_player_name = "player_component.player_name";
    static constexpr const char* player_component_player_name_placeholder = "player_component.player_name_placeholder";
    // Two later entries, save_failed and no_space, belong to this group as well.
    static constexpr const char* soundboard_panel_title = "soundboard_panel.title";
    static constexpr const char* soundboard_panel_copy = "soundboard_panel.copy";
    // The "add_sound_popup" group stands in three places: the ten entries here, seven download
    // failures after the storage keys, and four more in the later block on what went wrong. The
    // first and last runs have properties, the middle one has not.
    static constexpr const char* add_sound_popup_add_sound_title = "add_sound_popup.add_sound_title";
    static constexpr const char* add_sound_popup_download_title = "add_sound_popup.download_title";
    static constexpr const char* add_sound_popup_save_as_title = "add_sound_popup.save_as_title";
    static constexpr const char* add_sound_popup_choose_source = "add_sound_popup.choose_source";
    static constexpr const char* add_sound_popup_device_source = "add_sound_popup.device_source";
    static constexpr const char* add_sound_popup_web_source = "add_sound_popup.web_source";
    static constexpr const char* add_sound_popup_input_url_placeholder = "add_sound_popup.input_url_placeholder";
    // The first key of several that begin with add_sound_popup.download_. This one and
    // download_title are not failures; the failures come further down.
    static constexpr const char* add_sound_popup_download_progress = "add_sound_popup.download_progress";
    static constexpr const char* add_sound_popup_sound_name_placeholder = "add_sound_popup.sound_name_placeholder";
    static constexpr const char* add_sound_popup_sound_volume = "add_sound_popup.sound_volume";
    // Not the same as main_menu_player_order: the popup has a group of its own, so its title can
    // be worded apart from the menu's entry.
    static constexpr const char* player_order_popup_title = "player_order_popup.title";
    static constexpr const char* player_order_popup_order = "player_order_popup.order";
    // Title and copy form a pair, as they do for the previous-settings and reset popups. When a
    // popup gains or loses one of the two, its property and getter have to follow.
    static constexpr const char* scene_transition_popup_title = "scene_transition_popup.title";
    static constexpr const char* scene_transition_popup_copy = "scene_transition_popup.copy";
    // The group is the whole of "use_previous_settings_popup"; the dot comes only before the last
    // word.
    static constexpr const char* use_previous_settings_popup_title = "use_previous_settings_popup.title";
    static constexpr const char* use_previous_settings_popup_copy = "use_previous_settings_popup.copy";
    // The card panel's keys come in two runs: eleven here, and ten in the later block, three of
    // which are waiting times without a property.
    static constexpr const char* scryfall_panel_title = "scryfall_panel.title";
    static constexpr const char* scryfall_panel_copy = "scryfall_panel.copy";
    static constexpr const char* scryfall_panel_search_placeholder = "scryfall_panel.search_placeholder";
    // Has no matching _copy entry, unlike the timeout that follows. Code that builds a second key
    // by adding "_copy" would find nothing for this one.
    static constexpr const char* scryfall_panel_error = "scryfall_panel.error";
    // Headline and explanation are two keys. The same pairing holds for offline, server_error,
    // rate_limited and secure_failed.
    static constexpr const char* scryfall_panel_timeout = "scryfall_panel.timeout";
    static constexpr const char* scryfall_panel_timeout_copy = "scryfall_panel.timeout_copy";
    // Stands alone, without a _copy partner.
    static constexpr const char* scryfall_panel_name_empty = "scryfall_panel.name_empty";
    // Kept apart from timeout and server_error, so that no answer at all can be worded differently
    // from a late or a failing one.
    static constexpr const char* scryfall_panel_offline = "scryfall_panel.offline";
    static constexpr const char* scryfall_panel_offline_copy = "scryfall_panel.offline_copy";
    static constexpr const char* scryfall_panel_search_button = "scryfall_panel.search_button";
    // The panel has its own back entry; ui_back is a different key, and changing one leaves the
    // other as it was.
    static constexpr const char* scryfall_panel_back = "scryfall_panel.back";
    // Member and key part ways here: the entry is "roll_dice", not "coin_toss". Searching the
    // tables for the member's name finds nothing, so look for "roll_dice.roll_dice".
    static constexpr const char* roll_dice_coin_toss = "roll_dice.roll_dice";
    static constexpr const char* roll_dice_dice_prefix = "roll_dice.dice_prefix";
    // The "ui" group holds short labels that name no screen, so a changed translation shows
    // wherever the key is used. Its ninth entry, ui_back, is declared with the game setup keys.
    static constexpr const char* ui_cancel = "ui.cancel";
    static constexpr const char* ui_confirm = "ui.confirm";
    // Separate from add_sound_popup_download_title: one is an entry of the shared group, the other
    // belongs to a single popup.
    static constexpr const char* ui_download = "ui.download";
    static constexpr const char* ui_next = "ui.next";
    static constexpr const char* ui_no = "ui.no";
    static constexpr const char* ui_save = "ui.save";
    static constexpr const char* ui_start = "ui.start";
    static constexpr const char* ui_yes = "ui.yes";
    // Three groups end in "history": "life_history" here, "history" above and "counter_history"
    // below. They share entry names such as "lost", so the group has to be checked when copying a
    // line.
    static constexpr const char* life_history_gained = "life_history.gained";
    // The plain loss and the three from a commander each have a whole key. No text has to be
    // pieced together from parts, which leaves every language free to order its words.
    static constexpr const char* life_history_lost = "life_history.lost";
    static constexpr const char* life_history_lost_from_commander = "life_history.lost_from_commander";
    // First and second differ by one word in both member and key. from_commander above is the form
    // that names neither.
    static constexpr const char* life_history_lost_from_first_commander = "life_history.lost_from_first_commander";
    static constexpr const char* life_history_lost_from_second_commander = "life_history.lost_from_second_commander";
    static constexpr const char* commander_damage_title = "commander_damage.title";
    // Six entries of the "game_menu" group are here; undo, redo, their two "nothing to" forms and
    // turn follow further down.
    static constexpr const char* game_menu_dice = "game_menu.dice";
    static constexpr const char* game_menu_sounds = "game_menu.sounds";
    static constexpr const char* game_menu_cards = "game_menu.cards";
    static constexpr const char* game_menu_layout = "game_menu.layout";
    static constexpr const char* game_menu_reset = "game_menu.reset";
    // The dot comes after "game_menu", so this is the entry "main_menu" of that group and has no
    // tie to the "main_menu" group at the top.
    static constexpr const char* game_menu_main_menu = "game_menu.main_menu";
    // The popup's own group; the menu entry that shares the word is game_menu_reset.
    static constexpr const char* reset_game_popup_title = "reset_game_popup.title";
    static constexpr const char* reset_game_popup_copy = "reset_game_popup.copy";
    // The only key of the "generic" group.
    static constexpr const char* generic_default_game_name = "generic.default_game_name";
    // Game setup screen
    static constexpr const char* game_setup_title = "game_setup.title";
    static constexpr const char* game_setup_seating = "game_setup.seating";
    // Belongs to the "ui" group with cancel, confirm and the rest, though it is declared here.
    static constexpr const char* ui_back = "ui.back";

    // Storage
    static constexpr const char* storage_not_writable = "storage.not_writable";
    // One of two storage keys. They stay separate so that a folder that cannot be written and a
    // single failed save can be told apart.
    static constexpr const char* storage_save_failed = "storage.save_failed";
    // Soundboard: why a download failed.
    static constexpr const char* add_sound_popup_download_unsupported = "add_sound_popup.download_unsupported";
    // The seven download failures of this run have no property. In QML a read of
    // AppStrings.add_sound_popup_download_too_large gives undefined, with no error at build time;
    // a property and a getter are needed before QML can use one.
    static constexpr const char* add_sound_popup_download_too_large = "add_sound_popup.download_too_large";
    // A different key from download_no_space further down, so a full disk can get its own wording
    // instead of the general file error.
    static constexpr const char* add_sound_popup_download_file_error = "add_sound_popup.download_file_error";
    // Kept apart from download_cut on the next line: one is for no answer, the other for a
    // download that broke off.
    static constexpr const char* add_sound_popup_download_no_answer = "add_sound_popup.download_no_answer";
    static constexpr const char* add_sound_popup_download_cut = "add_sound_popup.download_cut";
    static constexpr const char* add_sound_popup_download_status = "add_sound_popup.download_status";
    static constexpr const char* add_sound_popup_download_not_sound = "add_sound_popup.download_not_sound";
    // Undo, turns, who is out and who won.
    static constexpr const char* game_menu_undo = "game_menu.undo";
    // Undo and redo mirror each other, as do the two "nothing to" entries below; a change to one
    // side usually wants the same on the other.
    static constexpr const char* game_menu_redo = "game_menu.redo";
    static constexpr const char* game_menu_nothing_to_undo = "game_menu.nothing_to_undo";
    static constexpr const char* game_menu_nothing_to_redo = "game_menu.nothing_to_redo";
    // Turns appear in three groups: "game_menu.turn" here, "life_history.turn" and
    // "history.turns", the last in the plural. They are independent entries.
    static constexpr const char* game_menu_turn = "game_menu.turn";
    // The group "undo" is separate from the entry "undo" in "game_menu": "undo.commander_change"
    // and "game_menu.undo" have nothing in common but the word.
    static constexpr const char* undo_commander_change = "undo.commander_change";
    // Passed and handed turns are two entries, so the two can be told apart in the text.
    static constexpr const char* undo_turn_pass = "undo.turn_pass";
    static constexpr const char* undo_turn_handed = "undo.turn_handed";
    // The short form, which is also the beginning of the three keys that give a reason. Two of
    // those follow here; the third, panel_out_poison, stands among the counter keys.
    static constexpr const char* panel_out = "panel.out";
    static constexpr const char* panel_out_life = "panel.out_life";
    static constexpr const char* panel_out_commander = "panel.out_commander";
    static constexpr const char* panel_winner = "panel.winner";
    // The screen-reader name for the same words is a11y_next_turn, a separate entry.
    static constexpr const char* panel_next_turn = "panel.next_turn";
    // Joins the "life_history" group declared much higher up, not the "history" group of the next
    // three lines.
    static constexpr const char* life_history_turn = "life_history.turn";
    // Together with winner and out, this completes the "history" group begun near the top.
    static constexpr const char* history_turns = "history.turns";
    static constexpr const char* history_winner = "history.winner";
    static constexpr const char* history_out = "history.out";

    // Downloads, the sound list and the card database: what went wrong.
    static constexpr const char* add_sound_popup_download_no_space = "add_sound_popup.download_no_space";
    // Refused and looping redirects are separate keys. Unlike the seven earlier download failures,
    // the four of this run can be read from QML.
    static constexpr const char* add_sound_popup_download_redirect_refused = "add_sound_popup.download_redirect_refused";
    static constexpr const char* add_sound_popup_download_redirect_loop = "add_sound_popup.download_redirect_loop";
    static constexpr const char* add_sound_popup_download_secure_failed = "add_sound_popup.download_secure_failed";
    // Soundboard entries again, in the same group as soundboard_panel_title. The next one and
    // add_sound_popup_download_no_space both concern missing space, but in different groups.
    static constexpr const char* soundboard_panel_save_failed = "soundboard_panel.save_failed";
    static constexpr const char* soundboard_panel_no_space = "soundboard_panel.no_space";
    // A headline with its explanation in the next key, as with the timeout and offline pairs
    // above.
    static constexpr const char* scryfall_panel_server_error = "scryfall_panel.server_error";
    static constexpr const char* scryfall_panel_server_error_copy = "scryfall_panel.server_error_copy";
    static constexpr const char* scryfall_panel_rate_limited = "scryfall_panel.rate_limited";
    // Takes the waiting time as an inserted value, so each translation of it must keep the
    // placeholder or the time is lost.
    static constexpr const char* scryfall_panel_rate_limited_copy = "scryfall_panel.rate_limited_copy";
    // Ends in _copy but has no headline of its own.
    static constexpr const char* scryfall_panel_rulings_wait_copy = "scryfall_panel.rulings_wait_copy";
    // The card panel's counterpart of add_sound_popup_download_secure_failed; the two are worded
    // separately.
    static constexpr const char* scryfall_panel_secure_failed = "scryfall_panel.secure_failed";
    static constexpr const char* scryfall_panel_secure_failed_copy = "scryfall_panel.secure_failed_copy";
    // How long the card database asked us to wait, filled into scryfall_panel_rate_limited_copy.
    static constexpr const char* scryfall_panel_wait_second = "scryfall_panel.wait_second";
    // Seconds have a second key for the singular, while minutes have just this one form in the
    // next line. None of the three has a property, so the choice between them and the filling-in
    // are out of QML's reach.
    static constexpr const char* scryfall_panel_wait_seconds = "scryfall_panel.wait_seconds";
    static constexpr const char* scryfall_panel_wait_minutes = "scryfall_panel.wait_minutes";

    // Names for screen readers
    static constexpr const char* a11y_players_count = "a11y.players_count";
    // The "a11y" group repeats subjects that have visible texts elsewhere. Its keys are separate,
    // so rewording a visible label does not change what a screen reader says; both have to be
    // looked at.
    static constexpr const char* a11y_game_title = "a11y.game_title";
    static constexpr const char* a11y_player_color = "a11y.player_color";
    static constexpr const char* a11y_swatch = "a11y.swatch";
    // Shares its entry name with player_component_player_name; only the group tells them apart.
    static constexpr const char* a11y_player_name = "a11y.player_name";
    static constexpr const char* a11y_commanders = "a11y.commanders";
    static constexpr const char* a11y_drag_handle = "a11y.drag_handle";
    static constexpr const char* a11y_seat_layout = "a11y.seat_layout";
    static constexpr const char* a11y_menu_flip = "a11y.menu_flip";
    // A close name without a visible counterpart in the "ui" group.
    static constexpr const char* a11y_close = "a11y.close";
    static constexpr const char* a11y_game_menu = "a11y.game_menu";
    static constexpr const char* a11y_player_life = "a11y.player_life";
    static constexpr const char* a11y_life_low = "a11y.life_low";
    // Separate from the "panel.out" texts: this is the spoken form.
    static constexpr const char* a11y_player_out = "a11y.player_out";
    // Lose and gain belong together, as do less_damage and more_damage below and less_counter and
    // more_counter at the end. Swapping the halves of a pair would compile and have the opposite
    // action announced.
    static constexpr const char* a11y_lose_life = "a11y.lose_life";
    static constexpr const char* a11y_gain_life = "a11y.gain_life";
    // An entry of "a11y", not of the "life_history" group.
    static constexpr const char* a11y_life_history = "a11y.life_history";
    static constexpr const char* a11y_commander_damage_from = "a11y.commander_damage_from";
    static constexpr const char* a11y_less_damage = "a11y.less_damage";
    static constexpr const char* a11y_more_damage = "a11y.more_damage";
    static constexpr const char* a11y_play_sound = "a11y.play_sound";
    // Not the title of the popup, which is add_sound_popup_add_sound_title.
    static constexpr const char* a11y_add_sound = "a11y.add_sound";
    static constexpr const char* a11y_open_game = "a11y.open_game";
    // These three stand among the screen-reader names but form their own group, "device_picker".
    static constexpr const char* device_picker_title = "device_picker.title";
    static constexpr const char* device_picker_up = "device_picker.up";
    static constexpr const char* device_picker_empty = "device_picker.empty";

    // Counters and designations.
    static constexpr const char* counter_poison = "counter.poison";
    // Three groups begin alike from here on: "counter" for the single kinds, "counter_history" for
    // log entries and "counters" for the panel. One letter more or less picks another group, so
    // check the key and not just the member.
    static constexpr const char* counter_energy = "counter.energy";
    static constexpr const char* counter_experience = "counter.experience";
    static constexpr const char* counter_rad = "counter.rad";
    // The plain form; the next key begins with it and has its own entry.
    static constexpr const char* counter_tax = "counter.tax";
    static constexpr const char* counter_tax_for = "counter.tax_for";
    // Has a counterpart in "life_history", which says gained where this group says got.
    static constexpr const char* counter_history_got = "counter_history.got";
    static constexpr const char* counter_history_lost = "counter_history.lost";
    static constexpr const char* counter_history_tax = "counter_history.tax";
    // Taken and gone are two keys, for the monarch here and for the initiative two lines down.
    static constexpr const char* counter_history_monarch = "counter_history.monarch";
    static constexpr const char* counter_history_monarch_gone = "counter_history.monarch_gone";
    static constexpr const char* counter_history_initiative = "counter_history.initiative";
    static constexpr const char* counter_history_initiative_gone = "counter_history.initiative_gone";
    // Day and night are two values of one thing, with a third key below for neither being set.
    static constexpr const char* counter_history_day = "counter_history.day";
    static constexpr const char* counter_history_night = "counter_history.night";
    static constexpr const char* counter_history_day_night_unset = "counter_history.day_night_unset";
    // The singular group "designation" holds the names and states; the heading alone is in the
    // plural group "designations".
    static constexpr const char* designation_monarch = "designation.monarch";
    static constexpr const char* designation_initiative = "designation.initiative";
    static constexpr const char* designation_day = "designation.day";
    static constexpr const char* designation_night = "designation.night";
    // Nobody and unset are distinct entries, so "held by no one" need not share a wording with
    // "not set".
    static constexpr const char* designation_nobody = "designation.nobody";
    static constexpr const char* designation_unset = "designation.unset";
    // The dot comes after the plural, so this key is not found under "designation.".
    static constexpr const char* designations_title = "designations.title";
    static constexpr const char* counters_title = "counters.title";
    static constexpr const char* counters_add = "counters.add";
    // Placeholder and the entry for a full list are both about custom counters; counters_add above
    // is the general one.
    static constexpr const char* counters_custom_placeholder = "counters.custom_placeholder";
    static constexpr const char* counters_custom_full = "counters.custom_full";
    // A third reason beside panel_out_life and panel_out_commander, declared here but in the
    // "panel" group.
    static constexpr const char* panel_out_poison = "panel.out_poison";
    // From here to more_counter the "a11y" group goes on. Its other half is the block further up.
    static constexpr const char* a11y_counters = "a11y.counters";
    static constexpr const char* a11y_next_turn = "a11y.next_turn";
    static constexpr const char* a11y_not_rolled = "a11y.not_rolled";
    // Monarch, initiative, day and night have spoken names here; the two empty states, nobody and
    // unset, have none.
    static constexpr const char* a11y_monarch = "a11y.monarch";
    static constexpr const char* a11y_initiative = "a11y.initiative";
    static constexpr const char* a11y_day = "a11y.day";
    static constexpr const char* a11y_night = "a11y.night";
    // One of two spoken names for adding, with a11y_add_named; the visible label is counters_add.
    static constexpr const char* a11y_add_counter = "a11y.add_counter";
    static constexpr const char* a11y_own_counter = "a11y.own_counter";
    // Spoken forms exist for poison, energy, experience, rad and tax_for. The plain "counter.tax"
    // has none.
    static constexpr const char* a11y_poison = "a11y.poison";
    static constexpr const char* a11y_energy = "a11y.energy";
    static constexpr const char* a11y_experience = "a11y.experience";
    static constexpr const char* a11y_rad = "a11y.rad";
    static constexpr const char* a11y_tax_for = "a11y.tax_for";
    static constexpr const char* a11y_add_named = "a11y.add_named";
    static constexpr const char* a11y_less_counter = "a11y.less_counter";
    static constexpr const char* a11y_more_counter = "a11y.more_counter";

    // Counts the constants above, those without a property included: 183 with a getter and 11
    // without make 194. It has to change with every key added or removed, because a bare pointer
    // from all_keys() carries no length. Too high a count would send a loop past the table's end,
    // too low a one would hide the last keys.
    static constexpr int key_count = 194;
    // Every key, in table order.
    static const char* const* all_keys();

private:
    // These getters serve the READ side of the properties; they can be private because the code
    // moc generates belongs to the class. fromLatin1() maps each byte to one character, which is
    // right as long as keys stay plain ASCII. Every read builds a new string from the same
    // constant, so a value never changes and CONSTANT holds: bindings need no signal. When the
    // language changes it is the translation lookup that has to run again, not the key.
    static QString get_main_menu_number_of_players() { return QString::fromLatin1(main_menu_number_of_players); }
    static QString get_main_menu_players() { return QString::fromLatin1(main_menu_players); }
    static QString get_main_menu_game_type() { return QString::fromLatin1(main_menu_game_type); }
    static QString get_main_menu_commander_type() { return QString::fromLatin1(main_menu_commander_type); }
    static QString get_main_menu_standard_type() { return QString::fromLatin1(main_menu_standard_type); }
    static QString get_main_menu_player_order() { return QString::fromLatin1(main_menu_player_order); }
    static QString get_main_menu_manual_order() { return QString::fromLatin1(main_menu_manual_order); }
    // This and the next getter differ by one word in a long name. The compiler cannot notice a
    // getter that returns its neighbour's constant; the wrong text on screen would be the only
    // sign.
    static QString get_main_menu_keep_order_random_first_player() { return QString::fromLatin1(main_menu_keep_order_random_first_player); }
    static QString get_main_menu_random_order_random_first_player() { return QString::fromLatin1(main_menu_random_order_random_first_player); }
    static QString get_main_menu_enter_game_title() { return QString::fromLatin1(main_menu_enter_game_title); }
    static QString get_history_title() { return QString::fromLatin1(history_title); }
    static QString get_history_name() { return QString::fromLatin1(history_name); }
    static QString get_history_players() { return QString::fromLatin1(history_players); }
    static QString get_history_date() { return QString::fromLatin1(history_date); }
    static QString get_history_duration() { return QString::fromLatin1(history_duration); }
    static QString get_history_delete() { return QString::fromLatin1(history_delete); }
    static QString get_history_empty() { return QString::fromLatin1(history_empty); }
    static QString get_history_delete_confirmation_title() { return QString::fromLatin1(history_delete_confirmation_title); }
    static QString get_history_delete_confirmation_copy() { return QString::fromLatin1(history_delete_confirmation_copy); }
    static QString get_history_delete_confirmation_game() { return QString::fromLatin1(history_delete_confirmation_game); }
    // The constant after this one, history_date_unknown, has no getter, so the list goes straight
    // on to the player keys.
    static QString get_history_delete_failed() { return QString::fromLatin1(history_delete_failed); }
    static QString get_player_component_player_name() { return QString::fromLatin1(player_component_player_name); }
    static QString get_player_component_player_name_placeholder() { return QString::fromLatin1(player_component_player_name_placeholder); }
    static QString get_soundboard_panel_title() { return QString::fromLatin1(soundboard_panel_title); }
    static QString get_soundboard_panel_copy() { return QString::fromLatin1(soundboard_panel_copy); }
    static QString get_add_sound_popup_add_sound_title() { return QString::fromLatin1(add_sound_popup_add_sound_title); }
    static QString get_add_sound_popup_download_title() { return QString::fromLatin1(add_sound_popup_download_title); }
    static QString get_add_sound_popup_save_as_title() { return QString::fromLatin1(add_sound_popup_save_as_title); }
    static QString get_add_sound_popup_choose_source() { return QString::fromLatin1(add_sound_popup_choose_source); }
    static QString get_add_sound_popup_device_source() { return QString::fromLatin1(add_sound_popup_device_source); }
    static QString get_add_sound_popup_web_source() { return QString::fromLatin1(add_sound_popup_web_source); }
    static QString get_add_sound_popup_input_url_placeholder() { return QString::fromLatin1(add_sound_popup_input_url_placeholder); }
    static QString get_add_sound_popup_download_progress() { return QString::fromLatin1(add_sound_popup_download_progress); }
    static QString get_add_sound_popup_sound_name_placeholder() { return QString::fromLatin1(add_sound_popup_sound_name_placeholder); }
    static QString get_add_sound_popup_sound_volume() { return QString::fromLatin1(add_sound_popup_sound_volume); }
    static QString get_player_order_popup_title() { return QString::fromLatin1(player_order_popup_title); }
    static QString get_player_order_popup_order() { return QString::fromLatin1(player_order_popup_order); }
    static QString get_scene_transition_popup_title() { return QString::fromLatin1(scene_transition_popup_title); }
    static QString get_scene_transition_popup_copy() { return QString::fromLatin1(scene_transition_popup_copy); }
    static QString get_use_previous_settings_popup_title() { return QString::fromLatin1(use_previous_settings_popup_title); }
    static QString get_use_previous_settings_popup_copy() { return QString::fromLatin1(use_previous_settings_popup_copy); }
    static QString get_scryfall_panel_title() { return QString::fromLatin1(scryfall_panel_title); }
    static QString get_scryfall_panel_copy() { return QString::fromLatin1(scryfall_panel_copy); }
    static QString get_scryfall_panel_search_placeholder() { return QString::fromLatin1(scryfall_panel_search_placeholder); }
    static QString get_scryfall_panel_error() { return QString::fromLatin1(scryfall_panel_error); }
    static QString get_scryfall_panel_timeout() { return QString::fromLatin1(scryfall_panel_timeout); }
    static QString get_scryfall_panel_timeout_copy() { return QString::fromLatin1(scryfall_panel_timeout_copy); }
    static QString get_scryfall_panel_name_empty() { return QString::fromLatin1(scryfall_panel_name_empty); }
    static QString get_scryfall_panel_offline() { return QString::fromLatin1(scryfall_panel_offline); }
    static QString get_scryfall_panel_offline_copy() { return QString::fromLatin1(scryfall_panel_offline_copy); }
    static QString get_scryfall_panel_search_button() { return QString::fromLatin1(scryfall_panel_search_button); }
    static QString get_scryfall_panel_back() { return QString::fromLatin1(scryfall_panel_back); }
    // Hands QML the key "roll_dice.roll_dice", whatever the property's name suggests.
    static QString get_roll_dice_coin_toss() { return QString::fromLatin1(roll_dice_coin_toss); }
    static QString get_roll_dice_dice_prefix() { return QString::fromLatin1(roll_dice_dice_prefix); }
    static QString get_ui_cancel() { return QString::fromLatin1(ui_cancel); }
    static QString get_ui_confirm() { return QString::fromLatin1(ui_confirm); }
    static QString get_ui_download() { return QString::fromLatin1(ui_download); }
    static QString get_ui_next() { return QString::fromLatin1(ui_next); }
    static QString get_ui_no() { return QString::fromLatin1(ui_no); }
    static QString get_ui_save() { return QString::fromLatin1(ui_save); }
    static QString get_ui_start() { return QString::fromLatin1(ui_start); }
    static QString get_ui_yes() { return QString::fromLatin1(ui_yes); }
    static QString get_life_history_gained() { return QString::fromLatin1(life_history_gained); }
    static QString get_life_history_lost() { return QString::fromLatin1(life_history_lost); }
    static QString get_life_history_lost_from_commander() { return QString::fromLatin1(life_history_lost_from_commander); }
    // First and second are easily crossed when copying; name, constant and property have to agree
    // on the same word.
    static QString get_life_history_lost_from_first_commander() { return QString::fromLatin1(life_history_lost_from_first_commander); }
    static QString get_life_history_lost_from_second_commander() { return QString::fromLatin1(life_history_lost_from_second_commander); }
    static QString get_commander_damage_title() { return QString::fromLatin1(commander_damage_title); }
    static QString get_game_menu_dice() { return QString::fromLatin1(game_menu_dice); }
    static QString get_game_menu_sounds() { return QString::fromLatin1(game_menu_sounds); }
    static QString get_game_menu_cards() { return QString::fromLatin1(game_menu_cards); }
    static QString get_game_menu_layout() { return QString::fromLatin1(game_menu_layout); }
    static QString get_game_menu_reset() { return QString::fromLatin1(game_menu_reset); }
    static QString get_game_menu_main_menu() { return QString::fromLatin1(game_menu_main_menu); }
    static QString get_reset_game_popup_title() { return QString::fromLatin1(reset_game_popup_title); }
    static QString get_reset_game_popup_copy() { return QString::fromLatin1(reset_game_popup_copy); }
    static QString get_generic_default_game_name() { return QString::fromLatin1(generic_default_game_name); }
    static QString get_game_setup_title() { return QString::fromLatin1(game_setup_title); }
    static QString get_game_setup_seating() { return QString::fromLatin1(game_setup_seating); }
    static QString get_ui_back() { return QString::fromLatin1(ui_back); }
    static QString get_storage_not_writable() { return QString::fromLatin1(storage_not_writable); }
    static QString get_storage_save_failed() { return QString::fromLatin1(storage_save_failed); }
    // The seven download failures declared between the storage and undo keys are left out here, as
    // they have no property.
    static QString get_game_menu_undo() { return QString::fromLatin1(game_menu_undo); }
    static QString get_game_menu_redo() { return QString::fromLatin1(game_menu_redo); }
    static QString get_game_menu_nothing_to_undo() { return QString::fromLatin1(game_menu_nothing_to_undo); }
    static QString get_game_menu_nothing_to_redo() { return QString::fromLatin1(game_menu_nothing_to_redo); }
    static QString get_game_menu_turn() { return QString::fromLatin1(game_menu_turn); }
    static QString get_undo_commander_change() { return QString::fromLatin1(undo_commander_change); }
    static QString get_undo_turn_pass() { return QString::fromLatin1(undo_turn_pass); }
    static QString get_undo_turn_handed() { return QString::fromLatin1(undo_turn_handed); }
    static QString get_panel_out() { return QString::fromLatin1(panel_out); }
    static QString get_panel_out_life() { return QString::fromLatin1(panel_out_life); }
    static QString get_panel_out_commander() { return QString::fromLatin1(panel_out_commander); }
    static QString get_panel_winner() { return QString::fromLatin1(panel_winner); }
    static QString get_panel_next_turn() { return QString::fromLatin1(panel_next_turn); }
    static QString get_life_history_turn() { return QString::fromLatin1(life_history_turn); }
    static QString get_history_turns() { return QString::fromLatin1(history_turns); }
    static QString get_history_winner() { return QString::fromLatin1(history_winner); }
    static QString get_history_out() { return QString::fromLatin1(history_out); }
    // Begins the four download failures that QML can read, out of eleven in all.
    static QString get_add_sound_popup_download_no_space() { return QString::fromLatin1(add_sound_popup_download_no_space); }
    static QString get_add_sound_popup_download_redirect_refused() { return QString::fromLatin1(add_sound_popup_download_redirect_refused); }
    static QString get_add_sound_popup_download_redirect_loop() { return QString::fromLatin1(add_sound_popup_download_redirect_loop); }
    static QString get_add_sound_popup_download_secure_failed() { return QString::fromLatin1(add_sound_popup_download_secure_failed); }
    static QString get_soundboard_panel_save_failed() { return QString::fromLatin1(soundboard_panel_save_failed); }
    static QString get_soundboard_panel_no_space() { return QString::fromLatin1(soundboard_panel_no_space); }
    static QString get_scryfall_panel_server_error() { return QString::fromLatin1(scryfall_panel_server_error); }
    static QString get_scryfall_panel_server_error_copy() { return QString::fromLatin1(scryfall_panel_server_error_copy); }
    static QString get_scryfall_panel_rate_limited() { return QString::fromLatin1(scryfall_panel_rate_limited); }
    static QString get_scryfall_panel_rate_limited_copy() { return QString::fromLatin1(scryfall_panel_rate_limited_copy); }
    static QString get_scryfall_panel_rulings_wait_copy() { return QString::fromLatin1(scryfall_panel_rulings_wait_copy); }
    static QString get_scryfall_panel_secure_failed() { return QString::fromLatin1(scryfall_panel_secure_failed); }
    static QString get_scryfall_panel_secure_failed_copy() { return QString::fromLatin1(scryfall_panel_secure_failed_copy); }
    // The three waiting-time keys declared just before the screen-reader names are skipped here.
    static QString get_a11y_players_count() { return QString::fromLatin1(a11y_players_count); }
    static QString get_a11y_game_title() { return QString::fromLatin1(a11y_game_title); }
    static QString get_a11y_player_color() { return QString::fromLatin1(a11y_player_color); }
    static QString get_a11y_swatch() { return QString::fromLatin1(a11y_swatch); }
    static QString get_a11y_player_name() { return QString::fromLatin1(a11y_player_name); }
    static QString get_a11y_commanders() { return QString::fromLatin1(a11y_commanders); }
    static QString get_a11y_drag_handle() { return QString::fromLatin1(a11y_drag_handle); }
    static QString get_a11y_seat_layout() { return QString::fromLatin1(a11y_seat_layout); }
    static QString get_a11y_menu_flip() { return QString::fromLatin1(a11y_menu_flip); }
    static QString get_a11y_close() { return QString::fromLatin1(a11y_close); }
    static QString get_a11y_game_menu() { return QString::fromLatin1(a11y_game_menu); }
    static QString get_a11y_player_life() { return QString::fromLatin1(a11y_player_life); }
    static QString get_a11y_life_low() { return QString::fromLatin1(a11y_life_low); }
    static QString get_a11y_player_out() { return QString::fromLatin1(a11y_player_out); }
    static QString get_a11y_lose_life() { return QString::fromLatin1(a11y_lose_life); }
    static QString get_a11y_gain_life() { return QString::fromLatin1(a11y_gain_life); }
    static QString get_a11y_life_history() { return QString::fromLatin1(a11y_life_history); }
    static QString get_a11y_commander_damage_from() { return QString::fromLatin1(a11y_commander_damage_from); }
    static QString get_a11y_less_damage() { return QString::fromLatin1(a11y_less_damage); }
    static QString get_a11y_more_damage() { return QString::fromLatin1(a11y_more_damage); }
    static QString get_a11y_play_sound() { return QString::fromLatin1(a11y_play_sound); }
    static QString get_a11y_add_sound() { return QString::fromLatin1(a11y_add_sound); }
    static QString get_a11y_open_game() { return QString::fromLatin1(a11y_open_game); }
    static QString get_device_picker_title() { return QString::fromLatin1(device_picker_title); }
    static QString get_device_picker_up() { return QString::fromLatin1(device_picker_up); }
    static QString get_device_picker_empty() { return QString::fromLatin1(device_picker_empty); }
    static QString get_counter_poison() { return QString::fromLatin1(counter_poison); }
    static QString get_counter_energy() { return QString::fromLatin1(counter_energy); }
    static QString get_counter_experience() { return QString::fromLatin1(counter_experience); }
    static QString get_counter_rad() { return QString::fromLatin1(counter_rad); }
    static QString get_counter_tax() { return QString::fromLatin1(counter_tax); }
    static QString get_counter_tax_for() { return QString::fromLatin1(counter_tax_for); }
    static QString get_counter_history_got() { return QString::fromLatin1(counter_history_got); }
    static QString get_counter_history_lost() { return QString::fromLatin1(counter_history_lost); }
    static QString get_counter_history_tax() { return QString::fromLatin1(counter_history_tax); }
    static QString get_counter_history_monarch() { return QString::fromLatin1(counter_history_monarch); }
    // The _gone getters sit next to their plain forms, and a mix-up would log the opposite event
    // without any error.
    static QString get_counter_history_monarch_gone() { return QString::fromLatin1(counter_history_monarch_gone); }
    static QString get_counter_history_initiative() { return QString::fromLatin1(counter_history_initiative); }
    static QString get_counter_history_initiative_gone() { return QString::fromLatin1(counter_history_initiative_gone); }
    static QString get_counter_history_day() { return QString::fromLatin1(counter_history_day); }
    static QString get_counter_history_night() { return QString::fromLatin1(counter_history_night); }
    static QString get_counter_history_day_night_unset() { return QString::fromLatin1(counter_history_day_night_unset); }
    static QString get_designation_monarch() { return QString::fromLatin1(designation_monarch); }
    static QString get_designation_initiative() { return QString::fromLatin1(designation_initiative); }
    static QString get_designation_day() { return QString::fromLatin1(designation_day); }
    static QString get_designation_night() { return QString::fromLatin1(designation_night); }
    static QString get_designation_nobody() { return QString::fromLatin1(designation_nobody); }
    static QString get_designation_unset() { return QString::fromLatin1(designation_unset); }
    static QString get_designations_title() { return QString::fromLatin1(designations_title); }
    static QString get_counters_title() { return QString::fromLatin1(counters_title); }
    static QString get_counters_add() { return QString::fromLatin1(counters_add); }
    static QString get_counters_custom_placeholder() { return QString::fromLatin1(counters_custom_placeholder); }
    static QString get_counters_custom_full() { return QString::fromLatin1(counters_custom_full); }
    static QString get_panel_out_poison() { return QString::fromLatin1(panel_out_poison); }
    static QString get_a11y_counters() { return QString::fromLatin1(a11y_counters); }
    static QString get_a11y_next_turn() { return QString::fromLatin1(a11y_next_turn); }
    static QString get_a11y_not_rolled() { return QString::fromLatin1(a11y_not_rolled); }
    static QString get_a11y_monarch() { return QString::fromLatin1(a11y_monarch); }
    static QString get_a11y_initiative() { return QString::fromLatin1(a11y_initiative); }
    static QString get_a11y_day() { return QString::fromLatin1(a11y_day); }
    static QString get_a11y_night() { return QString::fromLatin1(a11y_night); }
    static QString get_a11y_add_counter() { return QString::fromLatin1(a11y_add_counter); }
    static QString get_a11y_own_counter() { return QString::fromLatin1(a11y_own_counter); }
    static QString get_a11y_poison() { return QString::fromLatin1(a11y_poison); }
    static QString get_a11y_energy() { return QString::fromLatin1(a11y_energy); }
    static QString get_a11y_experience() { return QString::fromLatin1(a11y_experience); }
    static QString get_a11y_rad() { return QString::fromLatin1(a11y_rad); }
    static QString get_a11y_tax_for() { return QString::fromLatin1(a11y_tax_for); }
    static QString get_a11y_add_named() { return QString::fromLatin1(a11y_add_named); }
    static QString get_a11y_less_counter() { return QString::fromLatin1(a11y_less_counter); }
    // Last in the same order as the properties. A new key goes into the constants and the table
    // behind all_keys(), raises key_count, and gets a getter here plus a property above if QML is
    // to read it; its text goes into the translation tables.
    static QString get_a11y_more_counter() { return QString::fromLatin1(a11y_more_counter); }
};
