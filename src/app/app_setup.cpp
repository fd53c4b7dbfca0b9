/*
 * Turns argv and the environment into an AppOptions and prepares the process-wide parts of a Qt
 * program: log output, translations, icon, font and window format. Parsing works on the bare
 * arguments, so own_arguments first strips the window system's options, and a rejected value ends
 * the process through fail. Installed translators are kept in a static list that
 * install_translations empties and refills on each call. configure_window sets formats and
 * environment variables that are read when rendering starts, so it has to run before that.
 */
#include "app_setup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QLocale>
#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

#include "game_launcher.h"
#include "safe_area_container.h"
#include "log_categories.h"

namespace AppSetup {

namespace {

// The window system's own options, which QGuiApplication takes out of the command line later.
bool is_qt_option(const QString& arg, bool* takes_value)
{
    static const QStringList with_value{"platform", "platformpluginpath", "platformtheme", "plugin",
                                        "qwindowgeometry", "geometry", "qwindowtitle", "title",
                                        "qwindowicon", "icon", "session", "display", "name", "style",
                                        "stylesheet"};
    static const QStringList flags{"reverse", "testability", "nograb", "dograb", "sync"};
    if (!arg.startsWith(u'-') || arg == QLatin1String("-") || arg == QLatin1String("--"))
        return false;
    const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    *takes_value = with_value.contains(name);
    // The QML debugger option carries its value after the equals sign, so it is matched by prefix
    // and no following argument is skipped.
    return *takes_value || flags.contains(name) || name.startsWith(QLatin1String("qmljsdebugger="));
}

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    std::fflush(stderr);
    std::exit(2);
}

} // namespace

QStringList own_arguments(int argc, char* argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool takes_value = false;
        // The program name at index 0 stays, because QCommandLineParser::parse expects it first.
        // "app -platform offscreen --self-test" becomes "app --self-test". When the value is
        // missing at the end, the extra step just ends the loop.
        if (i > 0 && is_qt_option(arg, &takes_value)) {
            if (takes_value)
                ++i;
            continue;
        }
        list << arg;
    }
    return list;
}

AppOptions parse_options(int argc, char* argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tableside, a life counter for Magic: The Gathering."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption user_data({QStringLiteral("user-data")},
                                       QStringLiteral("Directory for saved games and sounds (also TABLESIDE_USER_DATA)."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption card_api({QStringLiteral("card-api-url")},
                                      QStringLiteral("Base URL of the card database (default https://api.scryfall.com)."),
                                      QStringLiteral("URL"));
    const QCommandLineOption new_game(
        {QStringLiteral("new-game")},
        QStringLiteral("Start a game at once: players=N,mode=commander|standard,order=manual|keep|random,layout=NAME."),
        QStringLiteral("GAME"));
    const QCommandLineOption self_test({QStringLiteral("self-test")},
                                       QStringLiteral("Start, show the first screen and quit with 0."));
    parser.addOptions({user_data, card_api, new_game, self_test});
#ifndef NDEBUG
    const QCommandLineOption mock_safe_area(
        {QStringLiteral("mock-safe-area")},
        QStringLiteral("Pretend to be a phone with its insets: IPHONE_NOTCH, IPHONE_DYNAMIC_ISLAND, IPHONE_SE, "
                       "SAMSUNG_S23_ULTRA or SAMSUNG_S10_PLUS (debug builds)."),
        QStringLiteral("PRESET"));
    parser.addOption(mock_safe_area);
#endif

    // Checked before any window system is needed: a bad option says what is wrong, not that
    // there is no display. Exit code 2 for every bad option.
    if (!parser.parse(own_arguments(argc, argv)))
        fail(parser.errorText() + QStringLiteral("\nTry --help."));
    if (!parser.positionalArguments().isEmpty())
        fail(QStringLiteral("Unexpected argument: %1\nTry --help.").arg(parser.positionalArguments().constFirst()));
    // Reached after the checks above, so a bad option beside --help still exits with 2.
    // showVersion and showHelp need the application object for the name and version and end the
    // process, so it never meets the real one. With both options set, the version wins.
    if (parser.isSet(help) || parser.isSet(version)) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tableside"));
        QCoreApplication::setApplicationVersion(QStringLiteral(TABLESIDE_VERSION));
        if (parser.isSet(version))
            parser.showVersion();
        parser.showHelp(0);
    }

    AppOptions options;
    if (parser.isSet(card_api)) {
        const QUrl url(parser.value(card_api));
        // Text such as "cards" is a valid relative URL with an empty scheme, so validity alone is
        // not enough.
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
            fail(QStringLiteral("Invalid --card-api-url: %1").arg(parser.value(card_api)));
        options.card_api_url = url;
    }
    options.new_game = parser.value(new_game);
    if (parser.isSet(new_game)) {
        NewGameOptions game;
        QString error;
        // A trial run: the parsed game is thrown away and the text is kept, and
        // GameLauncher::start_new_game parses its text again.
        if (!NewGameOptions::parse(options.new_game, &game, &error))
            fail(QStringLiteral("Can't start the game \"%1\": %2").arg(options.new_game, error));
    }
    options.self_test = parser.isSet(self_test);
#ifndef NDEBUG
    options.mock_safe_area = parser.value(mock_safe_area);
    if (parser.isSet(mock_safe_area) && !SafeAreaContainer::preset_from_name(options.mock_safe_area))
        fail(QStringLiteral("Unknown --mock-safe-area: %1").arg(options.mock_safe_area));
#endif
    // Comes last because it creates the directory: a rejected option above has ended the process
    // before that.
    options.user_data_dir = resolve_user_data_dir(parser.value(user_data));
    return options;
}

QString resolve_user_data_dir(const QString& option)
{
    // An empty value counts as not given, for the option and the variable alike. The last fallback
    // is built from the organization and application names, so those must be set before it is
    // used.
    QString dir = option;
    if (dir.isEmpty())
        dir = qEnvironmentVariable("TABLESIDE_USER_DATA");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    // A relative path such as "games" is fixed against the current working directory, so a later
    // change of directory doesn't move it.
    return QDir(dir).absolutePath();
}

namespace {

void message_handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // QT_MESSAGE_PATTERN, when set, formats the line (category, severity, time, ...); without it
    // the line is its text alone. QT_LOGGING_RULES has filtered it before it gets here.
    static const bool patterned = qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN");
    const QByteArray text = (patterned ? qFormatLogMessage(type, context, message) : message).toUtf8();
    FILE* stream = (type == QtDebugMsg || type == QtInfoMsg) ? stdout : stderr;
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    std::fputc('\n', stream);
    // Flushed line by line, so a reader on a pipe sees each line at once and a fatal message is
    // out before the abort.
    std::fflush(stream);
    if (type == QtFatalMsg)
        std::abort();
}

// Owns the installed translators: installTranslator stores the pointer without taking ownership,
// so each object must live as long as it is installed.
std::vector<std::unique_ptr<QTranslator>>& translators()
{
    static std::vector<std::unique_ptr<QTranslator>> list;
    return list;
}

} // namespace

void install_message_handler()
{
    qInstallMessageHandler(message_handler);
}

void install_translations(QCoreApplication& app, const QString& locale_name)
{
    // The previous call's translators go first. After a switch from German to French, a key
    // missing in French would otherwise show up in German instead of English.
    for (auto& t : translators())
        app.removeTranslator(t.get());
    translators().clear();

    // A file that doesn't load is not installed and its translator is deleted on return, so a
    // language without a table leaves the English texts in place.
    auto add = [&](const QString& file) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file)) {
            app.installTranslator(translator.get());
            translators().push_back(std::move(translator));
            return true;
        }
        return false;
    };
    add(QStringLiteral(":/Tableside/i18n/tableside_en.qm"));
    const QLocale locale = locale_name.isEmpty() ? QLocale::system() : QLocale(locale_name);
    // The code has no territory: de_AT gives "de" and asks for tableside_de.qm.
    const QString language = QLocale::languageToCode(locale.language());
    if (!language.isEmpty() && language != QLatin1String("en"))
        add(QStringLiteral(":/Tableside/i18n/tableside_%1.qm").arg(language));
}

void configure_window(QQuickWindow& window)
{
    QSurfaceFormat format = window.requestedFormat();
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    window.setFormat(format);
    // Without a depth buffer the renderer orders everything back to front itself.
    QQuickGraphicsConfiguration config = window.graphicsConfiguration();
    config.setDepthBufferFor2D(false);
    // Both getters hand out copies, so the changed format and configuration count only once they
    // are set back on the window.
    window.setGraphicsConfiguration(config);
    // Qt Quick packs small images (the icons) into one shared texture sized from the window:
    // 2048 x 4096 texels on a phone, 32 MB resident for a few dozen icons. 1024 x 1024 holds
    // them; a larger image gets a texture of its own. Read when the first window renders.
    for (const char* name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        // A size already set in the environment wins, so another one can be tried without a
        // rebuild.
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "1024");
    }
}

// Needs a QGuiApplication, since QPixmap can't be used without one. An SVG that doesn't load gives
// a null icon.
QIcon app_icon()
{
    QSvgRenderer renderer(QStringLiteral(":/Tableside/packaging/%1.svg").arg(QLatin1String(app_id)));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void load_fonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the attempt, so a font that can't be loaded is warned about once and not tried
    // again on each call.
    loaded = true;
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/Tableside/assets/fonts/Oswald-Medium.ttf")) < 0)
        qCWarning(lc_app, "Couldn't load the font Oswald-Medium.ttf.");
}

} // namespace AppSetup
