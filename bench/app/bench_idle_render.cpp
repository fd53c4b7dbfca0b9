// What the app costs while nobody touches it, as the battery pays it: the real app executable
// is started (under the display this benchmark runs on) on the start screen, on the start
// screen once its breathing rests (the rest interval shortened through TABLESIDE_REST_AFTER_MS),
// and on a 6-player game screen; beside it an empty Qt Quick window's process set up as the
// app's window. After the screen has settled, the CPU time of all the process's threads is
// read from outside over a stretch of wall time and printed as the share of one core. The
// processes take turns, round after round, on all cores and on two of those this process may
// use.
//
// usage: bench_idle_render   (./dev bench runs it under Xvfb; TABLESIDE_BENCH_ROUNDS rounds)
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "application_environment.h"
#include "frame_bench.h"

namespace {

constexpr int settle_ms = 4000;   // the entrance, the deal-in, the first pops
constexpr int measure_ms = 10000; // the stretch of idle wall time measured
constexpr int rest_after_ms = 1500;

// Nanoseconds all threads of a process have run, from the scheduler's own books.
long long process_cpu_ns(qint64 pid)
{
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

struct Scenario
{
    const char* name;
    const char* label;
    double aim_percent; // < 0: none
};

const Scenario scenarios[] = {
    {"empty", "empty Qt Quick window", -1},
    {"start", "start screen, breathing", 10},
    {"start_resting", "start screen, resting", 1},
    {"game", "game screen, 6 players", 5},
};

// Share of one core (percent) the scenario's process used over the measured stretch, or -1.
double idle_percent(const QString& scenario, const QString& geometry, const QString& user_data)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TABLESIDE_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    if (scenario == QLatin1String("start_resting"))
        env.insert(QStringLiteral("TABLESIDE_REST_AFTER_MS"), QString::number(rest_after_ms));
    process.setProcessEnvironment(env);
    QStringList args{QStringLiteral("-qwindowgeometry"), geometry};
    QString program = QStringLiteral(TABLESIDE_APP);
    if (scenario == QLatin1String("empty")) {
        program = QStringLiteral(TABLESIDE_EMPTY_WINDOW);
        args.append(QStringLiteral("--stay"));
    } else {
        args << QStringLiteral("--user-data") << user_data;
        if (scenario == QLatin1String("game"))
            args << QStringLiteral("--new-game")
                 << QStringLiteral("players=6,mode=commander,order=manual,layout=AroundTheTable");
    }
    process.start(program, args);
    // Up once the first frame is on the screen.
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    while (!out.contains("first frame at ") && clock.elapsed() < 30000) {
        if (!process.waitForReadyRead(30000 - int(clock.elapsed())))
            break;
        out += process.readAllStandardOutput();
    }
    double percent = -1;
    if (out.contains("first frame at ")) {
        QThread::msleep(settle_ms);
        const long long cpu = process_cpu_ns(process.processId());
        QElapsedTimer wall;
        wall.start();
        QThread::msleep(measure_ms);
        const long long spent = process_cpu_ns(process.processId()) - cpu;
        percent = 100.0 * double(spent) / double(wall.nsecsElapsed());
    } else {
        std::fprintf(stderr, "%s showed no frame: %s\n", qPrintable(scenario), process.readAllStandardError().constData());
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return percent;
}

} // namespace

int main(int argc, char* argv[])
{
    // A GUI application only to read the screen's size: the app fits its window to it, and the
    // empty window is given the same size.
    QGuiApplication app(argc, argv);
    const QSize size = ApplicationEnvironment::is_desktop() && QGuiApplication::primaryScreen()
        ? ApplicationEnvironment::fitted_window_size(
              QSizeF(ApplicationEnvironment::design_width, ApplicationEnvironment::design_height),
              QGuiApplication::primaryScreen()->availableGeometry().size())
        : QSize(FrameBench::phone_width, FrameBench::phone_height);
    const QString geometry = QStringLiteral("%1x%2+0+0").arg(size.width()).arg(size.height());
    const int rounds = qEnvironmentVariableIntValue("TABLESIDE_BENCH_ROUNDS") > 0
        ? qEnvironmentVariableIntValue("TABLESIDE_BENCH_ROUNDS")
        : 3;

    for (const FrameBench::CoreSetup& setup : FrameBench::core_setups()) {
        if (!FrameBench::pin_to(setup.cpus))
            continue;
        std::printf("bench_idle_render on %s, load average %.1f: share of one core over %d s left alone (after %d s "
                    "to settle), window %dx%d, %d interleaved rounds\n",
                    qPrintable(setup.label), FrameBench::load_average(), measure_ms / 1000, settle_ms / 1000,
                    size.width(), size.height(), rounds);
        QMap<QString, QList<double>> percents;
        for (int round = 0; round < rounds; ++round) {
            for (const Scenario& s : scenarios) {
                // A fresh user data directory each time: no saved game to come back to.
                QTemporaryDir user_data;
                const double p = idle_percent(QString::fromLatin1(s.name), geometry, user_data.path());
                if (p < 0)
                    return 1;
                percents[QString::fromLatin1(s.name)].append(p);
            }
        }
        for (const Scenario& s : scenarios) {
            const FrameBench::Spread p = FrameBench::spread_of(percents.value(QString::fromLatin1(s.name)));
            std::printf("  %-28s %6.2f %% of a core (%.2f to %.2f)", s.label, p.median, p.min, p.max);
            if (s.aim_percent >= 0)
                std::printf("   (aim: at most %.0f %%)", s.aim_percent);
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    FrameBench::pin_to({});
    return 0;
}
