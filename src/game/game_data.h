#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "config.h"
#include "designations.h"
#include "game_change.h"
#include "json_extras.h"
#include "player_data.h"

class JsonReader;
class JsonWriter;

// Where new commanders take their ids from. The ids are unique across the games of a session,
// and every player's damage table has one slot per id handed out, so the games made by one
// manager share one of these.
class CommanderIds
{
public:
    int next() { return ++_last; }
    // The ids handed out so far (also the slots a damage table needs).
    int count() const { return _last + 1; }
    int last() const { return _last; }

private:
    int _last = -1;
};

// One game: name, format, start time, running time, seating layout and players in seat order.
class GameData : public QObject, public std::enable_shared_from_this<GameData>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Games are made by Game.")

    Q_PROPERTY(QString game_name READ game_name WRITE set_game_name NOTIFY game_name_changed)
    Q_PROPERTY(Config::GameMode game_mode READ game_mode WRITE set_game_mode NOTIFY game_mode_changed)
    Q_PROPERTY(QJsonObject game_start_time READ game_start_time NOTIFY game_start_time_changed)
    Q_PROPERTY(int game_duration READ game_duration WRITE set_game_duration NOTIFY game_duration_updated)
    Q_PROPERTY(int players_count READ players_count WRITE set_players_count NOTIFY players_count_changed)
    Q_PROPERTY(Config::PlayerOrder player_order READ player_order WRITE set_player_order NOTIFY player_order_changed)
    Q_PROPERTY(Config::SeatLayout seat_layout READ seat_layout WRITE set_seat_layout NOTIFY seat_layout_changed)
    Q_PROPERTY(QList<PlayerData*> players READ player_list NOTIFY players_changed)
    Q_PROPERTY(int winner READ winner NOTIFY winner_changed)
    Q_PROPERTY(bool is_started READ is_started WRITE set_is_started NOTIFY is_started_changed)
    // Undo and redo of the committed changes, whoever made them.
    Q_PROPERTY(bool can_undo READ can_undo NOTIFY undo_changed)
    Q_PROPERTY(bool can_redo READ can_redo NOTIFY undo_changed)
    // What undo and redo would take back or make again ("ASH −3"); empty when nothing.
    Q_PROPERTY(QString undo_text READ undo_text NOTIFY undo_changed)
    Q_PROPERTY(QString redo_text READ redo_text NOTIFY undo_changed)
    // Turns: the seat index of the player whose turn it is (-1 before the first turn is
    // given), the turn's number from 1, and the seconds of running time the turn has lasted.
    Q_PROPERTY(int active_player READ active_player NOTIFY turn_changed)
    Q_PROPERTY(int turn_number READ turn_number NOTIFY turn_changed)
    Q_PROPERTY(int turn_seconds READ turn_seconds NOTIFY turn_time_changed)
    // The table's designations: the monarch's and the initiative's holder (player ids, -1:
    // nobody) and day or night (Designations::DayNight).
    Q_PROPERTY(int monarch READ monarch NOTIFY designations_changed)
    Q_PROPERTY(int initiative READ initiative NOTIFY designations_changed)
    Q_PROPERTY(int day_night READ day_night NOTIFY designations_changed)

public:
    explicit GameData(QObject* parent = nullptr);
    // With the default name given: the loading threads look the translated name up once, not
    // once per game under the translator's lock.
    explicit GameData(const QString& default_name, QObject* parent = nullptr);

    // The source of the ids that assign_commander_ids hands out; the manager hands it to every
    // game it makes.
    void set_commander_id_source(const std::shared_ptr<CommanderIds>& ids) { _commander_ids = ids; }
    const std::shared_ptr<CommanderIds>& commander_id_source() const { return _commander_ids; }
    void assign_commander_ids(int player_index, int commander_count);
    // The player who owns the commander with this id, or null.
    PlayerData* player_by_commander_id(int commander_id) const;
    QList<Config::PlayerColor> calculate_missing_player_colors() const;
    void auto_assign_player_colors(QList<Config::PlayerColor> colors);

    QJsonObject serialize() const;
    void deserialize(const QJsonObject& object);
    void write(JsonWriter& writer) const;
    // Reads a game object. Fails (false) when the text is not a JSON object or a player object
    // is incomplete; bad_player tells the second case apart.
    bool read(JsonReader& reader, bool* bad_player = nullptr);

    QString game_name() const { return _game_name; }
    void set_game_name(const QString& name);
    Config::GameMode game_mode() const { return _game_mode; }
    void set_game_mode(Config::GameMode mode);
    const QJsonObject& game_start_time() const { return _game_start_time; }
    // DateTimeUtilities::sort_key of the start time, taken when it is set (a loaded game's in
    // the loading thread), so that sorting thousands of games reads no JSON.
    qint64 start_sort_key() const { return _start_sort_key; }
    void set_game_start_time(const QJsonObject& record);
    void start_now(); // start time = local time now, and the started flag
    bool has_start_time() const { return !_game_start_time.isEmpty(); }
    int game_duration() const { return _game_duration; }
    void set_game_duration(int seconds);
    int players_count() const { return _players_count; }
    void set_players_count(int count);
    Config::PlayerOrder player_order() const { return _player_order; }
    void set_player_order(Config::PlayerOrder order);
    Config::SeatLayout seat_layout() const { return _seat_layout; }
    void set_seat_layout(Config::SeatLayout layout);
    const QList<PlayerDataPtr>& players() const { return _players; }
    void set_players(const QList<PlayerDataPtr>& players);
    void add_player(const PlayerDataPtr& player);
    QList<PlayerData*> player_list() const;
    int winner() const { return _winner; }
    bool is_started() const { return _is_started || _game_duration > 0; }
    void set_is_started(bool started);

    // The saved-game file this record was read from or first written to ("" before).
    QString file_name() const { return _file_name; }
    void set_file_name(const QString& name) { _file_name = name; }

    // Undo. A change is recorded after it was made and clears what could be redone; every
    // committed life change of a player is recorded by itself. With nothing recorded (a game
    // just reopened) undo takes back the newest entry of the histories, and so on back to the
    // start of the game.
    void record(std::unique_ptr<GameChange> change);
    Q_INVOKABLE bool undo();
    Q_INVOKABLE bool redo();
    bool can_undo() const;
    bool can_redo() const { return !_undone.empty(); }
    QString undo_text() const;
    QString redo_text() const;
    // True while an undo or redo runs, so that what it does is not recorded as a new change.
    bool is_replaying() const { return _replaying; }
    // What a new commit records: its turn (none until turns are kept) and its place in order.
    int stamped_turn() const { return _active_player >= 0 ? _turn_number : 0; }
    int take_sequence() { return ++_last_sequence; }
    // The seat index of the player whose history holds the newest entry (-1: none).
    int newest_entry_player() const;

    // Who is out and who won. winner() is the id of the one player left in, -1 otherwise.
    void update_winner();
    // Out players' seat indices, in seat order.
    QList<int> out_players() const;

    // Turns.
    int active_player() const { return _active_player; }
    int turn_number() const { return _turn_number; }
    int turn_start() const { return _turn_start; }
    int turn_seconds() const { return std::max(0, _game_duration - _turn_start); }
    // Gives the first turn to a seat without recording it (the game screen, as it opens).
    void start_turns(int first_player);
    // Passes the turn clockwise to the next player who is in; the turn number grows by one.
    Q_INVOKABLE void pass_turn();
    // The table hands the current turn to a player by hand; the turn keeps its number.
    Q_INVOKABLE void hand_turn_to(int seat);
    // The next seat after `seat`, clockwise, whose player is in (`seat` itself when no other).
    int next_player_in(int seat) const;
    struct TurnState
    {
        int active_player = -1;
        int turn_number = 1;
        int turn_start = 0;
        bool operator==(const TurnState&) const = default;
    };
    TurnState turn_state() const { return {_active_player, _turn_number, _turn_start}; }
    void set_turn_state(const TurnState& state);

    // Designations. Every change is a line of a player's history (the new holder's, the old
    // one's when it goes to nobody, for day and night the chooser's or else the player whose
    // turn it is), recorded for undo and saved.
    const Designations& designations() const { return _designations; }
    int monarch() const { return _designations.monarch; }
    int initiative() const { return _designations.initiative; }
    int day_night() const { return _designations.day_night; }
    // The monarch or the initiative to the player of a seat; -1 takes it from its holder.
    Q_INVOKABLE void give_designation(const QString& name, int seat);
    // Day, night or neither, chosen from a seat's panel (-1: from the table's menu).
    Q_INVOKABLE void set_day_night(int state, int seat = -1);
    // Sets a designation without a history line (undo and redo, which move the line).
    void apply_designation(const QString& name, int value);
    int seat_of_player(int player_id) const;

Q_SIGNALS:
    void game_duration_updated();
    void game_name_changed();
    void game_mode_changed();
    void game_start_time_changed();
    void players_count_changed();
    void player_order_changed();
    void seat_layout_changed();
    void players_changed();
    void winner_changed();
    void is_started_changed();
    void undo_changed();
    // After an undo or a redo has changed the game.
    void change_replayed();
    void turn_changed();
    void turn_time_changed();
    void designations_changed();

private Q_SLOTS:
    void on_entry_added(const LifeChangeEntry& entry);

private:
    void watch_player(PlayerData* player);

    QString _game_name;
    Config::GameMode _game_mode = Config::default_game_mode;
    QJsonObject _game_start_time;
    qint64 _start_sort_key = 0;
    int _game_duration = 0;
    int _players_count = Config::default_players_count;
    Config::PlayerOrder _player_order = Config::default_player_order;
    Config::SeatLayout _seat_layout = Config::SeatLayout::FaceToFace;
    QList<PlayerDataPtr> _players;
    int _winner = -1;
    bool _is_started = false;
    QString _file_name;
    int _active_player = -1;
    int _turn_number = 1;
    int _turn_start = 0;
    std::vector<std::unique_ptr<GameChange>> _done;
    std::vector<std::unique_ptr<GameChange>> _undone;
    bool _replaying = false;
    int _last_sequence = 0;
    Designations _designations;
    JsonExtras _extras; // keys this version does not read, written back as they came
    std::shared_ptr<CommanderIds> _commander_ids;
};

using GameDataPtr = std::shared_ptr<GameData>;
