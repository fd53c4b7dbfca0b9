#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "json_extras.h"

class JsonReader;
class JsonWriter;

// One committed change of a player's life. Entries are only ever appended to a history.
struct LifeChangeEntry
{
    Q_GADGET
    QML_VALUE_TYPE(lifeChangeEntry)
    Q_PROPERTY(int life_change MEMBER life_change)
    Q_PROPERTY(int commander_id MEMBER commander_id)
    Q_PROPERTY(int timestamp MEMBER timestamp)
    Q_PROPERTY(QString comment MEMBER comment)

public:
    int life_change = 0;
    int commander_id = -1;  // -1: not commander damage
    int timestamp = 0;      // the game's running time in seconds at the commit
    QString comment;
    JsonExtras extras; // keys this version does not read, written back as they came

    QJsonObject serialize() const;
    void deserialize(const QJsonObject& object);

    // Streaming forms used by saved-game storage.
    void write(JsonWriter& writer) const;
    bool read(JsonReader& reader);

    bool operator==(const LifeChangeEntry&) const = default;
};
Q_DECLARE_METATYPE(LifeChangeEntry)
