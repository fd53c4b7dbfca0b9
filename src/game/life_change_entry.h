#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <utility>

#include "json_extras.h"

class JsonReader;
class JsonWriter;

// A text that an entry nearly always leaves empty, in the room of a pointer (a QString takes
// three): a season of saved games keeps hundreds of thousands of entries, and the loading
// time grows with the memory they take. Reads as the QString it holds.
class EntryText
{
public:
    EntryText() = default;
    EntryText(const QString& text) : _text(text.isEmpty() ? nullptr : new QString(text)) {}
    EntryText(QLatin1String text) : EntryText(QString(text)) {}
    EntryText(const EntryText& other) : EntryText(other.text()) {}
    EntryText(EntryText&& other) noexcept : _text(std::exchange(other._text, nullptr)) {}
    EntryText& operator=(const EntryText& other)
    {
        if (this != &other)
            set(other.text());
        return *this;
    }
    EntryText& operator=(EntryText&& other) noexcept
    {
        std::swap(_text, other._text);
        return *this;
    }
    EntryText& operator=(const QString& text)
    {
        set(text);
        return *this;
    }
    EntryText& operator=(QLatin1String text)
    {
        set(QString(text));
        return *this;
    }
    ~EntryText() { delete _text; }

    const QString& text() const { return _text ? *_text : empty(); }
    operator const QString&() const { return text(); }
    bool isEmpty() const { return !_text; }
    QString toHtmlEscaped() const { return text().toHtmlEscaped(); }

    friend bool operator==(const EntryText& a, const EntryText& b) { return a.text() == b.text(); }
    friend bool operator==(const EntryText& a, const QString& b) { return a.text() == b; }
    friend bool operator==(const QString& a, const EntryText& b) { return a == b.text(); }

private:
    void set(const QString& text)
    {
        if (text.isEmpty()) {
            delete std::exchange(_text, nullptr);
        } else if (_text) {
            *_text = text;
        } else {
            _text = new QString(text);
        }
    }
    static const QString& empty()
    {
        static const QString none;
        return none;
    }

    QString* _text = nullptr;
};
Q_DECLARE_TYPEINFO(EntryText, Q_RELOCATABLE_TYPE);

// One committed change of a player's life. Entries are appended to a history; an undo takes
// the last one back off.
struct LifeChangeEntry
{
    Q_GADGET
    QML_VALUE_TYPE(lifeChangeEntry)
    Q_PROPERTY(int life_change MEMBER life_change)
    Q_PROPERTY(int commander_id MEMBER commander_id)
    Q_PROPERTY(int timestamp MEMBER timestamp)
    Q_PROPERTY(QString comment READ comment_text WRITE set_comment_text)
    Q_PROPERTY(int turn MEMBER turn)
    Q_PROPERTY(int sequence MEMBER sequence)
    Q_PROPERTY(QString counter READ counter_text WRITE set_counter_text)
    Q_PROPERTY(int counter_value MEMBER counter_value)
    Q_PROPERTY(int counter_before MEMBER counter_before)

public:
    // The numbers first and the texts after them: no padding between.
    int life_change = 0;
    int commander_id = -1;  // -1: not commander damage
    int timestamp = 0;      // the game's running time in seconds at the commit
    int turn = 0;           // the game's turn at the commit; 0: not known (older files)
    int sequence = 0;       // its place among all the game's commits, from 1; 0: not known
    // A change of a counter or a designation instead of life (life_change stays 0): its name
    // ("poison", "tax_1", "monarch", a custom name) and its value after and before. Undo sets
    // the value before, so the entry alone takes the change back, also after a reopen.
    int counter_value = 0;
    int counter_before = 0;
    EntryText comment;
    EntryText counter;
    JsonExtras extras; // keys this version does not read, written back as they came

    QString comment_text() const { return comment.text(); }
    void set_comment_text(const QString& text) { comment = text; }
    QString counter_text() const { return counter.text(); }
    void set_counter_text(const QString& text) { counter = text; }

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
