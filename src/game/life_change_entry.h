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
    Q_PROPERTY(QString counter MEMBER counter)
    Q_PROPERTY(int counter_value MEMBER counter_value)
    Q_PROPERTY(int counter_before MEMBER counter_before)

public:
    int life_change = 0;
    int commander_id = -1;  // -1: not commander damage
    int timestamp = 0;      // the game's running time in seconds at the commit
    QString comment;
    int turn = 0;           // the game's turn at the commit; 0: not known (older files)
    int sequence = 0;       // its place among all the game's commits, from 1; 0: not known
    // A change of a counter or a designation instead of life (life_change stays 0): its name
    // ("poison", "tax_1", "monarch", a custom name) and its value after and before. Undo sets
    // the value before, so the entry alone takes the change back, also after a reopen.
    QString counter;
    int counter_value = 0;
    int counter_before = 0;
    JsonExtras extras; // keys this version does not read, written back as they came

    QJsonObject serialize() const;
    void deserialize(const QJsonObject& object);

    // Streaming forms used by saved-game storage.
    void write(JsonWriter& writer) const;
    bool read(JsonReader& reader);

    bool operator==(const LifeChangeEntry&) const = default;
};
// Moved in memory as bytes when a history grows (its members allow it).
Q_DECLARE_TYPEINFO(LifeChangeEntry, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(LifeChangeEntry)
