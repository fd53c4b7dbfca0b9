#include "game.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QThread>
#include <QElapsedTimer>
#include <algorithm>
#include <utility>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>
#include "log_categories.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

#include "app_strings.h"
#include "atomic_file.h"
#include "date_time_utilities.h"
#include "json_reader.h"
#include "json_writer.h"
#include "save_writer.h"

Game* Game::_instance = nullptr;

Game::Game(const QString& user_data_dir, QObject* parent, Loading loading)
    : QObject(parent), _user_data_dir(user_data_dir)
{
    Q_ASSERT_X(!_instance, "Game::Game", "Only one Game may exist at a time.");
    _instance = this;
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    _games_dir = QDir(QDir(user_data_dir).filePath(QStringLiteral("games")));
    check_storage();
    if (loading == Loading::Deferred || loading == Loading::Later) {
        _loading = true;
        if (loading == Loading::Deferred)
            read_newest_game();
        else
            _newest_pending = true;
    } else {
        start_loading(loading);
    }
    _game_timer.setInterval(1000);
    connect(&_game_timer, &QTimer::timeout, this, &Game::_game_timer_timeout);
    _game_timer.start();
}

Game::~Game()
{
    finish_saves();
    _writer.reset();
    if (_loader)
        _loader->wait();
    if (_instance == this)
        _instance = nullptr;
}

Game* Game::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT_X(_instance, "Game::create", "Game must be set up before the first screen.");
    return _instance;
}

bool Game::ensure_directory(QString* reason)
{
    if (_games_dir.exists() || QDir().mkpath(_games_dir.absolutePath()))
        return true;
    if (reason)
        *reason = QStringLiteral("can't be created");
    return false;
}

void Game::set_storage_error(const QString& text)
{
    if (_storage_error == text)
        return;
    _storage_error = text;
    Q_EMIT storage_error_changed();
}

// Games are only written when a game is left, long after a broken user data directory could
// have been noticed: find out at start-up and say so, on the error output and to the player.
void Game::check_storage()
{
    QString reason;
    if (ensure_directory(&reason)) {
        remove_interrupted_saves();
        // A real write: permission bits say nothing about read-only mounts, quotas or root.
        const QString probe = _games_dir.filePath(QStringLiteral(".tableside-write-probe0000000.partial"));
        QFile file(probe);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.close();
            remove_file(probe);
            return;
        }
        reason = QStringLiteral("can't be written: %1").arg(file.errorString());
    }
    qCCritical(lc_game, "Games will not be saved: the directory \"%s\" %s.", qUtf8Printable(_games_dir.absolutePath()),
              qUtf8Printable(reason));
    set_storage_error(Config::fill(qtTrId(AppStrings::storage_not_writable), {_games_dir.absolutePath()}));
}

namespace {

struct LoadedFile
{
    QString name;
    GameDataPtr game;
    bool bad_player = false;
};

// The games directory, opened once: each file is then opened relative to it, which spares the
// kernel walking the whole path again for every one of thousands of files.
class GamesDirectory
{
public:
    explicit GamesDirectory(const QString& path) : _path(path)
    {
#ifdef Q_OS_UNIX
        _fd = ::open(encode_file_name(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    }
    ~GamesDirectory()
    {
#ifdef Q_OS_UNIX
        if (_fd >= 0)
            ::close(_fd);
#endif
    }
    GamesDirectory(const GamesDirectory&) = delete;
    GamesDirectory& operator=(const GamesDirectory&) = delete;

    const QString& path() const { return _path; }
    int fd() const { return _fd; }

private:
    QString _path;
    int _fd = -1;
};

// A saved game's bytes. Small files (nearly all) are read into a buffer that each loading thread
// keeps: cheaper than mapping them. A large file is mapped rather than read, so that a huge or
// garbled file costs address space, not its whole size in private memory.
class MappedFile
{
public:
    static constexpr qint64 read_limit = 1024 * 1024;

    MappedFile(const GamesDirectory& dir, const QString& name)
    {
#ifdef Q_OS_UNIX
        if (dir.fd() < 0)
            return;
        const int fd = ::openat(dir.fd(), encode_file_name(name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            if (info.st_size <= read_limit)
                read_small(fd, size_t(info.st_size));
            else
                map(fd, size_t(info.st_size));
        }
        ::close(fd);
#else
        _file.setFileName(dir.path() + QLatin1Char('/') + name);
        if (_file.open(QIODevice::ReadOnly) && _file.size() > 0) {
            _data = reinterpret_cast<const char*>(_file.map(0, _file.size()));
            _size = _data ? size_t(_file.size()) : 0;
        }
#endif
    }
    ~MappedFile()
    {
#ifdef Q_OS_UNIX
        if (_mapped)
            ::munmap(const_cast<char*>(_data), _size);
#endif
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view text() const { return {_data ? _data : "", _size}; }

private:
#ifdef Q_OS_UNIX
    void read_small(int fd, size_t size)
    {
        thread_local std::string buffer;
        // One byte more than the size: a file that grew meanwhile is noticed, not cut short.
        buffer.resize(size + 1);
        size_t got = 0;
        while (got < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += size_t(n);
            // A regular file gives what was asked for up to its end: less is its end, without
            // a second call to hear so.
            if (size_t(n) < buffer.size() - (got - size_t(n)))
                break;
        }
        if (got == size) {
            _data = buffer.data();
            _size = size;
        }
    }
    void map(int fd, size_t size)
    {
        void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED)
            return;
        ::madvise(data, size, MADV_SEQUENTIAL);
        _data = static_cast<const char*>(data);
        _size = size;
        _mapped = true;
    }
    bool _mapped = false;
#else
    QFile _file;
#endif
    const char* _data = nullptr;
    size_t _size = 0;
};

// Reads and parses one file without printing, so that it can run on any thread.
LoadedFile parse_game_file(const GamesDirectory& dir, const QString& name, const QString& default_name)
{
    LoadedFile out;
    out.name = name;
    const MappedFile file(dir, name);
    const std::string_view text = file.text();
    if (text.empty())
        return out;
    JsonReader reader(text);
    auto game = std::make_shared<GameData>(default_name);
    if (!game->read(reader, &out.bad_player) || !reader.finish()) {
        // A bad player is worth a line only in a file that is JSON throughout; a file cut short
        // or garbled further on is simply not a saved game.
        if (out.bad_player) {
            JsonReader whole(text);
            out.bad_player = whole.skip_value() && whole.finish();
        }
        return out;
    }
    game->set_file_name(name);
    out.game = game;
    return out;
}

// The names of the "*.json" files in dir, whatever the bytes of a name (see decode_file_name).
QStringList list_game_files(const QString& dir)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR* d = ::opendir(encode_file_name(dir).constData());
    if (!d)
        return names;
    const QByteArray dir_bytes = encode_file_name(dir) + '/';
    while (const dirent* entry = ::readdir(d)) {
        const qsizetype length = qsizetype(std::strlen(entry->d_name));
        if (length <= 5 || std::memcmp(entry->d_name + length - 5, ".json", 5) != 0)
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info;
            regular = ::stat((dir_bytes + entry->d_name).constData(), &info) == 0 && S_ISREG(info.st_mode);
        }
        if (regular)
            names.append(decode_file_name(QByteArray(entry->d_name, length)));
    }
    ::closedir(d);
#else
    names = QDir(dir).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden);
#endif
    return names;
}

void report_skipped(const QString& name)
{
    qCWarning(lc_game, "Skipped saved game \"%s\": a player lacks a key or holds a value of the wrong type.",
             qUtf8Printable(name));
}

} // namespace

// What the loader hands back: every file it listed, in name order, parsed or not.
struct Game::LoadResult
{
    std::vector<LoadedFile> files; // in name order, parsed or not
    QList<GameDataPtr> games;      // the games among them, oldest first
};

namespace {

// Oldest first, so that the last known game is the most recent one; the file name breaks ties.
// Their start keys were taken as the files were read, so the sort reads no JSON.
QList<GameDataPtr> sort_by_start_time(std::vector<LoadedFile*>& files)
{
    std::stable_sort(files.begin(), files.end(), [](const LoadedFile* a, const LoadedFile* b) {
        const qint64 a_start = a->game->start_sort_key(), b_start = b->game->start_sort_key();
        if (a_start != b_start)
            return a_start < b_start;
        return a->game->file_name() < b->game->file_name();
    });
    QList<GameDataPtr> games;
    games.reserve(qsizetype(files.size()));
    for (LoadedFile* file : files)
        games.append(std::move(file->game));
    return games;
}

} // namespace

namespace {

// The start time to the minute that a file name made by compute_file_name holds
// ("game_DD-MM-YYYY_HH-MM_….json") as YYYYMMDDHHMM; -1 for any other name.
qint64 start_key_of_name(const QString& name)
{
    // Year, month, day, hour and minute, most significant first.
    static constexpr int digits[] = {11, 12, 13, 14, 8, 9, 5, 6, 16, 17, 19, 20};
    if (name.size() < 22 || !name.startsWith(QLatin1String("game_")) || name[7] != u'-' || name[10] != u'-' ||
        name[15] != u'_' || name[18] != u'-' || name[21] != u'_')
        return -1;
    qint64 key = 0;
    for (int at : digits) {
        const char16_t c = name[at].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        key = key * 10 + (c - u'0');
    }
    return key;
}

} // namespace

// The start screen shows the choices of the most recent game in its first frame. File names
// hold the start time to the minute, so that game is found without reading the others (those
// started in the same minute are all read, their seconds decide). A game whose name does not
// tell (renamed by hand) is found by the full read, whose arrival updates the choices.
void Game::read_newest_game()
{
    const GamesDirectory dir(_games_dir.absolutePath());
    std::vector<std::pair<qint64, QString>> named;
    for (QString& name : list_game_files(dir.path())) {
        const qint64 key = start_key_of_name(name);
        if (key >= 0)
            named.emplace_back(key, std::move(name));
    }
    // Newest minute first; a file there that is not a game gives way to the minute before.
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t from = 0; from < named.size();) {
        std::vector<LoadedFile> files;
        size_t to = from;
        for (; to < named.size() && named[to].first == named[from].first; ++to) {
            LoadedFile file = parse_game_file(dir, named[to].second, Config::default_game_name());
            if (file.game)
                files.push_back(std::move(file));
        }
        if (!files.empty()) {
            std::vector<LoadedFile*> order;
            for (LoadedFile& file : files)
                order.push_back(&file);
            _newest_saved = sort_by_start_time(order).last();
            return;
        }
        from = to;
    }
}

GameDataPtr Game::latest_game() const
{
    // Games of this run come after the saved ones, so they are newer.
    return _games.isEmpty() ? _newest_saved : _games.last();
}

void Game::remove_interrupted_saves()
{
    // A save killed mid-write leaves its temporary file beside the untouched old file. Only the
    // writer's own names are removed: a user's "game_….json.backup" is theirs to keep.
    remove_interrupted_writes(_games_dir.absolutePath());
}

namespace {

// Background loading yields to start-up and play. A nice value rather than the idle class:
// an idle thread can be starved while it holds a lock that the UI thread then waits for.
void yield_to_the_ui()
{
#ifdef Q_OS_LINUX
    ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 10);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

// glibc gives each thread but the first a heap of its own and grows it a page at a time, with
// an mprotect call per page; each call takes the process's memory-map lock, which the other
// loading threads' page faults then wait for, so parsing on several cores ran little faster
// than on one. Growing the heap up front in large steps, by about what the thread will keep,
// spares those calls later: the blocks are freed at once, their pages given back untouched.
void reserve_thread_heap(size_t bytes)
{
#ifdef __GLIBC__
    constexpr size_t step = 120 * 1024; // below the size from which glibc maps blocks of their own
    std::vector<void*> blocks;
    blocks.reserve(bytes / step + 1);
    for (size_t got = 0; got < bytes; got += step)
        blocks.push_back(std::malloc(step));
    for (void* block : blocks) // in order, so that they join the heap's free top only once
        std::free(block);
#else
    Q_UNUSED(bytes);
#endif
}

// A new thread starts on the CPU of the thread that made it, and the kernel moves one of two
// busy threads to an idle CPU only after some milliseconds (they count as cache-hot): longer
// than reading a few hundred games takes, so the two shared one CPU. Even a helper that moves
// itself elsewhere first runs only once its creator's time slice is up, milliseconds late. So
// each helper is made on a CPU other than its creator's (the kernel places it there before it
// first runs), and once there it is free to go anywhere again.
class Helpers
{
public:
    // Runs work() on count threads of their own.
    Helpers(int count, std::function<void()> work) : _work(std::move(work)), _running(count)
    {
#ifdef Q_OS_LINUX
        const int creator_cpu = ::sched_getcpu();
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        std::vector<int> others;
        if (creator_cpu >= 0 && ::sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
            for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
                if (CPU_ISSET(cpu, &allowed) && cpu != creator_cpu)
                    others.push_back(cpu);
            }
        }
        _allowed = allowed;
        for (int i = 0; i < count; ++i) {
            pthread_attr_t attr;
            ::pthread_attr_init(&attr);
            if (!others.empty()) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(others[size_t(i) % others.size()], &one);
                ::pthread_attr_setaffinity_np(&attr, sizeof(one), &one);
                _free_to_move = true;
            }
            pthread_t thread;
            if (::pthread_create(&thread, &attr, &Helpers::run, this) == 0)
                _threads.push_back(thread);
            else
                _running.fetch_sub(1);
            ::pthread_attr_destroy(&attr);
        }
#else
        for (int i = 0; i < count; ++i)
            _threads.emplace_back([this] { run(this); });
#endif
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    // Returns once every helper is done. A helper's last file takes some microseconds, and a
    // sleeping thread can take a millisecond to wake: the wait spins a little before it sleeps.
    ~Helpers()
    {
        QElapsedTimer spun;
        spun.start();
        while (_running.load(std::memory_order_acquire) > 0 && spun.nsecsElapsed() < 2'000'000)
            std::this_thread::yield();
#ifdef Q_OS_LINUX
        for (pthread_t thread : _threads)
            ::pthread_join(thread, nullptr);
#else
        for (std::thread& thread : _threads)
            thread.join();
#endif
    }

private:
    static void* run(void* self)
    {
        auto* helpers = static_cast<Helpers*>(self);
#ifdef Q_OS_LINUX
        if (helpers->_free_to_move)
            ::sched_setaffinity(0, sizeof(helpers->_allowed), &helpers->_allowed);
#endif
        helpers->_work();
        helpers->_running.fetch_sub(1, std::memory_order_release);
        return nullptr;
    }

    std::function<void()> _work;
    std::atomic<int> _running;
#ifdef Q_OS_LINUX
    std::vector<pthread_t> _threads;
    cpu_set_t _allowed;
    bool _free_to_move = false;
#else
    std::vector<std::thread> _threads;
#endif
};

void read_games_directory(const QString& path, QThread* home, const QString& default_name,
                          std::vector<LoadedFile>& loaded, bool background = false)
{
    if (background)
        yield_to_the_ui();
    const GamesDirectory dir(path);
    // Only ".json" files: a user's copies and notes beside the games are not games.
    QStringList names = list_game_files(path);
    names.sort();
    loaded.resize(size_t(names.size()));

    // A year of games is thousands of files: parse them on every core. The records are moved to
    // the UI thread before anyone else sees them; lines are printed there, in name order.
    std::atomic<qsizetype> next{0};
    // What a saved game of a long evening keeps in memory, a little more than most.
    constexpr size_t kept_per_game = 24 * 1024;
    size_t heap_per_thread = 0;
    auto work = [&](bool own_heap) {
        if (background)
            yield_to_the_ui();
        if (own_heap)
            reserve_thread_heap(heap_per_thread);
        for (qsizetype i = next++; i < names.size(); i = next++) {
            LoadedFile file = parse_game_file(dir, names[i], default_name);
            if (file.game) {
                for (const PlayerDataPtr& player : file.game->players())
                    player->moveToThread(home);
                file.game->moveToThread(home);
            }
            loaded[size_t(i)] = std::move(file);
        }
    };
    // In the background a few threads are enough: more of them, all allocating at once, slow
    // down the start-up they should stay out of the way of (the process's memory map is shared).
    const int cores = background ? std::min(QThread::idealThreadCount(), 3) : QThread::idealThreadCount();
    const int workers = int(std::min<qsizetype>(cores, (names.size() + 15) / 16));
    heap_per_thread = std::min<size_t>(48 * 1024 * 1024, size_t(names.size()) * kept_per_game / size_t(std::max(1, workers)));
    // The UI thread uses the first heap, which grows in large steps anyway.
    const bool own_heap = background || QThread::currentThread() != home;
    if (workers <= 1) {
        work(own_heap);
    } else {
        const Helpers helpers(workers - 1, [&] { work(true); });
        work(own_heap); // this thread takes a share as well
    }
}

} // namespace

namespace {

// Everything but the hand-over, on the loading thread: the UI thread only appends the result.
void prepare_result(std::vector<LoadedFile>& files, QList<GameDataPtr>& games)
{
    std::vector<LoadedFile*> read;
    read.reserve(files.size());
    for (LoadedFile& file : files) {
        if (file.game)
            read.push_back(&file);
    }
    games = sort_by_start_time(read);
}

} // namespace

void Game::start_loading(Loading loading)
{
    _load_result = std::make_shared<LoadResult>();
    _loading = true;
    if (loading == Loading::Now) {
        read_games_directory(_games_dir.absolutePath(), thread(), Config::default_game_name(), _load_result->files);
        prepare_result(_load_result->files, _load_result->games);
        finish_loading();
        return;
    }
    QThread* const home = thread();
    const QString dir = _games_dir.absolutePath();
    std::shared_ptr<LoadResult> result = _load_result;
    const QString default_name = Config::default_game_name();
    _loader.reset(QThread::create([dir, home, default_name, result] {
        read_games_directory(dir, home, default_name, result->files, true);
        prepare_result(result->files, result->games);
    }));
    _loader->setObjectName(QStringLiteral("Saved games"));
    // The loader's own signal, delivered on this thread once it is done.
    connect(_loader.get(), &QThread::finished, this, &Game::finish_loading);
    _loader->start();
}

void Game::load_in_background()
{
    if (_loading && !_load_result) {
        start_loading(Loading::InBackground);
        // The newest game while the others are read, for the screen about to be built.
        if (std::exchange(_newest_pending, false))
            read_newest_game();
    }
}

void Game::wait_for_games()
{
    if (!_loading)
        return;
    if (!_load_result) { // deferred and not yet begun
        start_loading(Loading::Now);
        return;
    }
    if (_loader)
        _loader->wait();
    finish_loading();
}

void Game::finish_loading()
{
    if (!_loading)
        return;
    _loading = false;
    if (_loader) {
        _loader->wait(); // "finished" comes just before the thread ends
        _loader.reset();
    }
    const std::shared_ptr<LoadResult> result = std::move(_load_result);
    _newest_saved.reset();
    for (const LoadedFile& file : result->files) {
        if (file.bad_player)
            report_skipped(file.name);
    }
    QList<GameDataPtr> loaded = std::move(result->games);
    // A game saved in this run while the loader ran is the newer copy of its file.
    for (const GameDataPtr& g : std::as_const(_games)) {
        if (!g->file_name().isEmpty())
            loaded.removeIf([&](const GameDataPtr& l) { return l->file_name() == g->file_name(); });
    }
    // Also one whose first save is on its way back from the writer.
    if (_writer && !_pending_saves.isEmpty())
        loaded.removeIf([&](const GameDataPtr& l) { return _writer->reserved(l->file_name()); });
    // The games read at start-up come first, then those opened in this run.
    const bool changed = !loaded.isEmpty();
    _games = loaded + _games;
    Q_EMIT loading_changed();
    if (changed)
        Q_EMIT games_changed();
}

GameDataPtr Game::create_game(const QString& game_name, Config::GameMode mode, int player_count,
                              Config::PlayerOrder order)
{
    auto game = std::make_shared<GameData>();
    game->set_commander_id_source(_commander_ids);
    game->set_game_name(game_name);
    game->set_game_mode(mode);
    game->set_players_count(player_count);
    game->set_player_order(order);
    game->set_seat_layout(Config::get_default_seat_layout(player_count));
    QList<PlayerDataPtr> players;
    for (int i = 0; i < player_count; ++i)
        players.append(create_player(i, mode));
    game->set_players(players);
    return game;
}

GameDataPtr Game::create_rematch(const GameData& game)
{
    const QList<PlayerDataPtr>& players = game.players();
    GameDataPtr rematch = create_game(game.game_name(), game.game_mode(), int(players.size()), game.player_order());
    rematch->set_seat_layout(game.seat_layout());
    rematch->start_now();
    for (int i = 0; i < players.size(); ++i) {
        rematch->players()[i]->set_player_name(players[i]->player_name());
        rematch->players()[i]->set_player_color(players[i]->player_color());
    }
    if (game.game_mode() == Config::GameMode::Commander) {
        for (int i = 0; i < players.size(); ++i)
            rematch->assign_commander_ids(i, std::max<int>(1, int(players[i]->commander_ids().size())));
    }
    return rematch;
}

PlayerDataPtr Game::create_player(int player_id, Config::GameMode mode)
{
    auto player = std::make_shared<PlayerData>();
    player->initialize(player_id, Config::get_starting_health(mode));
    player->set_player_name(Config::fill(Config::default_player_name(), {QString::number(player_id)}));
    return player;
}

void Game::start_game(const GameDataPtr& game)
{
    if (!game || _games.contains(game))
        return;
    _games.append(game);
    Q_EMIT games_changed();
}

void Game::set_current_game(const GameDataPtr& game)
{
    if (_current_game == game)
        return;
    _current_game = game;
    // Written once as its screen opens, so that the first save of a long game reopened
    // writes only what came since, into a buffer of the right size, like every save after it.
    if (_current_game && _current_game->has_start_time())
        write_save_text(*_current_game);
    Q_EMIT current_game_changed();
}

GameDataPtr Game::find(const GameData* raw) const
{
    if (!raw)
        return nullptr;
    if (_current_game.get() == raw)
        return _current_game;
    for (const GameDataPtr& g : _games) {
        if (g.get() == raw)
            return g;
    }
    return nullptr;
}

PlayerData* Game::get_player_by_commander_id(int commander_id) const
{
    Q_ASSERT_X(_current_game, "Game::get_player_by_commander_id", "No current game.");
    PlayerData* owner = _current_game ? _current_game->player_by_commander_id(commander_id) : nullptr;
    if (!owner) {
        qCWarning(lc_game, "Unknown player for commander id: %d.", commander_id);
        return nullptr;
    }
    // Records are owned by shared pointers; QML must never collect one it was handed.
    QQmlEngine::setObjectOwnership(owner, QQmlEngine::CppOwnership);
    return owner;
}

QString Game::compute_file_name(const GameData& game)
{
    if (!game.has_start_time())
        return {};
    // The name part leaves out what no file system should see (path separators, the characters
    // that Windows refuses, control characters) and is cut, at a character boundary, to a size
    // that keeps the whole name far below every file system's limit of 255 bytes.
    static const QString refused = QStringLiteral(" /\\<>:\"|?*");
    QString name;
    qsizetype bytes = 0;
    const QString& title = game.game_name();
    for (qsizetype i = 0; i < title.size(); ++i) {
        const bool pair = title[i].isHighSurrogate() && i + 1 < title.size() && title[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(title[i], title[i + 1]) : title[i].unicode();
        const qsizetype width = pair ? 2 : 1;
        if ((c < 0x80 && refused.contains(QChar(c))) || QChar::category(c) == QChar::Other_Control ||
            (!pair && title[i].isSurrogate())) {
            i += width - 1;
            continue;
        }
        const int utf8 = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + utf8 > max_file_name_part_bytes)
            break;
        bytes += utf8;
        name += title.mid(i, width);
        i += width - 1;
    }
    return QStringLiteral("game_%1_%2_%3.json")
        .arg(DateTimeUtilities::format_date(game.game_start_time(), QStringLiteral("-")),
             DateTimeUtilities::format_time(game.game_start_time(), QStringLiteral("-"), DateTimeUtilities::HHMM),
             name);
}

// The game's file text into `_save_text`. The writer and the data's buffer keep their room
// from one save to the next, so a long game's save fills memory already touched rather than
// fresh pages; room for about what the game takes, with some to spare, so that a longer game
// than the last one saved does not grow the buffer step by step.
void Game::write_save_text(const GameData& game)
{
    qsizetype entries = 0;
    for (const PlayerDataPtr& player : game.players())
        entries += player->history_size();
    _save_text.clear();
    _save_text.reserve(16 * 1024 + entries * 160);
    game.write(_save_text);
    _save_text.end_line();
}

bool Game::save_game(const GameDataPtr& game, SaveDone done)
{
    if (!game)
        return false;
    if (!game->has_start_time()) {
        qCWarning(lc_game, "Game can't be serialized as it hasn't started.");
        return false;
    }
    if (!_writer) {
        // The writer's thread ends before this object does (see ~Game), and a posted call dies
        // with its object.
        _writer = std::make_unique<SaveWriter>(
            [this] { QMetaObject::invokeMethod(this, &Game::deliver_saves, Qt::QueuedConnection); });
    }
    // Only the serializing happens here; the file is written (beside the old one, moved over it
    // when every byte landed) by the writer, off the UI thread in the background.
    SaveWriter::Job job;
    job.dir = _games_dir.absolutePath();
    job.file_name = game->file_name();
    job.sequence = ++_next_save_sequence;
    job.game = 0;
    for (const PendingSave& pending : std::as_const(_pending_saves)) {
        if (pending.game == game)
            job.game = pending.id;
    }
    if (!job.game)
        job.game = ++_next_save_id;
    if (job.file_name.isEmpty()) {
        // A new game takes the first name that no other game or file holds.
        job.stem = compute_file_name(*game).chopped(5); // without ".json"
        for (const GameDataPtr& other : std::as_const(_games)) {
            if (other != game && !other->file_name().isEmpty())
                job.taken.insert(other->file_name());
        }
        if (_current_game && _current_game != game && !_current_game->file_name().isEmpty())
            job.taken.insert(_current_game->file_name());
    }
    write_save_text(*game);
    job.data = _writer->spare_buffer();
    job.data.append(_save_text.data(), _save_text.size());
    const quint64 sequence = job.sequence;
    _pending_saves.append({game, job.game, sequence, std::move(done)});

    if (_saving == Saving::InBackground) {
        _writer->add(std::move(job));
        return true;
    }
    const SaveWriter::Result result = _writer->write_now(std::move(job));
    report_save(result);
    return result.ok;
}

void Game::deliver_saves()
{
    if (!_writer)
        return;
    for (const SaveWriter::Result& result : _writer->take_results())
        report_save(result);
}

void Game::report_save(const SaveWriter::Result& result)
{
    if (result.no_directory) {
        qCWarning(lc_game, "Couldn't save game to \"%s\": the directory can't be created.", qUtf8Printable(result.dir));
        set_storage_error(Config::fill(qtTrId(AppStrings::storage_not_writable), {result.dir}));
    } else if (!result.ok) {
        const QString path = QDir(result.dir).filePath(result.file_name);
        qCWarning(lc_game, "Couldn't save game to \"%s\": %s.", qUtf8Printable(path), qUtf8Printable(result.error));
        set_storage_error(Config::fill(qtTrId(AppStrings::storage_save_failed), {result.error}));
    } else {
        set_storage_error({});
    }
    // Every save of the game up to this one is answered: a waiting one was written with it.
    QList<PendingSave> answered;
    for (qsizetype i = 0; i < _pending_saves.size();) {
        if (_pending_saves[i].id == result.game && _pending_saves[i].sequence <= result.sequence)
            answered.append(_pending_saves.takeAt(i));
        else
            ++i;
    }
    if (answered.isEmpty())
        return;
    const GameDataPtr game = answered.first().game;
    if (result.ok && game->file_name().isEmpty())
        game->set_file_name(result.file_name);
    for (const PendingSave& pending : std::as_const(answered)) {
        if (pending.done)
            pending.done(result.ok, result.file_name);
    }
}

void Game::finish_saves()
{
    if (!_writer)
        return;
    _writer->wait();
    deliver_saves();
}

bool Game::delete_game(const GameDataPtr& game)
{
    if (!game)
        return false;
    // A save still on its way would bring the file back.
    for (const PendingSave& pending : std::as_const(_pending_saves)) {
        if (pending.game == game) {
            finish_saves();
            break;
        }
    }
    bool removed = false;
    if (!game->file_name().isEmpty())
        removed = remove_file(_games_dir.filePath(game->file_name()));
    if (_games.removeAll(game) > 0)
        Q_EMIT games_changed();
    return removed;
}

// A game's length is the time until its winner: the clock rests while one stands (a reopened
// won game too) and goes on from there when the win is undone.
void Game::_game_timer_timeout()
{
    if (_current_game && _current_game->is_started() && _current_game->winner() < 0)
        _current_game->set_game_duration(_current_game->game_duration() + 1);
}
