/*
 * Collects the commander damage that a player is still entering and turns it into one life change.
 * Steps add up in _life_buffer and restart the grace timer; when that elapses, commit() hands the
 * sum to the player, while cancel() drops it. The buffer is a change of life, so pending damage
 * makes it negative, and the shown damage is the committed damage minus the buffer.
 */
#include "commander_component.h"

#include "config.h"
#include "hold_repeat.h"

CommanderComponent::CommanderComponent(const PlayerDataPtr& player, int commander_id, QObject* parent)
    : QObject(parent), _commander_id(commander_id), _player(player)
{
    _grace_timer.setSingleShot(true);
    _grace_timer.setInterval(1500);
    connect(&_grace_timer, &QTimer::timeout, this, &CommanderComponent::commit);
    // Damage taken back by an undo (or made again by a redo) shows at once; a commit of this
    // row announces its own result when it ends.
    if (_player) {
        connect(_player.get(), &PlayerData::commander_damage_changed, this, [this] {
            if (!_committing)
                Q_EMIT damage_changed();
        });
    }
}

CommanderComponent::~CommanderComponent()
{
    _grace_timer.stop();
}

void CommanderComponent::set_grace_period(int ms)
{
    if (_grace_timer.interval() == ms)
        return;
    _grace_timer.setInterval(ms);
    Q_EMIT grace_period_changed();
}

void CommanderComponent::setup(const PlayerData* owner)
{
    Q_ASSERT_X(_commander_id != -1, "CommanderComponent::setup", "Commander id must be initialized.");
    Q_ASSERT_X(_player, "CommanderComponent::setup", "Player must be initialized.");
    _hold.release();

    if (!owner)
        return;
    _opponent_color = Config::get_player_color(owner->player_color());
    _opponent_name = owner->player_name();
    if (owner->commander_ids().size() > 1)
        _opponent_name = Config::fill(QStringLiteral("%s · %d"),
                                      {_opponent_name, QString::number(owner->commander_ids().indexOf(_commander_id) + 1)});
    Q_EMIT opponent_changed();
}

int CommanderComponent::get_shown_damage() const
{
    // With 5 committed and two plus steps of 1 the buffer is -2, so the row shows 5 - (-2) = 7.
    const int committed = _player ? _player->damage_from(_commander_id) : 0;
    return committed - _life_buffer;
}

void CommanderComponent::set_stacked(bool stacked)
{
    if (_stacked == stacked)
        return;
    _stacked = stacked;
    Q_EMIT stacked_changed();
}

void CommanderComponent::set_life_buffer(int value)
{
    _life_buffer = value;
    Q_EMIT life_buffer_changed(_commander_id, _life_buffer);
}

void CommanderComponent::step(int change)
{
    // A step that would go below zero is refused whole, not clamped, and leaves the grace timer as
    // it was.
    if (get_shown_damage() + change < 0)
        return;
    // Each accepted step starts the period anew. A plus and then a minus bring the buffer back to
    // 0 with the timer still running, and the row counts as pending until it ends.
    _grace_timer.start();
    set_life_buffer(_life_buffer - change);
    Q_EMIT damage_changed();
}

void CommanderComponent::cancel()
{
    _grace_timer.stop();
    _hold.release();
    if (_life_buffer != 0)
        set_life_buffer(0);
    Q_EMIT damage_changed();
}

void CommanderComponent::commit()
{
    _grace_timer.stop();
    bool wrote = false;
    if (_life_buffer != 0 && _player) {
        _committing = true;
        LifeChangeEntry entry;
        entry.life_change = _life_buffer;
        // The entry has its amount by now; clearing the buffer before change_life() keeps the same
        // damage from counting twice once the player has it.
        set_life_buffer(0);
        entry.commander_id = _commander_id;
        entry.timestamp = _game ? _game->game_duration() : 0;
        _player->change_life(entry);
        _committing = false;
        wrote = true;
    }
    Q_EMIT damage_changed();
    if (wrote)
        Q_EMIT committed();
}
