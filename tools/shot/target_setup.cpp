// ./dev shot setup: the game setup screen of a new game, optionally with the popup offering the
// last game's table, a row's swatch line open, a row held mid-drag, or the first name field
// focused with Qt's on-screen keyboard up.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTimer>

#include "game.h"
#include "game_launcher.h"
#include "game_setup_scene.h"
#include "scene_switcher.h"
#include "shot_targets.h"

namespace {

const QCommandLineOption players_option({QStringLiteral("players")}, QStringLiteral("game: number of players, 2 to 6."),
                                        QStringLiteral("N"), QStringLiteral("4"));
const QCommandLineOption mode_option({QStringLiteral("mode")}, QStringLiteral("game: commander or standard."),
                                     QStringLiteral("MODE"), QStringLiteral("commander"));
const QCommandLineOption previous_option({QStringLiteral("previous")},
                                         QStringLiteral("setup: a last game with the same count (the popup shows)."));
const QCommandLineOption swatches_option({QStringLiteral("swatches")},
                                         QStringLiteral("setup: open the swatch line of row ROW (from 0)."),
                                         QStringLiteral("ROW"));
// The value is split at the comma: "2,120" holds row 2 and moves it 120 units down, and a negative
// DY moves it up. Without the DY part the row is held but not moved.
const QCommandLineOption drag_option({QStringLiteral("drag")},
                                     QStringLiteral("setup: hold row ROW by its handle, moved DY canvas units."),
                                     QStringLiteral("ROW,DY"));
const QCommandLineOption keyboard_option({QStringLiteral("keyboard")},
                                         QStringLiteral("setup: focus the first name field with the on-screen keyboard up."));

// Delivers one left-button mouse event straight to the window, before returning. The buttons
// argument is the state after the event: left while pressed or dragging, none on release.
void send_mouse(QQuickWindow& window, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
{
    // A move is caused by no button, so the held one shows in buttons alone.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, window.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QGuiApplication::sendEvent(&window, &event);
}

// A point of the setup screen in window pixels: x from the rows' left edge, y on the screen.
QPointF on_window(GameSetupScene* scene, double x, double y)
{
    // Only the rows' left edge is taken from the container. The mapping to the scene then applies
    // the canvas scale, so callers can work in canvas units whatever the window size.
    const double left = scene->mapFromItem(scene->rows_container(), QPointF(0, 0)).x();
    return scene->mapToScene(QPointF(left + x, y));
}

double rows_width(GameSetupScene* scene)
{
    return scene->rows_container()->width();
}

// Plays the input that the options ask for, on the screen as laid out. It reads row positions from
// the live scene, so it has to run after the canvas is up; with no active scene it does nothing.
void act(const QCommandLineParser& parser, QQuickWindow& window)
{
    GameSetupScene* scene = GameSetupScene::active();
    if (!scene)
        return;
    const int rows = int(scene->row_list().size());
    if (parser.isSet(swatches_option)) {
        // Text that is not a number counts as 0, and a row past the end becomes the last one: with
        // 4 rows, 9 gives row 3.
        const int row = std::clamp(parser.value(swatches_option).toInt(), 0, rows - 1);
        // The row's colour dot: 4 + 16 + 36 + 16 in, 80 wide.
        const QPointF dot = on_window(scene, 4 + 16 + 36 + 16 + 40, scene->slot_top(row) + 56);
        send_mouse(window, QEvent::MouseButtonPress, dot, Qt::LeftButton);
        send_mouse(window, QEvent::MouseButtonRelease, dot, Qt::NoButton);
    }
    if (parser.isSet(drag_option)) {
        const QStringList parts = parser.value(drag_option).split(u',');
        const int row = std::clamp(parts.value(0).toInt(), 0, rows - 1);
        const double dy = parts.value(1).toDouble();
        // The handle is reached from the right edge, so it is found at any row width.
        const double handle_x = rows_width(scene) - 36;
        const double y0 = scene->slot_top(row) + 56;
        send_mouse(window, QEvent::MouseButtonPress, on_window(scene, handle_x, y0), Qt::LeftButton);
        // The drag goes in ten equal steps, as a hand would move: a DY of 120 gives moves at 12,
        // 24 and so on up to 120. No release follows, which keeps the row held for the picture.
        for (int i = 1; i <= 10; ++i)
            send_mouse(window, QEvent::MouseMove, on_window(scene, handle_x, y0 + dy * i / 10), Qt::LeftButton);
    }
    if (parser.isSet(keyboard_option)) {
        // The sum is 228: the field begins at 168, past the dot's 80 and a gap of 16, and the
        // press lands 60 inside it.
        const QPointF field = on_window(scene, 4 + 16 + 36 + 16 + 80 + 16 + 60, scene->slot_top(0) + 56);
        send_mouse(window, QEvent::MouseButtonPress, field, Qt::LeftButton);
        send_mouse(window, QEvent::MouseButtonRelease, field, Qt::NoButton);
    }
}

// The options above must stay defined before this object, because statics in one file are built in
// order and the list here copies them.
const ShotTargets::Registrar setup_target(
    QStringLiteral("setup"), QStringLiteral("the game setup screen of a new game"),
    {players_option, mode_option, previous_option, swatches_option, drag_option, keyboard_option},
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        // Both values go through the parser as text, so a bad count or mode ends here with its
        // error. The order is not named and keeps the default of NewGameOptions.
        const QString text = QStringLiteral("players=%1,mode=%2").arg(parser.value(players_option), parser.value(mode_option));
        NewGameOptions options;
        if (!NewGameOptions::parse(text, &options, error))
            return nullptr;
        Game* manager = Game::instance();
        if (parser.isSet(previous_option)) {
            // The last game is made from the same options, which gives it the same player count as
            // the new one.
            GameDataPtr previous = GameLauncher::create_started_game(*manager, options);
            const QStringList names{QStringLiteral("MORGAN"), QStringLiteral("ASH"), QStringLiteral("ROWAN"),
                                    QStringLiteral("SKY"), QStringLiteral("JULES"), QStringLiteral("QUINN")};
            for (int i = 0; i < previous->players().size(); ++i)
                previous->players().at(i)->set_player_name(names.value(i));
            manager->start_game(previous);
        }
        // The new game is created and made current after the last one has started, so the setup
        // screen works on the new one. It is not started here.
        GameDataPtr game = manager->create_game(Config::default_game_name(), options.mode, options.players, options.order);
        manager->set_current_game(game);
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("GameSetupScene"));
        QQuickItem* item =
            ShotTargets::make_from_qml(QStringLiteral("qrc:/Tableside/AppCanvas.qml"), {}, engine, window, error);
        // The timer fires after this function has returned, so the parser must live on until then.
        // With the window as its context, the timer is dropped if the window goes first.
        if (item) {
            // Input goes to an active window, once it is shown and laid out.
            QTimer::singleShot(300, &window, [&parser, &window] {
                window.requestActivate();
                act(parser, window);
            });
        }
        return item;
    });

} // namespace
