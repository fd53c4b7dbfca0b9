/*
 * Reduces a locale name to a card language code, by region for Chinese and by a fixed table
 * otherwise, falling back to English.
 */
#include "scryfall_languages.h"

const QStringList& ScryfallLanguages::language_table()
{
    static const QStringList table{
        QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de"),
        QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("ja"), QStringLiteral("ko"),
        QStringLiteral("ru"), QStringLiteral("he"), QStringLiteral("la"), QStringLiteral("ar"),
        QStringLiteral("sa"),
    };
    return table;
}

QString ScryfallLanguages::locale_to_scryfall_language(const QString& locale)
{
    // Chinese has no table entry: zh_TW gives zht, zh_CN or a bare zh gives zhs.
    if (locale.startsWith(QLatin1String("zh"))) {
        static const QStringList traditional{QStringLiteral("zh_TW"), QStringLiteral("zh_HK"),
                                             QStringLiteral("zh_MO")};
        return traditional.contains(locale) ? QStringLiteral("zht") : QStringLiteral("zhs");
    }
    // de_DE becomes de, found in the table; sv_SE becomes sv, not found, so en.
    const QString code = locale.section(QLatin1Char('_'), 0, 0);
    return language_table().contains(code) ? code : QStringLiteral("en");
}
