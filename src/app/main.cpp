#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include "app_setup.h"
#include "config.h"
#include "game.h"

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

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Tableside/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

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
