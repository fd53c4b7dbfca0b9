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
            // Queued work first: Qt registers a just-started animation through a queued call,
            // and it must see this frame, as it would on a device.
            QCoreApplication::processEvents();
            ++_frame;
            advance();
            QCoreApplication::processEvents();
        }
    }
    void advance_seconds(double seconds) { advance_frames(int(std::lround(seconds * _fps))); }

    // Time since the driver last started: Qt adds it to the animation clock at each start, so
    // frames of an earlier run must not count again (they would make animations jump).
    qint64 elapsed() const override { return qint64(std::llround((_frame - _start_frame) * 1000.0 / _fps)); }

protected:
    void start() override
    {
        _start_frame = _frame;
        QAnimationDriver::start();
    }

private:
    int _fps;
    qint64 _frame = 0;
    qint64 _start_frame = 0;
};
