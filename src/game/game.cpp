#include "game.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QSaveFile>
#include <algorithm>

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

GameDataPtr Game::load_game_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray text = file.readAll();
    if (text.isEmpty())
        return nullptr;
    JsonReader reader(std::string_view(text.constData(), size_t(text.size())));
    auto game = std::make_shared<GameData>();
    bool bad_player = false;
    if (!game->read(reader, &bad_player) || !reader.finish()) {
        if (bad_player)
            qWarning("Skipped saved game \"%s\": a player lacks a key or holds a value of the wrong type.",
                     qUtf8Printable(QFileInfo(path).fileName()));
        return nullptr;
    }
    game->set_file_name(QFileInfo(path).fileName());
    return game;
}

namespace {

// Oldest first, so that the last known game is the most recent one.
bool started_before(const GameDataPtr& a, const GameDataPtr& b)
{
    static const char* const fields[] = {"year", "month", "day", "hour", "minute", "second"};
    for (const char* f : fields) {
        const int x = DateTimeUtilities::field(a->game_start_time(), f);
        const int y = DateTimeUtilities::field(b->game_start_time(), f);
        if (x != y)
            return x < y;
    }
    return a->file_name() < b->file_name();
}

} // namespace

void Game::load_games()
{
    _games.clear();
    ensure_directory();
    const QFileInfoList entries = _games_dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (GameDataPtr game = load_game_file(entry.absoluteFilePath()))
            _games.append(game);
    }
    std::stable_sort(_games.begin(), _games.end(), started_before);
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
        if (p->commander_ids().contains(commander_id))
            return p.get();
    }
    qWarning("Unknown player for commander id: %d.", commander_id);
    return nullptr;
}

QString Game::compute_file_name(const GameData& game)
{
    if (!game.has_start_time())
        return {};
    QString name = game.game_name();
    name.remove(u' ');
    name.remove(u'/');
    name.remove(u'\\');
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

    QByteArray text;
    text.reserve(64 * 1024);
    JsonWriter writer(text);
    game->write(writer);
    text.append('\n');

    // Written beside the old file and moved over it, so a crash or a full disk never leaves a
    // half-written game.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        qWarning("Couldn't save game to \"%s\": %s.", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        file.cancelWriting();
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
