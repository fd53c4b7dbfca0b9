#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "game_data.h"
#include "life_change_entry.h"
#include "player_data.h"

// The text of one player's life history: a rich-text line per committed change, oldest first,
// grouped under a heading per turn ("TURN 3") where the entries know their turn. The layout
// shows `text` in a rich-text label.
class LifeHistory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY text_changed)
    Q_PROPERTY(int line_count READ line_count NOTIFY text_changed)

public:
    explicit LifeHistory(QObject* parent = nullptr);

    PlayerData* player() const { return _player.get(); }
    // The player whose entries it shows, and the game whose players own the commanders.
    void set_records(const GameDataPtr& game, const PlayerDataPtr& player);

    QString text() const { return _text; }
    int line_count() const { return _line_count; }

    // One line (ending in a line break) for an entry of the given player of the game.
    static QString make_line(const GameData* game, const PlayerData& player, const LifeChangeEntry& entry);
    // The heading line above a turn's entries.
    static QString make_turn_heading(int turn);
    // Fills {name} placeholders in one pass, so a value that itself reads like a placeholder
    // (a player called "{amount}") stays as it is.
    static QString fill_named(const QString& text, const QHash<QString, QString>& values);

Q_SIGNALS:
    void text_changed();

private:
    void append_entry(const LifeChangeEntry& entry);
    void add_line(const LifeChangeEntry& entry);
    void rebuild();

    GameDataPtr _game;
    PlayerDataPtr _player;
    QMetaObject::Connection _entry_connection;
    QMetaObject::Connection _removal_connection;
    int _last_turn = 0;
    QString _text;
    int _line_count = 0;
};
