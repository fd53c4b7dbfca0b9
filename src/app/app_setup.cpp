#include "app_setup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace AppSetup {

AppOptions parse_options(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tableside, a life counter for Magic: The Gathering."));
    parser.addHelpOption();
    parser.addVersionOption();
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
    parser.process(app);

    AppOptions options;
    options.user_data_dir = resolve_user_data_dir(parser.value(user_data));
    if (parser.isSet(card_api)) {
        const QUrl url(parser.value(card_api));
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
            std::fprintf(stderr, "Invalid --card-api-url: %s\n", qUtf8Printable(parser.value(card_api)));
            std::exit(2);
        }
        options.card_api_url = url;
    }
    options.new_game = parser.value(new_game);
    options.self_test = parser.isSet(self_test);
#ifndef NDEBUG
    options.mock_safe_area = parser.value(mock_safe_area);
#endif
    return options;
}

QString resolve_user_data_dir(const QString& option)
{
    QString dir = option;
    if (dir.isEmpty())
        dir = qEnvironmentVariable("TABLESIDE_USER_DATA");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

namespace {

void message_handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QByteArray text = message.toUtf8();
    FILE* stream = (type == QtDebugMsg || type == QtInfoMsg) ? stdout : stderr;
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
    if (type == QtFatalMsg)
        std::abort();
}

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
    for (auto& t : translators())
        app.removeTranslator(t.get());
    translators().clear();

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
    const QString language = QLocale::languageToCode(locale.language());
    if (!language.isEmpty() && language != QLatin1String("en"))
        add(QStringLiteral(":/Tableside/i18n/tableside_%1.qm").arg(language));
}

void load_fonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/Tableside/assets/fonts/Oswald-Medium.ttf")) < 0)
        qWarning("Couldn't load the font Oswald-Medium.ttf.");
}

} // namespace AppSetup
