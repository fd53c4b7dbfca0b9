#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app_setup.h"
#include "game_scene.h"
#include "game_screen.h"
#include "application_environment.h"
#include "item_lookup.h"
#include "scene_switcher.h"
#include "scryfall_api.h"
#include "test_support.h"

// The whole app in its own window, as main() makes it: the start screen first (or a scene
// given), a fresh user data directory, and the card client pointed at a closed port.
class AppWindow
{
public:
    explicit AppWindow(const QString& scene = QStringLiteral("MainMenu"), QSize size = QSize(834, 1194))
        : _cards(QUrl(QStringLiteral("http://127.0.0.1:9/"))), _environment(nullptr)
    {
        SceneSwitcher::instance()->set_scene_now(scene);
        _engine.load(QUrl(QStringLiteral("qrc:/Tableside/Main.qml")));
        if (_engine.rootObjects().isEmpty())
            return;
        _window = qobject_cast<QQuickWindow*>(_engine.rootObjects().constFirst());
        _window->resize(size);
        _window->show();
        _window->requestActivate();
        if (!QTest::qWaitForWindowExposed(_window))
            _window = nullptr;
    }

    QQuickWindow* window() const { return _window; }
    // Starts a game from the options text ("players=4,mode=commander") and shows its screen,
    // dealt in.
    void show_game(const QString& options)
    {
        GameDataPtr game = GameScreen::started_game(_data.game(), options);
        _data.game().set_current_game(game);
        SceneSwitcher::instance()->change_scene(QStringLiteral("GameScene"));
        QTRY_VERIFY(GameScene::active());
        QTest::qWait(1200); // the deal-in
    }
    TestSupport::TempUserData& data() { return _data; }
    // The screen shown (the loader's item).
    QQuickItem* screen() const
    {
        if (!_window)
            return nullptr;
        // RootScreen's loader: the one under the canvas's first child.
        const QList<QQuickItem*> loaders = ItemLookup::find_all(_window->contentItem(), [](QQuickItem* item) {
            return item->inherits("QQuickLoader") && item->parentItem() && item->parentItem()->parentItem()
                && item->parentItem()->parentItem()->objectName() == QLatin1String("canvas");
        });
        QQuickItem* loader = loaders.isEmpty() ? nullptr : loaders.first();
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

private:
    TestSupport::TempUserData _data;
    ScryfallApi _cards;
    ApplicationEnvironment _environment;
    QQmlApplicationEngine _engine;
    QQuickWindow* _window = nullptr;
};
