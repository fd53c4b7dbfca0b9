/*
 * Keeps a player's counters as a map from name to value and tells from the name alone whether a
 * counter is built-in, a tax, a designation or custom. Adding enforces the limit on custom
 * counters; setting and reading do not, so an undo or a saved file can bring back what was there.
 * Empty names and designations are kept out of the map on all three ways in.
 */
#include "player_counters.h"

#include <QTextBoundaryFinder>

#include "json_reader.h"
#include "json_writer.h"

QStringList PlayerCounters::builtin_names()
{
    return {QLatin1String(poison), QLatin1String(energy), QLatin1String(experience), QLatin1String(rad)};
}

bool PlayerCounters::is_builtin(const QString& name)
{
    return builtin_names().contains(name) || tax_place(name) > 0;
}

bool PlayerCounters::is_designation(const QString& name)
{
    return name == QLatin1String(monarch) || name == QLatin1String(initiative) || name == QLatin1String(day_night);
}

QString PlayerCounters::tax_name(int commander_place)
{
    return QLatin1String(tax_prefix) + QString::number(commander_place);
}

// "tax_2" gives 2; "tax_", "tax_x" and "tax_0" give 0, so is_builtin treats them as custom names.
int PlayerCounters::tax_place(const QString& name)
{
    if (!name.startsWith(QLatin1String(tax_prefix)))
        return 0;
    bool ok = false;
    const int place = name.mid(int(qstrlen(tax_prefix))).toInt(&ok);
    return ok && place > 0 ? place : 0;
}

QString PlayerCounters::normalized_name(const QString& typed)
{
    // Upper case comes before the count because it can lengthen a text ("ß" becomes "SS"). It also
    // keeps a typed "tax_1" or "monarch" custom, since the reserved names are matched in lower
    // case.
    const QString upper = typed.simplified().toUpper();
    for (const QString& builtin : builtin_names()) {
        if (upper == builtin.toUpper())
            return builtin;
    }
    // Counted as the players see characters, so an accented letter is one.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, upper);
    int count = 0;
    qsizetype end = 0;
    while (count < max_custom_name_length && graphemes.toNextBoundary() >= 0) {
        end = graphemes.position();
        ++count;
    }
    // The cut can fall just after a space, hence the second trim. Blank input leaves end at 0 and
    // gives an empty name, which add refuses.
    return upper.left(end).trimmed();
}

bool PlayerCounters::add(const QString& name)
{
    if (name.isEmpty() || is_designation(name))
        return false;
    if (_values.contains(name))
        return true;
    // With six custom counters a seventh is refused, while built-ins and taxes still go in.
    if (!is_builtin(name) && custom_count() >= max_custom_counters)
        return false;
    _values.insert(name, 0);
    return true;
}

void PlayerCounters::set(const QString& name, int value)
{
    if (name.isEmpty() || is_designation(name))
        return;
    _values.insert(name, value);
}

int PlayerCounters::custom_count() const
{
    int count = 0;
    for (auto it = _values.cbegin(); it != _values.cend(); ++it) {
        if (!is_builtin(it.key()))
            ++count;
    }
    return count;
}

QStringList PlayerCounters::names() const
{
    QStringList out;
    for (const QString& builtin : builtin_names()) {
        if (_values.contains(builtin))
            out.append(builtin);
    }
    QStringList taxes;
    QStringList custom;
    for (auto it = _values.cbegin(); it != _values.cend(); ++it) {
        if (tax_place(it.key()) > 0)
            taxes.append(it.key());
        else if (!is_builtin(it.key()))
            custom.append(it.key());
    }
    return out + taxes + custom;
}

void PlayerCounters::write(JsonWriter& writer) const
{
    writer.begin_object();
    // QMap's order is the keys' code-unit order, the order the writer wants.
    for (auto it = _values.cbegin(); it != _values.cend(); ++it) {
        writer.key_escaped(it.key());
        writer.value((long long)it.value());
    }
    _extras.write(writer);
    writer.end_object();
}

bool PlayerCounters::read(JsonReader& reader)
{
    if (!reader.begin_object())
        return false;
    std::string_view key;
    while (reader.next_key(key)) {
        const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
        // A number under an empty or designation name goes to the extras, like any member that is
        // not a number.
        if (reader.peek() == JsonReader::Type::Number && !name.isEmpty() && !is_designation(name)) {
            double d = 0;
            reader.read_number(d);
            _values.insert(name, JsonReader::to_int(d));
        } else if (!_extras.keep(reader, key)) {
            return false;
        }
    }
    return !reader.failed();
}
