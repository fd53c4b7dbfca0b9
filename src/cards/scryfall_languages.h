#pragma once

#include <QString>
#include <QStringList>

// Maps a locale name (such as "de_DE") to the card database's language code.
class ScryfallLanguages
{
public:
    // The locale language codes that the card database knows, each mapped to itself.
    static const QStringList& language_table();
    static QString locale_to_scryfall_language(const QString& locale);
};
