#include "life_change_entry.h"

#include <QJsonDocument>

#include "json_reader.h"
#include "json_writer.h"

QJsonObject LifeChangeEntry::serialize() const
{
    return QJsonDocument::fromJson(JsonWriter::to_json(*this)).object();
}

void LifeChangeEntry::deserialize(const QJsonObject& object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    JsonReader reader(std::string_view(text.constData(), size_t(text.size())));
    LifeChangeEntry copy = *this;
    if (copy.read(reader))
        *this = copy;
}

void LifeChangeEntry::write(JsonWriter& writer) const
{
    writer.begin_object();
    // Keys in sorted order, as the format has them ("commander_id" < "comment").
    writer.key("commander_id");
    writer.value((long long)commander_id);
    writer.key("comment");
    writer.value(comment.text());
    if (!counter.isEmpty()) {
        writer.key("counter");
        writer.value(counter.text());
        writer.key("counter_before");
        writer.value((long long)counter_before);
        writer.key("counter_value");
        writer.value((long long)counter_value);
    }
    writer.key("life_change");
    writer.value((long long)life_change);
    if (sequence > 0) {
        writer.key("sequence");
        writer.value((long long)sequence);
    }
    writer.key("timestamp");
    writer.value((long long)timestamp);
    // Left out while unknown, so an older file read and written back keeps its exact form.
    if (turn > 0) {
        writer.key("turn");
        writer.value((long long)turn);
    }
    extras.write(writer);
    writer.end_object();
}

// Sets each field whose key is present with the right type; a value of the wrong type leaves
// the field at what it was, and keys of no field are kept as they are.
bool LifeChangeEntry::read(JsonReader& reader)
{
    if (!reader.begin_object())
        return false;
    std::string_view key;
    while (reader.next_key(key)) {
        int* field = nullptr;
        if (key == "life_change")
            field = &life_change;
        else if (key == "commander_id")
            field = &commander_id;
        else if (key == "timestamp")
            field = &timestamp;
        else if (key == "turn")
            field = &turn;
        else if (key == "sequence")
            field = &sequence;
        else if (key == "counter_value")
            field = &counter_value;
        else if (key == "counter_before")
            field = &counter_before;
        if (field && reader.peek() == JsonReader::Type::Number) {
            reader.read_int(*field);
        } else if (key == "comment" && reader.peek() == JsonReader::Type::String) {
            QString text;
            reader.read_string(text);
            comment = text;
        } else if (key == "counter" && reader.peek() == JsonReader::Type::String) {
            QString text;
            reader.read_string(text);
            counter = text;
        } else if (!field && key != "comment" && key != "counter") {
            extras.keep(reader, key);
        } else {
            reader.skip_value();
        }
    }
    return !reader.failed();
}
