/*
 * Holds the table's designations under the names used by history entries, and saves them as a JSON
 * object. Player ids start at 0, so a negative number stands for nobody. Keys that read() doesn't
 * take go to _extras, which write() puts after the known ones.
 */
#include "designations.h"

#include "json_reader.h"
#include "json_writer.h"
#include "player_counters.h"

int Designations::value(const QString& name) const
{
    if (name == QLatin1String(PlayerCounters::monarch))
        return monarch;
    if (name == QLatin1String(PlayerCounters::initiative))
        return initiative;
    if (name == QLatin1String(PlayerCounters::day_night))
        return day_night;
    return -1;
}

void Designations::set(const QString& name, int value)
{
    // Any negative id is stored as -1, so equal states compare equal.
    if (name == QLatin1String(PlayerCounters::monarch))
        monarch = std::max(-1, value);
    else if (name == QLatin1String(PlayerCounters::initiative))
        initiative = std::max(-1, value);
    else if (name == QLatin1String(PlayerCounters::day_night))
        day_night = value == Day || value == Night ? value : Unset;
}

void Designations::write(JsonWriter& writer) const
{
    writer.begin_object();
    if (day_night != Unset) {
        writer.key("day_night");
        writer.value(QString::fromLatin1(day_night == Day ? "day" : "night"));
    }
    if (initiative >= 0) {
        writer.key("initiative");
        writer.value((long long)initiative);
    }
    if (monarch >= 0) {
        writer.key("monarch");
        writer.value((long long)monarch);
    }
    _extras.write(writer);
    writer.end_object();
}

bool Designations::read(JsonReader& reader)
{
    if (!reader.begin_object())
        return false;
    std::string_view key;
    // Members whose key is absent keep their value, so reading should start from a fresh object.
    // After a failure some may already have changed.
    while (reader.next_key(key)) {
        bool ok = true;
        // The type is checked before reading, so a known key with another type goes to _extras
        // instead of failing the load.
        if ((key == "monarch" || key == "initiative") && reader.peek() == JsonReader::Type::Number) {
            double d = 0;
            ok = reader.read_number(d);
            (key == "monarch" ? monarch : initiative) = std::max(-1, JsonReader::to_int(d));
        } else if (key == "day_night" && reader.peek() == JsonReader::Type::String) {
            QString text;
            ok = reader.read_string(text);
            // Any other word counts as Unset, which write() leaves out.
            day_night = text == QLatin1String("day") ? Day : text == QLatin1String("night") ? Night : Unset;
        } else {
            ok = _extras.keep(reader, key);
        }
        if (!ok)
            return false;
    }
    return !reader.failed();
}
