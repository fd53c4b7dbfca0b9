#pragma once

#include <QJsonObject>
#include <QList>
#include <string>
#include <vector>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "config.h"
#include "life_change_entry.h"
#include "player_counters.h"

class GameData;
class JsonReader;
class JsonWriter;

// One player of a game. Records are shared by reference between the game list, the screens
// and the panels; a change made through one is seen by all.
class PlayerData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Players are made by Game.")

    Q_PROPERTY(int id READ id NOTIFY id_changed)
    Q_PROPERTY(int health READ health NOTIFY life_changed)
    Q_PROPERTY(QString player_name READ player_name WRITE set_player_name NOTIFY player_name_changed)
    Q_PROPERTY(Config::PlayerColor player_color READ player_color WRITE set_player_color NOTIFY color_changed)
    Q_PROPERTY(QColor color READ color NOTIFY color_changed)
    Q_PROPERTY(QList<int> commander_ids READ commander_ids NOTIFY commanders_changed)
    Q_PROPERTY(QList<int> commander_damage READ commander_damage NOTIFY commander_damage_changed)
    Q_PROPERTY(int dice_roll READ dice_roll WRITE set_dice_roll NOTIFY dice_roll_changed)
    Q_PROPERTY(int history_size READ history_size NOTIFY life_changed)
    // Out of the game: at 0 life or less, or with lethal damage from one commander.
    Q_PROPERTY(bool is_out READ is_out NOTIFY out_changed)
    Q_PROPERTY(OutCause out_cause READ out_cause NOTIFY out_changed)
    // The commander whose damage put the player out (-1 unless the cause is Commander).
    Q_PROPERTY(int out_commander_id READ out_commander_id NOTIFY out_changed)
    // The counters in use beside life, in the order the panel shows them.
    Q_PROPERTY(QStringList counter_names READ counter_names NOTIFY counters_changed)

public:
    enum class OutCause { In, Life, Commander, Poison };
    Q_ENUM(OutCause)
    static constexpr int lethal_commander_damage = 21;

    // The largest commander id a damage list grows to for an entry past its end; only a
    // damaged file can ask for more, and honouring it could exhaust memory.
    static constexpr int max_commander_damage_entries = 100000;

    explicit PlayerData(QObject* parent = nullptr);

    void initialize(int id, int starting_life);
    void initialize_commanders(const QList<int>& ids);
    Q_INVOKABLE bool are_commanders_initialized() const { return !_commander_ids.isEmpty(); }
    void initialize_commander_damage(int count);
    void change_life(const LifeChangeEntry& entry);
    Q_INVOKABLE void change_life(int life_change, int commander_id, int timestamp);
    // Takes the last entry back off the history: its life and commander damage go back.
    // False when the history is empty.
    bool take_back_last_entry(LifeChangeEntry* taken = nullptr);
    // The game whose turn and commit order each commit records (none: neither is recorded).
    void set_game(GameData* game);

    QJsonObject serialize() const;
    void deserialize(const QJsonObject& object);
    void write(JsonWriter& writer) const;
    // Reads a player object; false when a key is missing or holds the wrong JSON type.
    bool read(JsonReader& reader);

    int id() const;
    bool is_initialized() const { return _id != -1; }
    void set_id(int id);
    int health() const { return _health; }
    QString player_name() const { return _player_name; }
    void set_player_name(const QString& name);
    Config::PlayerColor player_color() const { return _player_color; }
    void set_player_color(Config::PlayerColor color);
    QColor color() const { return Config::get_player_color(_player_color); }
    const QList<int>& commander_ids() const { return _commander_ids; }
    const QList<int>& commander_damage() const { return _commander_damage; }
    Q_INVOKABLE int damage_from(int commander_id) const;
    int dice_roll() const { return _dice_roll; }
    void set_dice_roll(int roll);
    const QList<LifeChangeEntry>& life_history() const { return _life_history; }
    int history_size() const { return int(_life_history.size()); }
    Q_INVOKABLE LifeChangeEntry history_entry(int index) const { return _life_history.value(index); }
    OutCause out_cause() const;
    bool is_out() const { return out_cause() != OutCause::In; }
    int out_commander_id() const;

    // Counters beside life. A counter changes through change_life with an entry that names it.
    const PlayerCounters& counters() const { return _counters; }
    QStringList counter_names() const { return _counters.names(); }
    Q_INVOKABLE int counter(const QString& name) const { return _counters.value(name); }
    Q_INVOKABLE bool has_counter(const QString& name) const { return _counters.contains(name); }
    // Shows a counter at 0; false when it cannot be added (a seventh custom counter).
    Q_INVOKABLE bool add_counter(const QString& name);
    // Sets a counter through a history entry (a line, recorded for undo, saved); adds the
    // counter first. Nothing when the value is the same, or for a designation's name.
    Q_INVOKABLE void change_counter(const QString& name, int value, int timestamp);

Q_SIGNALS:
    void life_changed();
    void life_change_entry_added(const LifeChangeEntry& entry);
    // After take_back_last_entry, with the entry taken back (life and damage already restored).
    void life_change_entry_removed(const LifeChangeEntry& entry);
    void out_changed();
    void player_color_changed(int id, Config::PlayerColor old_color, Config::PlayerColor new_color);
    void id_changed();
    void player_name_changed();
    void color_changed();
    void commanders_changed();
    void commander_damage_changed();
    void dice_roll_changed();
    void counters_changed();

private:
    void update_out();

    int _id = -1;
    QList<LifeChangeEntry> _life_history;
    // The history's first entries as the last save wrote them, so that a save of a long game
    // writes only the entries that came since: entries are only ever added at the end, taken
    // back from the end or read anew. `_written_ends` holds where each entry's text ends.
    mutable std::string _written_history;
    mutable std::vector<quint32> _written_ends;
    mutable int _written_depth = -1;
    void write_history(JsonWriter& writer) const;
    // Drops what was written of the history past its first `keep` entries.
    void forget_written_history(qsizetype keep = 0) const;
    int _health = 0;
    QString _player_name;
    Config::PlayerColor _player_color = Config::PlayerColor::Unset;
    QList<int> _commander_ids;
    QList<int> _commander_damage;
    int _dice_roll = -1;
    QPointer<GameData> _game;
    OutCause _last_out = OutCause::In;
    int _last_out_commander = -1;
    PlayerCounters _counters;
    JsonExtras _extras; // keys this version does not read, written back as they came
};

using PlayerDataPtr = std::shared_ptr<PlayerData>;
