// The rules a game keeps beyond its records: undo and redo of committed changes, who is out
// and who won, and whose turn it is.
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include "app_setup.h"
#include "game.h"
#include "game_launcher.h"
#include "json_reader.h"
#include "json_writer.h"
#include "test_support.h"

namespace {

// The default commander of -1 makes the change a plain one: entry(-3) moves life alone, while
// entry(-5, 0) also counts 5 damage from commander 0. The turn is left unset here, because the
// tests check that the game stamps it when the change is committed.
LifeChangeEntry entry(int change, int commander = -1, int timestamp = 0)
{
    LifeChangeEntry e;
    e.life_change = change;
    e.commander_id = commander;
    e.timestamp = timestamp;
    return e;
}

// Gives null when either the read or the closing finish() fails, so callers check the pointer
// before using the game. The reader's view does not own the bytes; text has to stay alive until
// finish() returns.
GameDataPtr read_game(const QByteArray& text)
{
    auto game = std::make_shared<GameData>();
    JsonReader reader(std::string_view(text.constData(), size_t(text.size())));
    return game->read(reader) && reader.finish() ? game : nullptr;
}

// Reduces a history to its amounts in stored order, so a test can compare it with a plain list of
// numbers.
QList<int> changes(const PlayerData& player)
{
    QList<int> out;
    for (const LifeChangeEntry& e : player.life_history())
        out.append(e.life_change);
    return out;
}

} // namespace

class TestGameRules : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::TempUserData> _data;

    // A started game of n players named "Player 1".. with one commander each (ids 0..n-1).
    GameDataPtr commander_game(int players)
    {
        NewGameOptions options;
        options.players = players;
        options.mode = Config::GameMode::Commander;
        options.layout = Config::get_default_seat_layout(players);
        // Needs _data, which exists from init() to cleanup(), so this can be called from a test
        // body but not from initTestCase().
        return GameLauncher::create_started_game(_data->game(), options);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The tests compare undo and redo texts word for word, so the language is fixed rather
        // than taken from the machine.
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        TestSupport::silence_info_lines();
    }
    void init()
    {
        TestSupport::fail_on_unexpected_warnings();
        _data = std::make_unique<TestSupport::TempUserData>();
    }
    // Qt Test runs this after a failed test too. A failing QVERIFY or QCOMPARE returns from the
    // test at once, so a reset at the end of each test body would be skipped.
    void cleanup() { _data.reset(); }

    // Changes of different players share one undo order kept by the game: the last commit goes
    // back first, whoever it belonged to.
    void undo_and_redo_walk_back_and_forth_across_players()
    {
        GameDataPtr game = commander_game(3);
        PlayerData& a = *game->players().at(0);
        PlayerData& b = *game->players().at(1);
        QVERIFY(!game->can_undo());
        QCOMPARE(game->undo(), false);

        // Player 1 goes 40, 37, 38 and Player 2 goes 40, 35, with 5 of damage counted from
        // commander 0.
        a.change_life(entry(-3));
        b.change_life(entry(-5, 0)); // Player 1's commander hits Player 2
        a.change_life(entry(+1));
        QVERIFY(game->can_undo());
        QCOMPARE(game->undo_text(), QStringLiteral("Player 1 +1"));

        // Undo takes the entry out of the history instead of adding an opposite one: Player 1
        // falls from 38 to 37 and the history is down to the single -3.
        QVERIFY(game->undo());
        QCOMPARE(a.health(), 37);
        QCOMPARE(changes(a), QList<int>{-3});
        // The texts use the real minus sign, U+2212, so a comparison with an ASCII hyphen would
        // fail.
        QCOMPARE(game->undo_text(), QStringLiteral("Player 2 \u22125 from Player 1"));
        QCOMPARE(game->redo_text(), QStringLiteral("Player 1 +1"));

        // A commander hit has to be taken back in both places, the life total and the damage
        // count; restoring life alone would leave the player closer to going out than the history
        // says.
        QVERIFY(game->undo());
        QCOMPARE(b.health(), 40);
        QCOMPARE(b.damage_from(0), 0);
        QVERIFY(b.life_history().isEmpty());

        QVERIFY(game->redo());
        QCOMPARE(b.health(), 35);
        QCOMPARE(b.damage_from(0), 5);
        QCOMPARE(game->redo_text(), QStringLiteral("Player 1 +1"));

        // A new change ends what could be redone.
        b.change_life(entry(-2));
        QVERIFY(!game->can_redo());
        QCOMPARE(game->redo(), false);
        QCOMPARE(game->undo_text(), QStringLiteral("Player 2 \u22122"));

        // Back to the start of the game, and no further.
        while (game->undo()) {}
        // The loop above has taken back -2, -5 and -3 and stopped when undo() returned false.
        for (const PlayerDataPtr& p : game->players()) {
            QCOMPARE(p->health(), 40);
            QVERIFY(p->life_history().isEmpty());
            QCOMPARE(p->damage_from(0), 0);
        }
        QVERIFY(!game->can_undo());
        QCOMPARE(game->undo_text(), QString());
    }

    // A game read from a file has nothing recorded: undo takes back the newest entries of the
    // histories, by turn and then by time, and redo brings them back.
    void undo_after_reading_takes_back_the_newest_entries()
    {
        // The order of going back is Ann's turn 2 entry, Bo's turn 1 entry at 80, then Ann's turn
        // 1 entry at 10. Sorting by time alone would wrongly start with Bo, since 80 is later than
        // 50.
        const QByteArray text = R"({"players_count": 2, "players": [
            {"id": 0, "health": 15, "player_name": "Ann", "player_color": 1, "commander_ids": [], "commander_damage": [],
             "life_history": [{"life_change": -3, "timestamp": 10, "turn": 1}, {"life_change": -2, "timestamp": 50, "turn": 2}]},
            {"id": 1, "health": 18, "player_name": "Bo", "player_color": 2, "commander_ids": [], "commander_damage": [],
             "life_history": [{"life_change": -2, "timestamp": 80, "turn": 1}]}]})";
        GameDataPtr game = read_game(text);
        QVERIFY(game);
        QCOMPARE(game->undo_text(), QStringLiteral("Ann \u22122"));
        QVERIFY(game->undo());
        QCOMPARE(game->players().at(0)->health(), 17);
        QCOMPARE(game->undo_text(), QStringLiteral("Bo \u22122"));
        QVERIFY(game->undo());
        // Bo's entry went with the undo before; this one takes back Ann's -3, from 17 to 20.
        QVERIFY(game->undo());
        QCOMPARE(game->players().at(0)->health(), 20);
        QVERIFY(!game->can_undo());
        // Redo starts with the entry undone last, Ann's -3, and it comes back with the turn it was
        // recorded with.
        QVERIFY(game->redo());
        QCOMPARE(changes(*game->players().at(0)), QList<int>{-3});
        QCOMPARE(game->players().at(0)->life_history().first().turn, 1);
    }

    // A player is out at 0 life or at 21 damage from one commander, and a winner exists once a
    // single player is still in. Until then winner() is -1.
    void out_causes_and_the_winner()
    {
        GameDataPtr game = commander_game(3);
        PlayerData& a = *game->players().at(0);
        PlayerData& b = *game->players().at(1);
        PlayerData& c = *game->players().at(2);
        QSignalSpy winner(game.get(), &GameData::winner_changed);
        QCOMPARE(game->winner(), -1);

        a.change_life(entry(-40));
        QCOMPARE(a.out_cause(), PlayerData::OutCause::Life);
        b.change_life(entry(-20, 2)); // 20 from Player 3's commander: still in
        QVERIFY(!b.is_out());
        QCOMPARE(game->winner(), -1);
        // The 21st point from commander 2. Player 2 still has 40 - 21 = 19 life, so the cause must
        // be Commander and not Life.
        b.change_life(entry(-1, 2));
        QCOMPARE(b.out_cause(), PlayerData::OutCause::Commander);
        QCOMPARE(b.out_commander_id(), 2);
        QCOMPARE(game->out_players(), (QList<int>{0, 1}));
        QCOMPARE(game->winner(), c.id());
        // Three commits but one signal: the first player going out left two in, so the winner
        // stayed -1 and nothing was announced.
        QCOMPARE(winner.count(), 1);

        // Undo of the lethal point brings Player 2 back and takes the win back.
        QVERIFY(game->undo());
        QVERIFY(!b.is_out());
        QCOMPARE(game->winner(), -1);
        QVERIFY(game->redo());
        QCOMPARE(game->winner(), 2);
        // Life back above 0 through an effect: in again.
        a.change_life(entry(+5));
        // Player 1 is back at 5 life, so two players are in and the win is withdrawn, although
        // Player 2 is still out.
        QVERIFY(!a.is_out());
        QCOMPARE(game->winner(), -1);
    }

    void turns_pass_clockwise_past_out_players_and_undo_back()
    {
        GameDataPtr game = commander_game(4);
        game->start_turns(2);
        QCOMPARE(game->active_player(), 2);
        QCOMPARE(game->turn_number(), 1);
        game->players().at(3)->change_life(entry(-40));
        QCOMPARE(game->players().at(3)->life_history().last().turn, 1);

        // Turn lengths are measured on the game's duration: a turn that begins at 100 has lasted
        // 30 seconds when the duration reads 130.
        game->set_game_duration(100);
        game->pass_turn(); // seat 3 is out: seat 0
        QCOMPARE(game->active_player(), 0);
        QCOMPARE(game->turn_number(), 2);
        game->set_game_duration(130);
        QCOMPARE(game->turn_seconds(), 30);
        QCOMPARE(game->undo_text(), QStringLiteral("turn 2"));
        game->players().at(1)->change_life(entry(-1));
        QCOMPARE(game->players().at(1)->life_history().last().turn, 2);

        // Handing over changes who is active but stays in turn 2, unlike pass_turn(), which raises
        // the number.
        game->hand_turn_to(1);
        QCOMPARE(game->active_player(), 1);
        QCOMPARE(game->turn_number(), 2);
        QCOMPARE(game->undo_text(), QStringLiteral("turn to Player 2"));

        // Life changes and turn steps lie in the same undo order, so Player 2's change has to go
        // back before the pass can.
        QVERIFY(game->undo()); // the hand-over
        QVERIFY(game->undo()); // Player 2's change
        QVERIFY(game->undo()); // the pass
        QCOMPARE(game->active_player(), 2);
        QCOMPARE(game->turn_number(), 1);
        // Undoing the pass restores the start of turn 1 at 0, while the duration itself is not
        // rewound: 130 - 0 gives 130.
        QCOMPARE(game->turn_seconds(), 130);
        // Commits now fall in turn 1 again.
        game->players().at(0)->change_life(entry(-1));
        QCOMPARE(game->players().at(0)->life_history().last().turn, 1);
    }

    // New keys are written beside the old ones and read back; a file without them loads as
    // before, and its entries are written back without a turn.
    void turn_keys_round_trip_and_old_files_keep_their_form()
    {
        // With two players the pass at 42 seconds moves the turn from seat 1 to seat 0, which
        // gives the three values checked in the JSON: 0, 2 and 42.
        GameDataPtr game = commander_game(2);
        game->start_turns(1);
        game->set_game_duration(42);
        game->pass_turn();
        game->players().at(0)->change_life(entry(-2, -1, 50));
        const QJsonObject object = game->serialize();
        QCOMPARE(object.value("active_player").toInt(), 0);
        QCOMPARE(object.value("turn_number").toInt(), 2);
        QCOMPARE(object.value("turn_start").toInt(), 42);
        QCOMPARE(object.value("players").toArray().at(0).toObject().value("life_history").toArray().at(0)
                     .toObject().value("turn").toInt(), 2);
        const GameDataPtr back = read_game(JsonWriter::to_json(*game));
        QVERIFY(back);
        QCOMPARE(back->turn_state(), game->turn_state());
        QCOMPARE(back->players().at(0)->life_history(), game->players().at(0)->life_history());

        const QByteArray old = R"({"players_count": 2, "players": [
            {"id": 0, "health": 19, "player_name": "Ann", "player_color": 1, "commander_ids": [], "commander_damage": [],
             "life_history": [{"life_change": -1, "commander_id": -1, "comment": "", "timestamp": 3}]}]})";
        GameDataPtr read = read_game(old);
        QVERIFY(read);
        QCOMPARE(read->active_player(), -1);
        QCOMPARE(read->turn_number(), 1);
        // The list holds one player, who is still in, yet that does not make a winner.
        QCOMPARE(read->winner(), -1);
        const QJsonObject entry_back = read->serialize().value("players").toArray().at(0).toObject()
                                           .value("life_history").toArray().at(0).toObject();
        // QJsonObject gives its keys sorted, so the list can be compared whole; an added "turn"
        // key would show here.
        QCOMPARE(entry_back.keys(), (QStringList{"commander_id", "comment", "life_change", "timestamp"}));

        // A damaged file's turn keys are brought into range.
        GameDataPtr damaged = read_game(R"({"active_player": 9, "turn_number": -4, "players": []})");
        // Bad turn values do not fail the read. No player has id 9, so the active player becomes
        // -1, and turn -4 becomes 1.
        QVERIFY(damaged);
        QCOMPARE(damaged->active_player(), -1);
        QCOMPARE(damaged->turn_number(), 1);
    }
};

QTEST_MAIN(TestGameRules)
#include "tst_game_rules.moc"
