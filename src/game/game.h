#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "game_data.h"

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

public:
    // user_data_dir holds the "games" directory; games are read from it at once.
    explicit Game(const QString& user_data_dir, QObject* parent = nullptr);
    ~Game() override;

    static Game* instance() { return _instance; }
    static Game* create(QQmlEngine*, QJSEngine*);

    GameDataPtr create_game(const QString& game_name, Config::GameMode mode, int player_count,
                            Config::PlayerOrder order);
    PlayerDataPtr create_player(int player_id, Config::GameMode mode);
    void start_game(const GameDataPtr& game);
    Q_INVOKABLE void stop_game() {}
    Q_INVOKABLE int get_next_commander_id() { return ++_static_commander_id; }
    int commander_id_counter() const { return _static_commander_id; }
    Q_INVOKABLE PlayerData* get_player_by_commander_id(int commander_id) const;
    // Writes the game's file; false (with an error line) when it could not be written.
    bool save_game(const GameDataPtr& game);
    bool delete_game(const GameDataPtr& game);

    GameDataPtr current_game() const { return _current_game; }
    GameData* current_game_raw() const { return _current_game.get(); }
    void set_current_game(const GameDataPtr& game);
    const QList<GameDataPtr>& games() const { return _games; }
    int games_count() const { return int(_games.size()); }
    GameDataPtr find(const GameData* raw) const;

    QString games_directory() const { return _games_dir.absolutePath(); }
    QTimer& game_timer() { return _game_timer; }

    // The file name that a game's start time and name give ("" without a start time).
    static constexpr qsizetype max_file_name_part_bytes = 100;
    static QString compute_file_name(const GameData& game);

Q_SIGNALS:
    void current_game_changed();
    void games_changed();

private:
    void load_games();
    void remove_interrupted_saves();
    void ensure_directory();
    QString resolve_file_name(const GameData& game) const;
    void _game_timer_timeout();

    static Game* _instance;
    QString _user_data_dir;
    QDir _games_dir;
    GameDataPtr _current_game;
    QList<GameDataPtr> _games;
    QTimer _game_timer;
    int _static_commander_id = -1;
};
