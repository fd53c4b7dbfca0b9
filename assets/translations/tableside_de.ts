<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppStrings</name>
    <message id="main_menu.number_of_players">
        <source>Number of players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message id="main_menu.players">
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message id="main_menu.game_type">
        <source>Game type</source>
        <translation>Spielart</translation>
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
        <translation>Spielerreihenfolge</translation>
    </message>
    <message id="main_menu.manual_order">
        <source>Manual
order</source>
        <translation>Manuelle
Reihenfolge</translation>
    </message>
    <message id="main_menu.keep_order_random_first_player">
        <source>Keep order,
random first player</source>
        <translation>Reihenfolge behalten,
zufälliger Startspieler</translation>
    </message>
    <message id="main_menu.random_order_random_first_player">
        <source>Random order,
random first player</source>
        <translation>Zufällige Reihenfolge,
zufälliger Startspieler</translation>
    </message>
    <message id="main_menu.enter_game_title">
        <source>Enter game title</source>
        <translation>Spieltitel eingeben</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="history.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="history.players">
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message id="history.date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="history.duration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="history.delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="history.empty">
        <source>No games played yet</source>
        <translation>Noch keine Spiele gespielt</translation>
    </message>
    <message id="history_delete_confirmation.title">
        <source>Delete game</source>
        <translation>Spiel löschen</translation>
    </message>
    <message id="history_delete_confirmation.copy">
        <source>Do you really want to delete %s?</source>
        <translation>Möchtest du %s wirklich löschen?</translation>
    </message>
    <message id="history_delete_confirmation.game">
        <source>%s, started %s, with %s</source>
        <translation>%s, begonnen %s, mit %s</translation>
    </message>
    <message id="player_component.player_name">
        <source>Player %d</source>
        <translation>Spieler %d</translation>
    </message>
    <message id="player_component.player_name_placeholder">
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message id="soundboard_panel.title">
        <source>Soundboard</source>
        <translation>Soundboard</translation>
    </message>
    <message id="soundboard_panel.copy">
        <source>Tap a sound to play it. Add your own from the device or the web.</source>
        <translation>Tippe auf einen Sound, um ihn abzuspielen. Füge eigene vom Gerät oder aus dem Netz hinzu.</translation>
    </message>
    <message id="add_sound_popup.add_sound_title">
        <source>Add sound</source>
        <translation>Sound hinzufügen</translation>
    </message>
    <message id="add_sound_popup.download_title">
        <source>Download sound</source>
        <translation>Sound herunterladen</translation>
    </message>
    <message id="add_sound_popup.save_as_title">
        <source>Save sound as</source>
        <translation>Sound speichern als</translation>
    </message>
    <message id="add_sound_popup.choose_source">
        <source>Where does the sound come from?</source>
        <translation>Woher kommt der Sound?</translation>
    </message>
    <message id="add_sound_popup.device_source">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="add_sound_popup.web_source">
        <source>Web</source>
        <translation>Internet</translation>
    </message>
    <message id="add_sound_popup.input_url_placeholder">
        <source>Link to an .mp3 or .ogg file</source>
        <translation>Link zu einer .mp3- oder .ogg-Datei</translation>
    </message>
    <message id="add_sound_popup.download_progress">
        <source>%s kB of %s kB (%s%%)</source>
        <translation>%s kB von %s kB (%s %%)</translation>
    </message>
    <message id="add_sound_popup.sound_name_placeholder">
        <source>Sound name</source>
        <translation>Name des Sounds</translation>
    </message>
    <message id="add_sound_popup.sound_volume">
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message id="player_order_popup.title">
        <source>Turn order</source>
        <translation>Zugreihenfolge</translation>
    </message>
    <message id="player_order_popup.order">
        <source>%s goes first</source>
        <translation>%s beginnt</translation>
    </message>
    <message id="scene_transition_popup.title">
        <source>Leave the game?</source>
        <translation>Spiel verlassen?</translation>
    </message>
    <message id="scene_transition_popup.copy">
        <source>The game will be saved and you can continue it from the history.</source>
        <translation>Das Spiel wird gespeichert und kann im Verlauf fortgesetzt werden.</translation>
    </message>
    <message id="use_previous_settings_popup.title">
        <source>Same table as last time?</source>
        <translation>Gleicher Tisch wie beim letzten Mal?</translation>
    </message>
    <message id="use_previous_settings_popup.copy">
        <source>Use the names, colours and seats of the last game?</source>
        <translation>Namen, Farben und Plätze des letzten Spiels übernehmen?</translation>
    </message>
    <message id="scryfall_panel.title">
        <source>Card search</source>
        <translation>Kartensuche</translation>
    </message>
    <message id="scryfall_panel.copy">
        <source>Search any card by name.</source>
        <translation>Suche jede Karte nach Namen.</translation>
    </message>
    <message id="scryfall_panel.search_placeholder">
        <source>Card name</source>
        <translation>Kartenname</translation>
    </message>
    <message id="scryfall_panel.error">
        <source>Something went wrong. Please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuche es erneut.</translation>
    </message>
    <message id="scryfall_panel.timeout">
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message id="scryfall_panel.timeout_copy">
        <source>The card database did not answer in time. Check the connection and try again.</source>
        <translation>Die Kartendatenbank hat nicht rechtzeitig geantwortet. Prüfe die Verbindung und versuche es erneut.</translation>
    </message>
    <message id="scryfall_panel.name_empty">
        <source>Please enter a card name.</source>
        <translation>Bitte gib einen Kartennamen ein.</translation>
    </message>
    <message id="scryfall_panel.offline">
        <source>Couldn&apos;t reach the card database</source>
        <translation>Die Kartendatenbank ist nicht erreichbar</translation>
    </message>
    <message id="scryfall_panel.offline_copy">
        <source>Check that this device is online, then search again.</source>
        <translation>Prüfe, ob dieses Gerät online ist, und suche dann erneut.</translation>
    </message>
    <message id="scryfall_panel.search_button">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="scryfall_panel.back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="roll_dice.roll_dice">
        <source>Coin toss</source>
        <translation>Münzwurf</translation>
    </message>
    <message id="roll_dice.dice_prefix">
        <source>D%s</source>
        <translation>W%s</translation>
    </message>
    <message id="ui.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="ui.confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="ui.download">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="ui.next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="ui.no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="ui.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="ui.start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="ui.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="life_history.gained">
        <source>{player} gained {amount} life</source>
        <translation>{player} erhielt {amount} Leben</translation>
    </message>
    <message id="life_history.lost">
        <source>{player} lost {amount} life</source>
        <translation>{player} verlor {amount} Leben</translation>
    </message>
    <message id="life_history.lost_from_commander">
        <source>{player} took {amount} from {opponent}'s commander</source>
        <translation>{player} erlitt {amount} durch den Commander von {opponent}</translation>
    </message>
    <message id="life_history.lost_from_first_commander">
        <source>{player} took {amount} from {opponent}'s first commander</source>
        <translation>{player} erlitt {amount} durch den ersten Commander von {opponent}</translation>
    </message>
    <message id="life_history.lost_from_second_commander">
        <source>{player} took {amount} from {opponent}'s second commander</source>
        <translation>{player} erlitt {amount} durch den zweiten Commander von {opponent}</translation>
    </message>
    <message id="commander_damage.title">
        <source>Commander damage</source>
        <translation>Commander-Schaden</translation>
    </message>
    <message id="game_menu.dice">
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message id="game_menu.sounds">
        <source>Sounds</source>
        <translation>Sounds</translation>
    </message>
    <message id="game_menu.cards">
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message id="game_menu.layout">
        <source>Layout</source>
        <translation>Sitzordnung</translation>
    </message>
    <message id="game_menu.reset">
        <source>Reset</source>
        <translation>Neustart</translation>
    </message>
    <message id="game_menu.main_menu">
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message id="reset_game_popup.title">
        <source>Start a rematch?</source>
        <translation>Revanche starten?</translation>
    </message>
    <message id="reset_game_popup.copy">
        <source>This game will be saved and a new one starts with the same players.</source>
        <translation>Dieses Spiel wird gespeichert und ein neues mit denselben Spielern beginnt.</translation>
    </message>
    <message id="generic.default_game_name">
        <source>Game Night</source>
        <translation>Spieleabend</translation>
    </message>
    <!-- Game setup screen -->
    <message id="game_setup.title">
        <source>Players and seats</source>
        <translation>Spieler und Plätze</translation>
    </message>
    <message id="game_setup.seating">
        <source>Seating</source>
        <translation>Sitzordnung</translation>
    </message>
    <message id="ui.back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="storage.not_writable">
        <source>Games are not being saved: the folder %s can&apos;t be written.</source>
        <translation>Spiele werden nicht gespeichert: Der Ordner %s ist nicht beschreibbar.</translation>
    </message>
    <message id="storage.save_failed">
        <source>The game could not be saved: %s. Free some space to keep your games.</source>
        <translation>Das Spiel konnte nicht gespeichert werden: %s. Gib Speicherplatz frei, um deine Spiele zu behalten.</translation>
    </message>
    <message id="history.delete_failed">
        <source>%s could not be deleted. Its file is still there.</source>
        <translation>%s konnte nicht gelöscht werden. Die Datei ist noch da.</translation>
    </message>
    <message id="history.date_unknown">
        <source>Date unknown</source>
        <translation>Datum unbekannt</translation>
    </message>
    <message id="add_sound_popup.download_unsupported">
        <source>Only http and https links can be downloaded.</source>
        <translation>Nur http- und https-Links können heruntergeladen werden.</translation>
    </message>
    <message id="add_sound_popup.download_too_large">
        <source>The file is larger than 50 MB. Pick a shorter sound.</source>
        <translation>Die Datei ist größer als 50 MB. Wähle einen kürzeren Sound.</translation>
    </message>
    <message id="add_sound_popup.download_file_error">
        <source>The sound could not be saved on this device.</source>
        <translation>Der Sound konnte auf diesem Gerät nicht gespeichert werden.</translation>
    </message>
    <message id="add_sound_popup.download_no_answer">
        <source>The server did not answer. Check the link and the connection, then try again.</source>
        <translation>Der Server hat nicht geantwortet. Prüfe den Link und die Verbindung und versuche es erneut.</translation>
    </message>
    <message id="add_sound_popup.download_cut">
        <source>The download broke off. Try again.</source>
        <translation>Der Download ist abgebrochen. Versuche es erneut.</translation>
    </message>
    <message id="add_sound_popup.download_not_sound">
        <source>The link does not lead to an MP3 or Ogg Vorbis sound.</source>
        <translation>Der Link führt zu keinem MP3- oder Ogg-Vorbis-Sound.</translation>
    </message>
    <message id="add_sound_popup.download_status">
        <source>The server answered with error %s. Check the link and try again.</source>
        <translation>Der Server hat mit Fehler %s geantwortet. Prüfe den Link und versuche es erneut.</translation>
    </message>
    <message id="game_menu.undo">
        <source>Undo: %s</source>
        <translation>Rückgängig: %s</translation>
    </message>
    <message id="game_menu.redo">
        <source>Redo: %s</source>
        <translation>Wiederholen: %s</translation>
    </message>
    <message id="game_menu.nothing_to_undo">
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message id="game_menu.nothing_to_redo">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="game_menu.turn">
        <source>Turn %s · %s</source>
        <translation>Zug %s · %s</translation>
    </message>
    <message id="undo.commander_change">
        <source>%s %s from %s</source>
        <translation>%s %s von %s</translation>
    </message>
    <message id="undo.turn_pass">
        <source>turn %s</source>
        <translation>Zug %s</translation>
    </message>
    <message id="undo.turn_handed">
        <source>turn to %s</source>
        <translation>Zug an %s</translation>
    </message>
    <message id="panel.out">
        <source>OUT</source>
        <translation>AUS</translation>
    </message>
    <message id="panel.out_life">
        <source>no life left</source>
        <translation>keine Leben mehr</translation>
    </message>
    <message id="panel.out_commander">
        <source>21 from %s</source>
        <translation>21 von %s</translation>
    </message>
    <message id="panel.winner">
        <source>WINNER</source>
        <translation>SIEG</translation>
    </message>
    <message id="panel.next_turn">
        <source>NEXT TURN</source>
        <translation>NÄCHSTER ZUG</translation>
    </message>
    <message id="life_history.turn">
        <source>TURN %s</source>
        <translation>ZUG %s</translation>
    </message>
    <message id="history.turns">
        <source>Turns</source>
        <translation>Züge</translation>
    </message>
    <message id="history.winner">
        <source>WINNER</source>
        <translation>SIEG</translation>
    </message>
    <message id="history.out">
        <source>OUT</source>
        <translation>AUS</translation>
    </message>
    <message id="add_sound_popup.download_no_space">
        <source>There is not enough free space on this device to save the sound. Free some space and try again.</source>
        <translation>Auf diesem Gerät ist nicht genug Platz frei, um den Sound zu speichern. Schaffe Platz und versuche es erneut.</translation>
    </message>
    <message id="add_sound_popup.download_redirect_refused">
        <source>The link forwards to a place that is not a web address, such as a file on a device. Use a direct http or https link to the sound.</source>
        <translation>Der Link leitet an einen Ort weiter, der keine Webadresse ist, etwa eine Datei auf einem Gerät. Verwende einen direkten http- oder https-Link zum Sound.</translation>
    </message>
    <message id="add_sound_popup.download_redirect_loop">
        <source>The link keeps forwarding and never reaches the sound. Open it in a browser and use the sound&apos;s own link.</source>
        <translation>Der Link leitet immer weiter und erreicht den Sound nie. Öffne ihn in einem Browser und verwende den eigenen Link des Sounds.</translation>
    </message>
    <message id="add_sound_popup.download_secure_failed">
        <source>No secure connection to the server could be made. Check this device&apos;s date and time, or use a link from another site.</source>
        <translation>Es kam keine sichere Verbindung zum Server zustande. Prüfe Datum und Uhrzeit dieses Geräts oder verwende einen Link von einer anderen Seite.</translation>
    </message>
    <message id="soundboard_panel.save_failed">
        <source>The sound list could not be saved (%s), so the change was not made. Free some space and try again.</source>
        <translation>Die Soundliste konnte nicht gespeichert werden (%s), die Änderung ist nicht übernommen. Schaffe Platz und versuche es erneut.</translation>
    </message>
    <message id="soundboard_panel.no_space">
        <source>not enough free space on this device</source>
        <translation>auf diesem Gerät ist nicht genug Platz frei</translation>
    </message>
    <message id="scryfall_panel.server_error">
        <source>The card database had a problem</source>
        <translation>Die Kartendatenbank hatte ein Problem</translation>
    </message>
    <message id="scryfall_panel.server_error_copy">
        <source>The trouble is on its side, not this device&apos;s. Try again later.</source>
        <translation>Der Fehler liegt bei ihr, nicht bei diesem Gerät. Versuche es später noch einmal.</translation>
    </message>
    <message id="scryfall_panel.rate_limited">
        <source>The card database asked us to wait</source>
        <translation>Die Kartendatenbank bittet uns zu warten</translation>
    </message>
    <message id="scryfall_panel.rate_limited_copy">
        <source>It takes searches again in %s. Search then.</source>
        <translation>Sie nimmt in %s wieder Suchen an. Suche dann erneut.</translation>
    </message>
    <message id="scryfall_panel.rulings_wait_copy">
        <source>Open the card again in %s to see its rulings.</source>
        <translation>Öffne die Karte in %s erneut, um ihre Regelhinweise zu sehen.</translation>
    </message>
    <message id="scryfall_panel.secure_failed">
        <source>No secure connection to the card database</source>
        <translation>Keine sichere Verbindung zur Kartendatenbank</translation>
    </message>
    <message id="scryfall_panel.secure_failed_copy">
        <source>Check this device&apos;s date and time, then search again.</source>
        <translation>Prüfe Datum und Uhrzeit dieses Geräts und suche dann erneut.</translation>
    </message>
    <message id="scryfall_panel.wait_second">
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message id="scryfall_panel.wait_seconds">
        <source>%s seconds</source>
        <translation>%s Sekunden</translation>
    </message>
    <message id="scryfall_panel.wait_minutes">
        <source>%s minutes</source>
        <translation>%s Minuten</translation>
    </message>
    <!-- Names for screen readers -->
    <message id="a11y.players_count">
        <source>{count} players</source>
        <translation>{count} Spieler</translation>
    </message>
    <message id="a11y.game_title">
        <source>Game title</source>
        <translation>Spieltitel</translation>
    </message>
    <message id="a11y.player_color">
        <source>Colour of player {seat}</source>
        <translation>Farbe von Spieler {seat}</translation>
    </message>
    <message id="a11y.swatch">
        <source>Colour {number}</source>
        <translation>Farbe {number}</translation>
    </message>
    <message id="a11y.player_name">
        <source>Name of player {seat}</source>
        <translation>Name von Spieler {seat}</translation>
    </message>
    <message id="a11y.commanders">
        <source>Commanders: {count}</source>
        <translation>Commander: {count}</translation>
    </message>
    <message id="a11y.drag_handle">
        <source>Move player {seat} to another seat</source>
        <translation>Spieler {seat} auf einen anderen Platz setzen</translation>
    </message>
    <message id="a11y.seat_layout">
        <source>Seating {number}</source>
        <translation>Sitzordnung {number}</translation>
    </message>
    <message id="a11y.menu_flip">
        <source>Turn the menu round</source>
        <translation>Menü umdrehen</translation>
    </message>
    <message id="a11y.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="a11y.game_menu">
        <source>Game menu</source>
        <translation>Spielmenü</translation>
    </message>
    <message id="a11y.player_life">
        <source>{name}: {life} life</source>
        <translation>{name}: {life} Leben</translation>
    </message>
    <message id="a11y.life_low">
        <source>low on life</source>
        <translation>wenig Leben</translation>
    </message>
    <message id="a11y.player_out">
        <source>out of the game</source>
        <translation>ausgeschieden</translation>
    </message>
    <message id="a11y.lose_life">
        <source>Lose 1 life</source>
        <translation>1 Leben abziehen</translation>
    </message>
    <message id="a11y.gain_life">
        <source>Gain 1 life</source>
        <translation>1 Leben dazu</translation>
    </message>
    <message id="a11y.life_history">
        <source>Life history of {name}</source>
        <translation>Lebensverlauf von {name}</translation>
    </message>
    <message id="a11y.commander_damage_from">
        <source>{damage} commander damage from {name}</source>
        <translation>{damage} Commander-Schaden von {name}</translation>
    </message>
    <message id="a11y.less_damage">
        <source>Less damage from {name}</source>
        <translation>Weniger Schaden von {name}</translation>
    </message>
    <message id="a11y.more_damage">
        <source>More damage from {name}</source>
        <translation>Mehr Schaden von {name}</translation>
    </message>
    <message id="a11y.play_sound">
        <source>Play {name}</source>
        <translation>{name} abspielen</translation>
    </message>
    <message id="a11y.add_sound">
        <source>Add a sound</source>
        <translation>Sound hinzufügen</translation>
    </message>
    <message id="a11y.open_game">
        <source>Open {name}</source>
        <translation>{name} öffnen</translation>
    </message>
    <message id="device_picker.title">
        <source>Choose a sound file</source>
        <translation>Sounddatei wählen</translation>
    </message>
    <message id="device_picker.up">
        <source>Up one folder</source>
        <translation>Einen Ordner nach oben</translation>
    </message>
    <message id="device_picker.empty">
        <source>No folders or sound files here</source>
        <translation>Hier gibt es keine Ordner oder Sounddateien</translation>
    </message>
    <message id="counter.poison">
        <source>POISON</source>
        <translation>GIFT</translation>
    </message>
    <message id="counter.energy">
        <source>ENERGY</source>
        <translation>ENERGIE</translation>
    </message>
    <message id="counter.experience">
        <source>EXPERIENCE</source>
        <translation>ERFAHRUNG</translation>
    </message>
    <message id="counter.rad">
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message id="counter.tax">
        <source>TAX</source>
        <translation>STEUER</translation>
    </message>
    <message id="counter.tax_for">
        <source>TAX {commander}</source>
        <translation>STEUER {commander}</translation>
    </message>
    <message id="counter_history.got">
        <source>{player} got {amount} {counter}</source>
        <translation>{player} bekam {amount} {counter}</translation>
    </message>
    <message id="counter_history.lost">
        <source>{player} lost {amount} {counter}</source>
        <translation>{player} verlor {amount} {counter}</translation>
    </message>
    <message id="counter_history.tax">
        <source>Tax for {commander}: {amount}</source>
        <translation>Steuer für {commander}: {amount}</translation>
    </message>
    <message id="counter_history.monarch">
        <source>{player} became the monarch</source>
        <translation>{player} wurde Monarch</translation>
    </message>
    <message id="counter_history.monarch_gone">
        <source>{player} is no longer the monarch</source>
        <translation>{player} ist nicht mehr Monarch</translation>
    </message>
    <message id="counter_history.initiative">
        <source>{player} took the initiative</source>
        <translation>{player} ergriff die Initiative</translation>
    </message>
    <message id="counter_history.initiative_gone">
        <source>{player} lost the initiative</source>
        <translation>{player} verlor die Initiative</translation>
    </message>
    <message id="counter_history.day">
        <source>It became day</source>
        <translation>Es wurde Tag</translation>
    </message>
    <message id="counter_history.night">
        <source>It became night</source>
        <translation>Es wurde Nacht</translation>
    </message>
    <message id="counter_history.day_night_unset">
        <source>Neither day nor night</source>
        <translation>Weder Tag noch Nacht</translation>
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
        <translation>TAG</translation>
    </message>
    <message id="designation.night">
        <source>NIGHT</source>
        <translation>NACHT</translation>
    </message>
    <message id="designation.nobody">
        <source>NOBODY</source>
        <translation>NIEMAND</translation>
    </message>
    <message id="designation.unset">
        <source>NEITHER</source>
        <translation>KEINES</translation>
    </message>
    <message id="designations.title">
        <source>TABLE</source>
        <translation>TISCH</translation>
    </message>
    <message id="counters.title">
        <source>COUNTERS</source>
        <translation>ZÄHLER</translation>
    </message>
    <message id="counters.add">
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
    <message id="counters.custom_placeholder">
        <source>OWN COUNTER</source>
        <translation>EIGENER ZÄHLER</translation>
    </message>
    <message id="counters.custom_full">
        <source>AT MOST 6 OWN COUNTERS</source>
        <translation>HÖCHSTENS 6 EIGENE ZÄHLER</translation>
    </message>
    <message id="panel.out_poison">
        <source>10 poison</source>
        <translation>10 Gift</translation>
    </message>
    <message id="a11y.counters">
        <source>Counters of {name}</source>
        <translation>Zähler von {name}</translation>
    </message>
    <message id="a11y.next_turn">
        <source>Next turn</source>
        <translation>Nächster Zug</translation>
    </message>
    <message id="a11y.not_rolled">
        <source>not rolled yet</source>
        <translation>noch nicht geworfen</translation>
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
        <translation>Tag</translation>
    </message>
    <message id="a11y.night">
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message id="a11y.add_counter">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="a11y.own_counter">
        <source>Own counter</source>
        <translation>Eigener Zähler</translation>
    </message>
    <message id="a11y.poison">
        <source>Poison</source>
        <translation>Gift</translation>
    </message>
    <message id="a11y.energy">
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message id="a11y.experience">
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message id="a11y.rad">
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message id="a11y.tax_for">
        <source>Tax {commander}</source>
        <translation>Steuer {commander}</translation>
    </message>
    <message id="a11y.add_named">
        <source>Add {counter}</source>
        <translation>{counter} hinzufügen</translation>
    </message>
    <message id="a11y.less_counter">
        <source>One {counter} less</source>
        <translation>Ein {counter} weniger</translation>
    </message>
    <message id="a11y.more_counter">
        <source>One {counter} more</source>
        <translation>Ein {counter} mehr</translation>
    </message>
</context>
</TS>
