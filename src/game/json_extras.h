#pragma once

#include <QSharedData>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JsonReader;
class JsonWriter;

// The members of a saved object that this version does not know, kept as the file had them, so
// that a game written by a newer version (or by hand) loses nothing when this one saves it back.
// Most objects have none: then this is a null pointer and costs nothing to copy.
class JsonExtras
{
public:
    bool empty() const { return !_d || _d->members.empty(); }
    // Reads the value the reader is at, the member named key (decoded), and keeps it.
    bool keep(JsonReader& reader, std::string_view key);
    // Writes the kept members into the object being written, after its own.
    void write(JsonWriter& writer) const;

    bool operator==(const JsonExtras& other) const;

private:
    struct Data : QSharedData
    {
        // The key as a JSON string (quoted, escaped) and the value as compact JSON text.
        std::vector<std::pair<std::string, std::string>> members;
    };
    QExplicitlySharedDataPointer<Data> _d;
};
