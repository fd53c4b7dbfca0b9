#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "json_extras.h"

class JsonReader;
class JsonWriter;

// One committed change of a player's life. Entries are appended to a history; an undo takes
// the last one back off.
struct LifeChangeEntry
{
    Q_GADGET
    QML_VALUE_TYPE(lifeChangeEntry)
    Q_PROPERTY(int life_change MEMBER life_change)
    Q_PROPERTY(int commander_id MEMBER commander_id)
    Q_PROPERTY(int timestamp MEMBER timestamp)
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(int turn MEMBER turn)
    Q_PROPERTY(int sequence MEMBER sequence)

public:
    int life_change = 0;
    int commander_id = -1;  // -1: not commander damage
    int timestamp = 0;      // the game's running time in seconds at the commit
    QString comment;
    int turn = 0;           // the game's turn at the commit; 0: not known (older files)
    int sequence = 0;       // its place among all the game's commits, from 1; 0: not known
    JsonExtras extras; // keys this version does not read, written back as they came

    QJsonObject serialize() const;
    void deserialize(const QJsonObject& object);

    // Streaming forms used by saved-game storage.
    void write(JsonWriter& writer) const;
    bool read(JsonReader& reader);

    bool operator==(const LifeChangeEntry&) const = default;
};
Q_DECLARE_METATYPE(LifeChangeEntry)
