// Launch to first frame, as the user waits for it: the real app executable is started (under the
// display this benchmark runs on) over a user data directory with 0, 500 and 5,000 saved games,
// and the time from just before the process is started to its first frame swapped (the app
// prints the monotonic clock then) is taken, in turn with the same for an empty Qt Quick
// window's process set up as the app's window (tableside_empty_window), round after round. On
// all cores and on two of those this process may use.
//
// usage: bench_launch [RUNS]   (./dev bench runs it under Xvfb)
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "application_environment.h"
#include "frame_bench.h"
#include "game.h"
#include "season_games.h"

namespace {

long long now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One launch of a program that prints "first frame at <steady clock ns>" at its first frame:
// milliseconds from just before it was started to that frame, or -1.
// The app also prints "screen shown at <ns>" at the first frame with its first screen built in
// it (the screen is built once the first frame is up); screen_ms takes that, when given.
double launch_ms(const QString& program, const QStringList& args, double* screen_ms = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TABLESIDE_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    const long long start = now_ns();
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "launch of %s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return -1;
    }
    double first = -1;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("first frame at "))
            first = double(line.mid(15).split(' ').value(0).toLongLong() - start) / 1e6;
        if (screen_ms && line.startsWith("screen shown at "))
            *screen_ms = double(line.mid(16).split(' ').value(0).toLongLong() - start) / 1e6;
    }
    return first;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    // A GUI application only to read the screen's size: the app fits its window to it, and the
    // empty window is given the same size.
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(SeasonGames::silent);
    const int runs = argc > 1 ? std::max(7, atoi(argv[1])) : 9;
    const int counts[] = {0, 500, 5000};
    QTemporaryDir dirs[3];
    for (size_t i = 0; i < 3; ++i)
        SeasonGames::make(dirs[i].path(), counts[i]);

    const QSize size = ApplicationEnvironment::is_desktop() && QGuiApplication::primaryScreen()
        ? ApplicationEnvironment::fitted_window_size(
              QSizeF(ApplicationEnvironment::design_width, ApplicationEnvironment::design_height),
              QGuiApplication::primaryScreen()->availableGeometry().size())
        : QSize(1080, 2340);
    const QString geometry = QStringLiteral("%1x%2+0+0").arg(size.width()).arg(size.height());

    for (const FrameBench::CoreSetup& setup : FrameBench::core_setups()) {
        // The children run where this process runs.
        if (!FrameBench::pin_to(setup.cpus))
            continue;
        std::printf("bench_launch on %s, load average %.1f: exec to the first frame swapped, window %dx%d, "
                    "%d interleaved rounds (the app, then an empty Qt Quick window set up as the app's)\n",
                    qPrintable(setup.label), FrameBench::load_average(), size.width(), size.height(), runs);
        for (size_t i = 0; i < 3; ++i) {
            const QStringList app_args{QStringLiteral("--user-data"), dirs[i].path(), QStringLiteral("--self-test"),
                                       QStringLiteral("-qwindowgeometry"), geometry};
            const QStringList empty_args{QStringLiteral("-qwindowgeometry"), geometry};
            // Warm the caches.
            launch_ms(QStringLiteral(TABLESIDE_APP), app_args);
            launch_ms(QStringLiteral(TABLESIDE_EMPTY_WINDOW), empty_args);
            std::vector<double> app_times, empty_times, screen_times;
            QList<double> ratios;
            for (int r = 0; r < runs; ++r) {
                double screen = -1;
                const double a = launch_ms(QStringLiteral(TABLESIDE_APP), app_args, &screen);
                const double e = launch_ms(QStringLiteral(TABLESIDE_EMPTY_WINDOW), empty_args);
                if (a < 0 || e <= 0)
                    return 1;
                app_times.push_back(a);
                screen_times.push_back(screen);
                empty_times.push_back(e);
                ratios.append(a / e);
            }
            const FrameBench::Spread ratio = FrameBench::spread_of(ratios);
            std::printf("  %5d saved games: app median %6.1f ms (%6.1f to %6.1f), empty window median %6.1f ms; "
                        "ratio %.2f (%.2f to %.2f)   (aim: at most 1.2)\n",
                        counts[i], median(app_times), *std::min_element(app_times.begin(), app_times.end()),
                        *std::max_element(app_times.begin(), app_times.end()), median(empty_times), ratio.median,
                        ratio.min, ratio.max);
            // Not an aim, shown beside it: the first screen comes in from nothing, so the first
            // frame shows only the window's colour; this is when the screen itself is drawn.
            std::printf("  %5s              the first frame with the start screen built in it: median %6.1f ms, "
                        "%.2f of the empty window's first frame\n",
                        "", median(screen_times), median(screen_times) / std::max(0.001, median(empty_times)));
            std::fflush(stdout);
        }
    }
    FrameBench::pin_to({});
    return 0;
}
