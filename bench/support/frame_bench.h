#pragma once

// A small harness for frame-cost benchmarks: a window at phone size, frames rendered and timed
// one by one on the wall clock and in CPU time over all threads, beside an empty Qt Quick
// window set up exactly as the app's (AppScene), and the resident memory of each. Every
// scenario runs in a process of its own so that the memory figures do not mix; the processes
// are interleaved over several rounds, on all cores and on two, and the ratios are printed as
// the median over the rounds with the lowest and highest. Run under Xvfb with Mesa
// (./dev bench).
//
//     int scenario(const QString& name) { ... build the screen, FrameBench::measure(...),
//                                         FrameBench::print_fields(...) ... }
//     void report(const FrameBench::Runs& runs) { ... print_row, print_ratio ... }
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
#include <sched.h>
#include <stdlib.h>
#include <vector>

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

// Frame times on the wall clock, and the CPU time each frame took over all threads: on a
// machine shared with other work the wall clock waits for the other work too, the CPU time
// does not, and the CPU time is what a battery pays.
struct Frames
{
    QList<double> wall_ms;
    QList<double> cpu_ms;

    void append(const Frames& more)
    {
        wall_ms.append(more.wall_ms);
        cpu_ms.append(more.cpu_ms);
    }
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

// The round this scenario process is in (0 first): work that needs doing once, such as the
// tap-to-pixels timing, runs in round 0 only.
inline int round_index()
{
    return qEnvironmentVariableIntValue("TABLESIDE_BENCH_ROUND");
}

// One line of fields on the standard output, for the parent process: the wall and the CPU
// figures of the frames (mean median p95 max each), the resident memory and any extra figures.
// The resident memory is read now unless the scenario took it earlier (before work that is not
// part of what it measures).
inline void print_fields(const QString& scenario, const Frames& frames, const QList<double>& extra = {},
                         long rss_kib = -1)
{
    const Stats w = stats_of(frames.wall_ms);
    const Stats c = stats_of(frames.cpu_ms);
    std::printf("%s %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %ld", qPrintable(scenario), w.mean_ms, w.median_ms,
                w.p95_ms, w.max_ms, c.mean_ms, c.median_ms, c.p95_ms, c.max_ms,
                rss_kib >= 0 ? rss_kib : resident_kib());
    for (double e : extra)
        std::printf(" %.3f", e);
    std::printf("\n");
    std::fflush(stdout);
}

// The fields a scenario printed, parsed back.
struct Result
{
    Stats wall;
    Stats cpu;
    double rss_mib = 0;
    QList<double> extra;
};

constexpr qsizetype fixed_fields = 10;

inline Result parse_fields(const QStringList& fields)
{
    Result r;
    if (fields.size() < fixed_fields)
        return r;
    r.wall = {fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(), fields[4].toDouble()};
    r.cpu = {fields[5].toDouble(), fields[6].toDouble(), fields[7].toDouble(), fields[8].toDouble()};
    r.rss_mib = fields[9].toDouble() / 1024;
    for (qsizetype i = fixed_fields; i < fields.size(); ++i)
        r.extra.append(fields[i].toDouble());
    return r;
}

// The CPUs this process may run on (its affinity when it started), in order.
inline const std::vector<int>& allowed_cpus()
{
    static const std::vector<int> cpus = [] {
        std::vector<int> out;
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof(set), &set) == 0) {
            for (int c = 0; c < CPU_SETSIZE; ++c) {
                if (CPU_ISSET(c, &set))
                    out.push_back(c);
            }
        }
        return out;
    }();
    return cpus;
}

// Runs this process (and the children it starts from now on) on the given CPUs; empty: on all
// it was allowed at the start.
inline bool pin_to(const std::vector<int>& cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cpus.empty() ? allowed_cpus() : cpus)
        CPU_SET(c, &set);
    return sched_setaffinity(0, sizeof(set), &set) == 0;
}

struct CoreSetup
{
    QString label;          // "all 15 cores", "2 cores (CPUs 3, 4)"
    std::vector<int> cpus;  // empty: all allowed
};

// All the CPUs this process may use, then two of them (the first two it may use, not a fixed
// CPU 0 and 1 that a restricted process may not have).
inline QList<CoreSetup> core_setups()
{
    const std::vector<int>& all = allowed_cpus();
    QList<CoreSetup> out{{QStringLiteral("all %1 cores").arg(all.size()), {}}};
    if (all.size() > 2)
        out.append({QStringLiteral("2 cores (CPUs %1, %2)").arg(all[0]).arg(all[1]), {all[0], all[1]}});
    return out;
}

// Rounds of interleaved runs: TABLESIDE_BENCH_ROUNDS, at least 1, else 7.
inline int rounds()
{
    const int asked = qEnvironmentVariableIntValue("TABLESIDE_BENCH_ROUNDS");
    return asked > 0 ? asked : 7;
}

inline double median_of(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Lowest, median and highest of one figure over the rounds.
struct Spread
{
    double min = 0, median = 0, max = 0;
    int count = 0;
};

inline Spread spread_of(const QList<double>& values)
{
    Spread s;
    if (values.isEmpty())
        return s;
    s.min = *std::min_element(values.begin(), values.end());
    s.max = *std::max_element(values.begin(), values.end());
    s.median = median_of(values);
    s.count = int(values.size());
    return s;
}

using Field = std::function<double(const Result&)>;
inline double wall_median(const Result& r) { return r.wall.median_ms; }
inline double cpu_median(const Result& r) { return r.cpu.median_ms; }
inline double resident(const Result& r) { return r.rss_mib; }

// Every scenario's results, one per round, under one core setup.
struct Runs
{
    CoreSetup setup;
    QMap<QString, QList<Result>> results;

    // Each field's median over the rounds (for the table of figures).
    Result median(const QString& name) const
    {
        const QList<Result> list = results.value(name);
        Result out;
        if (list.isEmpty())
            return out;
        auto med = [&](const Field& f) {
            QList<double> v;
            for (const Result& r : list)
                v.append(f(r));
            return median_of(v);
        };
        out.wall = {med([](const Result& r) { return r.wall.mean_ms; }), med(wall_median),
                    med([](const Result& r) { return r.wall.p95_ms; }), med([](const Result& r) { return r.wall.max_ms; })};
        out.cpu = {med([](const Result& r) { return r.cpu.mean_ms; }), med(cpu_median),
                   med([](const Result& r) { return r.cpu.p95_ms; }), med([](const Result& r) { return r.cpu.max_ms; })};
        out.rss_mib = med(resident);
        const qsizetype extras = list.first().extra.size();
        for (qsizetype i = 0; i < extras; ++i)
            out.extra.append(med([i](const Result& r) { return r.extra.value(i); }));
        return out;
    }

    // One figure of a over the same of b, round by round (the runs of one round are neighbours
    // in time, so a slow spell of the machine falls on both).
    Spread ratio(const QString& a, const QString& b, const Field& field = wall_median) const
    {
        const QList<Result> ra = results.value(a);
        const QList<Result> rb = results.value(b);
        QList<double> values;
        for (qsizetype i = 0; i < std::min(ra.size(), rb.size()); ++i) {
            if (field(rb.at(i)) > 0)
                values.append(field(ra.at(i)) / field(rb.at(i)));
        }
        return spread_of(values);
    }

    // Spread of one figure of one scenario over the rounds.
    Spread spread(const QString& name, const Field& field) const
    {
        QList<double> values;
        for (const Result& r : results.value(name))
            values.append(field(r));
        return spread_of(values);
    }
};

inline double load_average()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// A window of phone size, cleared in the app's background colour.
inline void prepare_window(QQuickWindow& window, int width = phone_width, int height = phone_height)
{
    window.resize(width, height);
    window.setColor(QColor(0x0e, 0x0f, 0x11));
}

// One scenario's figures, each the median over the rounds.
inline void print_row(const char* label, const Runs& runs, const QString& name)
{
    const Result r = runs.median(name);
    std::printf("  %-36s %8.2f %8.2f %8.2f %8.2f | %8.2f %8.2f | %8.1f\n", label, r.wall.mean_ms, r.wall.median_ms,
                r.wall.p95_ms, r.wall.max_ms, r.cpu.median_ms, r.cpu.max_ms, r.rss_mib);
}

// "  <what>: wall 2.31 (2.10 to 2.50), CPU 5.20 (4.90 to 6.00) over 7 rounds   (aim: ...)": the
// ratio of the median frame of a to that of b, median over the rounds with the lowest and
// highest, for wall time and for CPU time per frame.
inline void print_ratio(const char* what, const Runs& runs, const QString& a, const QString& b, const char* aim = "")
{
    const Spread w = runs.ratio(a, b, wall_median);
    const Spread c = runs.ratio(a, b, cpu_median);
    std::printf("  %s: wall %.2f (%.2f to %.2f), CPU %.2f (%.2f to %.2f) over %d rounds%s\n", what, w.median, w.min,
                w.max, c.median, c.min, c.max, w.count, aim);
}

// The resident memory of a over that of b, median over the rounds with the lowest and highest.
inline void print_memory_ratio(const char* what, const Runs& runs, const QString& a, const QString& b,
                               const char* aim = "")
{
    const Spread m = runs.ratio(a, b, resident);
    std::printf("  %s: %.2f (%.2f to %.2f)%s\n", what, m.median, m.min, m.max, aim);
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

// The heading of a report under one core setup, with the load average the machine had.
inline void print_header(const char* bench, const Runs& runs, const QString& what)
{
    std::printf("%s on %s, load average %.1f: %s\n", bench, qPrintable(runs.setup.label), load_average(),
                qPrintable(what));
    std::printf("  %-36s %8s %8s %8s %8s | %8s %8s | %8s\n", "median of the rounds", "wall", "median", "p95", "max",
                "CPU", "CPU max", "RSS");
    std::printf("  %-36s %8s %8s %8s %8s | %8s %8s | %8s\n", "", "mean ms", "ms", "ms", "ms", "med ms", "ms", "MiB");
}

// Runs every scenario in a child process of this executable (`--scenario NAME`, on a
// QGuiApplication made by the child, after setup_child), interleaved: round after round, every
// scenario once in each round in the order given (the empty window and the screen in turn),
// first on all the CPUs this process may use and then on two of them. Hands each core setup's
// results to report. Frames are measured, not paced: no vsync, rendering on the GUI thread,
// animations moved on once per frame.
inline int main(int argc, char* argv[], const QStringList& scenarios,
                const std::function<int(const QString&)>& scenario,
                const std::function<void(const Runs&)>& report,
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
    for (const CoreSetup& setup : core_setups()) {
        if (!pin_to(setup.cpus)) {
            std::fprintf(stderr, "cannot run on %s\n", qPrintable(setup.label));
            continue;
        }
        Runs runs{setup, {}};
        for (int round = 0; round < rounds(); ++round) {
            for (const QString& name : scenarios) {
                QProcess child;
                child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("TABLESIDE_BENCH_ROUND"), QString::number(round));
                child.setProcessEnvironment(env);
                child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), name});
                child.waitForFinished(600000);
                const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u' ');
                if (child.exitCode() != 0 || fields.size() < fixed_fields) {
                    std::fprintf(stderr, "scenario %s failed\n", qPrintable(name));
                    return 1;
                }
                runs.results[name].append(parse_fields(fields));
            }
        }
        report(runs);
        std::fflush(stdout);
    }
    pin_to({});
    return 0;
}

} // namespace FrameBench
