/*
 * Pairs each key, escaped again, with its value's raw text and hands both to a writer without
 * parsing them; the list is shared between copies until keep() changes one of them.
 */
#include "json_extras.h"

#include <QString>

#include "json_reader.h"
#include "json_writer.h"

bool JsonExtras::keep(JsonReader& reader, std::string_view key)
{
    std::string value;
    if (!reader.read_raw(value))
        return false;
    std::string name;
    JsonWriter::append_escaped(name, QString::fromUtf8(key.data(), qsizetype(key.size())));
    // This kind of shared pointer does not detach by itself: without the call, other copies would
    // gain the member too.
    if (!_d)
        _d = new Data;
    else
        _d.detach();
    // A key given twice counts once, with its last value, as in any JSON reader.
    for (auto& member : _d->members) {
        if (member.first == name) {
            member.second = std::move(value);
            return true;
        }
    }
    _d->members.emplace_back(std::move(name), std::move(value));
    return true;
}

void JsonExtras::write(JsonWriter& writer) const
{
    if (!_d)
        return;
    for (const auto& [name, value] : _d->members) {
        writer.quoted_key(name);
        writer.raw_value(value);
    }
}

bool JsonExtras::operator==(const JsonExtras& other) const
{
    // A null pointer and an empty list count as equal; otherwise the order of the members matters.
    if (empty() || other.empty())
        return empty() == other.empty();
    return _d == other._d || _d->members == other._d->members;
}
