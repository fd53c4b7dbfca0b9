/*
 * Checks what a game keeps on record: how a life change is committed to a player, how games,
 * rematches, commander ids and colours are set up, and how all this is written as JSON and read
 * back. The tests drive player and game objects directly, and where ids or rematches matter they
 * go through a Game that hands them out. For the JSON tests, text passes through a reader into a
 * fresh game and out again through the writer, so both directions are held to the same form. Tests
 * that need stored data create their own temporary folder of it and share nothing with each other.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include "app_setup.h"
#include "game.h"
#include "json_reader.h"
#include "json_writer.h"
#include "test_support.h"

using GM = Config::GameMode;
using PC = Config::PlayerColor;

namespace {

// Commander -1 stands for a change from no commander. Turn and counter keep their defaults, which
// matters to the test of the written form, where an entry has just four keys.
LifeChangeEntry entry(int change, int commander = -1, int timestamp = 0, const QString& comment = {})
{
    LifeChangeEntry e;
    e.life_change = change;
    e.commander_id = commander;
    e.timestamp = timestamp;
    e.comment = comment;
    return e;
}

// A null result is how the tests see rejected text: malformed numbers and incomplete players both
// end here. The reader looks into text without owning it, so the bytes must outlive the reader.
GameDataPtr read_game(const QByteArray& text)
{
    auto game = std::make_shared<GameData>();
    JsonReader reader(std::string_view(text.constData(), size_t(text.size())));
    return game->read(reader) && reader.finish() ? game : nullptr;
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        // The commits below write log lines; change_life_log_lines() turns them on for itself and
        // off again at its end.
        TestSupport::silence_info_lines();
    }
    void init() { TestSupport::fail_on_unexpected_warnings(); }

    // Fixes the order inside one commit: life total and history first, then life_changed, then the
    // commander damage, then life_change_entry_added. A listener that needs the new damage has to
    // use the second signal.
    void change_life_commits_in_order()
    {
        PlayerData player;
        player.initialize(2, 40);
        // Six entries make 5 the last valid index, the commander used below.
        player.initialize_commander_damage(6);
        QStringList events;
        connect(&player, &PlayerData::life_changed, this, [&] {
            // Listeners see the new total and history, but the old damage entry.
            events << QStringLiteral("life %1 %2 %3").arg(player.health()).arg(player.history_size()).arg(player.damage_from(5));
        });
        connect(&player, &PlayerData::life_change_entry_added, this,
                [&](const LifeChangeEntry& e) { events << QStringLiteral("entry %1").arg(e.life_change); });

        player.change_life(entry(-1));
        player.change_life(entry(+1));
        // Opposite changes are not merged: the total is back at 40, but both stay in the history.
        // With commander -1 the damage list is untouched.
        QCOMPARE(player.health(), 40);
        QCOMPARE(player.history_size(), 2);
        QCOMPARE(player.commander_damage(), QList<int>(6, 0));

        player.change_life(entry(-3, 5));
        QCOMPARE(player.health(), 37);
        QCOMPARE(player.damage_from(5), 3);
        // Damage moves against life: -3 raised it to 3, and +1 lowers it to 2.
        player.change_life(entry(+1, 5));
        QCOMPARE(player.damage_from(5), 2);
        // The third pair shows the order: at "life 37 3 0" the 3 damage is not yet counted, and it
        // first appears in the next life event, "life 38 4 3", where the fresh +1 is still missing
        // from it.
        QCOMPARE(events, (QStringList{"life 39 1 0", "entry -1", "life 40 2 0", "entry 1", "life 37 3 0", "entry -3",
                                      "life 38 4 3", "entry 1"}));
    }

    void change_life_log_lines()
    {
        TestSupport::silence_info_lines(false);
        PlayerData player;
        player.initialize(1, 40);
        player.initialize_commander_damage(3);
        // Expected lines have to be announced before the change that logs them.
        TestSupport::expect_info_line(
            "Added new damage entry -\nlife change: -4\ncommander id: 2\ntimestamp: 01-00-05\ncomment: ");
        TestSupport::expect_info_line("Player 1 has been dealt 4 from commander 2.");
        // The timestamp is in seconds and its hours wrap after a day: 90005 is 25 hours and 5
        // seconds, logged as 01-00-05.
        player.change_life(entry(-4, 2, 90005));
        // A zero commander change is recorded and announced, but counts no damage.
        TestSupport::expect_info_line(
            "Added new damage entry -\nlife change: 0\ncommander id: 2\ntimestamp: 00-00-07\ncomment: x");
        // Created after the first change, so it counts the zero change alone.
        QSignalSpy added(&player, &PlayerData::life_change_entry_added);
        player.change_life(entry(0, 2, 7, "x"));
        QCOMPARE(added.count(), 1);
        QCOMPARE(player.damage_from(2), 4);
        TestSupport::silence_info_lines(true);
    }

    // An id from a damaged record must not stop the life change itself. A small id past the end
    // extends the damage list; a negative or absurdly large one is reported and its damage
    // dropped.
    void damaged_commander_ids()
    {
        PlayerData player;
        player.initialize(0, 40);
        player.initialize_commander_damage(2);
        player.change_life(entry(-2, 4)); // past the list: grows with zeros
        QCOMPARE(player.commander_damage(), (QList<int>{0, 0, 0, 0, 2}));
        TestSupport::expect_error_line("Commander id -7 has no damage entry; the damage is not counted.");
        player.change_life(entry(-2, -7));
        TestSupport::expect_error_line("Commander id 2000000000 has no damage entry; the damage is not counted.");
        player.change_life(entry(-2, 2000000000));
        // Three changes of -2 all reach the life total, 40 - 6 = 34, though two of them counted no
        // damage.
        QCOMPARE(player.health(), 34);
        // The list still ends at id 4. Growing it to fit id 2000000000 would ask for billions of
        // bytes.
        QCOMPARE(player.commander_damage().size(), 5);
    }

    // Commander ids run on from game to game within one Game, and a damage list is indexed by the
    // id itself. Lists are made once every player of the game owns an id, since the highest id is
    // not known before.
    void commander_ids_across_games()
    {
        TestSupport::TempUserData data;
        Game& game = data.game();
        auto first = game.create_game("A", GM::Commander, 4, Config::PlayerOrder::Manual);
        for (int i = 0; i < 4; ++i)
            first->assign_commander_ids(i, 1);
        QCOMPARE(first->players()[0]->commander_ids(), QList<int>{0});
        QCOMPARE(first->players()[3]->commander_damage(), QList<int>(4, 0));

        auto second = game.create_game("B", GM::Commander, 4, Config::PlayerOrder::Manual);
        second->assign_commander_ids(0, 2);
        QVERIFY(second->players()[0]->commander_damage().isEmpty()); // not every player owns ids yet
        for (int i = 1; i < 4; ++i)
            second->assign_commander_ids(i, 1);
        // The first game used 0 to 3, so the second gives 4 and 5 to its first player, then 6, 7
        // and 8.
        QCOMPARE(second->players()[0]->commander_ids(), (QList<int>{4, 5}));
        QCOMPARE(second->players()[3]->commander_ids(), QList<int>{8});
        // Nine entries reach the highest id, 8. The first four belong to no commander of this
        // game, but are needed so that an id can serve as index.
        for (const auto& p : second->players())
            QCOMPARE(p->commander_damage(), QList<int>(9, 0));
    }

    // A created game is a draft: it has players, names, life and a default layout for its size,
    // but is neither started nor in the list of games. Default names count from 0 here, so the
    // fifth player is "Player 4".
    void create_game_and_players()
    {
        TestSupport::TempUserData data;
        auto game = data.game().create_game("Friday", GM::Standard, 5, Config::PlayerOrder::RandomOrderRandomFirstPlayer);
        QCOMPARE(game->seat_layout(), Config::SeatLayout::SidesAndEnd);
        QCOMPARE(game->players().size(), 5);
        QCOMPARE(game->players()[4]->player_name(), QStringLiteral("Player 4"));
        QCOMPARE(game->players()[4]->health(), 20);
        QCOMPARE(game->players()[4]->id(), 4);
        QVERIFY(!game->is_started());
        QVERIFY(data.game().games().isEmpty());
    }

    void colours()
    {
        TestSupport::TempUserData data;
        for (int round = 0; round < 20; ++round) {
            auto game = data.game().create_game("C", GM::Commander, 6, Config::PlayerOrder::Manual);
            game->players()[1]->set_player_color(PC::Teal);
            game->players()[4]->set_player_color(PC::Gray);
            const QList<PC> missing = game->calculate_missing_player_colors();
            // Two of the colours are taken and five are left for four players, so one remains over
            // after the assignment.
            QCOMPARE(missing.size(), 5);
            QVERIFY(!missing.contains(PC::Teal) && !missing.contains(PC::Gray));
            game->auto_assign_player_colors(missing);
            QSet<PC> seen;
            for (const auto& p : game->players()) {
                QVERIFY(p->player_color() != PC::Unset);
                seen.insert(p->player_color());
            }
            // A set drops duplicates, so six entries prove that no two of the six players share a
            // colour.
            QCOMPARE(seen.size(), 6);
            QCOMPARE(game->players()[1]->player_color(), PC::Teal);
            // Colours are handed out from the end of the list: the first player without one gets
            // the last. Player 1's own choice is kept.
            QCOMPARE(game->players()[0]->player_color(), missing.last());
        }
    }

    // Setting the same colour again still sends the signal, so listeners cannot take it as proof
    // of a change. Its arguments are the player's id, the old colour and the new one.
    void colour_event_on_every_assignment()
    {
        PlayerData player;
        player.initialize(3, 20);
        QSignalSpy spy(&player, &PlayerData::player_color_changed);
        player.set_player_color(PC::Pink);
        player.set_player_color(PC::Pink);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 3);
        QCOMPARE(spy.at(0).at(1).value<PC>(), PC::Unset);
        QCOMPARE(spy.at(1).at(2).value<PC>(), PC::Pink);
    }

    // A rematch keeps the name, order, seats, player names and colours, and starts afresh with
    // full life, an empty history and new commander ids. Unlike a created game it is already
    // started.
    void rematch()
    {
        TestSupport::TempUserData data;
        auto game = data.game().create_game("Night", GM::Commander, 3, Config::PlayerOrder::KeepOrderRandomFirstPlayer);
        game->set_seat_layout(Config::SeatLayout::EndAndSides);
        game->players()[0]->set_player_name("Ann");
        game->players()[2]->set_player_color(PC::Green);
        game->assign_commander_ids(0, 2);
        game->assign_commander_ids(1, 1);
        // player 2 owns no ids (a damaged record): the rematch gives it one
        game->players()[0]->change_life(entry(-5));
        // Life and duration are moved off their starting values so that the checks below can tell
        // a reset from a value that was merely left alone.
        game->set_game_duration(300);

        auto rematch = data.game().create_rematch(*game);
        QCOMPARE(rematch->game_name(), QStringLiteral("Night"));
        QCOMPARE(rematch->player_order(), Config::PlayerOrder::KeepOrderRandomFirstPlayer);
        QCOMPARE(rematch->seat_layout(), Config::SeatLayout::EndAndSides);
        QVERIFY(rematch->is_started());
        QVERIFY(rematch->has_start_time());
        QCOMPARE(rematch->game_duration(), 0);
        QCOMPARE(rematch->players()[0]->player_name(), QStringLiteral("Ann"));
        QCOMPARE(rematch->players()[0]->health(), 40);
        QCOMPARE(rematch->players()[0]->history_size(), 0);
        QCOMPARE(rematch->players()[2]->player_color(), PC::Green);
        // Ids 0 to 2 went to the first game. The rematch keeps the number per player, two and one,
        // and adds one for the player who had none: 3 and 4, 5, then 6.
        QCOMPARE(rematch->players()[0]->commander_ids(), (QList<int>{3, 4}));
        QCOMPARE(rematch->players()[2]->commander_ids(), QList<int>{6});
        // The highest id is 6, so each damage list needs seven entries.
        QCOMPARE(rematch->players()[1]->commander_damage().size(), 7);

        auto standard = data.game().create_game("S", GM::Standard, 2, Config::PlayerOrder::Manual);
        auto standard_rematch = data.game().create_rematch(*standard);
        QVERIFY(standard_rematch->players()[0]->commander_ids().isEmpty());
        QVERIFY(standard_rematch->players()[0]->commander_damage().isEmpty());
        // The counter holds the last id given out, not the next one, and the two Standard games
        // after the rematch did not move it.
        QCOMPARE(data.game().commander_id_counter(), 6);
    }

    // Pins the file format byte for byte: tabs, keys in alphabetical order, the mode and colours
    // as numbers but the seat layout as a word. A change here alters saved files.
    void written_form()
    {
        TestSupport::TempUserData data;
        auto game = data.game().create_game("Night / Day", GM::Commander, 2, Config::PlayerOrder::Manual);
        // A fixed start time, because the current one would make the text differ on each run.
        game->set_game_start_time(QJsonObject{{"year", 2025}, {"month", 12}, {"day", 1}, {"hour", 8},
                                              {"minute", 0}, {"second", 5}, {"dst", false}});
        game->assign_commander_ids(0, 1);
        game->assign_commander_ids(1, 1);
        // The quotes and the tab make the writer escape. The hit from commander 0 gives the player
        // 37 life and a damage list of 3 and 0.
        game->players()[1]->change_life(entry(-3, 0, 62, "say \"hi\"\t"));
        game->set_game_duration(75);
        const QByteArray text = JsonWriter::to_json(*game);
        const QByteArray expected =
            "{\n\t\"game_duration\": 75,\n\t\"game_mode\": 0,\n\t\"game_name\": \"Night / Day\",\n"
            "\t\"game_start_time\": {\n\t\t\"day\": 1,\n\t\t\"dst\": false,\n\t\t\"hour\": 8,\n\t\t\"minute\": 0,\n"
            "\t\t\"month\": 12,\n\t\t\"second\": 5,\n\t\t\"year\": 2025\n\t},\n\t\"player_order\": 0,\n"
            "\t\"players\": [\n\t\t{\n\t\t\t\"commander_damage\": [\n\t\t\t\t0,\n\t\t\t\t0\n\t\t\t],\n"
            "\t\t\t\"commander_ids\": [\n\t\t\t\t0\n\t\t\t],\n\t\t\t\"health\": 40,\n\t\t\t\"id\": 0,\n"
            "\t\t\t\"life_history\": [],\n\t\t\t\"player_color\": 0,\n\t\t\t\"player_name\": \"Player 0\"\n\t\t},\n"
            "\t\t{\n\t\t\t\"commander_damage\": [\n\t\t\t\t3,\n\t\t\t\t0\n\t\t\t],\n"
            "\t\t\t\"commander_ids\": [\n\t\t\t\t1\n\t\t\t],\n\t\t\t\"health\": 37,\n\t\t\t\"id\": 1,\n"
            "\t\t\t\"life_history\": [\n\t\t\t\t{\n\t\t\t\t\t\"commander_id\": 0,\n"
            "\t\t\t\t\t\"comment\": \"say \\\"hi\\\"\\t\",\n\t\t\t\t\t\"life_change\": -3,\n\t\t\t\t\t\"timestamp\": 62\n"
            "\t\t\t\t}\n\t\t\t],\n\t\t\t\"player_color\": 0,\n\t\t\t\"player_name\": \"Player 1\"\n\t\t}\n\t],\n"
            "\t\"players_count\": 2,\n\t\"seat_layout\": \"FaceToFace\",\n\t\"winner\": -1\n}";
        QCOMPARE(text, expected);
        // The same content through the generic JSON form.
        QCOMPARE(QJsonDocument(game->serialize()), QJsonDocument::fromJson(text));
    }

    // Goes through the QJsonObject form instead of text, with non-ASCII letters and a line break
    // among the values.
    void round_trip()
    {
        TestSupport::TempUserData data;
        auto game = data.game().create_game("Ünïcødé ✓", GM::Commander, 4, Config::PlayerOrder::RandomOrderRandomFirstPlayer);
        game->start_now();
        game->set_seat_layout(Config::SeatLayout::AroundTheTable);
        // Hands out one, two, one and two ids, so the players own 0, then 1 and 2, then 3, then 4
        // and 5.
        for (int i = 0; i < 4; ++i)
            game->assign_commander_ids(i, 1 + i % 2);
        game->players()[2]->set_player_color(PC::Yellow);
        game->players()[2]->change_life(entry(-7, 3, 11, "line\nbreak"));
        game->players()[2]->set_dice_roll(17);
        game->set_game_duration(999);

        auto copy = std::make_shared<GameData>();
        copy->deserialize(game->serialize());
        QCOMPARE(copy->serialize(), game->serialize());
        QCOMPARE(copy->game_name(), game->game_name());
        QCOMPARE(copy->seat_layout(), Config::SeatLayout::AroundTheTable);
        QCOMPARE(copy->players()[2]->life_history(), game->players()[2]->life_history());
        // A dice roll is not part of the saved record, so the copy has -1 and not 17.
        QCOMPARE(copy->players()[2]->dice_roll(), -1);
        QCOMPARE(copy->players()[2]->commander_damage(), game->players()[2]->commander_damage());
    }

    // A file from a newer version (or edited by hand) holds keys this one does not read: saved
    // back, it keeps them, at the top, on players and on history entries, exactly.
    void unknown_keys_are_kept()
    {
        // Written out plainly: moc does not follow raw strings that hold escapes.
        const QByteArray text =
            "{\"game_name\":\"G\",\"turn\": 3 ,\"big\":12345678901234567890,"
            "\"notes\":{\"a b\":[1, {\"x\":\"q\\\"}, y\"}],\"e\":{},\"f\":[]},"
            "\"players\":[{\"id\":0,\"health\":38,\"player_name\":\"A\",\"player_color\":1,\"commander_ids\":[],"
            "\"commander_damage\":[],\"life_history\":[{\"life_change\":-2,\"turn\":2,\"comment\":5,"
            "\"by\":{\"seat\":1}}],\"poison\":4,\"poison\":5,\"\\u00e9t\\u00e9\":true}],\"players_count\":2}";
        auto game = read_game(text);
        QVERIFY(game);
        // A comment of 5 is no string, so the entry keeps an empty one and the read goes on.
        QCOMPARE(game->players()[0]->life_history()[0].comment, QString());
        const QByteArray written = JsonWriter::to_json(*game);
        // Looked up in the raw bytes, because parsing could round the number: a double cannot hold
        // all 20 digits.
        QVERIFY2(written.contains("\"big\": 12345678901234567890"), written.constData());

        QJsonParseError error;
        const QJsonObject saved = QJsonDocument::fromJson(written, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject given = QJsonDocument::fromJson(text).object();
        QCOMPARE(saved["turn"], given["turn"]);
        QCOMPARE(saved["notes"], given["notes"]);
        const QJsonObject player = saved["players"].toArray()[0].toObject();
        // Of two equal keys the last value, 5, is kept, and the key is written once.
        QCOMPARE(player["poison"], QJsonValue(5));
        QCOMPARE(player[QStringLiteral("été")], QJsonValue(true));
        QCOMPARE(written.count("\"poison\""), 1);
        const QJsonObject entry = player["life_history"].toArray()[0].toObject();
        QCOMPARE(entry["turn"], QJsonValue(2));
        QCOMPARE(entry["by"], QJsonValue(QJsonObject{{"seat", 1}}));
        // A known key of the wrong type is not a second copy of itself.
        QCOMPARE(entry["comment"], QJsonValue(QString()));
        QCOMPARE(written.count("\"comment\""), 1);

        // Laid out like the rest of the file, and the same again when saved once more.
        QVERIFY2(written.contains("\t\"notes\": {\n\t\t\"a b\": [\n\t\t\t1,\n\t\t\t{\n\t\t\t\t\"x\": \"q\\\"}, y\"\n"
                                  "\t\t\t}\n\t\t],\n\t\t\"e\": {},\n\t\t\"f\": []\n\t}"),
                 written.constData());
        auto again = read_game(written);
        QVERIFY(again);
        // Saving must settle after the first time; otherwise kept keys could pile up or drift in
        // layout with each save.
        QCOMPARE(JsonWriter::to_json(*again), written);
        QCOMPARE(again->players()[0]->life_history(), game->players()[0]->life_history());
    }

    // Each row is a whole game text with the layout, player count, duration and started state it
    // must give. With no start time in any row, a game counts as started when its duration is
    // above 0.
    void reading_defaults_and_numbers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Config::SeatLayout>("layout");
        QTest::addColumn<int>("players_count");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("started");
        // "Sides" is not kept for three players; it is read as SidesAndEnd.
        QTest::newRow("Sides with 3 players") << QByteArray(R"({"seat_layout":"Sides","players_count":3})")
                                              << Config::SeatLayout::SidesAndEnd << 3 << 0 << false;
        QTest::newRow("both missing") << QByteArray(R"({"players":[]})") << Config::SeatLayout::FaceToFace << 2 << 0 << false;
        QTest::newRow("layout before count") << QByteArray(R"({"seat_layout":"AroundTheTable","players_count":6})")
                                             << Config::SeatLayout::AroundTheTable << 6 << 0 << false;
        // Fractions are cut off: 12.7 gives 12 and 4.9 gives 4 players, whose default layout is
        // Sides.
        QTest::newRow("reals truncate") << QByteArray(R"({"game_duration":12.7,"players_count":4.9})")
                                        << Config::SeatLayout::Sides << 4 << 12 << true;
        // Cut towards zero, so -3.9 becomes -3 and not -4.
        QTest::newRow("negative real") << QByteArray(R"({"game_duration":-3.9})") << Config::SeatLayout::FaceToFace << 2
                                       << -3 << false;
        QTest::newRow("huge") << QByteArray(R"({"game_duration":1e300})") << Config::SeatLayout::FaceToFace << 2
                              << INT_MAX << true;
        // Integers up to nine digits are read without a double; longer ones clamp as before.
        QTest::newRow("nine digits") << QByteArray(R"({"game_duration":999999999})") << Config::SeatLayout::FaceToFace
                                     << 2 << 999999999 << true;
        // One more than INT_MAX, which must clamp; wrapping round would turn it into a negative
        // duration.
        QTest::newRow("past int") << QByteArray(R"({"game_duration":2147483648})") << Config::SeatLayout::FaceToFace
                                  << 2 << INT_MAX << true;
        QTest::newRow("below int") << QByteArray(R"({"game_duration":-2147483649})") << Config::SeatLayout::FaceToFace
                                   << 2 << INT_MIN << false;
        QTest::newRow("minus zero") << QByteArray(R"({"game_duration":-0})") << Config::SeatLayout::FaceToFace << 2
                                    << 0 << false;
        QTest::newRow("exponent") << QByteArray(R"({"game_duration":1E3})") << Config::SeatLayout::FaceToFace << 2
                                  << 1000 << true;
        // A known key with a value of the wrong type is treated as absent, and the read still
        // succeeds.
        QTest::newRow("wrong types keep defaults")
            << QByteArray(R"({"game_duration":"5","seat_layout":3,"game_name":7,"players_count":null})")
            << Config::SeatLayout::FaceToFace << 2 << 0 << false;
    }
    void reading_defaults_and_numbers()
    {
        QFETCH(QByteArray, json);
        // The type named here has to be the one given to addColumn for that column, or Qt Test
        // stops with an assertion.
        QFETCH(Config::SeatLayout, layout);
        QFETCH(int, players_count);
        QFETCH(int, duration);
        QFETCH(bool, started);
        auto game = read_game(json);
        QVERIFY(game);
        QCOMPARE(game->seat_layout(), layout);
        QCOMPARE(game->players_count(), players_count);
        QCOMPARE(game->game_duration(), duration);
        QCOMPARE(game->is_started(), started);
        QCOMPARE(game->winner(), -1);
        if (!json.contains("game_name\":\""))
            QCOMPARE(game->game_name(), QStringLiteral("Game Night"));
    }

    // Malformed numbers fail the whole read, unlike a well-formed value of the wrong type, which
    // leaves the default. The cases cover a leading zero, a plus sign and missing digits after the
    // sign, the point or the exponent.
    void numbers_that_are_not_json()
    {
        for (const char* number : {"01", "-", "1.", "+1", "-x", "1e"})
            QVERIFY2(!read_game(QByteArray(R"({"game_duration":)") + number + "}"), number);
    }

    // An entry's comment and counter name are values: a copy changes alone, and QML reads and
    // writes them as the entry's properties.
    void entry_texts()
    {
        LifeChangeEntry a = entry(-2, -1, 5, QStringLiteral("first"));
        a.counter = QLatin1String("poison");
        LifeChangeEntry b = a;
        QCOMPARE(b, a);
        b.comment = QStringLiteral("second");
        b.counter = QString();
        QCOMPARE(a.comment, QStringLiteral("first"));
        QCOMPARE(a.counter, QStringLiteral("poison"));
        QVERIFY(b.counter.isEmpty());
        QVERIFY(!(b == a));
        b = a;
        QCOMPARE(b, a);

        const QMetaObject& meta = LifeChangeEntry::staticMetaObject;
        // A property name that is not found gives an invalid property, which reads as an empty
        // string, so the next check would catch a rename.
        const QMetaProperty comment = meta.property(meta.indexOfProperty("comment"));
        QCOMPARE(comment.readOnGadget(&a).toString(), QStringLiteral("first"));
        QVERIFY(comment.writeOnGadget(&a, QStringLiteral("<b>x</b>")));
        // The text is stored as written, markup included; escaping is left to whoever shows it.
        QCOMPARE(a.comment.toHtmlEscaped(), QStringLiteral("&lt;b&gt;x&lt;/b&gt;"));
        const QMetaProperty counter = meta.property(meta.indexOfProperty("counter"));
        QCOMPARE(counter.readOnGadget(&a).toString(), QStringLiteral("poison"));
    }

    // Starts from one valid player and spoils a single part in each further row. A replacement has
    // to match the text exactly: one that finds nothing leaves the player valid, and its row then
    // fails.
    void player_objects_must_be_whole_data()
    {
        QTest::addColumn<QByteArray>("player");
        QTest::addColumn<bool>("ok");
        const QByteArray whole = R"("id":0,"life_history":[{"life_change":-2.5},{}],"health":38,"player_name":"A","player_color":3,"commander_ids":[1.9],"commander_damage":[0,4])";
        QTest::newRow("whole") << whole << true;
        QTest::newRow("missing id") << QByteArray(whole).replace("\"id\":0,", "") << false;
        QTest::newRow("name not a string") << QByteArray(whole).replace("\"A\"", "5") << false;
        QTest::newRow("history not an array") << QByteArray(whole).replace("[{\"life_change\":-2.5},{}]", "{}") << false;
        // This hits the end of the history list, turning its second, empty entry into the number
        // 3.
        QTest::newRow("entry not an object") << QByteArray(whole).replace("{}]", "3]") << false;
        QTest::newRow("ids hold a string") << QByteArray(whole).replace("[1.9]", "[\"1\"]") << false;
    }
    void player_objects_must_be_whole()
    {
        QFETCH(QByteArray, player);
        QFETCH(bool, ok);
        auto game = read_game("{\"players\":[{" + player + "}]}");
        QCOMPARE(bool(game), ok);
        // A rejected text gives a null game, so there is nothing more to look at.
        if (!ok)
            return;
        const auto& p = game->players()[0];
        // Life is taken from the file as given, not worked out from the history.
        QCOMPARE(p->health(), 38);
        QCOMPARE(p->player_color(), PC::Orange);
        QCOMPARE(p->commander_ids(), QList<int>{1});
        QCOMPARE(p->history_size(), 2);
        QCOMPARE(p->life_history()[0].life_change, -2);
        // An entry may leave out its keys and gets the defaults, although a player without its id
        // is refused.
        QCOMPARE(p->life_history()[1], LifeChangeEntry());
    }
};

// Runs with a plain QCoreApplication and no GUI, which is enough for initTestCase() to install the
// translations on.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
