/*
 * Keeps a button's resting scale apart from the scale it shows, so that a press can shrink the
 * shown one and a release can put it back exactly. The tile's fill, border and corners are not
 * stored: they are worked out on each read from the accent, the size and the down state. Changing
 * one of those inputs raises the shared look_changed, which makes QML bindings read the derived
 * values again.
 */
#include "tinted_button.h"

#include <algorithm>
#include <cmath>

#include "config.h"
#include "menu_tile.h"
#include "palette.h"

ButtonAnimator::ButtonAnimator(QObject* parent) : QObject(parent) {}

void ButtonAnimator::set_scale(qreal scale)
{
    if (scale == _scale)
        return;
    _scale = scale;
    // During a press only the shown scale takes the new value; on_button_up then goes back to the
    // resting scale kept here.
    if (!_held)
        _current_scale = scale;
    Q_EMIT scale_changed();
}

void ButtonAnimator::on_button_down()
{
    // A second press-down while held (a forwarded press) must not shrink twice.
    if (!_held)
        _current_scale = _scale;
    _held = true;
    _scale = _current_scale * Config::button_down_scale;
    Q_EMIT scale_changed();
    Q_EMIT held_changed();
}

void ButtonAnimator::on_button_up()
{
    const bool was_held = _held;
    _held = false;
    _scale = _current_scale;
    Q_EMIT scale_changed();
    // A release without a press still announces the scale but not held, which did not change.
    if (was_held)
        Q_EMIT held_changed();
}

TintedButton::TintedButton(QObject* parent) : ButtonAnimator(parent) {}

QColor TintedButton::current_fill_color() const
{
    return Palette::mix(fill_color, _accent_color, _down ? _pressed_fill_tint : _idle_fill_tint);
}

QColor TintedButton::border_color() const
{
    return Palette::with_alpha(_accent_color, _down ? _pressed_border_alpha : _idle_border_alpha);
}

qreal TintedButton::radius() const
{
    // A negative corner radius asks for fully rounded ends: half the shorter side, rounded down,
    // less one. A 101 × 40 tile gets 20 - 1 = 19.
    if (_corner_radius < 0)
        return std::floor(std::min(_width, _height) / 2.0) - 1.0;
    return _corner_radius;
}

bool TintedButton::disc() const
{
    // Sides that differ by up to half a unit still count as equal, so fractional layout sizes keep
    // the disc.
    return _corner_radius < 0 && std::abs(_width - _height) <= 0.5;
}

#define TINTED_BUTTON_SETTER(setter, member, type)                                                                      \
    void TintedButton::setter(type value)                                                                               \
    {                                                                                                                   \
        if (member == value)                                                                                            \
            return;                                                                                                     \
        member = value;                                                                                                 \
        Q_EMIT look_changed();                                                                                          \
    }

TINTED_BUTTON_SETTER(set_accent_color, _accent_color, const QColor&)
TINTED_BUTTON_SETTER(set_corner_radius, _corner_radius, int)
TINTED_BUTTON_SETTER(set_border_width, _border_width, int)
TINTED_BUTTON_SETTER(set_down, _down, bool)
TINTED_BUTTON_SETTER(set_width, _width, qreal)
TINTED_BUTTON_SETTER(set_height, _height, qreal)

#undef TINTED_BUTTON_SETTER
