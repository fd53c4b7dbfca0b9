/*
 * Keeps the state of one game, tells listeners when it changes, and turns committed changes into
 * undo steps. A player's commit arrives by a direct signal, is wrapped as a change object and
 * lands on the done stack; a turn change sets the new state first and then records itself the same
 * way. Undo and redo move change objects between the done and undone stacks while a replaying flag
 * stops their effects from being recorded again. When the done stack is empty, the players' saved
 * histories take its place, so a reloaded game can still be undone. Saving and loading stream the
 * same state as JSON, and loading ends by hooking up the players and bringing the turn into range.
 */
#include "game_data.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <algorithm>
#include <tuple>

#include "app_strings.h"
#include "counter_texts.h"
#include "date_time_utilities.h"
#include "json_reader.h"
#include "json_writer.h"

namespace {

// "−3" and "+2": the minus sign, not a hyphen, as the players read it.
QString signed_amount(int change)
{
    // The number is widened to 64 bits before it is negated, because the lowest int has no
    // positive counterpart in an int. Zero takes the second branch and reads "+0".
    return change < 0 ? QStringLiteral("\u2212%1").arg(-qint64(change)) : QStringLiteral("+%1").arg(change);
}

// A committed life change (of life or of commander damage), as one player's history holds it.
class CommittedLifeChange final : public GameChange
{
public:
    // Holds the player by its shared pointer, so the change can still be replayed if the player
    // has left the list. The entry is kept here because undo removes it from the history and redo
    // needs it to put it back.
    CommittedLifeChange(const PlayerDataPtr& player, const LifeChangeEntry& entry) : _player(player), _entry(entry) {}

    void undo(GameData& game) override
    {
        // Undone in order, the change is the last entry of its player's history.
        Q_ASSERT_X(!_player->life_history().isEmpty() && _player->life_history().last() == _entry,
                   "CommittedLifeChange::undo", "The entry is not the player's last.");
        // A designation's current value lives in the game, not in the history, so taking the line
        // back is only half of the undo. If a line moved the monarch from player 4 to player 7,
        // undo applies 4 again and redo applies 7.
        _player->take_back_last_entry();
        if (PlayerCounters::is_designation(_entry.counter))
            game.apply_designation(_entry.counter, _entry.counter_before);
    }
    void redo(GameData& game) override
    {
        // If the player announces this entry again, on_entry_added ignores it, since redo runs
        // with the replaying flag set.
        _player->change_life(_entry);
        if (PlayerCounters::is_designation(_entry.counter))
            game.apply_designation(_entry.counter, _entry.counter_value);
    }
    QString describe(const GameData& game) const override
    {
        // Counter lines, designations included, are worded elsewhere. They must be sorted out
        // first, as the code below reads only the life change.
        if (!_entry.counter.isEmpty())
            return CounterTexts::plain_line(*_player, _entry);
        const QString amount = signed_amount(_entry.life_change);
        // A commander id of -1 marks plain life. When no player owns the id, the text falls
        // through to the plain form, such as "ASH −3", and leaves out the source.
        if (_entry.commander_id != -1) {
            if (const PlayerData* owner = game.player_by_commander_id(_entry.commander_id))
                return Config::fill(qtTrId(AppStrings::undo_commander_change),
                                    {_player->player_name(), amount, owner->player_name()});
        }
        return _player->player_name() + QLatin1Char(' ') + amount;
    }

private:
    const PlayerDataPtr _player;
    const LifeChangeEntry _entry;
};

// A turn passed on, or handed to a player by hand.
class TurnChange final : public GameChange
{
public:
    // Both complete states are kept, so replaying also restores the second at which the turn began
    // and with it the turn's elapsed time.
    TurnChange(const GameData::TurnState& before, const GameData::TurnState& after) : _before(before), _after(after) {}

    void undo(GameData& game) override { game.set_turn_state(_before); }
    void redo(GameData& game) override { game.set_turn_state(_after); }
    QString describe(const GameData& game) const override
    {
        // The number tells the two kinds apart: passing raises it by one, handing over keeps it. A
        // pass from turn 4 to turn 5 is named by the 5.
        if (_after.turn_number != _before.turn_number)
            return Config::fill(qtTrId(AppStrings::undo_turn_pass), {QString::number(_after.turn_number)});
        // An index outside the list yields a null pointer here instead of failing, and the name is
        // then left empty.
        const PlayerDataPtr player = game.players().value(_after.active_player);
        return Config::fill(qtTrId(AppStrings::undo_turn_handed), {player ? player->player_name() : QString()});
    }

private:
    const GameData::TurnState _before;
    const GameData::TurnState _after;
};

} // namespace

GameData::GameData(QObject* parent) : QObject(parent), _game_name(Config::default_game_name())
{
}

GameData::GameData(const QString& default_name, QObject* parent) : QObject(parent), _game_name(default_name)
{
}

void GameData::set_game_name(const QString& name)
{
    // Setting the same value again sends no signal, so a binding that writes back what it read
    // does not start a loop. The other setters with this check work alike.
    if (_game_name == name)
        return;
    _game_name = name;
    Q_EMIT game_name_changed();
}

void GameData::set_game_mode(Config::GameMode mode)
{
    if (_game_mode == mode)
        return;
    _game_mode = mode;
    Q_EMIT game_mode_changed();
}

// Has no check for an equal value: every call signals. The sort key is derived in the same step,
// so it cannot lag behind the record.
void GameData::set_game_start_time(const QJsonObject& record)
{
    _game_start_time = record;
    _start_sort_key = DateTimeUtilities::sort_key(record);
    Q_EMIT game_start_time_changed();
}

void GameData::start_now()
{
    // The time is set before the flag, so whoever reacts to the started signal already finds a
    // start time.
    set_game_start_time(DateTimeUtilities::make_record(QDateTime::currentDateTime()));
    set_is_started(true);
}

void GameData::set_game_duration(int seconds)
{
    // The turn's seconds are computed from the running time, so both signals are due: at 95
    // seconds, a turn begun at 60 has lasted 35.
    _game_duration = seconds;
    Q_EMIT game_duration_updated();
    Q_EMIT turn_time_changed();
}

void GameData::set_players_count(int count)
{
    if (_players_count == count)
        return;
    // This is a stored number of its own; changing it neither adds nor removes players in the
    // list.
    _players_count = count;
    Q_EMIT players_count_changed();
}

void GameData::set_player_order(Config::PlayerOrder order)
{
    if (_player_order == order)
        return;
    _player_order = order;
    Q_EMIT player_order_changed();
}

void GameData::set_seat_layout(Config::SeatLayout layout)
{
    if (_seat_layout == layout)
        return;
    _seat_layout = layout;
    Q_EMIT seat_layout_changed();
}

void GameData::set_players(const QList<PlayerDataPtr>& players)
{
    _players = players;
    // Players are hooked up before the signal goes out, so listeners see players that already know
    // their game.
    for (const PlayerDataPtr& p : _players)
        watch_player(p.get());
    Q_EMIT players_changed();
}

void GameData::add_player(const PlayerDataPtr& player)
{
    _players.append(player);
    watch_player(player.get());
    Q_EMIT players_changed();
}

// Ties a player to this game. It may run more than once for the same player, since unique
// connections are not doubled and the sequence only grows.
void GameData::watch_player(PlayerData* player)
{
    if (!player)
        return;
    player->set_game(this);
    // New commits must sort after every loaded one. With stored sequences up to 9, the next one
    // handed out is 10.
    for (const LifeChangeEntry& e : player->life_history())
        _last_sequence = std::max(_last_sequence, e.sequence);
    // Direct: a commit is recorded before anything else can change the game.
    connect(player, &PlayerData::life_change_entry_added, this, &GameData::on_entry_added,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    // Being direct, this settles the winner before the call that changed the player's out state
    // returns.
    connect(player, &PlayerData::out_changed, this, &GameData::update_winner,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

// --- Undo ---------------------------------------------------------------------------------

void GameData::on_entry_added(const LifeChangeEntry& entry)
{
    if (_replaying)
        return;
    // The signal does not carry its player, so it is taken from sender(), which is valid only
    // while a slot runs from a signal. Calling this slot as a plain function would find no player
    // and record nothing.
    auto* raw = qobject_cast<PlayerData*>(sender());
    // The raw pointer is matched to the list to get the shared pointer that the change has to
    // hold.
    for (const PlayerDataPtr& p : _players) {
        if (p.get() == raw) {
            // The entry as the history holds it, with the turn it was stamped with.
            record(std::make_unique<CommittedLifeChange>(p, p->life_history().isEmpty() ? entry : p->life_history().last()));
            return;
        }
    }
}

// Takes ownership of the change. A new change makes the undone ones obsolete, as they would be
// redone on a state they were not made from.
void GameData::record(std::unique_ptr<GameChange> change)
{
    if (!change || _replaying)
        return;
    _done.push_back(std::move(change));
    _undone.clear();
    Q_EMIT undo_changed();
}

int GameData::newest_entry_player() const
{
    // The newest by commit order; entries of older files, which have none, by turn and then by
    // running time, and between equals the later seat.
    int best = -1;
    for (int i = 0; i < _players.size(); ++i) {
        const QList<LifeChangeEntry>& history = _players.at(i)->life_history();
        if (history.isEmpty())
            continue;
        if (best < 0) {
            best = i;
            continue;
        }
        // The best seat so far is only ever one with a non-empty history, so last() is valid for
        // both. Sequence outweighs the rest: (12, 4, 300) beats (0, 9, 500), while (0, 3, 120)
        // beats (0, 3, 95) on time.
        const LifeChangeEntry& a = history.last();
        const LifeChangeEntry& b = _players.at(best)->life_history().last();
        if (std::tuple(a.sequence, a.turn, a.timestamp) >= std::tuple(b.sequence, b.turn, b.timestamp))
            best = i;
    }
    return best;
}

bool GameData::can_undo() const
{
    // Stays true after the done stack runs empty for as long as any player has history left.
    return !_done.empty() || newest_entry_player() >= 0;
}

bool GameData::undo()
{
    std::unique_ptr<GameChange> change;
    if (!_done.empty()) {
        change = std::move(_done.back());
        _done.pop_back();
    } else if (const int seat = newest_entry_player(); seat >= 0) {
        // Nothing recorded in this run: the histories are the record.
        const PlayerDataPtr& player = _players.at(seat);
        // Built from the saved line, this change goes onto the undone stack like a recorded one,
        // so it can be redone too.
        change = std::make_unique<CommittedLifeChange>(player, player->life_history().last());
    } else {
        return false;
    }
    // The flag covers only the replay itself. It is lowered before the signals, so a change that a
    // listener makes in response is recorded normally.
    _replaying = true;
    change->undo(*this);
    _replaying = false;
    _undone.push_back(std::move(change));
    Q_EMIT undo_changed();
    Q_EMIT change_replayed();
    return true;
}

// Works only from the undone stack; the histories cannot supply a redo. The change goes straight
// back onto the done stack, because record() would clear the changes still waiting to be redone.
bool GameData::redo()
{
    if (_undone.empty())
        return false;
    std::unique_ptr<GameChange> change = std::move(_undone.back());
    _undone.pop_back();
    _replaying = true;
    change->redo(*this);
    _replaying = false;
    _done.push_back(std::move(change));
    Q_EMIT undo_changed();
    Q_EMIT change_replayed();
    return true;
}

QString GameData::undo_text() const
{
    if (!_done.empty())
        return _done.back()->describe(*this);
    // Builds the same change that undo() would make up from the history, only to describe it;
    // nothing is altered.
    if (const int seat = newest_entry_player(); seat >= 0)
        return CommittedLifeChange(_players.at(seat), _players.at(seat)->life_history().last()).describe(*this);
    return {};
}

QString GameData::redo_text() const
{
    return _undone.empty() ? QString() : _undone.back()->describe(*this);
}

// --- Designations -----------------------------------------------------------------------

int GameData::seat_of_player(int player_id) const
{
    // Player ids and seat indices are different numbers, and this translates the first into the
    // second. Uninitialized players are passed over, and -1 means that no seat matched.
    for (int i = 0; i < _players.size(); ++i) {
        if (_players.at(i)->is_initialized() && _players.at(i)->id() == player_id)
            return i;
    }
    return -1;
}

void GameData::apply_designation(const QString& name, int value)
{
    // A copy from before is compared with the result, so replaying a value that already stands
    // stays silent.
    const Designations before = _designations;
    _designations.set(name, value);
    if (!(before == _designations))
        Q_EMIT designations_changed();
}

void GameData::give_designation(const QString& name, int seat)
{
    // Only these two have a player as holder. Day and night is a state of the table and goes
    // through set_day_night.
    if (name != QLatin1String(PlayerCounters::monarch) && name != QLatin1String(PlayerCounters::initiative))
        return;
    // A negative seat is valid and means nobody; testing for it first keeps it from being used as
    // an index.
    if (seat >= _players.size() || !(seat < 0 || _players.at(seat)->is_initialized()))
        return;
    const int before = _designations.value(name);
    // The holder is stored as a player id, not as a seat. Giving it to seat 2, where player 7
    // sits, stores 7; if player 4 had it, the line in seat 2's history reads 4 before and 7 after.
    const int holder = seat >= 0 ? _players.at(seat)->id() : -1;
    if (holder == before)
        return;
    // The line goes to the one who takes it, or to the one who loses it to nobody.
    // The line first: whoever saves on the change sees both.
    if (const int line_seat = seat >= 0 ? seat : seat_of_player(before); line_seat >= 0) {
        LifeChangeEntry entry;
        entry.counter = name;
        entry.counter_before = before;
        entry.counter_value = holder;
        entry.timestamp = _game_duration;
        // This is also what makes the step undoable: the player's commit signal leads to
        // on_entry_added, which records the line.
        _players.at(line_seat)->change_life(entry);
    }
    apply_designation(name, holder);
}

void GameData::set_day_night(int state, int seat)
{
    // A state other than day or night is taken as neither, so an unexpected number clears the
    // designation.
    if (state != Designations::Day && state != Designations::Night)
        state = Designations::Unset;
    const int before = _designations.day_night;
    if (state == before || _players.isEmpty())
        return;
    // The line needs some player's history. The chooser's seat comes first, then the active
    // player, then seat 0: seat -1 with active player 2 writes to seat 2, and before the first
    // turn to seat 0.
    int line_seat = seat >= 0 && seat < _players.size() ? seat : _active_player;
    if (line_seat < 0 || line_seat >= _players.size())
        line_seat = 0;
    LifeChangeEntry entry;
    entry.counter = QLatin1String(PlayerCounters::day_night);
    entry.counter_before = before;
    entry.counter_value = state;
    entry.timestamp = _game_duration;
    _players.at(line_seat)->change_life(entry);
    // Applied after the line is in the history, in the same order as in give_designation.
    apply_designation(QLatin1String(PlayerCounters::day_night), state);
}

// --- Who is out, who won ------------------------------------------------------------------

QList<int> GameData::out_players() const
{
    QList<int> out;
    for (int i = 0; i < _players.size(); ++i) {
        if (_players.at(i)->is_out())
            out.append(i);
    }
    return out;
}

// Counts afresh each time, so a winner is withdrawn when an undo brings a player back in.
void GameData::update_winner()
{
    int winner = -1;
    // A lone player is not a winner merely for being the only one left, so at least two are
    // required.
    if (_players.size() >= 2) {
        const PlayerData* last_in = nullptr;
        int in = 0;
        for (const PlayerDataPtr& p : _players) {
            if (!p->is_out()) {
                last_in = p.get();
                ++in;
            }
        }
        // With exactly one player in, last_in is that player and cannot be null. Three players
        // with two out give the third one's id; all out gives -1.
        if (in == 1 && last_in->is_initialized())
            winner = last_in->id();
    }
    if (winner == _winner)
        return;
    _winner = winner;
    Q_EMIT winner_changed();
}

// --- Turns --------------------------------------------------------------------------------

void GameData::set_turn_state(const TurnState& state)
{
    // The comparisons come before the assignments, which overwrite what they compare with. All
    // three fields are set before the first signal, so a listener never reads half of the old turn
    // and half of the new.
    const bool turn = state.active_player != _active_player || state.turn_number != _turn_number;
    const bool start = state.turn_start != _turn_start;
    _active_player = state.active_player;
    _turn_number = state.turn_number;
    _turn_start = state.turn_start;
    if (turn)
        Q_EMIT turn_changed();
    if (turn || start)
        Q_EMIT turn_time_changed();
}

void GameData::start_turns(int first_player)
{
    if (first_player < 0 || first_player >= _players.size())
        return;
    // Number and start second are kept, so opening a game again does not restart the running
    // turn's clock.
    set_turn_state({first_player, _turn_number, _turn_start});
}

int GameData::next_player_in(int seat) const
{
    const int n = int(_players.size());
    if (n == 0)
        return -1;
    for (int step = 1; step <= n; ++step) {
        // The remainder wraps past the last seat: with 4 seats, seat 3 leads to (3 + 1) % 4 = 0.
        // Seat -1 counts from the last seat, so the search begins at seat 0. The final step
        // returns to the starting seat, so a sole remaining player follows themselves.
        const int candidate = ((seat < 0 ? n - 1 : seat) + step) % n;
        if (!_players.at(candidate)->is_out())
            return candidate;
    }
    return seat; // everybody is out: the turn stays
}

void GameData::pass_turn()
{
    if (_players.isEmpty())
        return;
    const TurnState before = turn_state();
    // The current running time becomes the turn's start, which puts its elapsed seconds back to 0.
    // The number grows even if the same player is next.
    set_turn_state({next_player_in(_active_player), _turn_number + 1, _game_duration});
    record(std::make_unique<TurnChange>(before, turn_state()));
}

void GameData::hand_turn_to(int seat)
{
    // Handing the turn to the player who has it is ignored, which avoids an undo step that does
    // nothing.
    if (seat < 0 || seat >= _players.size() || seat == _active_player)
        return;
    const TurnState before = turn_state();
    // The start second stays as it was, so the turn's clock runs on for the new player.
    set_turn_state({seat, _turn_number, _turn_start});
    record(std::make_unique<TurnChange>(before, turn_state()));
}

// The pointers are borrowed; the shared pointers in the player list still own the players.
QList<PlayerData*> GameData::player_list() const
{
    QList<PlayerData*> out;
    out.reserve(_players.size());
    for (const PlayerDataPtr& p : _players)
        out.append(p.get());
    return out;
}

void GameData::set_is_started(bool started)
{
    if (_is_started == started)
        return;
    // is_started() is also true once running time has passed, so clearing the flag then does not
    // make the game read as not started.
    _is_started = started;
    Q_EMIT is_started_changed();
}

void GameData::assign_commander_ids(int player_index, int commander_count)
{
    Q_ASSERT_X(_commander_ids, "GameData::assign_commander_ids", "No source of commander ids.");
    // The assertion is active only in debug builds; this check covers the missing source in
    // release builds.
    if (!_commander_ids || player_index < 0 || player_index >= _players.size())
        return;
    QList<int> ids;
    for (int i = 0; i < commander_count; ++i)
        ids.append(_commander_ids->next());
    _players[player_index]->initialize_commanders(ids);
    // The damage tables wait until every player has commanders, because their size depends on the
    // ids handed out. From a fresh source, one commander gets id 0 and a partner pair gets 1 and
    // 2; count() is then 3, for slots 0 to 2.
    for (const PlayerDataPtr& p : _players) {
        if (!p->are_commanders_initialized())
            return;
    }
    for (const PlayerDataPtr& p : _players)
        p->initialize_commander_damage(_commander_ids->count());
}

PlayerData* GameData::player_by_commander_id(int commander_id) const
{
    for (const PlayerDataPtr& p : _players) {
        if (p->commander_ids().contains(commander_id))
            return p.get();
    }
    return nullptr;
}

QList<Config::PlayerColor> GameData::calculate_missing_player_colors() const
{
    QList<Config::PlayerColor> colors = Config::palette();
    for (const PlayerDataPtr& p : _players)
        colors.removeAll(p->player_color());
    // Shuffled so that handing colors out from the end of the list gives a random choice.
    std::shuffle(colors.begin(), colors.end(), *QRandomGenerator::global());
    return colors;
}

void GameData::auto_assign_player_colors(QList<Config::PlayerColor> colors)
{
    // Colors already chosen are kept. The list is this method's own copy and shrinks as colors are
    // used; when it runs out, the remaining players stay unset.
    for (const PlayerDataPtr& p : _players) {
        if (p->player_color() != Config::PlayerColor::Unset || colors.isEmpty())
            continue;
        p->set_player_color(colors.takeLast());
    }
}

QJsonObject GameData::serialize() const
{
    // Goes through the streamed text, so the format is defined in write() alone and both ways of
    // saving agree.
    return QJsonDocument::fromJson(JsonWriter::to_json(*this)).object();
}

void GameData::deserialize(const QJsonObject& object)
{
    // The reader is given only a view of these bytes, so the array has to outlive it.
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    JsonReader reader(std::string_view(text.constData(), size_t(text.size())));
    read(reader);
}

void GameData::write(JsonWriter& writer) const
{
    // The turn keys are written once turns are kept (from the game screen on): a game that was
    // never played, or a file of an earlier version read back, keeps its exact form.
    const bool turns = _active_player >= 0;
    // Keys go out in alphabetical order, which is why the turn keys are split between the two
    // ends. A new key belongs in its sorted place to keep the layout stable.
    writer.begin_object();
    if (turns) {
        writer.key("active_player");
        writer.value((long long)_active_player);
    }
    // Only once a designation was given: older files keep their form.
    if (!_designations.empty()) {
        writer.key("designations");
        _designations.write(writer);
    }
    writer.key("game_duration");
    writer.value((long long)_game_duration);
    // Enums are saved as their numbers, so renumbering one would change the meaning of existing
    // files. The seat layout is the exception and is saved as text.
    writer.key("game_mode");
    writer.value((long long)_game_mode);
    writer.key("game_name");
    writer.value(_game_name);
    writer.key("game_start_time");
    writer.value(QJsonValue(_game_start_time));
    writer.key("player_order");
    writer.value((long long)_player_order);
    writer.key("players");
    writer.begin_array();
    for (const PlayerDataPtr& p : _players)
        p->write(writer);
    writer.end_array();
    writer.key("players_count");
    writer.value((long long)_players_count);
    writer.key("seat_layout");
    writer.value(Config::seat_layout_to_string(_seat_layout));
    if (turns) {
        writer.key("turn_number");
        writer.value((long long)_turn_number);
        writer.key("turn_start");
        writer.value((long long)_turn_start);
    }
    writer.key("winner");
    writer.value((long long)_winner);
    // Unknown keys come last, after the known ones, and not in their original positions.
    _extras.write(writer);
    writer.end_object();
}

// Fills the members directly and sends none of this class's change signals. Players are appended,
// so it expects a game with an empty list. After a false return, whatever was read before the
// failure remains in the game.
bool GameData::read(JsonReader& reader, bool* bad_player)
{
    if (bad_player)
        *bad_player = false;
    if (reader.peek() != JsonReader::Type::Object)
        return false;
    reader.begin_object();
    // "seat_layout" is resolved with the player count, which may come later in the object.
    QString layout_name;
    bool has_layout = false;
    std::string_view key;
    auto read_int = [&reader](int& out) {
        if (reader.peek() != JsonReader::Type::Number)
            return reader.skip_value(); // wrong type: keep the default
        reader.read_int(out);
        return !reader.failed();
    };
    int number = 0;
    while (reader.next_key(key)) {
        bool ok = true;
        if (key == "game_name") {
            if (reader.peek() == JsonReader::Type::String)
                ok = reader.read_string(_game_name);
            else
                ok = reader.skip_value();
        } else if (key == "game_mode") {
            // Preloaded with the current value, so a value of the wrong type is skipped and the
            // cast gives back the same mode.
            number = int(_game_mode);
            ok = read_int(number);
            _game_mode = Config::GameMode(number);
        } else if (key == "game_start_time") {
            if (reader.peek() == JsonReader::Type::Object) {
                QJsonValue value;
                ok = reader.read_value(value);
                _game_start_time = value.toObject();
                // The setter is bypassed here, so the sort key has to be derived by hand.
                _start_sort_key = DateTimeUtilities::sort_key(_game_start_time);
            } else {
                ok = reader.skip_value();
            }
        } else if (key == "game_duration") {
            ok = read_int(_game_duration);
        } else if (key == "players_count") {
            ok = read_int(_players_count);
        } else if (key == "player_order") {
            number = int(_player_order);
            ok = read_int(number);
            _player_order = Config::PlayerOrder(number);
        } else if (key == "seat_layout") {
            if (reader.peek() == JsonReader::Type::String) {
                ok = reader.read_string(layout_name);
                has_layout = true;
            } else {
                ok = reader.skip_value();
            }
        } else if (key == "winner") {
            ok = read_int(_winner);
        } else if (key == "active_player") {
            ok = read_int(_active_player);
        } else if (key == "turn_number") {
            ok = read_int(_turn_number);
        } else if (key == "turn_start") {
            ok = read_int(_turn_start);
        } else if (key == "designations" && reader.peek() == JsonReader::Type::Object) {
            ok = _designations.read(reader);
        } else if (key == "players") {
            if (reader.peek() != JsonReader::Type::Array) {
                ok = reader.skip_value();
            } else {
                reader.begin_array();
                while (reader.next_element()) {
                    auto player = std::make_shared<PlayerData>();
                    if (reader.peek() != JsonReader::Type::Object || !player->read(reader)) {
                        // A syntax error is broken JSON; anything else is an incomplete player.
                        if (bad_player && !reader.failed())
                            *bad_player = true;
                        // Comes after the failed() test above, which could otherwise no longer
                        // tell broken JSON from an incomplete player. Marking the reader as failed
                        // also stops an outer reader from going on.
                        reader.fail();
                        return false;
                    }
                    _players.append(player);
                }
                ok = !reader.failed();
            }
        } else {
            ok = _extras.keep(reader, key);
        }
        if (!ok)
            return false;
    }
    if (reader.failed())
        return false;
    // Hooked up only after the whole object is read, so nothing a player announces while loading
    // becomes an undo step. This also lifts the sequence above all loaded entries.
    for (const PlayerDataPtr& p : _players)
        watch_player(p.get());
    _seat_layout = has_layout ? Config::seat_layout_from_string(layout_name, _players_count)
                              : Config::get_default_seat_layout(_players_count);
    // A damaged file's turn is brought back into range: turns count from 1, seats from 0.
    _turn_number = std::max(1, _turn_number);
    // Needs the complete player list, since the key may come before the players. With 4 players,
    // seat 4 becomes -1, which means no turn is kept: new commits are stamped 0 and the turn keys
    // are not saved.
    if (_active_player < -1 || _active_player >= _players.size())
        _active_player = -1;
    return true;
}
