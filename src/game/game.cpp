#include "game.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

#include "atomic_file.h"
#include "date_time_utilities.h"
#include "json_reader.h"
#include "json_writer.h"

Game* Game::_instance = nullptr;

Game::Game(const QString& user_data_dir, QObject* parent) : QObject(parent), _user_data_dir(user_data_dir)
{
    Q_ASSERT_X(!_instance, "Game::Game", "Only one Game may exist at a time.");
    _instance = this;
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    _games_dir = QDir(QDir(user_data_dir).filePath(QStringLiteral("games")));
    load_games();
    _game_timer.setInterval(1000);
    connect(&_game_timer, &QTimer::timeout, this, &Game::_game_timer_timeout);
    _game_timer.start();
}

Game::~Game()
{
    if (_instance == this)
        _instance = nullptr;
}

Game* Game::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT_X(_instance, "Game::create", "Game must be set up before the first screen.");
    return _instance;
}

void Game::ensure_directory()
{
    if (!_games_dir.exists())
        QDir().mkpath(_games_dir.absolutePath());
}

namespace {

struct LoadedFile
{
    GameDataPtr game;
    bool bad_player = false;
};

// Reads and parses one file without printing, so that it can run on any thread.
LoadedFile parse_game_file(const QString& path)
{
    LoadedFile out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray text = file.readAll();
    if (text.isEmpty())
        return out;
    JsonReader reader(std::string_view(text.constData(), size_t(text.size())));
    auto game = std::make_shared<GameData>();
    if (!game->read(reader, &out.bad_player) || !reader.finish()) {
        // A bad player is worth a line only in a file that is JSON throughout; a file cut short
        // or garbled further on is simply not a saved game.
        if (out.bad_player) {
            JsonReader whole(std::string_view(text.constData(), size_t(text.size())));
            out.bad_player = whole.skip_value() && whole.finish();
        }
        return out;
    }
    game->set_file_name(QFileInfo(path).fileName());
    out.game = game;
    return out;
}

void report_skipped(const QString& path)
{
    qWarning("Skipped saved game \"%s\": a player lacks a key or holds a value of the wrong type.",
             qUtf8Printable(QFileInfo(path).fileName()));
}

} // namespace

namespace {

// Oldest first, so that the last known game is the most recent one; the file name breaks ties.
void sort_by_start_time(QList<GameDataPtr>& games)
{
    static const char* const fields[] = {"year", "month", "day", "hour", "minute", "second"};
    struct Keyed
    {
        std::array<int, 6> start;
        GameDataPtr game;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(games.size()));
    for (GameDataPtr& game : games) {
        Keyed k{{}, std::move(game)};
        for (size_t f = 0; f < 6; ++f)
            k.start[f] = DateTimeUtilities::field(k.game->game_start_time(), fields[f]);
        keyed.push_back(std::move(k));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.start != b.start)
            return a.start < b.start;
        return a.game->file_name() < b.game->file_name();
    });
    games.clear();
    for (Keyed& k : keyed)
        games.append(std::move(k.game));
}

} // namespace

void Game::remove_interrupted_saves()
{
    // A save killed mid-write leaves its temporary file beside the untouched old file. Only the
    // writer's own names are removed: a user's "game_….json.backup" is theirs to keep.
    remove_interrupted_writes(_games_dir.absolutePath());
}

void Game::load_games()
{
    _games.clear();
    ensure_directory();
    remove_interrupted_saves();
    // Only ".json" files: a user's copies and notes beside the games are not games.
    const QFileInfoList entries = _games_dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Name);
    std::vector<LoadedFile> loaded(size_t(entries.size()));

    // A year of games is thousands of files: parse them on every core. The records are moved to
    // this thread before anyone else sees them; lines are printed here, in listing order.
    QThread* const home = thread();
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype i = next++; i < entries.size(); i = next++) {
            LoadedFile file = parse_game_file(entries[i].absoluteFilePath());
            if (file.game) {
                for (const PlayerDataPtr& player : file.game->players())
                    player->moveToThread(home);
                file.game->moveToThread(home);
            }
            loaded[size_t(i)] = std::move(file);
        }
    };
    const int workers = int(std::min<qsizetype>(QThread::idealThreadCount(), (entries.size() + 15) / 16));
    if (workers <= 1) {
        work();
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(workers);
        for (int w = 0; w < workers; ++w)
            pool.start(work);
        pool.waitForDone();
    }

    for (qsizetype i = 0; i < entries.size(); ++i) {
        LoadedFile& file = loaded[size_t(i)];
        if (file.bad_player)
            report_skipped(entries[i].absoluteFilePath());
        if (file.game)
            _games.append(std::move(file.game));
    }
    sort_by_start_time(_games);
}

GameDataPtr Game::create_game(const QString& game_name, Config::GameMode mode, int player_count,
                              Config::PlayerOrder order)
{
    auto game = std::make_shared<GameData>();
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
    for (const PlayerDataPtr& p : _current_game->players()) {
        if (p->commander_ids().contains(commander_id)) {
            // Records are owned by shared pointers; QML must never collect one it was handed.
            QQmlEngine::setObjectOwnership(p.get(), QQmlEngine::CppOwnership);
            return p.get();
        }
    }
    qWarning("Unknown player for commander id: %d.", commander_id);
    return nullptr;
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

// A game keeps the file it has; a new one takes the first name no other game or file holds.
QString Game::resolve_file_name(const GameData& game) const
{
    if (!game.file_name().isEmpty())
        return game.file_name();
    const QString base = compute_file_name(game);
    const QString stem = base.chopped(5); // without ".json"
    auto taken = [&](const QString& candidate) {
        for (const GameDataPtr& other : _games) {
            if (other.get() != &game && other->file_name() == candidate)
                return true;
        }
        if (_current_game && _current_game.get() != &game && _current_game->file_name() == candidate)
            return true;
        return QFileInfo::exists(_games_dir.filePath(candidate));
    };
    QString candidate = base;
    for (int n = 2; taken(candidate); ++n)
        candidate = QStringLiteral("%1_%2.json").arg(stem).arg(n);
    return candidate;
}

bool Game::save_game(const GameDataPtr& game)
{
    if (!game)
        return false;
    if (!game->has_start_time()) {
        qWarning("Game can't be serialized as it hasn't started.");
        return false;
    }
    ensure_directory();
    const QString file_name = resolve_file_name(*game);
    const QString path = _games_dir.filePath(file_name);

    JsonWriter text;
    game->write(text);
    text.end_line();

    // Written beside the old file and moved over it only when every byte reached the disk, so a
    // crash or a full disk never leaves a half-written or empty game.
    QString error;
    if (!write_file_atomically(path, QByteArray::fromRawData(text.data(), text.size()), &error)) {
        qWarning("Couldn't save game to \"%s\": %s.", qUtf8Printable(path), qUtf8Printable(error));
        return false;
    }
    game->set_file_name(file_name);
    return true;
}

bool Game::delete_game(const GameDataPtr& game)
{
    if (!game)
        return false;
    bool removed = false;
    if (!game->file_name().isEmpty())
        removed = QFile::remove(_games_dir.filePath(game->file_name()));
    if (_games.removeAll(game) > 0)
        Q_EMIT games_changed();
    return removed;
}

void Game::_game_timer_timeout()
{
    if (_current_game && _current_game->is_started())
        _current_game->set_game_duration(_current_game->game_duration() + 1);
}
