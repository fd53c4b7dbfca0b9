// Start-up loading of 500 and 5,000 saved games beside the system's Python (/usr/bin/python3)
// parsing the same files with its json module. Each side runs in a process of its own, in turn,
// round after round, on all cores and on two of those this process may use; each is timed inside
// its process from before the first file is read to the last game parsed, wall clock and CPU
// time over all threads. Both keep what they parsed: the app its games, Python a list of the
// parsed objects.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "frame_bench.h"
#include "game.h"
#include "season_games.h"

namespace {

double cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// In the child: loads the user data directory as the app does at start and prints
// "<wall ms> <cpu ms> <games>"; the games are still held when the clock stops.
int load_once(const QString& user_data)
{
    QElapsedTimer wall;
    const double cpu = cpu_ms();
    wall.start();
    Game manager(user_data);
    const double wall_ms = wall.nsecsElapsed() / 1e6;
    const double spent = cpu_ms() - cpu;
    std::printf("%.3f %.3f %d\n", wall_ms, spent, int(manager.games().size()));
    return 0;
}

const char* python_script =
    "import json, os, sys, time\n"
    "d = sys.argv[1]\n"
    "t, c = time.perf_counter(), time.process_time()\n"
    "games = []\n"
    "for name in sorted(os.listdir(d)):\n"
    "    if name.endswith('.json'):\n"
    "        with open(os.path.join(d, name), 'rb') as f:\n"
    "            games.append(json.loads(f.read()))\n"
    "print((time.perf_counter() - t) * 1e3, (time.process_time() - c) * 1e3, len(games))\n";

struct Timing
{
    double wall_ms = -1, cpu_ms = -1;
    int games = 0;
};

Timing run(const QString& program, const QStringList& args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, args);
    Timing out;
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return out;
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    out.wall_ms = parts.value(0).toDouble();
    out.cpu_ms = parts.value(1).toDouble();
    out.games = parts.value(2).toInt();
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(SeasonGames::silent);
    if (argc == 3 && QByteArray(argv[1]) == "--load")
        return load_once(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && QByteArray(argv[1]) == "--make") { // the games of a run, kept for profiling
        SeasonGames::make(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
        return 0;
    }

    const int counts[] = {500, 5000};
    QTemporaryDir dirs[2];
    for (size_t i = 0; i < 2; ++i)
        SeasonGames::make(dirs[i].path(), counts[i]);
    const QString python = QStringLiteral("/usr/bin/python3");

    for (const FrameBench::CoreSetup& setup : FrameBench::core_setups()) {
        if (!FrameBench::pin_to(setup.cpus))
            continue;
        std::printf("bench_loading on %s, load average %.1f: %d interleaved rounds, the app's loading beside %s's "
                    "json; both keep the parsed games\n",
                    qPrintable(setup.label), FrameBench::load_average(), FrameBench::rounds(), qPrintable(python));
        for (size_t i = 0; i < 2; ++i) {
            const QString games_dir = QDir(dirs[i].path()).filePath(QStringLiteral("games"));
            QList<double> app_wall, app_cpu, py_wall, py_cpu, wall_ratio, cpu_ratio;
            int app_games = 0, py_games = 0;
            run(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), dirs[i].path()}); // warm the caches
            for (int r = 0; r < FrameBench::rounds(); ++r) {
                const Timing a = run(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), dirs[i].path()});
                const Timing p = run(python, {QStringLiteral("-c"), QString::fromLatin1(python_script), games_dir});
                if (a.wall_ms <= 0 || p.wall_ms <= 0) {
                    std::fprintf(stderr, "bench_loading: a run failed\n");
                    return 1;
                }
                app_wall.append(a.wall_ms);
                app_cpu.append(a.cpu_ms);
                py_wall.append(p.wall_ms);
                py_cpu.append(p.cpu_ms);
                wall_ratio.append(p.wall_ms / a.wall_ms);
                cpu_ratio.append(p.cpu_ms / std::max(1e-3, a.cpu_ms));
                app_games = a.games;
                py_games = p.games;
            }
            const FrameBench::Spread w = FrameBench::spread_of(wall_ratio);
            const FrameBench::Spread c = FrameBench::spread_of(cpu_ratio);
            std::printf("  %5d games (app kept %d, Python %d): app wall %7.1f ms, CPU %7.1f ms | Python wall %7.1f ms, "
                        "CPU %7.1f ms | %.2fx faster (%.2f to %.2f), %.2fx less CPU (%.2f to %.2f)   (aim: at least 5x)\n",
                        counts[i], app_games, py_games, FrameBench::median_of(app_wall), FrameBench::median_of(app_cpu),
                        FrameBench::median_of(py_wall), FrameBench::median_of(py_cpu), w.median, w.min, w.max,
                        c.median, c.min, c.max);
            std::fflush(stdout);
        }
    }
    FrameBench::pin_to({});
    return 0;
}
