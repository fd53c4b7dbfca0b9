#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "config.h"
#include "game_data.h"

class Game;
class QQmlEngine;
class QJSEngine;

// A game asked for in one line: "players=N,mode=commander|standard,order=manual|keep|random,
// layout=NAME". Keys may be left out (2 players, commander, manual, the count's first layout).
struct NewGameOptions
{
    int players = Config::default_players_count;
    Config::GameMode mode = Config::default_game_mode;
    Config::PlayerOrder order = Config::default_player_order;
    Config::SeatLayout layout = Config::get_default_seat_layout(Config::default_players_count);

    // False with a message for anything it cannot use.
    static bool parse(const QString& text, NewGameOptions* out, QString* error);
    QString to_string() const;
};

// Starts games the way the setup screen starts them, until that screen exists: start time,
// seat ids, default names, commander ids and distinct colours; then opens the game screen.
class GameLauncher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString last_options READ last_options NOTIFY last_options_changed)

public:
    static GameLauncher* instance();
    static GameLauncher* create(QQmlEngine*, QJSEngine*);

    // A started game, ready to play; not yet current nor among the known games.
    static GameDataPtr create_started_game(Game& manager, const NewGameOptions& options);

    // Makes the game current and shows the game screen at the end of the frame (at once when
    // immediately is set, for start-up). False with an error line for bad options.
    Q_INVOKABLE bool start_new_game(const QString& options, bool immediately = false);
    QString last_options() const { return _last_options; }

Q_SIGNALS:
    void last_options_changed();

private:
    explicit GameLauncher(QObject* parent = nullptr);
    QString _last_options;
};
