#pragma once

#include <QString>

#include "json_extras.h"

class JsonReader;
class JsonWriter;

// The table's designations: who is the monarch, who has the initiative (player ids, -1 for
// nobody; none at the start of a game) and whether it is day or night. Saved as the game's
// "designations" object, only the ones that are set.
class Designations
{
public:
    enum DayNight { Unset = 0, Day = 1, Night = 2 };

    int monarch = -1;
    int initiative = -1;
    int day_night = Unset;

    bool empty() const { return monarch < 0 && initiative < 0 && day_night == Unset && _extras.empty(); }
    // By the names the history entries use (PlayerCounters::monarch, ...); 0 for "day_night"
    // when unset, -1 for a holder when nobody.
    int value(const QString& name) const;
    void set(const QString& name, int value);

    void write(JsonWriter& writer) const;
    bool read(JsonReader& reader);

    bool operator==(const Designations&) const = default;

private:
    JsonExtras _extras;
};
