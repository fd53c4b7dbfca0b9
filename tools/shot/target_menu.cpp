// ./dev shot menu: the game screen of a new game with the game menu open on a chosen page.
#include <QCommandLineParser>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include "dice_panel.h"
#include "game.h"
#include "game_launcher.h"
#include "game_menu_overlay.h"
#include "game_scene.h"
#include "scene_switcher.h"
#include "scryfall_api.h"
#include "shot_targets.h"

namespace {

const QCommandLineOption tab_option({QStringLiteral("tab")}, QStringLiteral("menu: dice|sounds|cards|layout."),
                                    QStringLiteral("TAB"), QStringLiteral("dice"));
const QCommandLineOption flipped_option({QStringLiteral("flipped")},
                                        QStringLiteral("menu: turned for the far side of the table."));
const QCommandLineOption rolled_option({QStringLiteral("rolled")}, QStringLiteral("menu: every die rolled once."));
const QCommandLineOption players_option({QStringLiteral("players")}, QStringLiteral("game: number of players, 2 to 6."),
                                        QStringLiteral("N"), QStringLiteral("4"));

// Starts a new game, makes it current, loads the canvas and only then queues the opening of the
// menu, since the menu is reached through the active game scene.
const ShotTargets::Registrar menu_target(
    QStringLiteral("menu"), QStringLiteral("the game menu open over a new game"),
    {tab_option, flipped_option, rolled_option, players_option},
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        // The position in this list is the number handed to show_tab: dice 0, sounds 1, cards 2,
        // layout 3. The order must therefore follow the menu's own pages.
        static const QStringList tabs = {QStringLiteral("dice"), QStringLiteral("sounds"), QStringLiteral("cards"),
                                         QStringLiteral("layout")};
        const int tab = int(tabs.indexOf(parser.value(tab_option)));
        // indexOf gives -1 for a name that is not in the list. It is refused here, before any game
        // is created.
        if (tab < 0) {
            *error = QStringLiteral("Unknown tab: %1 (dice, sounds, cards or layout).").arg(parser.value(tab_option));
            return nullptr;
        }
        NewGameOptions options;
        // Only the player count is passed on; mode, order and layout are left to the defaults of
        // NewGameOptions. A bad count is reported by parse itself.
        if (!NewGameOptions::parse(QStringLiteral("players=%1").arg(parser.value(QStringLiteral("players"))),
                                   &options, error))
            return nullptr;
        // The card page needs the card client; the shot sends it no request.
        if (!ScryfallApi::instance())
            new ScryfallApi(QUrl(QStringLiteral("http://127.0.0.1:9/")), &engine);
        Game* manager = Game::instance();
        GameDataPtr game = GameLauncher::create_started_game(*manager, options);
        // Seat colours in palette order, not shuffled: the same options draw the same picture.
        const QList<Config::PlayerColor> palette = Config::palette();
        for (int i = 0; i < game->players().size() && i < palette.size(); ++i)
            game->players().at(i)->set_player_color(palette.at(i));
        game->set_game_name(QStringLiteral("Friday Night"));
        // An evening's play, so the header shows a running time.
        game->set_game_duration(3600 + 23 * 60 + 7);
        // Name, colours and duration are set by now, so whatever reads the current game finds them
        // in place. The duration above adds up to 4987 seconds, or 1:23:07.
        manager->set_current_game(game);
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::game_scene));
        QQuickItem* root =
            ShotTargets::make_from_qml(QStringLiteral("qrc:/Tableside/AppCanvas.qml"), {}, engine, window, error);
        // Copied into plain values because the callback runs after this function has returned and
        // must not hold a reference to the parser.
        const bool flipped = parser.isSet(flipped_option);
        const bool rolled = parser.isSet(rolled_option);
        // After the deal-in has begun, as a player would open it.
        QTimer::singleShot(300, root, [tab, flipped, rolled] {
            GameScene* scene = GameScene::active();
            // Either the scene or its menu may be absent when the timer fires; the shot then shows
            // the bare game screen.
            GameMenuOverlay* menu = scene ? scene->game_menu() : nullptr;
            if (!menu)
                return;
            // Page and direction are chosen while the menu is still closed, so it opens on the
            // right page and already turned.
            menu->show_tab(tab);
            if (flipped)
                menu->toggle_flip();
            menu->open();
            // The dice are rolled after open(), and whatever page is showing; --rolled doesn't
            // switch to the dice page.
            if (rolled && menu->dice_panel()) {
                for (DiceComponent* die : menu->dice_panel()->sorted_dice())
                    die->roll();
            }
        });
        return root;
    });

} // namespace
