/*
 * Builds a started game from command-line options and shows its screen as the "game" shot target.
 * The target first shapes the game's data (colours, rules marks, names, counters), and only then
 * makes the game current and switches to the game scene. Prompts and open panels belong to the
 * scene, not the data, so they are queued on single-shot timers that look up the active scene when
 * they fire. Each helper that can fail returns false with the reason in the error string, and the
 * target then returns a null item.
 */
#include <QCommandLineParser>
#include <QTimer>

#include "counter_shot_support.h"
#include "game.h"
#include "game_launcher.h"
#include "game_scene.h"
#include "player_game_component.h"
#include "safe_area_container.h"
#include "scene_switcher.h"
#include "shot_targets.h"

namespace {

const QCommandLineOption players_option({QStringLiteral("players")}, QStringLiteral("game: number of players, 2 to 6."),
                                        QStringLiteral("N"), QStringLiteral("4"));
const QCommandLineOption mode_option({QStringLiteral("mode")}, QStringLiteral("game: commander or standard."),
                                     QStringLiteral("MODE"), QStringLiteral("commander"));
const QCommandLineOption order_option({QStringLiteral("order")}, QStringLiteral("game: manual, keep or random."),
                                      QStringLiteral("ORDER"), QStringLiteral("manual"));
// Has no default value, so the target can tell by isSet whether to add a layout to the game's
// options at all.
const QCommandLineOption layout_option({QStringLiteral("layout")},
                                       QStringLiteral("game: seating layout (default: the count's first)."),
                                       QStringLiteral("NAME"));
const QCommandLineOption mock_safe_area_option({QStringLiteral("mock-safe-area")},
                                               QStringLiteral("game: the phone whose insets to show, e.g. IPHONE_NOTCH."),
                                               QStringLiteral("PRESET"));
const QCommandLineOption popup_option({QStringLiteral("popup")},
                                      QStringLiteral("game: a prompt to show: order, leave or rematch."),
                                      QStringLiteral("NAME"));

// --- Who is out, the winner and the turn: the looks of the rules' marks. Seats count from 1.
const QCommandLineOption out_option({QStringLiteral("out")},
                                    QStringLiteral("game: seats out, comma-separated; SEAT:FROM is out by 21 damage from seat FROM's commander."),
                                    QStringLiteral("SEAT[,SEAT]"));
const QCommandLineOption winner_option({QStringLiteral("winner")},
                                       QStringLiteral("game: the seat that won (every other seat is out)."),
                                       QStringLiteral("SEAT"));
const QCommandLineOption turn_option({QStringLiteral("turn")}, QStringLiteral("game: the turn number."),
                                     QStringLiteral("N"));
const QCommandLineOption active_option({QStringLiteral("active")}, QStringLiteral("game: the seat whose turn it is."),
                                       QStringLiteral("SEAT"));
// Objects in one file are initialised in the order they are defined, so these lists of copies must
// stay below the options they hold and above the registrar that joins them.
const QList<QCommandLineOption> rules_options{out_option, winner_option, turn_option, active_option};

// Puts the turn, the lost seats and the winner into the game before any scene shows it. It stops
// at the first bad value with the error set; entries made before that stay in the game, which the
// target then drops without making it current.
bool apply_rules_look(const QCommandLineParser& parser, GameData& game, QString* error)
{
    const int n = int(game.players().size());
    // Turns a seat as typed, counted from 1, into an index from 0: with four players "1" gives 0
    // and "4" gives 3, while "0", "5" and "x" are refused. The index is written before it is
    // checked, so callers must not use it after a false return.
    auto seat_of = [&](const QString& text, const QCommandLineOption& option, int* seat) {
        bool ok = false;
        *seat = text.toInt(&ok) - 1;
        if (!ok || *seat < 0 || *seat >= n) {
            *error = QStringLiteral("Bad --%1: %2").arg(option.names().first(), text);
            return false;
        }
        return true;
    };
    // Committed as the panels commit, so the history and the out state are the real ones.
    auto put_out = [&](int seat, int from) {
        PlayerData& player = *game.players().at(seat);
        // A seat can't fall to its own commander, and a source without commander ids can't deal
        // commander damage; both cases go on to the plain loss of life below.
        if (from >= 0 && from != seat && !game.players().at(from)->commander_ids().isEmpty())
            player.change_life(-21, game.players().at(from)->commander_ids().first(), 0);
        else if (!player.is_out())
            player.change_life(-player.health(), -1, 0);
    };
    // The turn first: the entries below are stamped with it.
    GameData::TurnState turn = game.turn_state();
    if (parser.isSet(turn_option)) {
        bool ok = false;
        turn.turn_number = parser.value(turn_option).toInt(&ok);
        if (!ok || turn.turn_number < 1) {
            *error = QStringLiteral("Bad --turn: ") + parser.value(turn_option);
            return false;
        }
    }
    if (parser.isSet(active_option) && !seat_of(parser.value(active_option), active_option, &turn.active_player))
        return false;
    if (parser.isSet(turn_option) || parser.isSet(active_option)) {
        // With --turn alone the state may have no active player yet; the first seat then takes the
        // turn. A seat given by --active is 0 or more by now and stays.
        if (turn.active_player < 0)
            turn.active_player = 0;
        game.set_turn_state(turn);
    }
    if (parser.isSet(out_option)) {
        // For "3,2:1" the first item gives seat 2 with from -1, a plain loss of life, and the
        // second gives seat 1 with from 0, which is 21 damage from the first player's commander.
        // Empty items, as after a trailing comma, are dropped.
        for (const QString& item : parser.value(out_option).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList parts = item.split(QLatin1Char(':'));
            int seat = -1;
            int from = -1;
            if (!seat_of(parts.first(), out_option, &seat) || (parts.size() > 1 && !seat_of(parts.at(1), out_option, &from)))
                return false;
            put_out(seat, from);
        }
    }
    if (parser.isSet(winner_option)) {
        int winner = -1;
        if (!seat_of(parser.value(winner_option), winner_option, &winner))
            return false;
        // Runs after --out, so seats that are already out keep the cause given there and only the
        // remaining ones lose their life. With --out 2:1 --winner 1, seat 2 stays out by commander
        // damage.
        for (int seat = 0; seat < n; ++seat) {
            if (seat != winner)
                put_out(seat, -1);
        }
    }
    // Comes after all the damage above, so the winner is worked out once from the final state of
    // every seat.
    game.update_winner();
    return true;
}

// Opens the named prompt once the screen is up (the turn order comes by itself after the deal).
bool open_popup(const QCommandLineParser& parser, QString* error)
{
    // No prompt asked for is a success, not an error; the target goes on to build the screen.
    if (!parser.isSet(popup_option))
        return true;
    const QString name = parser.value(popup_option);
    // Needs no timer: the target has already asked for a random order when this name is given
    // without --order.
    if (name == QLatin1String("order"))
        return true;
    // Checked now, while an error can still be returned; the timer's callback has no way to report
    // one.
    if (name != QLatin1String("leave") && name != QLatin1String("rematch")) {
        *error = QStringLiteral("Unknown --popup: ") + name;
        return false;
    }
    // The name is captured by value because the callback runs after this function has returned.
    // The 400 ms are longer than the 300 ms of the panel timers, so a prompt comes up after the
    // panels have been told to open.
    QTimer::singleShot(400, [name] {
        if (GameScene* scene = GameScene::active())
            name == QLatin1String("leave") ? scene->show_exit_prompt() : scene->show_reset_prompt();
    });
    return true;
}

// Seats' names and open commander panels: how names and headings sit beside the hub.
const QCommandLineOption names_option({QStringLiteral("names")},
                                      QStringLiteral("game: the players' names in seat order, separated by '|'."),
                                      QStringLiteral("A|B|..."));
const QCommandLineOption commander_panels_option(
    {QStringLiteral("commander-panels")}, QStringLiteral("game: open the commander panel of these seats, e.g. 1,3."),
    QStringLiteral("SEATS"));
const QList<QCommandLineOption> seat_text_options{names_option, commander_panels_option};

// Cannot fail: surplus names are ignored, and seats beyond the end of the list keep the name they
// have.
void set_names(const QCommandLineParser& parser, const GameDataPtr& game)
{
    if (!parser.isSet(names_option))
        return;
    // Empty parts are kept so that names stay with their seats: "A||C" gives the second player an
    // empty name and the third one "C".
    const QStringList names = parser.value(names_option).split(QLatin1Char('|'));
    for (int i = 0; i < game->players().size() && i < names.size(); ++i)
        game->players().at(i)->set_player_name(names.at(i));
}

bool open_commander_panels(const QCommandLineParser& parser, QString* error)
{
    if (!parser.isSet(commander_panels_option))
        return true;
    // The whole list is read before the timer is set, so one bad entry fails the shot instead of
    // opening only some of the panels.
    QList<int> seats;
    for (const QString& part : parser.value(commander_panels_option).split(QLatin1Char(','))) {
        bool ok = false;
        seats.append(part.toInt(&ok));
        if (!ok) {
            *error = QStringLiteral("Unknown --commander-panels: ") + parser.value(commander_panels_option);
            return false;
        }
    }
    QTimer::singleShot(300, [seats] {
        GameScene* scene = GameScene::active();
        // The scene is looked up when the timer fires, as it need not exist when the timer is set;
        // without a scene or its grid nothing is opened.
        if (!scene || !scene->players_grid())
            return;
        const QList<PlayerComponent*> panels = scene->players_grid()->player_components();
        for (int seat : seats) {
            if (auto* panel = qobject_cast<PlayerGameComponent*>(panels.value(seat)))
                panel->open_commander_panel();
        }
    });
    return true;
}

// --- Counters and designations. Seats count from 1.
const QCommandLineOption counters_option({QStringLiteral("counters")},
                                         QStringLiteral("game: counters in use, SEAT:NAME=N[,...] (poison, energy, experience, rad, tax, tax_2, or a name)."),
                                         QStringLiteral("LIST"));
const QCommandLineOption monarch_option({QStringLiteral("monarch")}, QStringLiteral("game: the seat that is the monarch."),
                                        QStringLiteral("SEAT"));
const QCommandLineOption initiative_option({QStringLiteral("initiative")},
                                           QStringLiteral("game: the seat that has the initiative."), QStringLiteral("SEAT"));
const QCommandLineOption day_night_option({QStringLiteral("day-night")}, QStringLiteral("game: day or night."),
                                          QStringLiteral("day|night"));
const QCommandLineOption counters_panels_option({QStringLiteral("counters-panels")},
                                                QStringLiteral("game: open the counters panel of these seats, e.g. 1,3."),
                                                QStringLiteral("SEATS"));
const QList<QCommandLineOption> counter_options{counters_option, monarch_option, initiative_option, day_night_option,
                                                counters_panels_option};

// Sets counters, designations and day or night on the game's data at once, but only queues the
// opening of counters panels, since this runs before the scene is chosen.
bool apply_counters_look(const QCommandLineParser& parser, GameData& game, QString* error)
{
    const int n = int(game.players().size());
    auto seat_of = [&](const QString& text, int* seat) {
        bool ok = false;
        *seat = text.toInt(&ok) - 1;
        if (ok && *seat >= 0 && *seat < n)
            return true;
        *error = QStringLiteral("Bad seat: ") + text;
        return false;
    };
    if (parser.isSet(counters_option)) {
        // "1:poison=3,energy=2,2:rad=1": a seat holds until the next one is named.
        int seat = -1;
        for (const QString& item : parser.value(counters_option).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QString values = item;
            // Traced for the example above: "1:poison=3" sets seat 0 and leaves "poison=3",
            // "energy=2" has no colon and stays with seat 0, and "2:rad=1" moves on to seat 1.
            if (const qsizetype colon = item.indexOf(QLatin1Char(':')); colon >= 0) {
                if (!seat_of(item.left(colon), &seat))
                    return false;
                values = item.mid(colon + 1);
            }
            // Still -1 only when the list opens with an item that names no seat, such as
            // "poison=3".
            if (seat < 0) {
                *error = QStringLiteral("Bad --counters: no seat before ") + item;
                return false;
            }
            // Writes its own message to the error string, so a failure is simply passed on.
            if (!apply_counter_values(*game.players().at(seat), values, game.game_duration(), error))
                return false;
        }
    }
    int seat = -1;
    if (parser.isSet(monarch_option)) {
        if (!seat_of(parser.value(monarch_option), &seat))
            return false;
        game.give_designation(QLatin1String(PlayerCounters::monarch), seat);
    }
    if (parser.isSet(initiative_option)) {
        if (!seat_of(parser.value(initiative_option), &seat))
            return false;
        game.give_designation(QLatin1String(PlayerCounters::initiative), seat);
    }
    if (parser.isSet(day_night_option))
        game.set_day_night(parser.value(day_night_option) == QLatin1String("night") ? Designations::Night : Designations::Day);
    // Every seat is checked against the player count here, as the callback can't report a bad one.
    // An empty part, as in "1,,3", counts as a bad seat.
    if (parser.isSet(counters_panels_option)) {
        QList<int> seats;
        for (const QString& part : parser.value(counters_panels_option).split(QLatin1Char(','))) {
            if (!seat_of(part, &seat))
                return false;
            seats.append(seat);
        }
        QTimer::singleShot(300, [seats] {
            GameScene* scene = GameScene::active();
            if (!scene || !scene->players_grid())
                return;
            const QList<PlayerComponent*> panels = scene->players_grid()->player_components();
            for (int s : seats) {
                // QList::value gives null for an index past the end, and the cast gives null for
                // null or for another kind of component, so such seats are skipped.
                if (auto* panel = qobject_cast<PlayerGameComponent*>(panels.value(s)))
                    panel->open_counters_panel();
            }
        });
    }
    return true;
}

// Steps that change the game's data come before set_current_game and the scene switch, so the
// scene starts from the finished state. The timers come last, and their delays already count while
// the QML below is being loaded.
const ShotTargets::Registrar game_target(
    QStringLiteral("game"), QStringLiteral("the game screen of a new game, after the deal-in"),
    QList<QCommandLineOption>{players_option, mode_option, order_option, layout_option, mock_safe_area_option, popup_option}
        + rules_options + seat_text_options + counter_options,
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        // The turn order is announced only when dice decide it.
        const bool rolls = parser.value(popup_option) == QLatin1String("order") && !parser.isSet(order_option);
        // Option defaults don't count as set, so --popup order alone gives
        // "players=4,mode=commander,order=random", while adding --order keep leaves order=keep.
        // The text goes through the same parser as any other description of a new game, which also
        // checks the values.
        QString text = QStringLiteral("players=%1,mode=%2,order=%3")
                           .arg(parser.value(players_option), parser.value(mode_option),
                                rolls ? QStringLiteral("random") : parser.value(order_option));
        if (parser.isSet(layout_option))
            text += QStringLiteral(",layout=") + parser.value(layout_option);
        if (parser.isSet(mock_safe_area_option)) {
            const auto preset = SafeAreaContainer::preset_from_name(parser.value(mock_safe_area_option));
            if (!preset) {
                *error = QStringLiteral("Unknown --mock-safe-area: ") + parser.value(mock_safe_area_option);
                return nullptr;
            }
            // Mocking is allowed first and the preset forced after it, both before the QML that
            // will show the insets is loaded.
            SafeAreaContainer::allow_mock_in_release(true);
            SafeAreaContainer::set_forced_mock(preset);
        }
        NewGameOptions options;
        if (!NewGameOptions::parse(text, &options, error))
            return nullptr;
        Game* manager = Game::instance();
        GameDataPtr game = GameLauncher::create_started_game(*manager, options);
        // Seat colours in palette order, not shuffled: the same options draw the same picture.
        const QList<Config::PlayerColor> palette = Config::palette();
        // Stops at the shorter of the two lists, so a palette smaller than the table leaves the
        // last seats with the colours they had.
        for (int i = 0; i < game->players().size() && i < palette.size(); ++i)
            game->players().at(i)->set_player_color(palette.at(i));
        if (!apply_rules_look(parser, *game, error))
            return nullptr;
        set_names(parser, game);
        if (!apply_counters_look(parser, *game, error))
            return nullptr;
        manager->set_current_game(game);
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::game_scene));
        if (!open_popup(parser, error))
            return nullptr;
        if (!open_commander_panels(parser, error))
            return nullptr;
        return ShotTargets::make_from_qml(QStringLiteral("qrc:/Tableside/AppCanvas.qml"), {}, engine, window, error);
    });

} // namespace
