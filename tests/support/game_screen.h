#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <memory>

#include "game.h"
#include "game_launcher.h"
#include "qml_fixture.h"
#include "scene_switcher.h"

// The game screen in tests: a started game from the options text of the command line
// ("players=4,layout=Sides"), and the screen on it, filling a window.
namespace GameScreen {

// A wrong options text is the test's own fault: it stops the run.
inline GameDataPtr started_game(Game& game, const QString& options)
{
    NewGameOptions parsed;
    QString error;
    if (!NewGameOptions::parse(options, &parsed, &error))
        qFatal("%s", qPrintable(error));
    return GameLauncher::create_started_game(game, parsed);
}

// Makes `current` the current game and shows the game screen (or the QML file at `url`, which
// holds it) over the whole window; null, with the QML error as a warning, if it cannot be made.
inline std::unique_ptr<QQuickItem> open(QQmlEngine& engine, QQuickWindow& window, Game& game,
                                        const GameDataPtr& current,
                                        const QString& url = QStringLiteral("qrc:/Tableside/GameSceneView.qml"))
{
    game.set_current_game(current);
    SceneSwitcher::instance()->set_scene_now(QStringLiteral("GameScene"));
    QQmlComponent component(&engine, QUrl(url));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    return item;
}

// As open, the screen as the fixture's root.
inline QQuickItem* open(QmlFixture& qml, Game& game, const GameDataPtr& current,
                        const QString& url = QStringLiteral("qrc:/Tableside/GameSceneView.qml"))
{
    return qml.set_root(open(qml.engine(), *qml.window(), game, current, url));
}

} // namespace GameScreen
