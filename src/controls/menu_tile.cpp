/*
 * Keeps a tile's selection level and scale, moves them by animation and works out colours, glow
 * and shape when they are read. The view's events enter through setup(), set_selected(), toggled()
 * and press_changed(); they end in _set_selection() and _set_scale(), which signal real changes
 * alone. Press and pop both write the one scale. While `_on_screen` is false, values jump to their
 * targets.
 */
#include "menu_tile.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "breath_clock.h"

namespace {

// A tile is square (and so a disc when round) within this tolerance.
constexpr qreal square_tolerance = 0.5;

} // namespace

MenuTile::MenuTile(QObject* parent) : QObject(parent) {}

MenuTile::~MenuTile() = default;

// Mixes each channel, alpha too, in a straight line: 0.2 to 0.6 at t = 0.25 gives 0.3. `t` is not
// clamped here; the callers in this class pass 0 to 1.
QColor MenuTile::mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Replaces the colour's own alpha rather than scaling it: 0.3 on a half-transparent colour gives
// 0.3, not 0.15.
QColor MenuTile::with_alpha(const QColor& color, double alpha)
{
    QColor c = color;
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// Scales red, green and blue and keeps alpha: a channel of 0.5 darkened by 0.08 becomes 0.46.
QColor MenuTile::darkened(const QColor& color, double amount)
{
    const double k = 1.0 - amount;
    return QColor::fromRgbF(float(color.redF() * k), float(color.greenF() * k), float(color.blueF() * k), color.alphaF());
}

void MenuTile::setup(bool checked)
{
    if (_set_up)
        return;
    _set_up = true;
    _set_selection(checked || _always_lit ? 1.0 : 0.0);
    if (_breathing) {
        // On the shared breath clock, in its steps.
        BreathClock* breath = BreathClock::instance();
        // The clock is joined in setup() alone, so `breathing` has to be set before it. The stored
        // start lets this tile's breath count from zero on a clock that already runs.
        _breath_start = breath->time();
        breath->join(this);
        connect(breath, &BreathClock::stepped, this, &MenuTile::look_changed);
    }
}

// Relies on direct delivery: a toggled() that arrives while the signal is being emitted finds
// `_requesting` set and returns, so it cannot replace the move asked for here with an animated
// one. A queued handler would come after the flag is cleared.
void MenuTile::set_selected(bool selected, bool animated)
{
    // The pressed state changes without a toggle reaction of its own.
    _requesting = true;
    Q_EMIT checked_requested(selected);
    _requesting = false;
    _animate_selection(selected, animated);
}

void MenuTile::toggled(bool checked)
{
    if (_always_lit || _requesting)
        return;
    _animate_selection(checked, true);
}

void MenuTile::press_changed(bool down)
{
    if (_press_animation)
        _press_animation->stop();
    if (!_on_screen) {
        _set_scale(down ? _pressed_scale : 1.0);
        return;
    }
    auto* animation = new QVariantAnimation(this);
    // Starts from the scale of this moment, so a release halfway through the shrink, say at 0.97,
    // grows from 0.97 without a jump.
    animation->setStartValue(_scale);
    animation->setEndValue(down ? _pressed_scale : 1.0);
    animation->setDuration(down ? press_down_ms : press_up_ms);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { _set_scale(v.toReal()); });
    _press_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void MenuTile::_animate_selection(bool selected, bool animated)
{
    // Stopped before the jump below as well, or the running animation would overwrite the target
    // on its next tick.
    if (_selection_animation)
        _selection_animation->stop();
    const qreal target = selected ? 1.0 : 0.0;
    if (!animated || !_on_screen) {
        _set_selection(target);
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(_selection);
    animation->setEndValue(target);
    animation->setDuration(selected ? select_ms : deselect_ms);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { _set_selection(v.toReal()); });
    _selection_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);

    if (selected) {
        // The pop runs beside the press animation; neither stops the other.
        if (_pop_animation)
            _pop_animation->stop();
        auto* pop = new QVariantAnimation(this);
        pop->setStartValue(pop_scale);
        pop->setEndValue(1.0);
        pop->setDuration(pop_ms);
        // OutBack runs past its end value by about a tenth of the way, so the scale dips to about
        // 0.994 before it settles at 1.0.
        pop->setEasingCurve(QEasingCurve::OutBack);
        connect(pop, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { _set_scale(v.toReal()); });
        _pop_animation = pop;
        _set_scale(pop_scale);
        pop->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

// The animations delete themselves on stopping, which clears the QPointers. That deletion waits
// for the event loop, so this can stay true for a moment after the last value.
bool MenuTile::is_animating() const
{
    return _selection_animation || _pop_animation || _press_animation;
}

void MenuTile::_set_selection(qreal level)
{
    if (level == _selection)
        return;
    _selection = level;
    Q_EMIT look_changed();
}

void MenuTile::_set_scale(qreal scale)
{
    if (scale == _scale)
        return;
    _scale = scale;
    Q_EMIT scale_changed();
}

double MenuTile::breath_time() const
{
    return _breathing && _set_up ? BreathClock::instance()->time() - _breath_start : 0.0;
}

double MenuTile::get_glow_strength() const
{
    if (!_breathing)
        return 1.0;
    // At rest: lit, still.
    if (_set_up && BreathClock::instance()->resting())
        return 1.2;
    // The sine is moved from -1..1 to 0..1 and then to 0.7..1.2. With a period of 2.6, time 0
    // gives 0.95, 0.65 gives the peak of 1.2 and 1.95 the low of 0.7.
    return 0.7 + 0.5 * (0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * breath_time() / _breath_period));
}

QColor MenuTile::content_color() const
{
    if (_filled)
        return _filled_content_color;
    return mix(_idle_content_color, _accent_color, _selection);
}

QColor MenuTile::fill_color() const
{
    if (_filled)
        return darkened(_accent_color, 0.08);
    // The inner mix tints the idle fill with a little accent; the outer one leads from there to
    // the selected fill, where no tint is left.
    return mix(mix(_idle_fill_color, _accent_color, _idle_fill_tint), _selected_fill_color, _selection);
}

QColor MenuTile::border_color() const
{
    return with_alpha(_accent_color, _idle_border_alpha + (1.0 - _idle_border_alpha) * _selection);
}

QColor MenuTile::glow_color() const
{
    if (_selection <= 0.0)
        return with_alpha(_accent_color, 0.0);
    // Strength above 1 adds no alpha, only size: fully selected at 1.2, alpha stays 0.32 while
    // glow_size() gives 26 instead of 22.
    return with_alpha(_accent_color, 0.32 * _selection * std::min(get_glow_strength(), 1.0));
}

int MenuTile::glow_size() const
{
    if (_selection <= 0.0)
        return 0;
    return int((6.0 + 16.0 * _selection) * get_glow_strength());
}

qreal MenuTile::radius() const
{
    // Rounds down to a whole unit and steps one further in: a shorter side of 101 gives 50.5, then
    // 50, then 49.
    if (_round_shape)
        return std::floor(std::min(_width, _height) / 2.0) - 1.0;
    return _corner_radius;
}

bool MenuTile::disc() const
{
    return _round_shape && std::abs(_width - _height) <= square_tolerance;
}

// `signal` must be the NOTIFY signal of the property, and also of each computed property that
// reads the member: radius and disc read the width, so set_width emits look_changed. Equal values
// return early and signal nothing.
#define MENU_TILE_SETTER(setter, member, type, signal)                                                                  \
    void MenuTile::setter(type value)                                                                                   \
    {                                                                                                                   \
        if (member == value)                                                                                            \
            return;                                                                                                     \
        member = value;                                                                                                 \
        Q_EMIT signal();                                                                                                \
    }

MENU_TILE_SETTER(set_icon, _icon, const QUrl&, content_changed)
MENU_TILE_SETTER(set_value_text, _value_text, const QString&, content_changed)
MENU_TILE_SETTER(set_caption, _caption, const QString&, content_changed)
MENU_TILE_SETTER(set_icon_size, _icon_size, qreal, content_changed)
MENU_TILE_SETTER(set_value_font_size, _value_font_size, int, content_changed)
MENU_TILE_SETTER(set_horizontal, _horizontal, bool, content_changed)
MENU_TILE_SETTER(set_caption_font_size, _caption_font_size, int, content_changed)
MENU_TILE_SETTER(set_round_shape, _round_shape, bool, look_changed)
MENU_TILE_SETTER(set_corner_radius, _corner_radius, int, look_changed)
MENU_TILE_SETTER(set_accent_color, _accent_color, const QColor&, look_changed)
MENU_TILE_SETTER(set_always_lit, _always_lit, bool, look_changed)
MENU_TILE_SETTER(set_border_width, _border_width, int, look_changed)
MENU_TILE_SETTER(set_filled, _filled, bool, look_changed)
MENU_TILE_SETTER(set_breathing, _breathing, bool, look_changed)
MENU_TILE_SETTER(set_width, _width, qreal, look_changed)
MENU_TILE_SETTER(set_height, _height, qreal, look_changed)
MENU_TILE_SETTER(set_on_screen, _on_screen, bool, on_screen_changed)

#undef MENU_TILE_SETTER
