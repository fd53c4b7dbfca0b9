<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppStrings</name>
    <message id="main_menu.number_of_players">
        <source>Number of players</source>
        <translation>Number of players</translation>
    </message>
    <message id="main_menu.players">
        <source>Players</source>
        <translation>Players</translation>
    </message>
    <message id="main_menu.game_type">
        <source>Game type</source>
        <translation>Game type</translation>
    </message>
    <message id="main_menu.commander_type">
        <source>Commander</source>
        <translation>Commander</translation>
    </message>
    <message id="main_menu.standard_type">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="main_menu.player_order">
        <source>Player order</source>
        <translation>Player order</translation>
    </message>
    <message id="main_menu.manual_order">
        <source>Manual
order</source>
        <translation>Manual
order</translation>
    </message>
    <message id="main_menu.keep_order_random_first_player">
        <source>Keep order,
random first player</source>
        <translation>Keep order,
random first player</translation>
    </message>
    <message id="main_menu.random_order_random_first_player">
        <source>Random order,
random first player</source>
        <translation>Random order,
random first player</translation>
    </message>
    <message id="main_menu.enter_game_title">
        <source>Enter game title</source>
        <translation>Enter game title</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="history.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="history.players">
        <source>Players</source>
        <translation>Players</translation>
    </message>
    <message id="history.date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="history.duration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="history.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="history.empty">
        <source>No games played yet</source>
        <translation>No games played yet</translation>
    </message>
    <message id="history_delete_confirmation.title">
        <source>Delete game</source>
        <translation>Delete game</translation>
    </message>
    <message id="history_delete_confirmation.copy">
        <source>Do you really want to delete %s?</source>
        <translation>Do you really want to delete %s?</translation>
    </message>
    <message id="history_delete_confirmation.game">
        <source>%s, started %s, with %s</source>
        <translation>%s, started %s, with %s</translation>
    </message>
    <message id="player_component.player_name">
        <source>Player %d</source>
        <translation>Player %d</translation>
    </message>
    <message id="player_component.player_name_placeholder">
        <source>Player name</source>
        <translation>Player name</translation>
    </message>
    <message id="soundboard_panel.title">
        <source>Soundboard</source>
        <translation>Soundboard</translation>
    </message>
    <message id="soundboard_panel.copy">
        <source>Tap a sound to play it. Add your own from the device or the web.</source>
        <translation>Tap a sound to play it. Add your own from the device or the web.</translation>
    </message>
    <message id="add_sound_popup.add_sound_title">
        <source>Add sound</source>
        <translation>Add sound</translation>
    </message>
    <message id="add_sound_popup.download_title">
        <source>Download sound</source>
        <translation>Download sound</translation>
    </message>
    <message id="add_sound_popup.save_as_title">
        <source>Save sound as</source>
        <translation>Save sound as</translation>
    </message>
    <message id="add_sound_popup.choose_source">
        <source>Where does the sound come from?</source>
        <translation>Where does the sound come from?</translation>
    </message>
    <message id="add_sound_popup.device_source">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="add_sound_popup.web_source">
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message id="add_sound_popup.input_url_placeholder">
        <source>Link to an .mp3 or .ogg file</source>
        <translation>Link to an .mp3 or .ogg file</translation>
    </message>
    <message id="add_sound_popup.download_progress">
        <source>%s kB of %s kB (%s%%)</source>
        <translation>%s kB of %s kB (%s%%)</translation>
    </message>
    <message id="add_sound_popup.sound_name_placeholder">
        <source>Sound name</source>
        <translation>Sound name</translation>
    </message>
    <message id="add_sound_popup.sound_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="player_order_popup.title">
        <source>Turn order</source>
        <translation>Turn order</translation>
    </message>
    <message id="player_order_popup.order">
        <source>%s goes first</source>
        <translation>%s goes first</translation>
    </message>
    <message id="scene_transition_popup.title">
        <source>Leave the game?</source>
        <translation>Leave the game?</translation>
    </message>
    <message id="scene_transition_popup.copy">
        <source>The game will be saved and you can continue it from the history.</source>
        <translation>The game will be saved and you can continue it from the history.</translation>
    </message>
    <message id="use_previous_settings_popup.title">
        <source>Same table as last time?</source>
        <translation>Same table as last time?</translation>
    </message>
    <message id="use_previous_settings_popup.copy">
        <source>Use the names, colours and seats of the last game?</source>
        <translation>Use the names, colours and seats of the last game?</translation>
    </message>
    <message id="scryfall_panel.title">
        <source>Card search</source>
        <translation>Card search</translation>
    </message>
    <message id="scryfall_panel.copy">
        <source>Search any card by name.</source>
        <translation>Search any card by name.</translation>
    </message>
    <message id="scryfall_panel.search_placeholder">
        <source>Card name</source>
        <translation>Card name</translation>
    </message>
    <message id="scryfall_panel.error">
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message id="scryfall_panel.timeout">
        <source>No answer</source>
        <translation>No answer</translation>
    </message>
    <message id="scryfall_panel.timeout_copy">
        <source>The card database did not answer in time. Check the connection and try again.</source>
        <translation>The card database did not answer in time. Check the connection and try again.</translation>
    </message>
    <message id="scryfall_panel.name_empty">
        <source>Please enter a card name.</source>
        <translation>Please enter a card name.</translation>
    </message>
    <message id="scryfall_panel.offline">
        <source>Couldn&apos;t reach the card database</source>
        <translation>Couldn&apos;t reach the card database</translation>
    </message>
    <message id="scryfall_panel.offline_copy">
        <source>Check that this device is online, then search again.</source>
        <translation>Check that this device is online, then search again.</translation>
    </message>
    <message id="scryfall_panel.search_button">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="scryfall_panel.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="roll_dice.roll_dice">
        <source>Coin toss</source>
        <translation>Coin toss</translation>
    </message>
    <message id="roll_dice.dice_prefix">
        <source>D%s</source>
        <translation>D%s</translation>
    </message>
    <message id="ui.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="ui.confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="ui.download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="ui.next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="ui.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="ui.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="ui.start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="ui.yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="life_history.gained">
        <source>{player} gained {amount} life</source>
        <translation>{player} gained {amount} life</translation>
    </message>
    <message id="life_history.lost">
        <source>{player} lost {amount} life</source>
        <translation>{player} lost {amount} life</translation>
    </message>
    <message id="life_history.lost_from_commander">
        <source>{player} took {amount} from {opponent}'s commander</source>
        <translation>{player} took {amount} from {opponent}'s commander</translation>
    </message>
    <message id="life_history.lost_from_first_commander">
        <source>{player} took {amount} from {opponent}'s first commander</source>
        <translation>{player} took {amount} from {opponent}'s first commander</translation>
    </message>
    <message id="life_history.lost_from_second_commander">
        <source>{player} took {amount} from {opponent}'s second commander</source>
        <translation>{player} took {amount} from {opponent}'s second commander</translation>
    </message>
    <message id="commander_damage.title">
        <source>Commander damage</source>
        <translation>Commander damage</translation>
    </message>
    <message id="game_menu.dice">
        <source>Dice</source>
        <translation>Dice</translation>
    </message>
    <message id="game_menu.sounds">
        <source>Sounds</source>
        <translation>Sounds</translation>
    </message>
    <message id="game_menu.cards">
        <source>Cards</source>
        <translation>Cards</translation>
    </message>
    <message id="game_menu.layout">
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message id="game_menu.reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="game_menu.main_menu">
        <source>Main menu</source>
        <translation>Main menu</translation>
    </message>
    <message id="reset_game_popup.title">
        <source>Start a rematch?</source>
        <translation>Start a rematch?</translation>
    </message>
    <message id="reset_game_popup.copy">
        <source>This game will be saved and a new one starts with the same players.</source>
        <translation>This game will be saved and a new one starts with the same players.</translation>
    </message>
    <message id="generic.default_game_name">
        <source>Game Night</source>
        <translation>Game Night</translation>
    </message>
    <!-- Game setup screen -->
    <message id="game_setup.title">
        <source>Players and seats</source>
        <translation>Players and seats</translation>
    </message>
    <message id="game_setup.seating">
        <source>Seating</source>
        <translation>Seating</translation>
    </message>
    <message id="ui.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="storage.not_writable">
        <source>Games are not being saved: the folder %s can&apos;t be written.</source>
        <translation>Games are not being saved: the folder %s can&apos;t be written.</translation>
    </message>
    <message id="storage.save_failed">
        <source>The game could not be saved: %s. Free some space to keep your games.</source>
        <translation>The game could not be saved: %s. Free some space to keep your games.</translation>
    </message>
    <message id="history.delete_failed">
        <source>%s could not be deleted. Its file is still there.</source>
        <translation>%s could not be deleted. Its file is still there.</translation>
    </message>
    <message id="history.date_unknown">
        <source>Date unknown</source>
        <translation>Date unknown</translation>
    </message>
    <message id="add_sound_popup.download_unsupported">
        <source>Only http and https links can be downloaded.</source>
        <translation>Only http and https links can be downloaded.</translation>
    </message>
    <message id="add_sound_popup.download_too_large">
        <source>The file is larger than 50 MB. Pick a shorter sound.</source>
        <translation>The file is larger than 50 MB. Pick a shorter sound.</translation>
    </message>
    <message id="add_sound_popup.download_file_error">
        <source>The sound could not be saved on this device.</source>
        <translation>The sound could not be saved on this device.</translation>
    </message>
    <message id="add_sound_popup.download_no_answer">
        <source>The server did not answer. Check the link and the connection, then try again.</source>
        <translation>The server did not answer. Check the link and the connection, then try again.</translation>
    </message>
    <message id="add_sound_popup.download_cut">
        <source>The download broke off. Try again.</source>
        <translation>The download broke off. Try again.</translation>
    </message>
    <message id="add_sound_popup.download_not_sound">
        <source>The link does not lead to an MP3 or Ogg Vorbis sound.</source>
        <translation>The link does not lead to an MP3 or Ogg Vorbis sound.</translation>
    </message>
    <message id="add_sound_popup.download_status">
        <source>The server answered with error %s. Check the link and try again.</source>
        <translation>The server answered with error %s. Check the link and try again.</translation>
    </message>
    <message id="game_menu.undo">
        <source>Undo: %s</source>
        <translation>Undo: %s</translation>
    </message>
    <message id="game_menu.redo">
        <source>Redo: %s</source>
        <translation>Redo: %s</translation>
    </message>
    <message id="game_menu.nothing_to_undo">
        <source>Nothing to undo</source>
        <translation>Nothing to undo</translation>
    </message>
    <message id="game_menu.nothing_to_redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="game_menu.turn">
        <source>Turn %s · %s</source>
        <translation>Turn %s · %s</translation>
    </message>
    <message id="undo.commander_change">
        <source>%s %s from %s</source>
        <translation>%s %s from %s</translation>
    </message>
    <message id="undo.turn_pass">
        <source>turn %s</source>
        <translation>turn %s</translation>
    </message>
    <message id="undo.turn_handed">
        <source>turn to %s</source>
        <translation>turn to %s</translation>
    </message>
    <message id="panel.out">
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message id="panel.out_life">
        <source>no life left</source>
        <translation>no life left</translation>
    </message>
    <message id="panel.out_commander">
        <source>21 from %s</source>
        <translation>21 from %s</translation>
    </message>
    <message id="panel.winner">
        <source>WINNER</source>
        <translation>WINNER</translation>
    </message>
    <message id="panel.next_turn">
        <source>NEXT TURN</source>
        <translation>NEXT TURN</translation>
    </message>
    <message id="life_history.turn">
        <source>TURN %s</source>
        <translation>TURN %s</translation>
    </message>
    <message id="history.turns">
        <source>Turns</source>
        <translation>Turns</translation>
    </message>
    <message id="history.winner">
        <source>WINNER</source>
        <translation>WINNER</translation>
    </message>
    <message id="history.out">
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message id="add_sound_popup.download_no_space">
        <source>There is not enough free space on this device to save the sound. Free some space and try again.</source>
        <translation>There is not enough free space on this device to save the sound. Free some space and try again.</translation>
    </message>
    <message id="add_sound_popup.download_redirect_refused">
        <source>The link forwards to a place that is not a web address, such as a file on a device. Use a direct http or https link to the sound.</source>
        <translation>The link forwards to a place that is not a web address, such as a file on a device. Use a direct http or https link to the sound.</translation>
    </message>
    <message id="add_sound_popup.download_redirect_loop">
        <source>The link keeps forwarding and never reaches the sound. Open it in a browser and use the sound&apos;s own link.</source>
        <translation>The link keeps forwarding and never reaches the sound. Open it in a browser and use the sound&apos;s own link.</translation>
    </message>
    <message id="add_sound_popup.download_secure_failed">
        <source>No secure connection to the server could be made. Check this device&apos;s date and time, or use a link from another site.</source>
        <translation>No secure connection to the server could be made. Check this device&apos;s date and time, or use a link from another site.</translation>
    </message>
    <message id="soundboard_panel.save_failed">
        <source>The sound list could not be saved (%s), so the change was not made. Free some space and try again.</source>
        <translation>The sound list could not be saved (%s), so the change was not made. Free some space and try again.</translation>
    </message>
    <message id="soundboard_panel.no_space">
        <source>not enough free space on this device</source>
        <translation>not enough free space on this device</translation>
    </message>
    <message id="scryfall_panel.server_error">
        <source>The card database had a problem</source>
        <translation>The card database had a problem</translation>
    </message>
    <message id="scryfall_panel.server_error_copy">
        <source>The trouble is on its side, not this device&apos;s. Try again later.</source>
        <translation>The trouble is on its side, not this device&apos;s. Try again later.</translation>
    </message>
    <message id="scryfall_panel.rate_limited">
        <source>The card database asked us to wait</source>
        <translation>The card database asked us to wait</translation>
    </message>
    <message id="scryfall_panel.rate_limited_copy">
        <source>It takes searches again in %s. Search then.</source>
        <translation>It takes searches again in %s. Search then.</translation>
    </message>
    <message id="scryfall_panel.rulings_wait_copy">
        <source>Open the card again in %s to see its rulings.</source>
        <translation>Open the card again in %s to see its rulings.</translation>
    </message>
    <message id="scryfall_panel.secure_failed">
        <source>No secure connection to the card database</source>
        <translation>No secure connection to the card database</translation>
    </message>
    <message id="scryfall_panel.secure_failed_copy">
        <source>Check this device&apos;s date and time, then search again.</source>
        <translation>Check this device&apos;s date and time, then search again.</translation>
    </message>
    <message id="scryfall_panel.wait_second">
        <source>1 second</source>
        <translation>1 second</translation>
    </message>
    <message id="scryfall_panel.wait_seconds">
        <source>%s seconds</source>
        <translation>%s seconds</translation>
    </message>
    <message id="scryfall_panel.wait_minutes">
        <source>%s minutes</source>
        <translation>%s minutes</translation>
    </message>
    <!-- Names for screen readers -->
    <message id="a11y.players_count">
        <source>{count} players</source>
        <translation>{count} players</translation>
    </message>
    <message id="a11y.game_title">
        <source>Game title</source>
        <translation>Game title</translation>
    </message>
    <message id="a11y.player_color">
        <source>Colour of player {seat}</source>
        <translation>Colour of player {seat}</translation>
    </message>
    <message id="a11y.swatch">
        <source>Colour {number}</source>
        <translation>Colour {number}</translation>
    </message>
    <message id="a11y.player_name">
        <source>Name of player {seat}</source>
        <translation>Name of player {seat}</translation>
    </message>
    <message id="a11y.commanders">
        <source>Commanders: {count}</source>
        <translation>Commanders: {count}</translation>
    </message>
    <message id="a11y.drag_handle">
        <source>Move player {seat} to another seat</source>
        <translation>Move player {seat} to another seat</translation>
    </message>
    <message id="a11y.seat_layout">
        <source>Seating {number}</source>
        <translation>Seating {number}</translation>
    </message>
    <message id="a11y.menu_flip">
        <source>Turn the menu round</source>
        <translation>Turn the menu round</translation>
    </message>
    <message id="a11y.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="a11y.game_menu">
        <source>Game menu</source>
        <translation>Game menu</translation>
    </message>
    <message id="a11y.player_life">
        <source>{name}: {life} life</source>
        <translation>{name}: {life} life</translation>
    </message>
    <message id="a11y.life_low">
        <source>low on life</source>
        <translation>low on life</translation>
    </message>
    <message id="a11y.player_out">
        <source>out of the game</source>
        <translation>out of the game</translation>
    </message>
    <message id="a11y.lose_life">
        <source>Lose 1 life</source>
        <translation>Lose 1 life</translation>
    </message>
    <message id="a11y.gain_life">
        <source>Gain 1 life</source>
        <translation>Gain 1 life</translation>
    </message>
    <message id="a11y.life_history">
        <source>Life history of {name}</source>
        <translation>Life history of {name}</translation>
    </message>
    <message id="a11y.commander_damage_from">
        <source>{damage} commander damage from {name}</source>
        <translation>{damage} commander damage from {name}</translation>
    </message>
    <message id="a11y.less_damage">
        <source>Less damage from {name}</source>
        <translation>Less damage from {name}</translation>
    </message>
    <message id="a11y.more_damage">
        <source>More damage from {name}</source>
        <translation>More damage from {name}</translation>
    </message>
    <message id="a11y.play_sound">
        <source>Play {name}</source>
        <translation>Play {name}</translation>
    </message>
    <message id="a11y.add_sound">
        <source>Add a sound</source>
        <translation>Add a sound</translation>
    </message>
    <message id="a11y.open_game">
        <source>Open {name}</source>
        <translation>Open {name}</translation>
    </message>
    <message id="device_picker.title">
        <source>Choose a sound file</source>
        <translation>Choose a sound file</translation>
    </message>
    <message id="device_picker.up">
        <source>Up one folder</source>
        <translation>Up one folder</translation>
    </message>
    <message id="device_picker.empty">
        <source>No folders or sound files here</source>
        <translation>No folders or sound files here</translation>
    </message>
    <message id="counter.poison">
        <source>POISON</source>
        <translation>POISON</translation>
    </message>
    <message id="counter.energy">
        <source>ENERGY</source>
        <translation>ENERGY</translation>
    </message>
    <message id="counter.experience">
        <source>EXPERIENCE</source>
        <translation>EXPERIENCE</translation>
    </message>
    <message id="counter.rad">
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message id="counter.tax">
        <source>TAX</source>
        <translation>TAX</translation>
    </message>
    <message id="counter.tax_for">
        <source>TAX {commander}</source>
        <translation>TAX {commander}</translation>
    </message>
    <message id="counter_history.got">
        <source>{player} got {amount} {counter}</source>
        <translation>{player} got {amount} {counter}</translation>
    </message>
    <message id="counter_history.lost">
        <source>{player} lost {amount} {counter}</source>
        <translation>{player} lost {amount} {counter}</translation>
    </message>
    <message id="counter_history.tax">
        <source>Tax for {commander}: {amount}</source>
        <translation>Tax for {commander}: {amount}</translation>
    </message>
    <message id="counter_history.monarch">
        <source>{player} became the monarch</source>
        <translation>{player} became the monarch</translation>
    </message>
    <message id="counter_history.monarch_gone">
        <source>{player} is no longer the monarch</source>
        <translation>{player} is no longer the monarch</translation>
    </message>
    <message id="counter_history.initiative">
        <source>{player} took the initiative</source>
        <translation>{player} took the initiative</translation>
    </message>
    <message id="counter_history.initiative_gone">
        <source>{player} lost the initiative</source>
        <translation>{player} lost the initiative</translation>
    </message>
    <message id="counter_history.day">
        <source>It became day</source>
        <translation>It became day</translation>
    </message>
    <message id="counter_history.night">
        <source>It became night</source>
        <translation>It became night</translation>
    </message>
    <message id="counter_history.day_night_unset">
        <source>Neither day nor night</source>
        <translation>Neither day nor night</translation>
    </message>
    <message id="designation.monarch">
        <source>MONARCH</source>
        <translation>MONARCH</translation>
    </message>
    <message id="designation.initiative">
        <source>INITIATIVE</source>
        <translation>INITIATIVE</translation>
    </message>
    <message id="designation.day">
        <source>DAY</source>
        <translation>DAY</translation>
    </message>
    <message id="designation.night">
        <source>NIGHT</source>
        <translation>NIGHT</translation>
    </message>
    <message id="designation.nobody">
        <source>NOBODY</source>
        <translation>NOBODY</translation>
    </message>
    <message id="designation.unset">
        <source>NEITHER</source>
        <translation>NEITHER</translation>
    </message>
    <message id="designations.title">
        <source>TABLE</source>
        <translation>TABLE</translation>
    </message>
    <message id="counters.title">
        <source>COUNTERS</source>
        <translation>COUNTERS</translation>
    </message>
    <message id="counters.add">
        <source>ADD</source>
        <translation>ADD</translation>
    </message>
    <message id="counters.custom_placeholder">
        <source>OWN COUNTER</source>
        <translation>OWN COUNTER</translation>
    </message>
    <message id="counters.custom_full">
        <source>AT MOST 6 OWN COUNTERS</source>
        <translation>AT MOST 6 OWN COUNTERS</translation>
    </message>
    <message id="panel.out_poison">
        <source>10 poison</source>
        <translation>10 poison</translation>
    </message>
    <message id="a11y.counters">
        <source>Counters of {name}</source>
        <translation>Counters of {name}</translation>
    </message>
    <message id="a11y.next_turn">
        <source>Next turn</source>
        <translation>Next turn</translation>
    </message>
    <message id="a11y.not_rolled">
        <source>not rolled yet</source>
        <translation>not rolled yet</translation>
    </message>
    <message id="a11y.monarch">
        <source>Monarch</source>
        <translation>Monarch</translation>
    </message>
    <message id="a11y.initiative">
        <source>Initiative</source>
        <translation>Initiative</translation>
    </message>
    <message id="a11y.day">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="a11y.night">
        <source>Night</source>
        <translation>Night</translation>
    </message>
    <message id="a11y.add_counter">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="a11y.own_counter">
        <source>Own counter</source>
        <translation>Own counter</translation>
    </message>
    <message id="a11y.poison">
        <source>Poison</source>
        <translation>Poison</translation>
    </message>
    <message id="a11y.energy">
        <source>Energy</source>
        <translation>Energy</translation>
    </message>
    <message id="a11y.experience">
        <source>Experience</source>
        <translation>Experience</translation>
    </message>
    <message id="a11y.rad">
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message id="a11y.tax_for">
        <source>Tax {commander}</source>
        <translation>Tax {commander}</translation>
    </message>
    <message id="a11y.add_named">
        <source>Add {counter}</source>
        <translation>Add {counter}</translation>
    </message>
    <message id="a11y.less_counter">
        <source>One {counter} less</source>
        <translation>One {counter} less</translation>
    </message>
    <message id="a11y.more_counter">
        <source>One {counter} more</source>
        <translation>One {counter} more</translation>
    </message>
</context>
</TS>
