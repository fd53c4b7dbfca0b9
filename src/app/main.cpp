#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <QtQml/qqmlextensionplugin.h>

#include "app_setup.h"
#include "application_environment.h"
#include "autoplay.h"
#include "breath_clock.h"
#include "config.h"
#include "game.h"
#include "game_launcher.h"
#include "quit_signals.h"
#include "safe_area_container.h"
#include "single_instance.h"
#include "scryfall_api.h"
#include "scene_switcher.h"
#include "virtual_keyboard_controller.h"
#include "window_place.h"
#include "log_categories.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

int main(int argc, char* argv[])
{
    AppSetup::install_message_handler();
    // The names first: the user data directory is found from them.
    QGuiApplication::setApplicationName(QStringLiteral("Tableside"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tableside"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TABLESIDE_VERSION));
    const AppOptions options = AppSetup::parse_options(argc, argv);
    QGuiApplication app(argc, argv);
    // The desktop entry a Wayland compositor finds the window's icon by (the icon itself is set
    // after the first frame).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppSetup::app_id));

    // One copy per user data directory: a second launch brings the first one forward.
    SingleInstance single_instance(options.user_data_dir);
    switch (single_instance.start()) {
    case SingleInstance::Start::HandedOver:
        qCInfo(lc_app, "Tableside is already running on \"%s\": its window was brought forward.",
              qUtf8Printable(options.user_data_dir));
        return 0;
    case SingleInstance::Start::NoAnswer:
        qCCritical(lc_app, "Tableside is already running on \"%s\" but does not answer.", qUtf8Printable(options.user_data_dir));
        return 1;
    default:
        break;
    }
    AppSetup::install_translations(app);

    // The process-wide services exist before the first screen. The saved games are read once
    // the first frame is up, the newest on this thread (the start screen, built then, shows its
    // choices) and the others on another, so that neither their number nor their reading slows
    // the first frame down.
    Game game(options.user_data_dir, nullptr, Game::Loading::Later);
    game.set_saving(Game::Saving::InBackground);
    ScryfallApi scryfall_api(options.card_api_url);
    ApplicationEnvironment environment(nullptr);
    // A log-out, a service stop or Ctrl+C quits like closing the window: the game is saved.
    QuitSignals quit_signals;
    if (!options.mock_safe_area.isEmpty())
        SafeAreaContainer::set_forced_mock(SafeAreaContainer::preset_from_name(options.mock_safe_area));
    VirtualKeyboardController keyboard(VirtualKeyboardController::platform_has_on_screen_keyboard());
    // Test hook (the kill test): reopens the saved game with this file name, as the history
    // screen would.
    const QString reopen = qEnvironmentVariable("TABLESIDE_AUTOPLAY_REOPEN");
    // The first screen: a game straight away when one was asked for, else the start screen.
    if (!reopen.isEmpty()) {
        game.wait_for_games();
        for (const GameDataPtr& saved : game.games()) {
            if (saved->file_name() == reopen)
                game.set_current_game(saved);
        }
        if (!game.current_game()) {
            qCCritical(lc_app, "No saved game \"%s\" to reopen.", qUtf8Printable(reopen));
            return 2;
        }
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::game_scene));
    } else if (!options.new_game.isEmpty()) {
        if (!GameLauncher::instance()->start_new_game(options.new_game, true))
            return 2;
    } else {
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::main_menu));
    }

    // The first frame has text only when it says that games are not being saved.
    if (!game.storage_error().isEmpty())
        AppSetup::load_fonts();
    SceneSwitcher::instance()->hold_first_screen();
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Tableside/Main.qml")));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    AppSetup::configure_window(*window);
    environment.fit_window(window);
    // On a desktop the window comes back where it was at the last quit, cut to its screen.
    WindowPlace window_place(options.user_data_dir);
    const bool keep_place = ApplicationEnvironment::is_desktop() && !options.self_test;
    if (keep_place) {
        window_place.restore(window);
        QObject::connect(&app, &QCoreApplication::aboutToQuit, window, [&window_place, window] { window_place.save(window); });
    }
    // What the first frame does not show waits until it is up: the saved games, the font, the
    // first screen itself and the window's icon (drawn from its SVG at seven sizes). A window
    // that is not drawn at once (hidden at start) gets them a second later.
    auto after_first_frame = [&game, done = std::make_shared<bool>(false)] {
        if (std::exchange(*done, true))
            return;
        game.load_in_background();
        // The app's font before the screen that uses it (the first frame has no text).
        AppSetup::load_fonts();
        SceneSwitcher::instance()->release_first_screen();
        QGuiApplication::setWindowIcon(AppSetup::app_icon());
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, &game, after_first_frame,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(1000, &game, after_first_frame);
    window->show();
    if (keep_place)
        window_place.follow(window);
    single_instance.set_window(window);

    // Benchmark hook: the breathing glows rest after this many milliseconds without input.
    if (qEnvironmentVariableIsSet("TABLESIDE_REST_AFTER_MS"))
        BreathClock::instance()->set_rest_after_ms(qEnvironmentVariableIntValue("TABLESIDE_REST_AFTER_MS"));

    // Test hook: the app plays by itself (see Autoplay).
    std::unique_ptr<Autoplay> autoplay;
    if (qEnvironmentVariableIsSet("TABLESIDE_AUTOPLAY"))
        autoplay = std::make_unique<Autoplay>(quint32(qEnvironmentVariableIntValue("TABLESIDE_AUTOPLAY")));

    // Frames swapped, and how many had been when the first screen was built: the frame after
    // the next one surely shows it (the frame being drawn then may have been taken before).
    auto frames = std::make_shared<std::atomic<int>>(0);
    auto screen_built_at = std::make_shared<std::atomic<int>>(-1);
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [frames] { ++*frames; }, Qt::DirectConnection);
    // Looked at after each frame, on this thread.
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [window, frames, screen_built_at] {
        if (screen_built_at->load() >= 0)
            return;
        auto* loader = window->findChild<QQuickItem*>(QStringLiteral("screen_loader"));
        if (loader && loader->property("item").value<QQuickItem*>())
            screen_built_at->store(frames->load());
    }, Qt::QueuedConnection);
    auto screen_shown = [frames, screen_built_at] {
        const int built = screen_built_at->load();
        return built >= 0 && frames->load() >= built + 2;
    };

    // Benchmark hook: the monotonic clock at the first frame shown, for launch-to-first-frame,
    // and at the first frame that surely shows the first screen.
    if (qEnvironmentVariableIsSet("TABLESIDE_REPORT_FIRST_FRAME")) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [screen_shown] {
            static bool frame_reported = false;
            static bool screen_reported = false;
            const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch()).count();
            if (!std::exchange(frame_reported, true))
                std::printf("first frame at %lld ns\n", now);
            if (!screen_reported && screen_shown()) {
                screen_reported = true;
                std::printf("screen shown at %lld ns\n", now);
            }
            std::fflush(stdout);
        }, Qt::DirectConnection);
    }
    if (options.self_test) {
        // Quit once the first screen has really been drawn (it is built after the first frame).
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [screen_shown] {
            if (screen_shown())
                QCoreApplication::exit(0);
        }, Qt::QueuedConnection);
        QTimer::singleShot(10000, &app, [] {
            qCCritical(lc_app, "Self-test: no frame was drawn within 10 s.");
            QCoreApplication::exit(1);
        });
    }
    const int code = app.exec();
    // Quitting saved the game: it is on disk before the process ends.
    game.finish_saves();
    return code;
}
