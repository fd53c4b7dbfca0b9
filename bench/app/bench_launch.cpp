// Launch to first frame, as the user waits for it: the real app executable is started (under the
// display this benchmark runs on) in a phone-sized window over a user data directory with 0, 500
// and 5,000 saved games, and the time from just before the process is started to the first frame
// swapped (the app prints the monotonic clock then) is taken. Also pinned to two cores.
//
// usage: bench_launch [RUNS]   (./dev bench runs it under Xvfb)
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "game.h"

namespace {

void silent(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtInfoMsg && type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

// Games as a season of play leaves them: four players, sixty changes each.
void make_games(const QString& user_data, int count)
{
    Game manager(user_data);
    for (int i = 0; i < count; ++i) {
        auto game = manager.create_game(QStringLiteral("Night %1").arg(i), Config::GameMode::Commander, 4,
                                        Config::PlayerOrder::Manual);
        game->set_game_start_time(QJsonObject{{"year", 2025}, {"month", 1 + i % 12}, {"day", 1 + i % 28},
                                              {"hour", i % 24}, {"minute", i % 60}, {"second", 0}});
        for (int p = 0; p < 4; ++p) {
            game->players()[p]->initialize_commanders({p});
            game->players()[p]->initialize_commander_damage(4);
        }
        QRandomGenerator random(42 + i);
        for (const auto& player : game->players()) {
            for (int c = 0; c < 60; ++c)
                player->change_life(-int(random.bounded(1, 8)), random.bounded(4) == 0 ? int(random.bounded(4)) : -1, c * 17);
        }
        game->set_game_duration(60 * 17);
        manager.save_game(game);
    }
}

long long now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One launch: milliseconds to the first frame, or -1.
double launch_ms(const QString& user_data, bool two_cores)
{
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TABLESIDE_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    app.setProcessEnvironment(env);
    QStringList args{QStringLiteral("--user-data"), user_data, QStringLiteral("--self-test"),
                     QStringLiteral("-qwindowgeometry"), QStringLiteral("1080x2340+0+0")};
    QString program = QStringLiteral(TABLESIDE_APP);
    if (two_cores) {
        args.prepend(program);
        args.prepend(QStringLiteral("0,1"));
        args.prepend(QStringLiteral("-c"));
        program = QStringLiteral("taskset");
    }
    const long long start = now_ns();
    app.start(program, args);
    if (!app.waitForFinished(60000) || app.exitCode() != 0) {
        std::fprintf(stderr, "launch failed: %s\n", app.readAllStandardError().constData());
        return -1;
    }
    for (const QByteArray& line : app.readAllStandardOutput().split('\n')) {
        if (line.startsWith("first frame at "))
            return double(line.mid(15).split(' ').value(0).toLongLong() - start) / 1e6;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(silent);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 9;
    const int counts[] = {0, 500, 5000};
    QTemporaryDir dirs[3];
    for (size_t i = 0; i < 3; ++i)
        make_games(dirs[i].path(), counts[i]);

    for (const bool two_cores : {false, true}) {
        double empty_median = 0;
        for (size_t i = 0; i < 3; ++i) {
            launch_ms(dirs[i].path(), two_cores); // warm the caches
            std::vector<double> times;
            for (int r = 0; r < runs; ++r) {
                const double ms = launch_ms(dirs[i].path(), two_cores);
                if (ms >= 0)
                    times.push_back(ms);
            }
            if (times.empty())
                return 1;
            std::sort(times.begin(), times.end());
            const double median = times[times.size() / 2];
            if (i == 0)
                empty_median = median;
            std::printf("launch to first frame, %-9s %5d saved games: median %6.1f ms, max %6.1f ms, min %6.1f ms "
                        "(%zu runs) = %.2fx the empty start (aim: at most 1.2x)\n",
                        two_cores ? "2 cores," : "all cores,", counts[i], median, times.back(), times.front(),
                        times.size(), median / empty_median);
        }
    }
    return 0;
}
