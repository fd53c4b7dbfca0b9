#pragma once

#include "config.h"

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
