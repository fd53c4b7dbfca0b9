#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <QtQml/qqmlregistration.h>

#include "game_data.h"
#include "json_writer.h"
#include "save_writer.h"

class QQmlEngine;
class QJSEngine;

// The process-wide game manager: makes records, keeps the known games and the current game,
// times the current game, hands out commander ids and stores games in the "games" directory.
class Game : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(GameData* current_game READ current_game_raw NOTIFY current_game_changed)
    Q_PROPERTY(int games_count READ games_count NOTIFY games_changed)
    // True while the saved games are still being read (games_changed follows when they are in).
    Q_PROPERTY(bool loading READ loading NOTIFY loading_changed)
    // Why games are not being saved, for the player; empty while saving works.
    Q_PROPERTY(QString storage_error READ storage_error NOTIFY storage_error_changed)

public:
    enum class Loading {
        Now,          // the games are in when the constructor returns (tests, tools)
        InBackground, // read off the UI thread, so that the first frame does not wait for them
        // Only the newest game is read now (the start screen's choices come from it); the rest
        // are read off the UI thread once load_in_background() is called, after the first
        // frame, so that reading them does not slow the first frame down.
        Deferred,
        // Nothing is read now; load_in_background() reads the newest game on the UI thread
        // and the rest off it (the app builds its first screen only after the first frame).
        Later,
    };
    enum class Saving {
        Now,          // a save is on disk (or failed) when save_game returns (tests, tools)
        InBackground, // written and synced by a thread of its own; the UI thread only serializes
    };
    // Runs on the UI thread once the save is on disk (true) or has failed (false, after its
    // error line), with the game's file name.
    using SaveDone = std::function<void(bool saved, const QString& file_name)>;

    // user_data_dir holds the "games" directory, from which the saved games are read.
    explicit Game(const QString& user_data_dir, QObject* parent = nullptr, Loading loading = Loading::Now);
    ~Game() override;

    static Game* instance() { return _instance; }
    static Game* create(QQmlEngine*, QJSEngine*);

    GameDataPtr create_game(const QString& game_name, Config::GameMode mode, int player_count,
                            Config::PlayerOrder order);
    PlayerDataPtr create_player(int player_id, Config::GameMode mode);
    // A new game, started now, with the same name, format, seating, players' names and colours
    // and as many commanders per player (at least one in a commander game).
    GameDataPtr create_rematch(const GameData& game);
    void start_game(const GameDataPtr& game);
    Q_INVOKABLE void stop_game() {}
    Q_INVOKABLE int get_next_commander_id() { return _commander_ids->next(); }
    int commander_id_counter() const { return _commander_ids->last(); }
    Q_INVOKABLE PlayerData* get_player_by_commander_id(int commander_id) const;
    // Writes the game's file; false (with an error line) when it could not be written. In the
    // background, true says that the save is queued, and done tells how it ended.
    bool save_game(const GameDataPtr& game, SaveDone done = {});
    void set_saving(Saving saving) { _saving = saving; }
    // Blocks until every queued save is on disk or has failed, and has been reported.
    void finish_saves();
    bool delete_game(const GameDataPtr& game);

    GameDataPtr current_game() const { return _current_game; }
    GameData* current_game_raw() const { return _current_game.get(); }
    void set_current_game(const GameDataPtr& game);
    const QList<GameDataPtr>& games() const { return _games; }
    int games_count() const { return int(_games.size()); }
    GameDataPtr find(const GameData* raw) const;
    bool loading() const { return _loading; }
    // Blocks until the saved games are in games() (at once when they are).
    void wait_for_games();
    // Deferred loading: starts reading the saved games off the UI thread (once; nothing
    // otherwise).
    void load_in_background();
    // The most recent game: the last of games(), or while the saved games are still being read,
    // the newest saved one read ahead of them (Deferred), if any.
    GameDataPtr latest_game() const;
    QString storage_error() const { return _storage_error; }

    QString games_directory() const { return _games_dir.absolutePath(); }
    QTimer& game_timer() { return _game_timer; }

    // The file name that a game's start time and name give ("" without a start time).
    static constexpr qsizetype max_file_name_part_bytes = 100;
    static QString compute_file_name(const GameData& game);

Q_SIGNALS:
    void current_game_changed();
    void games_changed();
    void loading_changed();
    void storage_error_changed();

private:
    struct LoadResult;
    void start_loading(Loading loading);
    void read_newest_game();
    bool _newest_pending = false;
    void finish_loading();
    void remove_interrupted_saves();
    bool ensure_directory(QString* reason = nullptr);
    void check_storage();
    void set_storage_error(const QString& text);
    void deliver_saves();
    void report_save(const SaveWriter::Result& result);
    void _game_timer_timeout();

    static Game* _instance;
    QString _user_data_dir;
    QDir _games_dir;
    GameDataPtr _current_game;
    QList<GameDataPtr> _games;
    QTimer _game_timer;
    // Shared with the games made here, which hand out their commanders' ids from it.
    std::shared_ptr<CommanderIds> _commander_ids = std::make_shared<CommanderIds>();
    bool _loading = false;
    std::unique_ptr<QThread> _loader;
    std::shared_ptr<LoadResult> _load_result;
    GameDataPtr _newest_saved; // read ahead of the others (Deferred), until they are in
    QString _storage_error;

    struct PendingSave
    {
        GameDataPtr game;
        quint64 id;
        quint64 sequence;
        SaveDone done;
    };
    Saving _saving = Saving::Now;
    std::unique_ptr<SaveWriter> _writer;
    JsonWriter _save_text;
    void write_save_text(const GameData& game);
    QList<PendingSave> _pending_saves;
    quint64 _next_save_id = 0;
    quint64 _next_save_sequence = 0;
};
