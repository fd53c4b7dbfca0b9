#pragma once

// What each scenario of an app benchmark stands on: its own user data directory, the game
// model, a QML engine and a phone-sized window, set up to draw as the app's own window does
// (the same surface format without depth and stencil buffers, size, colour and renderer). The
// empty window to compare with is the same window with nothing in it: a reference with buffers
// the app does not have would pay for them on every frame and flatter the app. The members are
// destroyed in reverse order (the window before the engine before the game), as the screens
// need.
//
//     FrameBench::AppScene app;
//     auto& [user_data, game, engine, window] = app;

#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>

#include "app_setup.h"
#include "frame_bench.h"
#include "game.h"
#include "game_launcher.h"

namespace FrameBench {

struct AppScene
{
    QTemporaryDir user_data;
    Game game{user_data.path()};
    QQmlEngine engine;
    QQuickWindow window;

    AppScene()
    {
        prepare_window(window);
        AppSetup::configure_window(window);
    }
};

// A started game from new-game options ("players=6,mode=commander,..."); null, with the reason
// on the error output, for options the app refuses.
inline GameDataPtr started_game(Game& game, const QString& options)
{
    NewGameOptions parsed;
    QString error;
    if (!NewGameOptions::parse(options, &parsed, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return nullptr;
    }
    return GameLauncher::create_started_game(game, parsed);
}

} // namespace FrameBench
