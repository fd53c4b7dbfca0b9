/*
 * Turns Qt's animation time into a frame signal carrying the seconds since the last tick, or the
 * fixed step when one is set. The nested animation has no end of its own and runs until
 * set_running stops it.
 */
#include "frame_ticker.h"

class FrameTicker::Animation : public QAbstractAnimation
{
public:
    explicit Animation(FrameTicker* owner) : QAbstractAnimation(owner), _owner(owner) {}
    int duration() const override { return -1; }
    // The animation's time starts at 0 when it starts, so the first tick is a whole frame.
    void restart_clock() { _last_ms = 0; }

protected:
    void updateCurrentTime(int ms) override
    {
        // Starting reports time 0, which must not count as a frame.
        if (ms <= _last_ms)
            return;
        const double dt = FrameTicker::fixed_step() > 0 ? FrameTicker::fixed_step() : (ms - _last_ms) / 1000.0;
        // Stored before the signal, so a slot that restarts the ticker keeps its reset to 0.
        _last_ms = ms;
        Q_EMIT _owner->frame(dt);
    }

private:
    FrameTicker* _owner;
    int _last_ms = 0;
};

FrameTicker::FrameTicker(QObject* parent) : QObject(parent), _animation(new Animation(this)) {}

FrameTicker::~FrameTicker() = default;

bool FrameTicker::running() const
{
    return _animation->state() == QAbstractAnimation::Running;
}

void FrameTicker::set_running(bool running)
{
    if (running == this->running())
        return;
    if (running) {
        _animation->restart_clock();
        _animation->start();
    } else {
        _animation->stop();
    }
    Q_EMIT running_changed();
}
