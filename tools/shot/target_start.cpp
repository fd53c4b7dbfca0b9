/*
 * Draws the start screen after filling the app with started games. The games come first because
 * the screen takes its choices from the last one; then the main menu is set as the scene, and a
 * small QML wrapper scales the screen to the window and passes the title on to it. A bad choice
 * ends the run with the parser's error before the screen is made.
 */
#include <QCommandLineParser>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "game.h"
#include "game_launcher.h"
#include "scene_switcher.h"
#include "shot_targets.h"

namespace {

const QCommandLineOption games_option({QStringLiteral("games")},
                                      QStringLiteral("start: saved games to generate first (the last one's choices show)."),
                                      QStringLiteral("N"), QStringLiteral("0"));
const QCommandLineOption players_option({QStringLiteral("players")}, QStringLiteral("game: number of players, 2 to 6."),
                                        QStringLiteral("N"), QStringLiteral("4"));
const QCommandLineOption mode_option({QStringLiteral("mode")}, QStringLiteral("game: commander or standard."),
                                     QStringLiteral("MODE"), QStringLiteral("commander"));
const QCommandLineOption order_option({QStringLiteral("order")}, QStringLiteral("game: manual, keep or random."),
                                      QStringLiteral("ORDER"), QStringLiteral("manual"));
// Qt takes -title for itself.
const QCommandLineOption title_option({QStringLiteral("game-title")}, QStringLiteral("start: text typed into the title field."),
                                      QStringLiteral("TEXT"));

const ShotTargets::Registrar start_target(
    QStringLiteral("start"), QStringLiteral("the start screen after its entrance, over N saved games"),
    {games_option, players_option, mode_option, order_option, title_option},
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        Game* manager = Game::instance();
        const int games = parser.isSet(games_option) ? parser.value(games_option).toInt() : 0;
        // One of the three choices is enough to need a game to carry them, even with no --games:
        // --mode standard alone makes one game.
        const bool choices_set = parser.isSet(players_option) || parser.isSet(mode_option) || parser.isSet(order_option);
        // The last known game carries the choices that the screen takes over.
        const int count = std::max(games, choices_set ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            NewGameOptions options;
            // Only the last game gets the given choices. With --games 3 --players 5 the games have
            // 2, 3 and 5 players.
            if (i == count - 1 && choices_set) {
                // A choice left out is filled in here, not from the option's own default: without
                // --players the count is 2, though the option's default is 4.
                QString text = QStringLiteral("players=%1,mode=%2,order=%3")
                                   .arg(parser.isSet(players_option) ? parser.value(players_option) : QStringLiteral("2"),
                                        parser.isSet(mode_option) ? parser.value(mode_option) : QStringLiteral("commander"),
                                        parser.isSet(order_option) ? parser.value(order_option) : QStringLiteral("manual"));
                if (!NewGameOptions::parse(text, &options, error))
                    return nullptr;
            } else {
                // The counts run from 2 to 6 and start over: the fifth game has 6 players, the
                // sixth has 2 again. The layout is set from the count so that the two agree.
                options.players = 2 + i % 5;
                options.layout = Config::get_default_seat_layout(options.players);
            }
            GameDataPtr game = GameLauncher::create_started_game(*manager, options);
            game->set_game_name(QStringLiteral("Game %1").arg(i + 1));
            manager->start_game(game);
        }
        // In the QML below, the smaller ratio sets the scale and the screen's size is divided by
        // it, so it fills the window exactly: 417 by 597 gives 0.5 and a screen of 834 by 1194.
        // The title handler runs when the title changes from empty, so without --game-title the
        // field is left alone.
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::main_menu));
        // The screen on the scaled canvas, with the title typed into its field.
        return ShotTargets::make_from_qml_data(
            R"QML(
            import QtQuick
            import Tableside
            Item {
                id: root
                property string title
                onTitleChanged: {
                    screen.game_title_edit.text = title
                    screen.menu.title_edited(title)
                }
                readonly property real s: Math.min(width / 834, height / 1194)
                MainMenuView {
                    id: screen
                    width: root.width / root.s
                    height: root.height / root.s
                    scale: root.s
                    transformOrigin: Item.TopLeft
                }
            })QML",
            QStringLiteral("qrc:/tools/shot/start.qml"), {{QStringLiteral("title"), parser.value(title_option)}}, engine,
            window, error);
    });

} // namespace
