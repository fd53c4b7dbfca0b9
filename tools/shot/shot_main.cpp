// Renders one screen or component to a PNG after its animations settle (./dev shot).
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "app_setup.h"
#include "game.h"
#include "shot_targets.h"
#include "palette.h"

// Refers to the statically linked QML module, so that the linker keeps it and "import Tableside"
// can be resolved at run time.
Q_IMPORT_QML_PLUGIN(TablesidePlugin)

int main(int argc, char* argv[])
{
    AppSetup::install_message_handler();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tableside"));
    AppSetup::install_translations(app);
    AppSetup::load_fonts();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a PNG of a screen or component.\n\nTargets:\n")
                                     + ShotTargets::describe());
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("target"), QStringLiteral("What to draw."));
    const QCommandLineOption size({QStringLiteral("size")}, QStringLiteral("Window size in pixels (default 1080x2340)."),
                                  QStringLiteral("WxH"), QStringLiteral("1080x2340"));
    const QCommandLineOption output({QStringLiteral("output")}, QStringLiteral("PNG file to write."),
                                    QStringLiteral("FILE.png"), QStringLiteral("shot.png"));
    const QCommandLineOption settle({QStringLiteral("settle")}, QStringLiteral("Seconds to let animations run (default 2)."),
                                    QStringLiteral("S"), QStringLiteral("2"));
    const QCommandLineOption tabs({QStringLiteral("tabs")},
                                  QStringLiteral("Press Tab N times once settled (shows the focus ring)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({size, output, settle, tabs});
    // The options of all targets are added whichever target is named, since process() ends the
    // program on an option it doesn't know. The parser refuses a name already in use, so a target
    // can't have its own --size, --output, --settle or --tabs.
    for (const QCommandLineOption& option : ShotTargets::options())
        parser.addOption(option);
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        std::fprintf(stderr, "Name one target.\n");
        // showHelp() exits the process, so exactly one target name is left below.
        parser.showHelp(2);
    }
    const QStringList wh = parser.value(size).split(u'x');
    // value() gives an empty string for a missing part, which toInt() turns into 0, so "1080"
    // without a height is turned down by the check below.
    const int width = wh.value(0).toInt();
    const int height = wh.value(1).toInt();
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "Bad --size: %s\n", qUtf8Printable(parser.value(size)));
        return 2;
    }

    // Locals are destroyed in reverse order and QTemporaryDir deletes its directory when
    // destroyed, so it stands first to outlive game, engine and window.
    QTemporaryDir user_data;
    Game game(user_data.path());
    QQmlEngine engine;
    // Declared after the engine, so the items the window owns are deleted while the engine still
    // exists.
    QQuickWindow window;
    window.resize(width, height);
    window.setColor(Palette::background);
    AppSetup::configure_window(window);

    QString error;
    QQuickItem* item = ShotTargets::create(positional.first(), parser, engine, window, &error);
    if (!item) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        // Exit code 2 stands for a request that can't be met, 1 for a picture that couldn't be
        // written.
        return 2;
    }
    window.show();

    const int settle_ms = int(parser.value(settle).toDouble() * 1000);
    QElapsedTimer clock;
    clock.start();
    // Timers and animations advance only while events are processed. processEvents() returns as
    // soon as nothing is pending, so it is called again until the time is up. A --settle that
    // isn't a number counts as 0 and skips the loop.
    while (clock.elapsed() < settle_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 16);

    // The keyboard's way through the screen: Tab as a user presses it, then the ring's fade-in.
    const int tab_presses = parser.value(tabs).toInt();
    if (tab_presses > 0) {
        window.requestActivate();
        // Activation is asynchronous and the window system may refuse it, so the wait is limited
        // to 100 rounds of up to 10 ms, about a second, and the keys are sent either way.
        for (int i = 0; i < 100 && QGuiApplication::focusWindow() != &window; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (int i = 0; i < tab_presses; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
            // sendEvent() delivers at once and doesn't take ownership, which is why the events can
            // live on the stack. The events processed after each pair let the screen follow the
            // focus before the next Tab.
            QCoreApplication::sendEvent(&window, &press);
            QCoreApplication::sendEvent(&window, &release);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
        }
        clock.restart();
        while (clock.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
    }

    const QImage image = window.grabWindow();
    // save() picks the format from the file's extension, so an unknown extension ends here as
    // well.
    if (image.isNull() || !image.save(parser.value(output))) {
        std::fprintf(stderr, "Couldn't write %s\n", qUtf8Printable(parser.value(output)));
        return 1;
    }
    std::printf("%s\n", qUtf8Printable(parser.value(output)));
    return 0;
}
