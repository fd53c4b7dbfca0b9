// ./dev shot history: the history screen over N generated saved games.
#include <QCommandLineParser>
#include <QDateTime>
#include <QQuickItem>
#include <QTimer>

#include "date_time_utilities.h"
#include "game.h"
#include "history_samples.h"
#include "history_scene.h"
#include "scene_switcher.h"
#include "shot_targets.h"

namespace {

const QCommandLineOption games_option({QStringLiteral("games")},
                                      QStringLiteral("history: number of saved games (0 shows the empty label)."),
                                      QStringLiteral("N"), QStringLiteral("12"));
const QCommandLineOption delete_prompt_option({QStringLiteral("delete-prompt")},
                                              QStringLiteral("history: ask to delete the newest game."));

// Fills the history before the scene is switched, so the screen opens over the finished list. The
// prompt needs the scene itself and is left to a timer.
const ShotTargets::Registrar history_target(
    QStringLiteral("history"), QStringLiteral("the history screen over generated saved games"),
    {games_option, delete_prompt_option},
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        Game* manager = Game::instance();
        // Text that is not a number becomes 0, which gives the same empty screen as --games 0.
        const int count = parser.value(games_option).toInt();
        HistorySamples::add_games(*manager, count);
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("HistoryScene"));
        QQuickItem* root =
            ShotTargets::make_from_qml(QStringLiteral("qrc:/Tableside/AppCanvas.qml"), {}, engine, window, error);
        if (parser.isSet(delete_prompt_option)) {
            // The root item is the timer's context: if it is destroyed within the 200 ms, the
            // callback is not run.
            QTimer::singleShot(200, root, [] {
                HistoryScene* scene = HistoryScene::active();
                // With no games there is nothing to delete, so the prompt is left out instead of
                // asking for entry 0 of an empty list.
                if (scene && scene->games()->count() > 0)
                    scene->ask_to_delete(scene->games()->game_at(0));
            });
        }
        return root;
    });

} // namespace
