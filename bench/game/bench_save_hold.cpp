// How long a save holds the UI thread. The app saves on every committed change; the file is
// written and synced by the writer thread, so the UI thread only serializes the game and queues
// it, and later takes the answer. Both are timed here, for a long game and a very long one, on
// a quiet disk and on one kept busy by another writer that syncs all the time (where a sync
// takes tens of milliseconds). The writer's own time per save is printed for reference. Beside
// the wall time of a hold, its CPU time on the UI thread: where the two part, the thread was
// waiting for a core (a loaded machine), not working.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "game.h"

namespace {

constexpr double aim_ms = 2.0;

void silent(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtInfoMsg && type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

GameDataPtr make_game(Game& manager, int players, int changes)
{
    auto game = manager.create_game(QStringLiteral("Hold"), Config::GameMode::Commander, players,
                                    Config::PlayerOrder::Manual);
    game->set_game_start_time(QJsonObject{{"year", 2025}, {"month", 5}, {"day", 4}, {"hour", 20}, {"minute", 0},
                                          {"second", 0}});
    for (int i = 0; i < players; ++i) {
        game->players()[i]->initialize_commanders({i});
        game->players()[i]->initialize_commander_damage(players);
    }
    QRandomGenerator random(7);
    for (int c = 0; c < changes; ++c) {
        const bool commander = random.bounded(4) == 0;
        game->players()[c % players]->change_life(-int(random.bounded(1, 8)),
                                                  commander ? int(random.bounded(players)) : -1, c * 9);
    }
    game->set_game_duration(changes * 9);
    // The game being played, as its screen makes it.
    manager.set_current_game(game);
    return game;
}

// Another program writing and syncing in the same directory, as a busy phone does.
class BusyDisk
{
public:
    explicit BusyDisk(const QString& dir) : _path(QFile::encodeName(dir + QStringLiteral("/.busy")))
    {
        _thread = std::thread([this] {
            const std::vector<char> block(1 << 20, 'b');
            while (!_stop) {
                const int fd = ::open(_path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd < 0)
                    return;
                for (int i = 0; i < 8 && !_stop; ++i) {
                    if (::write(fd, block.data(), block.size()) < 0)
                        break;
                }
                ::fsync(fd);
                ::close(fd);
            }
        });
    }
    ~BusyDisk()
    {
        _stop = true;
        _thread.join();
        ::unlink(_path.constData());
    }

private:
    QByteArray _path;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

double thread_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Figures
{
    std::vector<double> hold;    // save_game on the UI thread
    std::vector<double> hold_cpu; // its CPU time
    std::vector<double> answer;  // the event that takes the writer's answers
    std::vector<double> written; // from the save to its answer
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

Figures run(int changes, bool busy, int saves)
{
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-save-XXXXXX"));
    Game manager(dir.path());
    manager.set_saving(Game::Saving::InBackground);
    auto game = make_game(manager, 6, changes);
    std::unique_ptr<BusyDisk> disk;
    if (busy)
        disk = std::make_unique<BusyDisk>(dir.path());
    Figures f;
    QElapsedTimer clock;
    clock.start();
    int answered = 0;
    for (int i = 0; i < saves; ++i) {
        // One committed change, then its save, as a tap does.
        game->players()[i % 6]->change_life(-1, -1, changes * 9 + i);
        const qint64 asked = clock.nsecsElapsed();
        QElapsedTimer t;
        const double cpu_before = thread_cpu_ms();
        t.start();
        manager.save_game(game, [&f, &clock, &answered, asked](bool, const QString&) {
            f.written.push_back((clock.nsecsElapsed() - asked) / 1e6);
            ++answered;
        });
        f.hold.push_back(t.nsecsElapsed() / 1e6);
        f.hold_cpu.push_back(thread_cpu_ms() - cpu_before);
        // The frames between two taps; the answers come in as events.
        const QDeadlineTimer frame_gap(40);
        while (!frame_gap.hasExpired()) {
            QElapsedTimer e;
            e.start();
            const int before = answered;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (answered != before)
                f.answer.push_back(e.nsecsElapsed() / 1e6);
            QThread::usleep(500);
        }
    }
    manager.finish_saves();
    return f;
}

void print(const char* what, const Figures& f)
{
    const double worst_hold = *std::max_element(f.hold.begin(), f.hold.end());
    const double worst_answer = f.answer.empty() ? 0 : *std::max_element(f.answer.begin(), f.answer.end());
    const double worst = std::max(worst_hold, worst_answer);
    std::printf("%-44s UI thread: save median %.3f ms, worst %.3f ms; answer worst %.3f ms -> worst hold %.3f ms "
                "(aim: under %.0f ms) %s\n",
                what, percentile(f.hold, 0.5), worst_hold, worst_answer, worst, aim_ms, worst <= aim_ms ? "ok" : "MISSED");
    std::printf("%-44s UI thread CPU time of a save: median %.3f ms, worst %.3f ms\n", "", percentile(f.hold_cpu, 0.5),
                *std::max_element(f.hold_cpu.begin(), f.hold_cpu.end()));
    std::printf("%-44s writer: to disk median %.1f ms, worst %.1f ms (off the UI thread)\n", "", percentile(f.written, 0.5),
                f.written.empty() ? 0.0 : *std::max_element(f.written.begin(), f.written.end()));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(silent);
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    std::printf("cores usable: %d, load average %.1f\n", QThread::idealThreadCount(), load);
    print("long game (6 players, 600 changes), quiet", run(600, false, 40));
    print("long game (6 players, 600 changes), busy disk", run(600, true, 40));
    print("10,000 changes, quiet", run(10000, false, 30));
    print("10,000 changes, busy disk", run(10000, true, 30));
    return 0;
}
