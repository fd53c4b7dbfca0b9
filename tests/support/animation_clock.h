#pragma once

#include <QVariantAnimation>

// Keeps Qt's animation clock running while it lives. When the last animation ends, Qt stops
// its clock, and when the next one starts the clock jumps ahead by the wall time in between,
// so an animation started by a tap long after the previous one would end in one frame. With
// this running, every animation advances by the frames a FrameDriver steps, and nothing else.
class AnimationClockKeeper
{
public:
    AnimationClockKeeper()
    {
        _idle.setStartValue(0.0);
        _idle.setEndValue(1.0);
        _idle.setDuration(1000);
        _idle.setLoopCount(-1);
        _idle.start();
    }
    ~AnimationClockKeeper() { _idle.stop(); }

private:
    QVariantAnimation _idle;
};
