/*
 * Maps a game symbol written in braces to the icon that shows it. The list in keys() is the one
 * source: the lookup set and the symbol-to-URL map are built from it on first use and then kept,
 * so a new symbol needs an entry there and an icon under the name that icon_file_name() gives. The
 * URL is made in steps, from file name to resource path to qrc URL, and the path step turns away
 * texts that are not in the list.
 */
#include "mtg_symbols.h"

#include <QSet>

const QStringList& MtgSymbols::keys()
{
    static const QStringList list{
        // numbers
        QStringLiteral("{0}"), QStringLiteral("{1}"), QStringLiteral("{2}"), QStringLiteral("{3}"),
        QStringLiteral("{4}"), QStringLiteral("{5}"), QStringLiteral("{6}"), QStringLiteral("{7}"),
        QStringLiteral("{8}"), QStringLiteral("{9}"), QStringLiteral("{10}"), QStringLiteral("{11}"),
        QStringLiteral("{12}"), QStringLiteral("{13}"), QStringLiteral("{14}"), QStringLiteral("{15}"),
        QStringLiteral("{16}"), QStringLiteral("{17}"), QStringLiteral("{18}"), QStringLiteral("{19}"),
        QStringLiteral("{20}"), QStringLiteral("{100}"), QStringLiteral("{1000000}"),
        // letters, letter pairs and words
        QStringLiteral("{A}"), QStringLiteral("{B}"), QStringLiteral("{B/G}"), QStringLiteral("{B/G/P}"),
        QStringLiteral("{B/P}"), QStringLiteral("{B/R}"), QStringLiteral("{B/R/P}"), QStringLiteral("{C}"),
        QStringLiteral("{CHAOS}"), QStringLiteral("{E}"), QStringLiteral("{G}"), QStringLiteral("{G/P}"),
        QStringLiteral("{G/U}"), QStringLiteral("{G/U/P}"), QStringLiteral("{G/W}"), QStringLiteral("{G/W/P}"),
        QStringLiteral("{HR}"), QStringLiteral("{HW}"), QStringLiteral("{Q}"), QStringLiteral("{P}"),
        QStringLiteral("{PW}"), QStringLiteral("{R}"), QStringLiteral("{R/G}"), QStringLiteral("{R/G/P}"),
        QStringLiteral("{R/P}"), QStringLiteral("{R/W}"), QStringLiteral("{R/W/P}"), QStringLiteral("{S}"),
        QStringLiteral("{T}"), QStringLiteral("{TK}"), QStringLiteral("{U}"), QStringLiteral("{U/B}"),
        QStringLiteral("{U/B/P}"), QStringLiteral("{U/P}"), QStringLiteral("{U/R}"), QStringLiteral("{U/R/P}"),
        QStringLiteral("{W}"), QStringLiteral("{W/B}"), QStringLiteral("{W/B/P}"), QStringLiteral("{W/P}"),
        QStringLiteral("{W/U}"), QStringLiteral("{W/U/P}"), QStringLiteral("{X}"), QStringLiteral("{Y}"),
        QStringLiteral("{Z}"),
        // generic-or-colour
        QStringLiteral("{2/B}"), QStringLiteral("{2/G}"), QStringLiteral("{2/R}"), QStringLiteral("{2/U}"),
        QStringLiteral("{2/W}"),
        // others
        QStringLiteral("{\u00BD}"), QStringLiteral("{\u221E}"),
    };
    return list;
}

QString MtgSymbols::icon_file_name(const QString& symbol)
{
    // These two keys hold a character outside ASCII, so their files go by a plain word instead of
    // the symbol's own text.
    if (symbol == QStringLiteral("{\u00BD}"))
        return QStringLiteral("HALF.png");
    if (symbol == QStringLiteral("{\u221E}"))
        return QStringLiteral("INFINITY.png");
    // "{B/G/P}" becomes "BGP.png" and "{2/W}" becomes "2W.png". Two keys that differed only in
    // their slashes would share one file. Nothing is checked here; icon_path() asks is_symbol()
    // first.
    QString name = symbol;
    name.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('/'));
    return name + QStringLiteral(".png");
}

bool MtgSymbols::is_symbol(const QString& symbol)
{
    static const QSet<QString> set(keys().cbegin(), keys().cend());
    return set.contains(symbol);
}

QString MtgSymbols::icon_path(const QString& symbol)
{
    if (!is_symbol(symbol))
        return {};
    return QString::fromLatin1(icon_directory) + QLatin1Char('/') + icon_file_name(symbol);
}

QString MtgSymbols::icon_url(const QString& symbol)
{
    const QString path = icon_path(symbol);
    // The path starts with ":/", so putting "qrc" before it gives "qrc:/...". An empty path must
    // stay empty instead of turning into a bare "qrc".
    return path.isEmpty() ? QString() : QStringLiteral("qrc") + path;
}

const QVariantMap& MtgSymbols::symbol_table()
{
    static const QVariantMap table = [] {
        QVariantMap map;
        for (const QString& key : keys())
            map.insert(key, icon_url(key));
        return map;
    }();
    return table;
}
