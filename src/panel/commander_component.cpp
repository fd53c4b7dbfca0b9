#include "commander_component.h"

#include "config.h"
#include "game.h"
#include "hold_repeat.h"
#include "press_zone.h"

CommanderComponent::CommanderComponent(QQuickItem* parent) : QQuickItem(parent)
{
    _grace_timer.setSingleShot(true);
    _grace_timer.setInterval(1500);
    connect(&_grace_timer, &QTimer::timeout, this, &CommanderComponent::_on_damage_grace_period_timeout);
    connect(&_ticker, &FrameTicker::frame, this, &CommanderComponent::on_frame);
}

CommanderComponent::~CommanderComponent()
{
    _ticker.set_running(false);
    _grace_timer.stop();
}

void CommanderComponent::set_commander_id(int id)
{
    if (_commander_id == id)
        return;
    _commander_id = id;
    Q_EMIT commander_id_changed();
}

void CommanderComponent::set_player(const PlayerDataPtr& player)
{
    if (_player == player)
        return;
    _player = player;
    Q_EMIT player_changed();
}

void CommanderComponent::set_grace_period(int ms)
{
    if (_grace_timer.interval() == ms)
        return;
    _grace_timer.setInterval(ms);
    Q_EMIT grace_period_changed();
}

void CommanderComponent::componentComplete()
{
    QQuickItem::componentComplete();
    setup();
}

void CommanderComponent::setup()
{
    Q_ASSERT_X(_commander_id != -1, "CommanderComponent::setup", "Commander id must be initialized.");
    Q_ASSERT_X(_player, "CommanderComponent::setup", "Player must be initialized.");
    _ticker.set_running(false);

    const PlayerData* owner = nullptr;
    if (Game* game = Game::instance(); game && game->current_game())
        owner = game->get_player_by_commander_id(_commander_id);
    if (owner) {
        _opponent_color = Config::get_player_color(owner->player_color());
        QString name = owner->player_name();
        if (owner->commander_ids().size() > 1)
            name = Config::fill(QStringLiteral("%s · %d"),
                                {name, QString::number(owner->commander_ids().indexOf(_commander_id) + 1)});
        for (QQuickItem* label : {_opponent_name, _stacked_name}) {
            if (label) {
                label->setProperty("text", name);
                label->setProperty("color", _opponent_color);
            }
        }
        if (_color_bar)
            _color_bar->setProperty("color", _opponent_color);
        Q_EMIT opponent_color_changed();
    }
    update_value_label();
}

int CommanderComponent::get_shown_damage() const
{
    const int committed = _player ? _player->damage_from(_commander_id) : 0;
    return committed - _life_buffer;
}

void CommanderComponent::set_stacked(bool stacked)
{
    if (_stacked_name_margin)
        _stacked_name_margin->setVisible(stacked);
    // The in-line name keeps its place so the values of all rows line up.
    if (_opponent_name)
        _opponent_name->setOpacity(stacked ? 0.0 : 1.0);
    if (_stacked != stacked) {
        _stacked = stacked;
        Q_EMIT stacked_changed();
    }
}

void CommanderComponent::set_life_buffer(int value)
{
    _life_buffer = value;
    Q_EMIT life_buffer_changed(_commander_id, _life_buffer);
}

void CommanderComponent::step(int change)
{
    if (get_shown_damage() + change < 0)
        return;
    _grace_timer.start();
    set_life_buffer(_life_buffer - change);
    update_value_label();
    Q_EMIT damage_changed();
}

void CommanderComponent::start_hold(int change)
{
    _held_change = change;
    _hold_time = 0.0;
    _repeat_time = 0.0;
    _has_repeated = false;
    _ticker.set_running(true);
}

void CommanderComponent::_on_minus_pressed() { start_hold(-1); }
void CommanderComponent::_on_plus_pressed() { start_hold(+1); }
void CommanderComponent::_on_button_released() { _ticker.set_running(false); }

void CommanderComponent::_on_minus_clicked()
{
    // A hold that repeated has already given its steps; its release is no extra one.
    if (!_has_repeated)
        step(-1);
}

void CommanderComponent::_on_plus_clicked()
{
    if (!_has_repeated)
        step(+1);
}

void CommanderComponent::on_frame(double dt)
{
    if (hold_repeat_step_due(_hold_time, _repeat_time, dt)) {
        _has_repeated = true;
        step(_held_change);
    }
}

void CommanderComponent::_on_damage_grace_period_timeout()
{
    _grace_timer.stop();
    bool wrote = false;
    if (_life_buffer != 0 && _player) {
        _committing = true;
        LifeChangeEntry entry;
        entry.life_change = _life_buffer;
        set_life_buffer(0);
        entry.commander_id = _commander_id;
        GameDataPtr game = _game;
        if (!game && Game::instance())
            game = Game::instance()->current_game();
        entry.timestamp = game ? game->game_duration() : 0;
        _player->change_life(entry);
        _committing = false;
        wrote = true;
    }
    update_value_label();
    Q_EMIT damage_changed();
    if (wrote)
        Q_EMIT committed();
}

void CommanderComponent::update_value_label()
{
    if (!_value_label)
        return;
    const int damage = get_shown_damage();
    _value_label->setProperty("text", QString::number(damage));
    _value_label->setProperty("color", damage >= lethal_damage ? lethal_color() : QColor(Qt::white));
}
