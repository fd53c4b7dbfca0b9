/*
 * Collects life steps from clicks and holds and writes them to the player's record as one entry
 * once the steps pause. step adds to _life_buffer and restarts _damage_timer, whose timeout calls
 * commit; cancel drops the buffer instead. The life shown is the recorded health plus this buffer
 * plus what the commander rows have pending, so signals from the record and from those rows both
 * lead to update_life_label. From the same sum comes the life state, which drives the seat glow.
 * The change label stays up while the pending total is not zero and fades afterwards.
 */
#include "life_counter.h"

#include <cmath>

#include "hold_repeat.h"

LifeCounter::LifeCounter(const CommanderSection* commanders, const PanelFitting* fitting, QObject* parent)
    : QObject(parent), _commanders(commanders), _fitting(fitting)
{
    // Each step restarts the timer: with 1500 ms, steps at 0, 1000 and 2000 ms are committed
    // together at 3500 ms.
    _damage_timer.setSingleShot(true);
    _damage_timer.setInterval(1500);
    connect(&_damage_timer, &QTimer::timeout, &_links, [this] { commit(); });
    connect(&_hold_ticker, &FrameTicker::frame, &_links, [this](double dt) { on_frame(dt); });
    connect(commanders, &CommanderSection::pending_changed, &_links, [this] {
        // A row's commit shows its own result when it ends; its intermediate steps would flicker.
        if (_commanders->any_committing())
            return;
        update_life_label();
        // update_life_label leaves the label alone at a total of zero, so the fade has to be
        // started here.
        if (pending_total() == 0)
            fade_change_label();
    });
    connect(commanders, &CommanderSection::damage_changed, &_links, [this] { update_life_label(); });
    // Pending changes are ignored while a row commits, so the check for the fade is made again at
    // the end.
    connect(commanders, &CommanderSection::committed, &_links, [this] {
        if (pending_total() == 0)
            fade_change_label();
        Q_EMIT change_committed();
    });
}

LifeCounter::~LifeCounter()
{
    _hold_ticker.set_running(false);
    _damage_timer.stop();
    for (QPropertyAnimation* animation : {_punch.data(), _change_fade.data()}) {
        if (animation)
            animation->stop();
    }
}

void LifeCounter::set_records(const GameDataPtr& game, const PlayerDataPtr& player)
{
    _game = game;
    _player = player;
    // While a commander row commits, health and pending may be out of step: health already at 37
    // with -3 still pending would show 34.
    connect(player.get(), &PlayerData::life_changed, &_links, [this] {
        if (!_commanders->any_committing())
            update_life_label();
    });
    // Ten poison puts a player out at any life: the panel dims as it does at zero.
    connect(player.get(), &PlayerData::out_changed, &_links, [this] { update_life_state(shown_life(), true); });
    // Hides the label at once, without a fade. The life itself is not announced here; refresh does
    // that.
    _change_visible = false;
    Q_EMIT change_label_changed();
}

void LifeCounter::set_seat_glow(SeatGlow* glow)
{
    _seat_glow = glow;
    apply_glow_state(false);
}

void LifeCounter::refresh()
{
    update_life_label();
}

void LifeCounter::refresh_state()
{
    // Not animated means no flash; the glow still moves to a changed state with its transition.
    update_life_state(shown_life(), false);
}

void LifeCounter::set_grace_period(int ms)
{
    if (_damage_timer.interval() == ms)
        return;
    // On a running timer this starts the countdown over with the new length.
    _damage_timer.setInterval(ms);
    Q_EMIT grace_period_changed();
}

int LifeCounter::pending_total() const
{
    return _life_buffer + _commanders->pending_total();
}

int LifeCounter::shown_life() const
{
    // Health 40 with -3 buffered and -2 pending in the commander rows shows 35.
    return (_player ? _player->health() : 0) + pending_total();
}

void LifeCounter::press_minus(QPointF position)
{
    _minus_pressed = true;
    _last_pointer = position;
    Q_EMIT glyphs_changed();
    // A press takes no step itself; steps come from the click or from the ticker's frames.
    update_hold_ticker();
}

void LifeCounter::release_minus()
{
    _minus_pressed = false;
    Q_EMIT glyphs_changed();
    update_hold_ticker();
}

void LifeCounter::click_minus(QPointF position)
{
    _last_pointer = position;
    step(-1);
}

void LifeCounter::press_plus(QPointF position)
{
    _plus_pressed = true;
    _last_pointer = position;
    Q_EMIT glyphs_changed();
    update_hold_ticker();
}

void LifeCounter::release_plus()
{
    _plus_pressed = false;
    Q_EMIT glyphs_changed();
    update_hold_ticker();
}

void LifeCounter::click_plus(QPointF position)
{
    _last_pointer = position;
    step(+1);
}

void LifeCounter::update_hold_ticker()
{
    // Per-frame work runs only while a zone is held; an idle frame would only zero the times.
    const bool held = _minus_pressed || _plus_pressed;
    // The times are cleared when both zones are up, so lifting one of two fingers continues the
    // hold without a new delay.
    if (!held) {
        _current_long_press_time = 0.0;
        _current_hp_per_second_time = 0.0;
    }
    _hold_ticker.set_running(held);
}

void LifeCounter::on_frame(double dt)
{
    if (!_minus_pressed && !_plus_pressed) {
        _current_long_press_time = 0.0;
        _current_hp_per_second_time = 0.0;
        return;
    }
    // With both zones held, plus wins.
    if (hold_repeat_step_due(_current_long_press_time, _current_hp_per_second_time, dt))
        step(_plus_pressed ? +1 : -1);
}

void LifeCounter::step(int change)
{
    _life_buffer += change;
    // Starting an active timer restarts it, which extends the grace period from this step.
    _damage_timer.start();
    update_life_label();
    if (_seat_glow)
        _seat_glow->ripple(_last_pointer + _fitting->bleed_offset(), change > 0 ? life_gained_color() : life_lost_color());
    punch_health_label();
}

// Returns the animation unstarted, so the caller can keep a pointer to it before starting it with
// DeleteWhenStopped. The property must be a declared one, as it is set by name.
QPropertyAnimation* LifeCounter::animate(const QByteArray& property, qreal from, qreal to, double seconds,
                                         QEasingCurve::Type easing)
{
    auto* animation = new QPropertyAnimation(this, property, this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(int(std::lround(seconds * 1000)));
    animation->setEasingCurve(easing);
    return animation;
}

void LifeCounter::set_health_scale(qreal scale)
{
    if (qFuzzyCompare(_health_scale, scale))
        return;
    _health_scale = scale;
    Q_EMIT health_scale_changed();
}

void LifeCounter::punch_health_label()
{
    // Fast steps overlap: the old punch must end, or two animations would write the scale.
    if (_punch)
        _punch->stop();
    set_health_scale(health_punch_scale);
    // OutBack runs a little past 1.0 before it settles there.
    QPropertyAnimation* punch = animate("health_scale", health_punch_scale, 1.0, health_punch_duration,
                                        QEasingCurve::OutBack);
    _punch = punch;
    punch->start(QAbstractAnimation::DeleteWhenStopped);
}

void LifeCounter::set_change_opacity(qreal opacity)
{
    if (qFuzzyCompare(_change_opacity, opacity))
        return;
    _change_opacity = opacity;
    Q_EMIT change_label_changed();
}

void LifeCounter::update_life_label()
{
    const int total = pending_total();
    update_life_state(shown_life(), true);
    // At zero the text is kept, so that the label fades out with its last number.
    if (total != 0) {
        // An animation stopped halfway does not emit finished, so the old fade cannot hide the
        // label later.
        if (_change_fade)
            _change_fade->stop();
        _change_visible = true;
        // Set directly, not through the setter, so that one signal covers visibility, opacity and
        // text.
        _change_opacity = 1.0;
        // A negative number brings its own sign: 3 becomes "+3" and -3 becomes "-3".
        _change_text = total > 0 ? QStringLiteral("+%1").arg(total) : QString::number(total);
        Q_EMIT change_label_changed();
    }
    Q_EMIT shown_life_changed();
}

void LifeCounter::fade_change_label()
{
    if (!_change_visible)
        return;
    if (_change_fade)
        _change_fade->stop();
    // Starting from the present opacity avoids a jump when a fade is replaced midway.
    QPropertyAnimation* fade = animate("change_opacity", _change_opacity, 0.0, change_fade_duration,
                                       QEasingCurve::InOutCubic);
    // The label counts as visible until the fade has ended.
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        _change_visible = false;
        Q_EMIT change_label_changed();
    });
    _change_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void LifeCounter::cancel()
{
    _damage_timer.stop();
    // Drops this buffer alone; amounts pending in the commander rows stay, and the label with
    // them.
    _life_buffer = 0;
    update_life_label();
    if (pending_total() == 0)
        fade_change_label();
}

void LifeCounter::commit()
{
    _damage_timer.stop();
    bool wrote = false;
    // Steps that cancel out, +1 then -1, write no entry but still let the label fade below.
    if (_life_buffer != 0 && _player) {
        LifeChangeEntry entry;
        entry.life_change = _life_buffer;
        entry.commander_id = -1;
        entry.timestamp = _game ? _game->game_duration() : 0;
        // Cleared before the record changes: a life_changed raised during the call refreshes the
        // label, which would count the amount twice, as 40 - 3 - 3.
        _life_buffer = 0;
        _player->change_life(entry);
        wrote = true;
    }
    update_life_label();
    if (pending_total() == 0)
        fade_change_label();
    if (wrote)
        Q_EMIT change_committed();
}

LifeCounter::LifeState LifeCounter::compute_life_state(int shown) const
{
    // Tested before the low limit, since lethal commander damage or poison puts the player out at
    // any life. The shown life includes pending steps, so the state can change before a commit.
    if (shown <= 0 || _commanders->any_lethal() || (_player && _player->out_cause() == PlayerData::OutCause::Poison))
        return LifeState::Eliminated;
    const Config::GameMode mode = _game ? _game->game_mode() : Config::default_game_mode;
    // The limit itself counts as low: a start of 40 and a ratio of 0.25 would make 10 low and 11
    // healthy.
    if (shown <= Config::get_starting_health(mode) * low_life_ratio)
        return LifeState::Low;
    return LifeState::Healthy;
}

void LifeCounter::update_life_state(int shown, bool animated)
{
    const LifeState state = compute_life_state(shown);
    // Further steps within a state end here, so the flash comes once per change of state.
    if (state == _life_state)
        return;
    _life_state = state;
    apply_glow_state(true);
    if (_seat_glow && animated && state != LifeState::Healthy)
        _seat_glow->flash(low_life_color(), 1.0);
    Q_EMIT life_state_changed();
}

void LifeCounter::apply_glow_state(bool animated)
{
    if (!_seat_glow)
        return;
    // A healthy seat keeps these defaults: the low-life colour at a mix of 0.
    QColor color = low_life_color();
    qreal mix = 0.0;
    qreal intensity = 1.0;
    if (_life_state == LifeState::Low) {
        mix = low_life_state_mix;
    } else if (_life_state == LifeState::Eliminated) {
        color = eliminated_color();
        mix = 1.0;
        intensity = eliminated_intensity;
    }
    _seat_glow->set_state(color, mix, intensity, animated);
}
