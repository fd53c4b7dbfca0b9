#pragma once

#include <functional>
#include <utility>

#include "config.h"
#include "frame_ticker.h"

// The hold-to-repeat rule of the life zones and the commander rows: nothing for the first
// long_press_hp_button_delay seconds of a hold, then one step each time more than
// long_press_hp_per_second has passed (the rest of the frame is dropped at each step).
// Advances both times by the frame time dt; true when a step is due.
inline bool hold_repeat_step_due(double& hold_time, double& repeat_time, double dt)
{
    hold_time += dt;
    if (hold_time <= Config::long_press_hp_button_delay)
        return false;
    repeat_time += dt;
    if (repeat_time <= Config::long_press_hp_per_second)
        return false;
    repeat_time = 0.0;
    return true;
}

// A row's press and hold (the commander rows, the counter rows): a press starts the hold, its
// frames step by the rule above, and the click that ends a hold which repeated adds no step of
// its own.
class HoldRepeat
{
public:
    explicit HoldRepeat(std::function<void(int)> step) : _step(std::move(step))
    {
        QObject::connect(&_ticker, &FrameTicker::frame, &_ticker, [this](double dt) {
            if (hold_repeat_step_due(_hold_time, _repeat_time, dt)) {
                _has_repeated = true;
                _step(_held_change);
            }
        });
    }
    ~HoldRepeat() { _ticker.set_running(false); }

    void press(int change)
    {
        _held_change = change;
        _hold_time = 0.0;
        _repeat_time = 0.0;
        _has_repeated = false;
        _ticker.set_running(true);
    }
    void release() { _ticker.set_running(false); }
    void click(int change)
    {
        if (!_has_repeated)
            _step(change);
    }
    double hold_time() const { return _hold_time; }

private:
    std::function<void(int)> _step;
    FrameTicker _ticker;
    int _held_change = 0;
    double _hold_time = 0.0;
    double _repeat_time = 0.0;
    bool _has_repeated = false;
};
