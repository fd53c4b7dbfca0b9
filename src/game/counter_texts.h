#pragma once

#include <QHash>
#include <QString>

#include "life_change_entry.h"

class PlayerData;

// The words for counters and designations: their names as the players read them, and the
// history line of an entry that changed one ("ASH got 2 POISON", "Tax for ASH: 4"), worded like
// the life lines beside them.
namespace CounterTexts {

// "POISON" for a built-in (translated), "TAX" for a tax, a custom name as it was typed.
QString counter_label(const QString& name);
// The same name for a screen reader: built-ins in their written case ("Poison"), which a reader
// says as a word; a custom name as it was typed.
QString spoken_label(const QString& name);
// The commander a tax counter belongs to, named as the commander rows name it ("ASH", or
// "ASH · 2" for the second of two).
QString tax_commander(const PlayerData& player, int place);
// The shown value: a tax counts casts and shows 2 per cast.
int shown_value(const QString& name, int value);

struct Line
{
    const char* key = nullptr; // none: the entry changes no counter or designation
    // Plain values for the key's placeholders; "player" is the entry's player.
    QHash<QString, QString> values;
};
Line line(const PlayerData& player, const LifeChangeEntry& entry);
// The line filled in as plain text (the undo control's name of the change).
QString plain_line(const PlayerData& player, const LifeChangeEntry& entry);

} // namespace CounterTexts
