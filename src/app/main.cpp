#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <memory>
#include <QtQml/qqmlextensionplugin.h>

#include "app_setup.h"
#include "autoplay.h"
#include "config.h"
#include "game.h"
#include "game_launcher.h"
#include "scryfall_api.h"
#include "scene_switcher.h"
#include "virtual_keyboard_controller.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

int main(int argc, char* argv[])
{
    AppSetup::install_message_handler();
    // --help and --version need no display.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "--version" || arg == "-v" || arg == "--help-all") {
            QCoreApplication core(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("tableside"));
            QCoreApplication::setApplicationVersion(QStringLiteral(TABLESIDE_VERSION));
            AppSetup::parse_options(core);
            return 0;
        }
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tableside"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tableside"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TABLESIDE_VERSION));

    const AppOptions options = AppSetup::parse_options(app);
    AppSetup::install_translations(app);
    AppSetup::load_fonts();

    // The process-wide services exist before the first screen.
    Game game(options.user_data_dir);
    ScryfallApi scryfall_api(options.card_api_url);
    VirtualKeyboardController keyboard(VirtualKeyboardController::platform_has_on_screen_keyboard());
    // The first screen: a game straight away when one was asked for, else the start screen.
    if (!options.new_game.isEmpty()) {
        if (!GameLauncher::instance()->start_new_game(options.new_game, true))
            return 2;
    } else {
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::main_menu));
    }

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Tableside/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    // Test hook: the app plays by itself (see Autoplay).
    std::unique_ptr<Autoplay> autoplay;
    if (qEnvironmentVariableIsSet("TABLESIDE_AUTOPLAY"))
        autoplay = std::make_unique<Autoplay>(quint32(qEnvironmentVariableIntValue("TABLESIDE_AUTOPLAY")));

    if (options.self_test) {
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        if (!window)
            return 1;
        // Quit once the first screen has really been drawn.
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); },
                         Qt::QueuedConnection);
        QTimer::singleShot(10000, &app, [] {
            qCritical("Self-test: no frame was drawn within 10 s.");
            QCoreApplication::exit(1);
        });
    }
    return app.exec();
}
