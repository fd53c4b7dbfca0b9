#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "json_extras.h"

class JsonReader;
class JsonWriter;

// The counters a player keeps beside life: poison, energy, experience, rad, the tax of each of
// the player's own commanders and counters the players name themselves. A counter exists once
// a player has added it (hidden before), and is saved by name with its value.
class PlayerCounters
{
public:
    // The built-in counters, by the names the saved file uses.
    static constexpr const char* poison = "poison";
    static constexpr const char* energy = "energy";
    static constexpr const char* experience = "experience";
    static constexpr const char* rad = "rad";
    // Commander tax is counted in casts, by the commander's place among the player's own
    // ("tax_1", "tax_2"): a rematch hands out new commander ids, the places stay.
    static constexpr const char* tax_prefix = "tax_";
    // Designations are the table's; their history entries use these names.
    static constexpr const char* monarch = "monarch";
    static constexpr const char* initiative = "initiative";
    static constexpr const char* day_night = "day_night";

    static constexpr int lethal_poison = 10;
    static constexpr int tax_per_cast = 2;
    static constexpr int max_custom_counters = 6;
    static constexpr int max_custom_name_length = 16;

    static QStringList builtin_names();
    static bool is_builtin(const QString& name);
    static bool is_designation(const QString& name);
    static QString tax_name(int commander_place); // from 1
    // The commander's place (from 1) of a tax counter, 0 for any other name.
    static int tax_place(const QString& name);
    // A typed name as a custom counter takes it: trimmed, upper case, at most 16 characters.
    // A name that reads as a built-in counter ("Poison") gives that counter's name.
    static QString normalized_name(const QString& typed);

    bool contains(const QString& name) const { return _values.contains(name); }
    int value(const QString& name) const { return _values.value(name, 0); }
    // Adds a counter at 0 (nothing when it is there already); false when it cannot be added.
    bool add(const QString& name);
    void set(const QString& name, int value);
    bool empty() const { return _values.isEmpty() && _extras.empty(); }
    int custom_count() const;
    // In the order the panel shows them: the built-ins, the taxes, then custom ones by name.
    QStringList names() const;

    void write(JsonWriter& writer) const;
    // Reads the "counters" object; a member that is not a number is kept as it came.
    bool read(JsonReader& reader);

    bool operator==(const PlayerCounters&) const = default;

private:
    QMap<QString, int> _values;
    JsonExtras _extras;
};
