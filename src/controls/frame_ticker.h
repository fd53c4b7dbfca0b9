#pragma once

#include <QAbstractAnimation>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Per-frame work with the frame time, driven by Qt's animation timer (so the test harness's
// manual animation driver steps it exactly). Runs only while `running` is true.
class FrameTicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE set_running NOTIFY running_changed)

public:
    explicit FrameTicker(QObject* parent = nullptr);
    ~FrameTicker() override;

    bool running() const;
    void set_running(bool running);

    // Tests set the exact frame time (1/60 s) so that sums of frame times carry no rounding.
    static void set_fixed_step(double seconds) { _fixed_step = seconds; }
    static double fixed_step() { return _fixed_step; }

Q_SIGNALS:
    void frame(double dt);
    void running_changed();

private:
    class Animation;
    Animation* _animation;
    static inline double _fixed_step = 0.0;
};
