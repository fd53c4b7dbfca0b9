#include "game_data.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <algorithm>

#include "date_time_utilities.h"
#include "game.h"
#include "json_reader.h"
#include "json_writer.h"

GameData::GameData(QObject* parent) : QObject(parent), _game_name(Config::default_game_name())
{
}

GameData::GameData(const QString& default_name, QObject* parent) : QObject(parent), _game_name(default_name)
{
}

void GameData::set_game_name(const QString& name)
{
    if (_game_name == name)
        return;
    _game_name = name;
    Q_EMIT game_name_changed();
}

void GameData::set_game_mode(Config::GameMode mode)
{
    if (_game_mode == mode)
        return;
    _game_mode = mode;
    Q_EMIT game_mode_changed();
}

void GameData::set_game_start_time(const QJsonObject& record)
{
    _game_start_time = record;
    Q_EMIT game_start_time_changed();
}

void GameData::start_now()
{
    set_game_start_time(DateTimeUtilities::make_record(QDateTime::currentDateTime()));
    set_is_started(true);
}

void GameData::set_game_duration(int seconds)
{
    _game_duration = seconds;
    Q_EMIT game_duration_updated();
}

void GameData::set_players_count(int count)
{
    if (_players_count == count)
        return;
    _players_count = count;
    Q_EMIT players_count_changed();
}

void GameData::set_player_order(Config::PlayerOrder order)
{
    if (_player_order == order)
        return;
    _player_order = order;
    Q_EMIT player_order_changed();
}

void GameData::set_seat_layout(Config::SeatLayout layout)
{
    if (_seat_layout == layout)
        return;
    _seat_layout = layout;
    Q_EMIT seat_layout_changed();
}

void GameData::set_players(const QList<PlayerDataPtr>& players)
{
    _players = players;
    Q_EMIT players_changed();
}

void GameData::add_player(const PlayerDataPtr& player)
{
    _players.append(player);
    Q_EMIT players_changed();
}

QList<PlayerData*> GameData::player_list() const
{
    QList<PlayerData*> out;
    out.reserve(_players.size());
    for (const PlayerDataPtr& p : _players)
        out.append(p.get());
    return out;
}

void GameData::set_is_started(bool started)
{
    if (_is_started == started)
        return;
    _is_started = started;
    Q_EMIT is_started_changed();
}

void GameData::assign_commander_ids(int player_index, int commander_count)
{
    Game* game = Game::instance();
    Q_ASSERT_X(game, "GameData::assign_commander_ids", "Game not set up.");
    if (player_index < 0 || player_index >= _players.size())
        return;
    QList<int> ids;
    for (int i = 0; i < commander_count; ++i)
        ids.append(game->get_next_commander_id());
    _players[player_index]->initialize_commanders(ids);
    for (const PlayerDataPtr& p : _players) {
        if (!p->are_commanders_initialized())
            return;
    }
    for (const PlayerDataPtr& p : _players)
        p->initialize_commander_damage(game->commander_id_counter() + 1);
}

QList<Config::PlayerColor> GameData::calculate_missing_player_colors() const
{
    QList<Config::PlayerColor> colors = Config::palette();
    for (const PlayerDataPtr& p : _players)
        colors.removeAll(p->player_color());
    std::shuffle(colors.begin(), colors.end(), *QRandomGenerator::global());
    return colors;
}

void GameData::auto_assign_player_colors(QList<Config::PlayerColor> colors)
{
    for (const PlayerDataPtr& p : _players) {
        if (p->player_color() != Config::PlayerColor::Unset || colors.isEmpty())
            continue;
        p->set_player_color(colors.takeLast());
    }
}

GameDataPtr GameData::create_rematch() const
{
    Game* game = Game::instance();
    Q_ASSERT_X(game, "GameData::create_rematch", "Game not set up.");
    GameDataPtr rematch = game->create_game(_game_name, _game_mode, int(_players.size()), _player_order);
    rematch->set_seat_layout(_seat_layout);
    rematch->start_now();
    for (int i = 0; i < _players.size(); ++i) {
        rematch->_players[i]->set_player_name(_players[i]->player_name());
        rematch->_players[i]->set_player_color(_players[i]->player_color());
    }
    if (_game_mode == Config::GameMode::Commander) {
        for (int i = 0; i < _players.size(); ++i)
            rematch->assign_commander_ids(i, std::max<int>(1, int(_players[i]->commander_ids().size())));
    }
    return rematch;
}

QJsonObject GameData::serialize() const
{
    return QJsonDocument::fromJson(JsonWriter::to_json(*this)).object();
}

void GameData::deserialize(const QJsonObject& object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    JsonReader reader(std::string_view(text.constData(), size_t(text.size())));
    read(reader);
}

void GameData::write(JsonWriter& writer) const
{
    writer.begin_object();
    writer.key("game_duration");
    writer.value((long long)_game_duration);
    writer.key("game_mode");
    writer.value((long long)_game_mode);
    writer.key("game_name");
    writer.value(_game_name);
    writer.key("game_start_time");
    writer.value(QJsonValue(_game_start_time));
    writer.key("player_order");
    writer.value((long long)_player_order);
    writer.key("players");
    writer.begin_array();
    for (const PlayerDataPtr& p : _players)
        p->write(writer);
    writer.end_array();
    writer.key("players_count");
    writer.value((long long)_players_count);
    writer.key("seat_layout");
    writer.value(Config::seat_layout_to_string(_seat_layout));
    writer.key("winner");
    writer.value((long long)_winner);
    _extras.write(writer);
    writer.end_object();
}

bool GameData::read(JsonReader& reader, bool* bad_player)
{
    if (bad_player)
        *bad_player = false;
    if (reader.peek() != JsonReader::Type::Object)
        return false;
    reader.begin_object();
    // "seat_layout" is resolved with the player count, which may come later in the object.
    QString layout_name;
    bool has_layout = false;
    std::string_view key;
    auto read_int = [&reader](int& out) {
        if (reader.peek() != JsonReader::Type::Number)
            return reader.skip_value(); // wrong type: keep the default
        double d = 0;
        reader.read_number(d);
        out = JsonReader::to_int(d);
        return !reader.failed();
    };
    int number = 0;
    while (reader.next_key(key)) {
        bool ok = true;
        if (key == "game_name") {
            if (reader.peek() == JsonReader::Type::String)
                ok = reader.read_string(_game_name);
            else
                ok = reader.skip_value();
        } else if (key == "game_mode") {
            number = int(_game_mode);
            ok = read_int(number);
            _game_mode = Config::GameMode(number);
        } else if (key == "game_start_time") {
            if (reader.peek() == JsonReader::Type::Object) {
                QJsonValue value;
                ok = reader.read_value(value);
                _game_start_time = value.toObject();
            } else {
                ok = reader.skip_value();
            }
        } else if (key == "game_duration") {
            ok = read_int(_game_duration);
        } else if (key == "players_count") {
            ok = read_int(_players_count);
        } else if (key == "player_order") {
            number = int(_player_order);
            ok = read_int(number);
            _player_order = Config::PlayerOrder(number);
        } else if (key == "seat_layout") {
            if (reader.peek() == JsonReader::Type::String) {
                ok = reader.read_string(layout_name);
                has_layout = true;
            } else {
                ok = reader.skip_value();
            }
        } else if (key == "winner") {
            ok = read_int(_winner);
        } else if (key == "players") {
            if (reader.peek() != JsonReader::Type::Array) {
                ok = reader.skip_value();
            } else {
                reader.begin_array();
                while (reader.next_element()) {
                    auto player = std::make_shared<PlayerData>();
                    if (reader.peek() != JsonReader::Type::Object || !player->read(reader)) {
                        // A syntax error is broken JSON; anything else is an incomplete player.
                        if (bad_player && !reader.failed())
                            *bad_player = true;
                        reader.fail();
                        return false;
                    }
                    _players.append(player);
                }
                ok = !reader.failed();
            }
        } else {
            ok = _extras.keep(reader, key);
        }
        if (!ok)
            return false;
    }
    if (reader.failed())
        return false;
    _seat_layout = has_layout ? Config::seat_layout_from_string(layout_name, _players_count)
                              : Config::get_default_seat_layout(_players_count);
    return true;
}
