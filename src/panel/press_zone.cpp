/*
 * Turns mouse, touch and key input into press signals: pressed_down, then released, then clicked
 * if the release lies inside the zone. The mouse and touch handlers end in press_at, release_at or
 * cancel, which share the _down flag and so drop a second press or a stray release. _touch_id
 * holds the finger that owns the press and is -1 when no finger does.
 */
#include "press_zone.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

PressZone::PressZone(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

void PressZone::set_down(bool down)
{
    if (_down == down)
        return;
    _down = down;
    Q_EMIT down_changed();
}

void PressZone::press_at(QPointF position)
{
    if (_down)
        return;
    set_down(true);
    Q_EMIT pressed_down(position);
}

void PressZone::release_at(QPointF position)
{
    if (!_down)
        return;
    // Cleared before the signals go out, so a handler of released or clicked already reads down as
    // false.
    set_down(false);
    Q_EMIT released(position);
    if (contains(position))
        Q_EMIT clicked(position);
}

void PressZone::cancel()
{
    if (!_down)
        return;
    _touch_id = -1;
    set_down(false);
    // A stolen or cancelled press ends the hold but is no click.
    Q_EMIT released(QPointF(-1, -1));
}

void PressZone::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The keypad's Enter carries KeypadModifier, so that one is masked out. With any other
    // modifier the key is left to the parent item.
    if (!activeFocusOnTab() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
        || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT clicked(QPointF(width() / 2, height() / 2));
}

void PressZone::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    press_at(event->position());
}

void PressZone::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    release_at(event->position());
}

void PressZone::mouseUngrabEvent()
{
    // While a finger owns the press, losing the mouse grab must not end it.
    if (_touch_id < 0)
        cancel();
}

void PressZone::touchEvent(QTouchEvent* event)
{
    // The system took the touch away (a gesture, a call coming in): the hold ends, no click.
    if (event->type() == QEvent::TouchCancel) {
        if (_touch_id >= 0)
            cancel();
        event->accept();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed && _touch_id < 0 && !_down) {
            _touch_id = point.id();
            event->setExclusiveGrabber(point, this);
            press_at(point.position());
        } else if (point.id() == _touch_id && point.state() == QEventPoint::Released) {
            // Forgotten before the release, so a touch ungrab that follows finds no owner and
            // cancels nothing.
            _touch_id = -1;
            release_at(point.position());
        }
    }
    event->accept();
}

void PressZone::touchUngrabEvent()
{
    if (_touch_id >= 0)
        cancel();
}

void PressZone::hoverEnterEvent(QHoverEvent*)
{
    _hovered = true;
    Q_EMIT hovered_changed();
}

void PressZone::hoverLeaveEvent(QHoverEvent*)
{
    _hovered = false;
    Q_EMIT hovered_changed();
}
