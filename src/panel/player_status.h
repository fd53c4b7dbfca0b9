#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "game_data.h"
#include "player_data.h"

// What a panel shows of the game's rules for its player: out (with the cause), the winner, and
// whether it is the player's turn. Follows the committed state, so an undo takes each back.
class PlayerStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its panel.")

    Q_PROPERTY(bool out READ is_out NOTIFY changed)
    // "OUT" and its cause ("no life left", "21 from ASH").
    Q_PROPERTY(QString out_text READ out_text NOTIFY changed)
    Q_PROPERTY(QString out_cause_text READ out_cause_text NOTIFY changed)
    Q_PROPERTY(bool winner READ is_winner NOTIFY changed)
    Q_PROPERTY(QString winner_text READ winner_text NOTIFY changed)
    Q_PROPERTY(bool active READ is_active NOTIFY changed)
    Q_PROPERTY(QString next_turn_text READ next_turn_text NOTIFY changed)

public:
    explicit PlayerStatus(QObject* parent = nullptr);

    void set_records(const GameDataPtr& game, const PlayerDataPtr& player);

    bool is_out() const { return _player && _player->is_out(); }
    QString out_text() const;
    QString out_cause_text() const;
    bool is_winner() const;
    QString winner_text() const;
    bool is_active() const;
    QString next_turn_text() const;

Q_SIGNALS:
    void changed();

private:
    GameDataPtr _game;
    PlayerDataPtr _player;
};
