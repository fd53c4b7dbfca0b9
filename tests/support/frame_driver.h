#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <cmath>

// A manual animation driver: animations, per-frame work and Qt Quick animators advance only
// when a test steps frames, by exact frame steps (60 per second unless told otherwise).
class FrameDriver : public QAnimationDriver
{
public:
    explicit FrameDriver(int fps = 60) : _fps(fps) { install(); }
    ~FrameDriver() override { uninstall(); }

    double frame_seconds() const { return 1.0 / _fps; }

    void advance_frames(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++_frame;
            advance();
            // Deliver the queued work of the frame (deferred calls, bindings) before the next.
            QCoreApplication::processEvents();
        }
    }
    void advance_seconds(double seconds) { advance_frames(int(std::lround(seconds * _fps))); }

    qint64 elapsed() const override { return qint64(std::llround(_frame * 1000.0 / _fps)); }

private:
    int _fps;
    qint64 _frame = 0;
};
