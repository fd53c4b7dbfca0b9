// Start-up loading of a year of saved games and the save of one long game, with Python's json
// module over the same files as the reference figure.
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sched.h>
#include <vector>

#include "game.h"

namespace {

void silent(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtInfoMsg && type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

GameDataPtr make_game(Game& manager, int players, int changes_per_player, int index)
{
    auto game = manager.create_game(QStringLiteral("Bench %1").arg(index), Config::GameMode::Commander, players,
                                    Config::PlayerOrder::Manual);
    game->set_game_start_time(QJsonObject{{"year", 2025}, {"month", 1 + index % 12}, {"day", 1 + index % 28},
                                          {"hour", index % 24}, {"minute", index % 60}, {"second", 0}});
    // Saved games come from many runs, each with its own small commander ids.
    for (int i = 0; i < players; ++i) {
        game->players()[i]->initialize_commanders({i});
        game->players()[i]->initialize_commander_damage(players);
    }
    QRandomGenerator random(42 + index);
    const int first_id = 0;
    for (const auto& player : game->players()) {
        for (int c = 0; c < changes_per_player; ++c) {
            const bool commander = random.bounded(4) == 0;
            player->change_life(-int(random.bounded(1, 8)), commander ? first_id + int(random.bounded(players)) : -1,
                                c * 17);
        }
    }
    game->set_game_duration(changes_per_player * 17);
    return game;
}

qint64 directory_bytes(const QString& dir)
{
    qint64 total = 0;
    QDirIterator it(dir, QDir::Files);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// A line of /proc/self/status in MB.
double resident_mb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Timing
{
    double wall = -1; // seconds, median of the runs
    double cpu = -1;  // seconds of CPU time of all threads, median of the runs
};

double cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Python's json over the same files (the same CPUs as this process), wall and CPU time.
Timing python_timing(const QString& games_dir)
{
    const QString script = QStringLiteral(
        "import json, os, sys, time\n"
        "d = sys.argv[1]\n"
        "walls, cpus = [], []\n"
        "for _ in range(3):\n"
        "    t, c = time.perf_counter(), time.process_time()\n"
        "    n = 0\n"
        "    for name in sorted(os.listdir(d)):\n"
        "        with open(os.path.join(d, name), 'rb') as f:\n"
        "            n += len(json.loads(f.read())['players'])\n"
        "    walls.append(time.perf_counter() - t)\n"
        "    cpus.append(time.process_time() - c)\n"
        "print(sorted(walls)[1], sorted(cpus)[1])\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, games_dir});
    Timing out;
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return out;
    const QList<QByteArray> parts = python.readAllStandardOutput().trimmed().split(' ');
    out.wall = parts.value(0).toDouble();
    out.cpu = parts.value(1).toDouble();
    return out;
}

// Runs on the given CPUs only (empty: all of them).
bool pin_to(const std::vector<int>& cpus)
{
    static cpu_set_t all = [] {
        cpu_set_t set;
        sched_getaffinity(0, sizeof(set), &set);
        return set;
    }();
    cpu_set_t set = all;
    if (!cpus.empty()) {
        CPU_ZERO(&set);
        for (int c : cpus)
            CPU_SET(c, &set);
    }
    return sched_setaffinity(0, sizeof(set), &set) == 0;
}

void bench_loading(int games, int players, int changes)
{
    QTemporaryDir dir;
    {
        Game manager(dir.path());
        for (int i = 0; i < games; ++i)
            manager.save_game(make_game(manager, players, changes, i));
    }
    const QString games_dir = QDir(dir.path()).filePath(QStringLiteral("games"));
    const double mb = directory_bytes(games_dir) / 1e6;
    std::printf("load %d games x %d players x %d changes (%.1f MB):\n", games, players, changes, mb);
    const std::pair<const char*, std::vector<int>> setups[] = {{"all cores", {}}, {"2 cores", {0, 1}}, {"1 core", {0}}};
    for (const auto& [label, cpus] : setups) {
        if (!pin_to(cpus))
            continue;
        std::vector<double> walls, cpu;
        int loaded = 0;
        for (int r = 0; r < 5; ++r) {
            QElapsedTimer t;
            const double c0 = cpu_seconds();
            t.start();
            Game manager(dir.path());
            walls.push_back(t.nsecsElapsed() / 1e9);
            cpu.push_back(cpu_seconds() - c0);
            loaded = int(manager.games().size());
        }
        const Timing ours{median(walls), median(cpu)};
        const Timing python = python_timing(games_dir);
        std::printf("  %-9s (%d loaded): wall %7.1f ms (%6.1f MB/s), CPU %7.1f ms | python json wall %7.1f ms, "
                    "CPU %7.1f ms | %.1fx faster, %.1fx less CPU\n",
                    label, loaded, ours.wall * 1e3, mb / ours.wall, ours.cpu * 1e3, python.wall * 1e3,
                    python.cpu * 1e3, python.wall / ours.wall, python.cpu / ours.cpu);
    }
    pin_to({});
}

// Peak memory while start-up meets one huge file of garbage among the games: the reader must not
// hold the whole file in private memory.
void bench_huge_file()
{
    QTemporaryDir dir;
    QDir().mkpath(QDir(dir.path()).filePath(QStringLiteral("games")));
    {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("games/huge.json")));
        file.open(QIODevice::WriteOnly);
        // A game's first key, then garbage: what a broken copy or another program's file gives.
        // Written a megabyte at a time, so that this process never holds it.
        QByteArray chunk(1024 * 1024, '\0');
        QRandomGenerator random(7);
        for (int i = 0; i < 200; ++i) {
            random.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
            if (i == 0)
                chunk.replace(0, 14, "{\"game_name\": ");
            file.write(chunk);
        }
    }
    const double before = resident_mb("VmRSS");
    {
        Game manager(dir.path());
    }
    std::printf("read a 200 MB garbage file: peak resident memory %.0f MB, %.0f MB before\n", resident_mb("VmHWM"),
                before);
}

void bench_save()
{
    QTemporaryDir dir;
    Game manager(dir.path());
    auto game = make_game(manager, 6, 10000 / 6 + 1, 1);
    int changes = 0;
    for (const auto& p : game->players())
        changes += p->history_size();
    manager.save_game(game); // the first save picks the file name
    std::vector<double> runs;
    for (int r = 0; r < 30; ++r) {
        QElapsedTimer t;
        t.start();
        manager.save_game(game);
        runs.push_back(t.nsecsElapsed() / 1e6);
    }
    const qint64 bytes = directory_bytes(manager.games_directory());
    std::printf("save one game of 6 players, %d committed changes (%.2f MB): median %.2f ms, worst %.2f ms "
                "(aim: under 16 ms)\n",
                changes, bytes / 1e6, median(runs), *std::max_element(runs.begin(), runs.end()));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(silent);
    // For profiling: load an existing user data directory a number of times, nothing else.
    if (argc == 3 && QByteArray(argv[1]) == "--load-only") {
        for (int i = 0; i < 10; ++i)
            Game manager(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        Game manager(QString::fromLocal8Bit(argv[2]));
        for (int i = 0; i < 500; ++i)
            manager.save_game(make_game(manager, 4, 60, i));
        return 0;
    }
    bench_huge_file(); // first: the peak is for the whole process
    bench_loading(500, 4, 60);
    bench_loading(5000, 4, 60);
    bench_save();
    return 0;
}
