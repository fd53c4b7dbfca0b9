/*
 * Gives all glows one shared time, moved on by a coarse timer. Each tick goes through _step to
 * advance, which adds the time and emits stepped; once input has been absent long enough, the tick
 * starts the rest instead. The event filter stays installed during rest, so that input can reach
 * wake. Every change of the breathers or of resting is followed by _update_running, which brings
 * timer and filter into line.
 */
#include "breath_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

BreathClock* BreathClock::instance()
{
    // Lives as long as the application object; made on first use.
    static QPointer<BreathClock> clock;
    // The QPointer turns null when the application deletes the clock, so a later call makes a new
    // one.
    if (!clock) {
        clock = new BreathClock;
        if (QCoreApplication* app = QCoreApplication::instance())
            clock->setParent(app);
    }
    return clock;
}

BreathClock::BreathClock()
{
    _timer.setTimerType(Qt::CoarseTimer);
    connect(&_timer, &QTimer::timeout, this, &BreathClock::_step);
    _since_input.start();
}

void BreathClock::join(QObject* breather)
{
    if (!breather || _breathers.contains(breather))
        return;
    _breathers.insert(breather);
    connect(breather, &QObject::destroyed, this, [this, breather] { leave(breather); });
    // A screen that comes up is something the players just did.
    wake();
    _update_running();
}

void BreathClock::leave(QObject* breather)
{
    if (!_breathers.remove(breather))
        return;
    // Otherwise a breather that leaves and joins again would be connected twice.
    disconnect(breather, &QObject::destroyed, this, nullptr);
    _update_running();
}

void BreathClock::set_step_ms(int ms)
{
    // An interval of 0 would fire on every pass of the event loop.
    _step_ms = std::max(1, ms);
    if (_timer.isActive())
        _timer.start(_step_ms);
}

void BreathClock::set_rest_after_ms(int ms)
{
    _rest_after_ms = std::max(0, ms);
}

void BreathClock::advance(double dt)
{
    if (_resting || dt <= 0)
        return;
    _time += dt;
    Q_EMIT stepped();
}

void BreathClock::wake()
{
    _since_input.restart();
    if (_resting) {
        _set_resting(false);
        _update_running();
    }
}

bool BreathClock::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::TabletPress:
        wake();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void BreathClock::_step()
{
    if (_since_input.elapsed() >= _rest_after_ms) {
        _set_resting(true);
        _update_running();
        return;
    }
    // The wall time since the last step, so a late step catches up; a long stall (the device
    // asleep) does not make the glow jump.
    const double dt = std::min(_since_step.restart() / 1000.0, 1.0);
    // A 400 ms gap advances by 0.4, a 10 s stall by 1.0.
    advance(dt);
}

void BreathClock::_update_running()
{
    const bool run = !_breathers.isEmpty() && !_resting;
    if (run && !_timer.isActive()) {
        // Started afresh so that the time spent stopped is not counted in the first step.
        _since_step.start();
        _timer.start(_step_ms);
    } else if (!run && _timer.isActive()) {
        _timer.stop();
    }
    // Input is watched while anyone breathes, resting or not.
    const bool filter = !_breathers.isEmpty() && QCoreApplication::instance();
    if (filter != _filtering) {
        _filtering = filter;
        if (filter)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
    }
}

void BreathClock::_set_resting(bool resting)
{
    if (resting == _resting)
        return;
    _resting = resting;
    Q_EMIT resting_changed();
    // The timer stops on rest, so this is the last call for breathers to redraw in their resting
    // look.
    Q_EMIT stepped();
}
