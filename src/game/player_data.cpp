/*
 * Holds one player's state and, once the player is set up, changes life, commander damage and
 * counters through history entries. change_life applies an entry and appends it;
 * take_back_last_entry removes the newest and applies its opposite, so totals and history move
 * together. Both finish by working out whether the player is out, which is signalled only when the
 * answer differs from the last one. Saving reuses the text of history entries written before, so
 * code that shortens or replaces the history must drop that text too.
 */
#include "player_data.h"

#include <QJsonDocument>
#include <climits>

#include "date_time_utilities.h"
#include "game_data.h"
#include "json_reader.h"
#include "json_writer.h"
#include "log_categories.h"

PlayerData::PlayerData(QObject* parent) : QObject(parent)
{
}

// Without a game, entries keep the turn and sequence they arrive with.
void PlayerData::set_game(GameData* game)
{
    _game = game;
}

int PlayerData::id() const
{
    Q_ASSERT_X(_id != -1, "PlayerData::id", "Player not initialized.");
    return _id;
}

void PlayerData::set_id(int id)
{
    if (_id == id)
        return;
    _id = id;
    Q_EMIT id_changed();
}

// Sets only id and life; damage and counters stay as they are, and update_out still judges by
// them.
void PlayerData::initialize(int id, int starting_life)
{
    set_id(id);
    _health = starting_life;
    Q_EMIT life_changed();
    update_out();
}

void PlayerData::initialize_commanders(const QList<int>& ids)
{
    _commander_ids = ids;
    Q_EMIT commanders_changed();
}

// The list is indexed by commander id, and each slot holds the damage taken from that commander.
void PlayerData::initialize_commander_damage(int count)
{
    _commander_damage = QList<int>(std::clamp(count, 0, max_commander_damage_entries), 0);
    Q_EMIT commander_damage_changed();
}

void PlayerData::set_player_name(const QString& name)
{
    if (_player_name == name)
        return;
    _player_name = name;
    Q_EMIT player_name_changed();
}

// Signals even when the colour stays the same, unlike the name and dice setters.
void PlayerData::set_player_color(Config::PlayerColor color)
{
    const Config::PlayerColor old = _player_color;
    _player_color = color;
    Q_EMIT player_color_changed(_id, old, color);
    Q_EMIT color_changed();
}

void PlayerData::set_dice_roll(int roll)
{
    if (_dice_roll == roll)
        return;
    _dice_roll = roll;
    Q_EMIT dice_roll_changed();
}

int PlayerData::damage_from(int commander_id) const
{
    return commander_id >= 0 && commander_id < _commander_damage.size() ? _commander_damage.at(commander_id) : 0;
}

void PlayerData::change_life(int life_change, int commander_id, int timestamp)
{
    LifeChangeEntry entry;
    entry.life_change = life_change;
    entry.commander_id = commander_id;
    entry.timestamp = timestamp;
    change_life(entry);
}

// A loss is a negative life_change: at 40 life, an entry of -5 from commander 2 leaves 35 life and
// adds 5 to that commander's damage. The entry is copied because stamping changes it, and the
// signal passes on the stamped copy.
void PlayerData::change_life(const LifeChangeEntry& committed)
{
    LifeChangeEntry entry = committed;
    // A redo brings an entry back as it was; a new one is stamped now, once the game keeps
    // turns (from the game screen on).
    if (_game && !_game->is_replaying() && _game->stamped_turn() > 0) {
        entry.turn = _game->stamped_turn();
        entry.sequence = _game->take_sequence();
    }
    // Added in long long and then clamped, because an int sum past its limits would be undefined:
    // 2147483647 + 1 stays 2147483647.
    _health = int(std::clamp<long long>((long long)_health + entry.life_change, INT_MIN, INT_MAX));
    _life_history.append(entry);
    Q_EMIT life_changed();
    Q_EMIT life_change_entry_added(entry);
    qCInfo(lc_game, "Added new damage entry -\nlife change: %d\ncommander id: %d\ntimestamp: %s\ncomment: %s",
          entry.life_change, entry.commander_id,
          qUtf8Printable(DateTimeUtilities::format_time_from_unix_time(entry.timestamp, QStringLiteral("-"))),
          qUtf8Printable(entry.comment.text()));
    if (!entry.counter.isEmpty() && !PlayerCounters::is_designation(entry.counter)) {
        // The entry carries the resulting value, not a difference, so a redo sets exactly what the
        // first commit did.
        _counters.set(entry.counter, entry.counter_value);
        Q_EMIT counters_changed();
    }
    // Life or a counter alone can also put the player out or bring them back, so each early return
    // still runs update_out.
    if (entry.commander_id == -1 || entry.life_change == 0) {
        update_out();
        return;
    }
    const int k = entry.commander_id;
    // Checked before the list grows, so that a huge id cannot make it allocate that many slots.
    // Life and history already include the entry here.
    if (k < 0 || k >= max_commander_damage_entries) {
        qCWarning(lc_game, "Commander id %d has no damage entry; the damage is not counted.", k);
        update_out();
        return;
    }
    // Only a damaged file can hold an id past the list: grow it rather than fail.
    if (k >= _commander_damage.size())
        _commander_damage.resize(k + 1, 0);
    // The sign turns around: 18 dealt so far and a life_change of -3 give 18 - (-3) = 21.
    _commander_damage[k] = int(std::clamp<long long>((long long)_commander_damage[k] - entry.life_change, INT_MIN, INT_MAX));
    qCInfo(lc_game, "Player %d has been dealt %d from commander %d.", _id, -entry.life_change, k);
    Q_EMIT commander_damage_changed();
    update_out();
}

// Returns false and leaves *taken alone when the history is empty; taken may be null.
bool PlayerData::take_back_last_entry(LifeChangeEntry* taken)
{
    if (_life_history.isEmpty())
        return false;
    const LifeChangeEntry entry = _life_history.takeLast();
    // Without this, taking back one of five written entries and committing another would bring the
    // count back to five, and write_history, which compares only counts, would save the old
    // entry's text.
    forget_written_history(_life_history.size());
    _health = int(std::clamp<long long>((long long)_health - entry.life_change, INT_MIN, INT_MAX));
    const int k = entry.commander_id;
    const bool damage = k >= 0 && k < _commander_damage.size() && entry.life_change != 0;
    if (damage)
        _commander_damage[k] = int(std::clamp<long long>((long long)_commander_damage[k] + entry.life_change, INT_MIN, INT_MAX));
    qCInfo(lc_game, "Took back damage entry -\nlife change: %d\ncommander id: %d\nplayer: %d", entry.life_change,
          entry.commander_id, _id);
    const bool counter = !entry.counter.isEmpty() && !PlayerCounters::is_designation(entry.counter);
    if (counter)
        _counters.set(entry.counter, entry.counter_before);
    if (taken)
        *taken = entry;
    // Life, damage and counters are all restored before the first signal, so a listener sees them
    // agree.
    Q_EMIT life_changed();
    if (counter)
        Q_EMIT counters_changed();
    if (damage)
        Q_EMIT commander_damage_changed();
    Q_EMIT life_change_entry_removed(entry);
    update_out();
    return true;
}

// Several causes can hold at once; life is named first, then commander damage, then poison.
PlayerData::OutCause PlayerData::out_cause() const
{
    if (_health <= 0)
        return OutCause::Life;
    if (out_commander_id() >= 0)
        return OutCause::Commander;
    return _counters.value(QLatin1String(PlayerCounters::poison)) >= PlayerCounters::lethal_poison ? OutCause::Poison
                                                                                                   : OutCause::In;
}

// Gives the lowest id at the lethal limit, or -1 when there is none or when life has already run
// out.
int PlayerData::out_commander_id() const
{
    if (_health <= 0)
        return -1;
    for (int k = 0; k < _commander_damage.size(); ++k) {
        if (_commander_damage.at(k) >= lethal_commander_damage)
            return k;
    }
    return -1;
}

// Adding leaves no history entry, so an undo does not remove the counter.
bool PlayerData::add_counter(const QString& name)
{
    if (_counters.contains(name))
        return true;
    if (!_counters.add(name))
        return false;
    Q_EMIT counters_changed();
    return true;
}

void PlayerData::change_counter(const QString& name, int value, int timestamp)
{
    // add_counter runs inside the condition: asking for 0 on a counter not there yet adds it and
    // signals, but commits no entry.
    if (PlayerCounters::is_designation(name) || !add_counter(name) || _counters.value(name) == value)
        return;
    LifeChangeEntry entry;
    entry.counter = name;
    entry.counter_before = _counters.value(name);
    entry.counter_value = value;
    entry.timestamp = timestamp;
    change_life(entry);
}

// Compares the commander as well as the cause, so a switch from one lethal commander to another is
// signalled too.
void PlayerData::update_out()
{
    const OutCause cause = out_cause();
    const int commander = out_commander_id();
    if (cause == _last_out && commander == _last_out_commander)
        return;
    _last_out = cause;
    _last_out_commander = commander;
    Q_EMIT out_changed();
}

QJsonObject PlayerData::serialize() const
{
    return QJsonDocument::fromJson(JsonWriter::to_json(*this)).object();
}

void PlayerData::deserialize(const QJsonObject& object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    JsonReader reader(std::string_view(text.constData(), size_t(text.size())));
    read(reader);
}

// _written_history holds the entries' text as last written, and _written_ends the offset where
// each one ends in it. Only entries past those are formatted, so saving again after one commit
// formats one entry. The method is const yet changes both, so two threads must not write the same
// player at once.
void PlayerData::write_history(JsonWriter& writer) const
{
    // The text includes its indentation, so it fits only the depth it was written at.
    if (_written_depth != writer.depth() || _written_ends.size() > size_t(_life_history.size()))
        forget_written_history();
    _written_depth = writer.depth();
    const int known = int(_written_ends.size());
    writer.raw_elements(_written_history, known);
    if (known == _life_history.size())
        return;
    // The new entries' text, kept in one piece once written.
    const qsizetype from = writer.size();
    const size_t base = _written_history.size();
    _written_ends.reserve(size_t(_life_history.size()));
    for (int i = known; i < _life_history.size(); ++i) {
        _life_history.at(i).write(writer);
        // Turns a position in the writer into one in the kept text: with base 100, from 500 and
        // the writer now at 560, the entry ends at 160.
        _written_ends.push_back(quint32(base + size_t(writer.size() - from)));
    }
    // The pointer is taken only after the loop, since the writer's buffer can move as it grows.
    _written_history.append(writer.data() + from, size_t(writer.size() - from));
}

// Keeps the text of the first keep entries: with ends 40, 90 and 150, keeping 2 cuts the text to
// 90 bytes. A keep above the number written changes nothing.
void PlayerData::forget_written_history(qsizetype keep) const
{
    keep = std::clamp<qsizetype>(keep, 0, qsizetype(_written_ends.size()));
    _written_ends.resize(size_t(keep));
    _written_history.resize(keep > 0 ? _written_ends.back() : 0);
}

void PlayerData::write(JsonWriter& writer) const
{
    // The keys below are in alphabetical order by hand; a new one has to go in at its sorted
    // place.
    writer.begin_object();
    writer.key("commander_damage");
    writer.int_array(_commander_damage);
    writer.key("commander_ids");
    writer.int_array(_commander_ids);
    // Only once a counter is in use: older files read and written back keep their form.
    if (!_counters.empty()) {
        writer.key("counters");
        _counters.write(writer);
    }
    writer.key("health");
    writer.value((long long)_health);
    writer.key("id");
    writer.value((long long)_id);
    writer.key("life_history");
    writer.begin_array();
    write_history(writer);
    writer.end_array();
    writer.key("player_color");
    writer.value((long long)_player_color);
    writer.key("player_name");
    writer.value(_player_name);
    _extras.write(writer);
    writer.end_object();
}

namespace {

// On failure out may be empty or partly filled; the caller then gives up the whole read.
bool read_int_array(JsonReader& reader, QList<int>& out)
{
    if (reader.peek() != JsonReader::Type::Array)
        return false;
    out.clear();
    reader.begin_array();
    while (reader.next_element()) {
        if (reader.peek() != JsonReader::Type::Number)
            return false;
        int value = 0;
        reader.read_int(value);
        out.append(value);
    }
    return !reader.failed();
}

bool read_int(JsonReader& reader, int& out)
{
    return reader.peek() == JsonReader::Type::Number && reader.read_int(out);
}

} // namespace

// Succeeds only if all seven required keys were present. "counters" is not among them, since write
// leaves it out when there are none.
bool PlayerData::read(JsonReader& reader)
{
    if (!reader.begin_object())
        return false;
    // One bit per required key, together 127; a record without "health" ends at 123 and is
    // refused. Bits also make a repeated key harmless to the check, which a plain count would not.
    enum Seen { Id = 1, History = 2, Health = 4, Name = 8, Color = 16, Ids = 32, Damage = 64, All = 127 };
    int seen = 0;
    std::string_view key;
    int number = 0;
    while (reader.next_key(key)) {
        if (key == "id") {
            if (!read_int(reader, number))
                return false;
            set_id(number);
            seen |= Id;
        } else if (key == "health") {
            if (!read_int(reader, _health))
                return false;
            seen |= Health;
        } else if (key == "player_name") {
            if (reader.peek() != JsonReader::Type::String || !reader.read_string(_player_name))
                return false;
            seen |= Name;
        } else if (key == "player_color") {
            if (!read_int(reader, number))
                return false;
            _player_color = Config::PlayerColor(number);
            seen |= Color;
        } else if (key == "commander_ids") {
            if (!read_int_array(reader, _commander_ids))
                return false;
            seen |= Ids;
        } else if (key == "commander_damage") {
            if (!read_int_array(reader, _commander_damage))
                return false;
            seen |= Damage;
        } else if (key == "counters" && reader.peek() == JsonReader::Type::Object) {
            if (!_counters.read(reader))
                return false;
        } else if (key == "life_history") {
            if (reader.peek() != JsonReader::Type::Array)
                return false;
            // The entries go into a list that the reading thread keeps, and from there into a
            // history of their exact number: growing the history itself would allocate and move
            // it several times, and leave up to half of it unused.
            thread_local QList<LifeChangeEntry> read_entries;
            // Clears what an earlier read on this thread left behind, including one that stopped
            // halfway.
            read_entries.clear();
            reader.begin_array();
            while (reader.next_element()) {
                if (reader.peek() != JsonReader::Type::Object)
                    return false;
                if (!read_entries.emplaceBack().read(reader))
                    return false;
            }
            if (reader.failed())
                return false;
            // Reached only when the whole array has been read, so a broken one leaves the previous
            // history in place.
            _life_history.clear();
            // The new history may be as long as the old, which write_history could not tell apart
            // by count.
            forget_written_history();
            _life_history.reserve(read_entries.size());
            for (LifeChangeEntry& entry : read_entries)
                _life_history.append(std::move(entry));
            seen |= History;
        } else if (!_extras.keep(reader, key)) {
            return false;
        }
    }
    // Read before anyone listens: the out state is taken as it is, without an event.
    _last_out = out_cause();
    _last_out_commander = out_commander_id();
    return !reader.failed() && seen == All;
}
