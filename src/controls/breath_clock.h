#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

// The one clock of the slow breathing glows (the start screen's count glow and start button).
// Every change of a glow redraws the whole window, so the clock does not move every frame: it
// steps a few times a second, every breather in the same step (one redraw for all). After a
// while without input it rests, and the breathers show their lit, still look, until the first
// touch, key or mouse move anywhere in the app.
class BreathClock : public QObject
{
    Q_OBJECT

public:
    static constexpr int default_step_ms = 250;
    static constexpr int default_rest_after_ms = 120000;

    static BreathClock* instance();

    // A breather joins once it breathes on its screen and leaves when it goes (or is
    // destroyed); the clock runs only while someone has joined.
    void join(QObject* breather);
    void leave(QObject* breather);

    // Seconds breathed since the clock was made; it stands still while resting.
    double time() const { return _time; }
    bool resting() const { return _resting; }
    bool running() const { return _timer.isActive(); }

    int step_ms() const { return _step_ms; }
    void set_step_ms(int ms);
    int rest_after_ms() const { return _rest_after_ms; }
    void set_rest_after_ms(int ms);

    // Moves the clock on by dt seconds, as each step does with the time since the last one.
    void advance(double dt);
    // Input: the clock starts its wait for rest again, and wakes if it rests.
    void wake();

Q_SIGNALS:
    // The time moved or the clock began or ended resting: the breathers look again.
    void stepped();
    void resting_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BreathClock();
    void _step();
    void _update_running();
    void _set_resting(bool resting);

    QSet<QObject*> _breathers;
    QTimer _timer;
    QElapsedTimer _since_step;
    QElapsedTimer _since_input;
    double _time = 0.0;
    bool _resting = false;
    bool _filtering = false;
    int _step_ms = default_step_ms;
    int _rest_after_ms = default_rest_after_ms;
};
