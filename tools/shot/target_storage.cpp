/*
 * Provokes a real save failure, then draws the first screen. The games directory is deleted with
 * all its contents, and a plain file takes its path.
 */
#include <QDir>
#include <QFile>

#include "game.h"
#include "scene_switcher.h"
#include "shot_targets.h"

namespace {

// The first screen while games can't be saved: the games directory is a file, so a save fails.
const ShotTargets::Registrar storage_target(
    QStringLiteral("storage_error"), QStringLiteral("the first screen with the banner that games are not being saved"), {},
    [](const QCommandLineParser&, QQmlEngine& engine, QQuickWindow& window, QString* error) {
        Game& game = *Game::instance();
        QDir(game.games_directory()).removeRecursively();
        // The directory must be gone by now, since a file can't be opened for writing where a
        // directory stands.
        QFile blocker(game.games_directory());
        if (!blocker.open(QIODevice::WriteOnly)) {
            *error = QStringLiteral("can't block the games directory");
            return static_cast<QQuickItem*>(nullptr);
        }
        blocker.close();
        // The game exists just to be saved: with a file in the directory's place, nothing can be
        // written beneath it.
        auto record = game.create_game(QStringLiteral("Shot"), Config::GameMode::Standard, 2, Config::PlayerOrder::Manual);
        record->start_now();
        game.save_game(record);
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::main_menu));
        return ShotTargets::make_from_qml(QStringLiteral("qrc:/Tableside/AppCanvas.qml"), {}, engine, window, error);
    });

} // namespace
