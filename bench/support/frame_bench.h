#pragma once

// A small harness for frame-cost benchmarks: a window at phone size, frames rendered and timed
// one by one, figures (mean, median, p95, max) beside an empty Qt Quick window, and the
// resident memory of each. Every scenario runs in a process of its own so that the memory
// figures do not mix. Run the benchmark under Xvfb with Mesa (./dev bench).
//
//     int scenario(const QString& name) { ... build the screen, FrameBench::measure(...),
//                                         FrameBench::print_fields(...) ... }
//     int main(int argc, char* argv[]) {
//         return FrameBench::main(argc, argv, {"empty", "game"}, scenario, report);
//     }

#include <QAnimationDriver>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QMouseEvent>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QSurfaceFormat>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace FrameBench {

constexpr int phone_width = 1080;
constexpr int phone_height = 2340;

inline long resident_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Moves every animation on before each rendered frame, by the wall time that has passed, as the
// render loop of a vsync-paced device does. Qt's basic render loop leaves animations on a 16 ms
// timer instead, and unpaced frames of 10 to 20 ms then alternate between frames with the
// animations' work and frames without it: the median would time the easier kind. (The tests'
// FrameDriver steps a fixed 1/60 s per frame; here slow frames must not slow the animations.)
// main() makes one in each scenario's process, after the application object.
class WallClockAnimationDriver : public QAnimationDriver
{
public:
    WallClockAnimationDriver()
    {
        current() = this;
        install();
    }
    ~WallClockAnimationDriver() override { current() = nullptr; }

    // Time since the driver last started: Qt adds it to the animation clock at each start.
    qint64 elapsed() const override { return _clock.isValid() ? _clock.elapsed() : 0; }

    static WallClockAnimationDriver*& current()
    {
        static WallClockAnimationDriver* driver = nullptr;
        return driver;
    }

protected:
    void start() override
    {
        _clock.start();
        QAnimationDriver::start();
    }

private:
    QElapsedTimer _clock;
};

// Renders one frame and waits until it is on the screen; the animations move on first.
inline void render_frame(QQuickWindow& window)
{
    if (WallClockAnimationDriver* driver = WallClockAnimationDriver::current(); driver && driver->isRunning())
        driver->advance();
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    window.update();
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Renders frames for the given wall-clock time (animations such as a deal-in run out).
inline void settle(QQuickWindow& window, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000)
        render_frame(window);
}

struct Stats
{
    double mean_ms = 0, median_ms = 0, p95_ms = 0, max_ms = 0;
};

inline Stats stats_of(QList<double> times)
{
    Stats s;
    if (times.isEmpty())
        return s;
    std::sort(times.begin(), times.end());
    for (double t : times)
        s.mean_ms += t;
    s.mean_ms /= times.size();
    s.median_ms = times.at(times.size() / 2);
    s.p95_ms = times.at(std::min<qsizetype>(times.size() - 1, qsizetype(times.size() * 0.95)));
    s.max_ms = times.last();
    return s;
}

// CPU time of the whole process (all its threads, the software rasterizer's too), in ms.
inline double process_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Frame times on the wall clock, and the CPU time each frame took: on a machine shared with
// other work the wall clock waits for the other work too, the CPU time does not.
struct Frames
{
    QList<double> wall_ms;
    QList<double> cpu_ms;
};

// Times `frames` frames; before_frame(i) runs before frame i is rendered (send a tap there).
inline Frames measure(QQuickWindow& window, int frames, const std::function<void(int)>& before_frame = {})
{
    Frames out;
    out.wall_ms.reserve(frames);
    out.cpu_ms.reserve(frames);
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double last_cpu = process_cpu_ms();
    for (int i = 0; i < frames; ++i) {
        if (before_frame)
            before_frame(i);
        render_frame(window);
        const qint64 now = clock.nsecsElapsed();
        const double cpu = process_cpu_ms();
        out.wall_ms.append((now - last) / 1e6);
        out.cpu_ms.append(cpu - last_cpu);
        last = now;
        last_cpu = cpu;
    }
    return out;
}

// One line of fields on the standard output, for the parent process: mean median p95 max rss
// and any extra figures. The resident memory is read now unless the scenario took it earlier
// (before work that is not part of what it measures).
inline void print_fields(const QString& scenario, const Stats& s, const QList<double>& extra = {},
                         long rss_kib = -1)
{
    std::printf("%s %.3f %.3f %.3f %.3f %ld", qPrintable(scenario), s.mean_ms, s.median_ms, s.p95_ms, s.max_ms,
                rss_kib >= 0 ? rss_kib : resident_kib());
    for (double e : extra)
        std::printf(" %.3f", e);
    std::printf("\n");
    std::fflush(stdout);
}

// The fields a scenario printed, parsed back.
struct Result
{
    Stats stats;
    double rss_mib = 0;
    QList<double> extra;
};

inline Result parse_fields(const QStringList& fields)
{
    Result r;
    if (fields.size() < 6)
        return r;
    r.stats = {fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(), fields[4].toDouble()};
    r.rss_mib = fields[5].toDouble() / 1024;
    for (qsizetype i = 6; i < fields.size(); ++i)
        r.extra.append(fields[i].toDouble());
    return r;
}

// A window of phone size, cleared in the app's background colour.
inline void prepare_window(QQuickWindow& window, int width = phone_width, int height = phone_height)
{
    window.resize(width, height);
    window.setColor(QColor(0x0e, 0x0f, 0x11));
}

inline void print_row(const char* label, const Result& r)
{
    std::printf("  %-34s %9.3f %9.3f %9.3f %9.3f %10.1f\n", label, r.stats.mean_ms, r.stats.median_ms, r.stats.p95_ms,
                r.stats.max_ms, r.rss_mib);
}

// "  <what> frame cost ratio (a / b): mean …, median …, max …<aim>" on one line.
inline void print_ratio(const char* what, const Result& a, const Result& b, const char* aim = "")
{
    std::printf("  %s: mean %.2f, median %.2f, max %.2f%s\n", what, a.stats.mean_ms / b.stats.mean_ms,
                a.stats.median_ms / b.stats.median_ms, a.stats.max_ms / b.stats.max_ms, aim);
}

// A left-button mouse press, move or release at a window point, as a finger or mouse gives it.
inline void send_mouse(QQuickWindow& window, QEvent::Type type, const QPointF& p)
{
    QMouseEvent event(type, p, p, window.mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// The app's scaled canvas (the screen SceneSwitcher names) filling the window; null, with the
// reason on the error output, when it cannot be made.
inline std::unique_ptr<QQuickItem> make_app_canvas(QQmlEngine& engine, QQuickWindow& window)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tableside/AppCanvas.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    return root;
}

inline void print_header()
{
    std::printf("  %-34s %9s %9s %9s %9s %10s\n", "", "mean ms", "median ms", "p95 ms", "max ms", "RSS MiB");
}

// Runs every scenario in a child process of this executable (`--scenario NAME`, on a
// QGuiApplication made by the child, after setup_child) and hands the parsed results to report.
// Frames are measured, not paced: no vsync, rendering on the GUI thread, animations moved on once
// per frame.
inline int main(int argc, char* argv[], const QStringList& scenarios,
                const std::function<int(const QString&)>& scenario,
                const std::function<void(const QMap<QString, Result>&)>& report,
                const std::function<void(QGuiApplication&)>& setup_child = {})
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);

    if (argc == 3 && QByteArray(argv[1]) == "--scenario") {
        QGuiApplication app(argc, argv);
        WallClockAnimationDriver animations;
        if (setup_child)
            setup_child(app);
        return scenario(QString::fromLocal8Bit(argv[2]));
    }

    QCoreApplication app(argc, argv);
    QMap<QString, Result> results;
    for (const QString& name : scenarios) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), name});
        child.waitForFinished(300000);
        const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u' ');
        if (child.exitCode() != 0 || fields.size() < 6) {
            std::fprintf(stderr, "scenario %s failed\n", qPrintable(name));
            return 1;
        }
        results.insert(name, parse_fields(fields));
    }
    report(results);
    return 0;
}

} // namespace FrameBench
