// The life counter of the game panel: the two zones with hold-to-repeat, the pending change
// and its commit, the change label, the life states.
#include "player_game_component.h"

#include "hold_repeat.h"

// Sums what is not yet written to the record. A life buffer of -3 and a commander buffer of -2
// give -5, so a health of 40 is shown as 35.
int PlayerGameComponent::pending_total() const
{
    int total = _life_buffer;
    for (int value : _commander_life_buffer)
        total += value;
    return total;
}

int PlayerGameComponent::shown_life() const
{
    return (player() ? player()->health() : 0) + pending_total();
}

// Pressing changes no life by itself: a step comes from the click or, while the zone is held, from
// on_frame. The position is kept for the ripple of those later steps.
void PlayerGameComponent::press_minus(QPointF position)
{
    _is_minus_hp_button_pressed = true;
    _last_pointer = position;
    Q_EMIT glyphs_changed();
    update_hold_ticker();
}

void PlayerGameComponent::release_minus()
{
    _is_minus_hp_button_pressed = false;
    Q_EMIT glyphs_changed();
    update_hold_ticker();
}

void PlayerGameComponent::click_minus(QPointF position)
{
    _last_pointer = position;
    step(-1);
}

void PlayerGameComponent::press_plus(QPointF position)
{
    _is_plus_hp_button_pressed = true;
    _last_pointer = position;
    Q_EMIT glyphs_changed();
    update_hold_ticker();
}

void PlayerGameComponent::release_plus()
{
    _is_plus_hp_button_pressed = false;
    Q_EMIT glyphs_changed();
    update_hold_ticker();
}

void PlayerGameComponent::click_plus(QPointF position)
{
    _last_pointer = position;
    step(+1);
}

void PlayerGameComponent::update_hold_ticker()
{
    // Per-frame work runs only while a zone is held; an idle frame would only zero the times.
    const bool held = _is_minus_hp_button_pressed || _is_plus_hp_button_pressed;
    if (!held) {
        // Both times are cleared once neither zone is held, so the next hold starts its delay
        // afresh.
        _current_long_press_time = 0.0;
        _current_hp_per_second_time = 0.0;
    }
    _hold_ticker.set_running(held);
}

void PlayerGameComponent::on_frame(double dt)
{
    if (!_is_minus_hp_button_pressed && !_is_plus_hp_button_pressed) {
        _current_long_press_time = 0.0;
        _current_hp_per_second_time = 0.0;
        return;
    }
    // At most one step is taken per frame, however long the frame was. If both zones are held,
    // plus wins.
    if (hold_repeat_step_due(_current_long_press_time, _current_hp_per_second_time, dt))
        step(_is_plus_hp_button_pressed ? +1 : -1);
}

// Only the buffer changes here; the record is written by commit_life_buffer. Restarting the timer
// on each step lets quick taps gather: five taps on minus become one entry of -5.
void PlayerGameComponent::step(int change)
{
    _life_buffer += change;
    _damage_timer.start();
    update_life_label();
    if (_seat_glow) {
        // The bleed offsets move the point before it goes to the glow: with offsets 10 and 20, a
        // touch at (50, 60) ripples at (60, 80). A step made without a touch uses the last
        // position known.
        _seat_glow->ripple(_last_pointer + QPointF(_bleed[0], _bleed[1]),
                           change > 0 ? life_gained_color() : life_lost_color());
    }
    punch_health_label();
}

void PlayerGameComponent::set_health_scale(qreal scale)
{
    if (qFuzzyCompare(_health_scale, scale))
        return;
    _health_scale = scale;
    Q_EMIT health_scale_changed();
}

void PlayerGameComponent::punch_health_label()
{
    if (_punch)
        _punch->stop();
    // Starts from the full punch again on each step, even if the previous one is still settling.
    // OutBack runs a little past 1.0 before it comes to rest there.
    set_health_scale(health_punch_scale);
    QPropertyAnimation* punch = animate("health_scale", health_punch_scale, 1.0, health_punch_duration,
                                        QEasingCurve::OutBack);
    _punch = punch;
    punch->start(QAbstractAnimation::DeleteWhenStopped);
}

void PlayerGameComponent::set_change_opacity(qreal opacity)
{
    if (qFuzzyCompare(_change_opacity, opacity))
        return;
    _change_opacity = opacity;
    Q_EMIT change_label_changed();
}

void PlayerGameComponent::update_life_label()
{
    const int total = pending_total();
    update_life_state(shown_life(), true);
    if (total != 0) {
        // The fade must stop before the opacity is set, or its next frame would overwrite it. A
        // stopped animation does not emit finished, so the handler that hides the label does not
        // run.
        if (_change_fade)
            _change_fade->stop();
        _change_visible = true;
        // Written directly instead of through the setter, so one signal covers visibility, opacity
        // and text. A total of zero skips this block and keeps the old text for the fade to show.
        _change_opacity = 1.0;
        // Only the plus sign has to be added, as QString::number writes the minus itself: 3 gives
        // "+3" and -3 gives "-3".
        _change_text = total > 0 ? QStringLiteral("+%1").arg(total) : QString::number(total);
        Q_EMIT change_label_changed();
    }
    Q_EMIT shown_life_changed();
}

void PlayerGameComponent::fade_change_label()
{
    if (!_change_visible)
        return;
    if (_change_fade)
        _change_fade->stop();
    // Begins at the present opacity, so a repeated call continues from there without a jump. The
    // label counts as visible until the fade has run to its end.
    QPropertyAnimation* fade = animate("change_opacity", _change_opacity, 0.0, change_fade_duration,
                                       QEasingCurve::InOutCubic);
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        _change_visible = false;
        Q_EMIT change_label_changed();
    });
    _change_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void PlayerGameComponent::commit_life_buffer()
{
    _damage_timer.stop();
    bool wrote = false;
    if (_life_buffer != 0 && player()) {
        LifeChangeEntry entry;
        entry.life_change = _life_buffer;
        entry.commander_id = -1;
        entry.timestamp = game() ? game()->game_duration() : 0;
        // Cleared before the record changes, because handlers of that change may read shown_life.
        // With health 40 and a buffer of -3 they find 37; with the buffer still filled they would
        // count it twice and find 34.
        _life_buffer = 0;
        player()->change_life(entry);
        wrote = true;
    }
    // Runs even if nothing was written. A tap on plus and one on minus cancel out: no entry is
    // made and change_committed is not sent, but the label still has to fade.
    update_life_label();
    if (pending_total() == 0)
        fade_change_label();
    if (wrote)
        Q_EMIT change_committed();
}

bool PlayerGameComponent::has_pending_changes() const
{
    // A running timer counts as pending even at a buffer of zero, since taps that cancelled out
    // still leave the label to be cleared by a commit.
    if (_life_buffer != 0 || _damage_timer.isActive())
        return true;
    return std::any_of(_commander_components.begin(), _commander_components.end(),
                       [](const CommanderComponent* row) { return row->has_pending_change(); });
}

void PlayerGameComponent::commit_pending_changes()
{
    if (_life_buffer != 0 || _damage_timer.isActive())
        commit_life_buffer();
    for (CommanderComponent* row : _commander_components) {
        if (row->has_pending_change())
            row->commit();
    }
}

// Judges the shown life, pending changes included, so the state can turn back before anything is
// saved. Elimination is tested first, and lethal damage from a single commander is enough at any
// life total; damage of several commanders is not added up.
PlayerGameComponent::LifeState PlayerGameComponent::compute_life_state(int shown) const
{
    if (shown <= 0)
        return LifeState::Eliminated;
    for (const CommanderComponent* row : _commander_components) {
        if (row->get_shown_damage() >= CommanderComponent::lethal_damage)
            return LifeState::Eliminated;
    }
    const Config::GameMode mode = game() ? game()->game_mode() : Config::default_game_mode;
    if (shown <= Config::get_starting_health(mode) * low_life_ratio)
        return LifeState::Low;
    return LifeState::Healthy;
}

void PlayerGameComponent::update_life_state(int shown, bool animated)
{
    const LifeState state = compute_life_state(shown);
    if (state == _life_state)
        return;
    _life_state = state;
    apply_glow_state(true);
    // The flash marks a change into the low or eliminated state, also from eliminated back to low,
    // and never a return to healthy. The animated argument governs this flash alone.
    if (_seat_glow && animated && state != LifeState::Healthy)
        _seat_glow->flash(low_life_color(), 1.0);
    Q_EMIT life_state_changed();
}

void PlayerGameComponent::apply_glow_state(bool animated)
{
    if (!_seat_glow)
        return;
    // The healthy state keeps these defaults, with a mix of 0 and full intensity; the other two
    // states override what they need.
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
