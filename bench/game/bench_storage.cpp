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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double python_seconds(const QString& games_dir)
{
    const QString script = QStringLiteral(
        "import json, os, sys, time\n"
        "d = sys.argv[1]\n"
        "best = None\n"
        "for _ in range(3):\n"
        "    t = time.perf_counter()\n"
        "    n = 0\n"
        "    for name in sorted(os.listdir(d)):\n"
        "        with open(os.path.join(d, name), 'rb') as f:\n"
        "            n += len(json.loads(f.read())['players'])\n"
        "    e = time.perf_counter() - t\n"
        "    best = e if best is None else min(best, e)\n"
        "print(best)\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, games_dir});
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return -1;
    return python.readAllStandardOutput().trimmed().toDouble();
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
    std::vector<double> runs;
    int loaded = 0;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        t.start();
        Game manager(dir.path());
        runs.push_back(t.nsecsElapsed() / 1e9);
        loaded = int(manager.games().size());
    }
    const double ours = median(runs);
    const double python = python_seconds(games_dir);
    std::printf("load %5d games x %d players x %d changes (%.1f MB, %d loaded): %8.1f ms  %7.1f MB/s | "
                "python json %8.1f ms  %7.1f MB/s | %.1fx faster\n",
                games, players, changes, mb, loaded, ours * 1e3, mb / ours, python * 1e3, mb / python,
                python / ours);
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
    bench_loading(500, 4, 60);
    bench_loading(5000, 4, 60);
    bench_save();
    return 0;
}
