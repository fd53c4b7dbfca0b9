/*
 * Turns the records of one game and one player into the flags and translated texts that a panel
 * binds to. set_records stores the two records and wires their signals to the single changed
 * signal; the getters cache nothing and work out their answer from the records on each call. With
 * no player set, the flags read false and the out and winner texts are empty.
 */
#include "player_status.h"

#include "app_strings.h"
#include "config.h"

PlayerStatus::PlayerStatus(QObject* parent) : QObject(parent) {}

void PlayerStatus::set_records(const GameDataPtr& game, const PlayerDataPtr& player)
{
    // The old records may live on elsewhere. Left connected, they would keep firing changed, and
    // setting the same record twice would double its signals.
    if (_player)
        disconnect(_player.get(), nullptr, this, nullptr);
    if (_game)
        disconnect(_game.get(), nullptr, this, nullptr);
    _game = game;
    _player = player;
    if (_player)
        connect(_player.get(), &PlayerData::out_changed, this, &PlayerStatus::changed);
    if (_game) {
        connect(_game.get(), &GameData::winner_changed, this, &PlayerStatus::changed);
        connect(_game.get(), &GameData::turn_changed, this, &PlayerStatus::changed);
        // A commander's owner may be renamed; the cause names them.
        connect(_game.get(), &GameData::players_changed, this, &PlayerStatus::changed);
    }
    Q_EMIT changed();
}

QString PlayerStatus::out_text() const
{
    return is_out() ? qtTrId(AppStrings::panel_out) : QString();
}

QString PlayerStatus::out_cause_text() const
{
    if (!_player)
        return {};
    switch (_player->out_cause()) {
    case PlayerData::OutCause::In:
        return {};
    case PlayerData::OutCause::Life:
        return qtTrId(AppStrings::panel_out_life);
    case PlayerData::OutCause::Commander: {
        const PlayerData* owner = _game ? _game->player_by_commander_id(_player->out_commander_id()) : nullptr;
        const QString name = owner ? owner->player_name() : QStringLiteral("?");
        return Config::fill(qtTrId(AppStrings::panel_out_commander), {name});
    }
    case PlayerData::OutCause::Poison:
        return qtTrId(AppStrings::panel_out_poison);
    }
    return {};
}

bool PlayerStatus::is_winner() const
{
    // The winner is compared as a player id and is negative while there is none; the active player
    // in is_active is an index into players().
    return _game && _player && _player->is_initialized() && _game->winner() >= 0 && _game->winner() == _player->id();
}

QString PlayerStatus::winner_text() const
{
    return is_winner() ? qtTrId(AppStrings::panel_winner) : QString();
}

bool PlayerStatus::is_active() const
{
    if (!_game || !_player || _game->active_player() < 0)
        return false;
    // value() gives a null pointer for an index past the end, which can't equal _player here.
    return _game->players().value(_game->active_player()) == _player;
}

QString PlayerStatus::next_turn_text() const
{
    return qtTrId(AppStrings::panel_next_turn);
}
