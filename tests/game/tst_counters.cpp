// Counters beside life and the table's designations: their history lines, undo and redo, the
// out rule of poison, and how they are saved and read back.
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include "app_setup.h"
#include "counter_texts.h"
#include "game.h"
#include "game_launcher.h"
#include "json_reader.h"
#include "json_writer.h"
#include "test_support.h"

namespace {

// Returns null if the game cannot be read or if finish() then rejects the rest of the text, so a
// test's QVERIFY on the pointer covers both. The reader only views the bytes of text, which
// outlive it here.
GameDataPtr read_game(const QByteArray& text)
{
    auto game = std::make_shared<GameData>();
    JsonReader reader(std::string_view(text.constData(), size_t(text.size())));
    return game->read(reader) && reader.finish() ? game : nullptr;
}

// One player's history as the sentences the app shows, oldest first. Comparing them checks the
// order, the values and the wording at once.
QStringList lines(const PlayerData& player)
{
    QStringList out;
    for (const LifeChangeEntry& e : player.life_history())
        out.append(CounterTexts::plain_line(player, e));
    return out;
}

} // namespace

class TestCounters : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::TempUserData> _data;

    // Builds a running game with known names for the tests. Only four names exist, so players must
    // not exceed 4. A commanders value above 1 takes effect in Commander mode alone, and for the
    // first player alone.
    GameDataPtr started_game(int players, Config::GameMode mode, int commanders = 1)
    {
        NewGameOptions options;
        options.players = players;
        options.mode = mode;
        options.layout = Config::get_default_seat_layout(players);
        GameDataPtr game = GameLauncher::create_started_game(_data->game(), options);
        if (mode == Config::GameMode::Commander && commanders > 1)
            game->assign_commander_ids(0, commanders);
        const char* names[] = {"ASH", "BO", "CY", "DEE"};
        for (int i = 0; i < players; ++i)
            game->players().at(i)->set_player_name(QString::fromLatin1(names[i]));
        // As the game screen does: commits are stamped with their order from now on.
        game->start_turns(0);
        // From here a commit carries its place in the order, which is how undo can step back
        // across the histories of several players.
        return game;
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        TestSupport::silence_info_lines();
    }
    void init()
    {
        TestSupport::fail_on_unexpected_warnings();
        // Each test and each data row gets a fresh user data folder, so games created by one are
        // not seen by the next.
        _data = std::make_unique<TestSupport::TempUserData>();
    }
    void cleanup() { _data.reset(); }

    void custom_names_are_normalized_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("upper case, trimmed") << "  storm " << "STORM";
        QTest::newRow("inner spaces collapse") << "my   treasure" << "MY TREASURE";
        // A built-in's name in any case turns into its lower-case key. Typing "Poison" therefore
        // reaches the counter with the out rule and does not create a custom one beside it.
        QTest::newRow("a built-in's name") << "Poison" << "poison";
        // The letters a to t are 20 characters; a to p remain.
        QTest::newRow("cut at 16 characters") << "abcdefghijklmnopqrst" << "ABCDEFGHIJKLMNOP";
        // The e and its combining accent are two QChars but one visible character. The result has
        // 16 visible characters in 17 QChars, and the accent is not torn from its letter.
        QTest::newRow("an accented letter counts once") << QString::fromUtf8("e\u0301tape-fifteen-xxy") << QString::fromUtf8("E\u0301TAPE-FIFTEEN-XX");
        // Nothing is left after trimming, so the result is empty.
        QTest::newRow("only spaces") << "   " << "";
    }
    void custom_names_are_normalized()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QCOMPARE(PlayerCounters::normalized_name(typed), name);
    }

    void counters_are_history_lines_and_undo_takes_them_back()
    {
        GameDataPtr game = started_game(2, Config::GameMode::Commander, 2);
        PlayerData& ash = *game->players().at(0);
        QVERIFY(ash.counter_names().isEmpty());

        // The second argument is the new value, not a difference. Going from 2 to 1 is therefore
        // recorded as "lost 1". A counter not used before is taken into use by the change.
        ash.change_counter(QStringLiteral("poison"), 2, 5);
        ash.change_counter(QStringLiteral("poison"), 1, 6);
        ash.change_counter(PlayerCounters::tax_name(2), 2, 7); // two casts of the second commander
        // Adding a counter puts it into use at 0 without a history line, so the list below has
        // four lines for five calls.
        QVERIFY(ash.add_counter(QStringLiteral("STORM")));
        ash.change_counter(QStringLiteral("STORM"), 4, 8);
        QCOMPARE(ash.counter_names(), (QStringList{"poison", "tax_2", "STORM"}));
        // Tax is stored as a number of casts and shown as the cost, 2 for each cast: a value of 2
        // reads as 4.
        QCOMPARE(lines(ash), (QStringList{"ASH got 2 POISON", "ASH lost 1 POISON", "Tax for ASH · 2: 4", "ASH got 4 STORM"}));
        QCOMPARE(ash.health(), 40);
        // The undo text is the newest history line, worded the same way.
        QCOMPARE(game->undo_text(), QStringLiteral("ASH got 4 STORM"));

        // Setting the same value again writes nothing.
        ash.change_counter(QStringLiteral("STORM"), 4, 9);
        QCOMPARE(ash.history_size(), 4);

        // Two steps back: first STORM from 4 to 0, then the tax from 2 to 0.
        QVERIFY(game->undo());
        QVERIFY(game->undo());
        QCOMPARE(ash.counter(QStringLiteral("STORM")), 0);
        QCOMPARE(ash.counter(PlayerCounters::tax_name(2)), 0);
        // Counters taken back to 0 stay in use.
        QCOMPARE(ash.counter_names(), (QStringList{"poison", "tax_2", "STORM"}));
        // Redo starts with the step undone last, so the tax returns while STORM stays at 0, and
        // the history has three lines again.
        QVERIFY(game->redo());
        QCOMPARE(ash.counter(PlayerCounters::tax_name(2)), 2);
        QCOMPARE(ash.history_size(), 3);
    }

    void a_seventh_custom_counter_is_refused()
    {
        GameDataPtr game = started_game(2, Config::GameMode::Standard);
        PlayerData& ash = *game->players().at(0);
        for (int i = 1; i <= 6; ++i)
            QVERIFY(ash.add_counter(QStringLiteral("C%1").arg(i)));
        QVERIFY(!ash.add_counter(QStringLiteral("C7")));
        // Changing an unknown counter would normally take it into use. With six custom ones
        // present this is refused too, and no history line is left behind.
        ash.change_counter(QStringLiteral("C7"), 3, 0);
        QVERIFY(!ash.has_counter(QStringLiteral("C7")));
        QCOMPARE(ash.history_size(), 0);
        // Built-ins do not count against the six.
        QVERIFY(ash.add_counter(QStringLiteral("energy")));
    }

    void ten_poison_puts_a_player_out()
    {
        GameDataPtr game = started_game(2, Config::GameMode::Standard);
        PlayerData& ash = *game->players().at(0);
        ash.change_counter(QStringLiteral("poison"), 9, 0);
        QVERIFY(!ash.is_out());
        // The limit itself counts: 9 is still in the game, 10 is out.
        ash.change_counter(QStringLiteral("poison"), 10, 0);
        QCOMPARE(ash.out_cause(), PlayerData::OutCause::Poison);
        // With one of two players out, the other one has won. The winner is given as a player id,
        // not as a seat index.
        QCOMPARE(game->winner(), game->players().at(1)->id());
        // Life runs out too: life is named first.
        ash.change_life(-20, -1, 0);
        QCOMPARE(ash.out_cause(), PlayerData::OutCause::Life);
        // The first undo gives the life back, but the poison still holds the player out. The
        // second returns the poison to 9 and clears the winner.
        QVERIFY(game->undo());
        QVERIFY(game->undo());
        QVERIFY(!ash.is_out());
        QCOMPARE(game->winner(), -1);
    }

    void a_designation_moves_and_comes_back_on_undo()
    {
        GameDataPtr game = started_game(3, Config::GameMode::Commander);
        PlayerData& ash = *game->players().at(0);
        PlayerData& bo = *game->players().at(1);
        QCOMPARE(game->monarch(), -1);
        QCOMPARE(game->day_night(), int(Designations::Unset));

        // The second argument is a seat index, while monarch() answers with the player's id and -1
        // for nobody.
        game->give_designation(QStringLiteral("monarch"), 0);
        game->give_designation(QStringLiteral("monarch"), 1);
        game->give_designation(QStringLiteral("initiative"), 1);
        // A seat of -1 takes the designation away. The line goes to the player who held it.
        game->give_designation(QStringLiteral("initiative"), -1);
        game->set_day_night(Designations::Night); // from the menu: the line is the turn's player's
        QCOMPARE(game->monarch(), bo.id());
        QCOMPARE(game->initiative(), -1);
        QCOMPARE(game->day_night(), int(Designations::Night));
        // Passing the monarch on writes one line, for the new holder; Ash gets none for losing it.
        // The night line is hers because start_turns(0) gave her the turn.
        QCOMPARE(lines(ash), (QStringList{"ASH became the monarch", "It became night"}));
        QCOMPARE(lines(bo), (QStringList{"BO became the monarch", "BO took the initiative", "BO lost the initiative"}));

        // Giving it to its holder again changes nothing.
        game->give_designation(QStringLiteral("monarch"), 1);
        QCOMPARE(bo.history_size(), 3);

        // Undo goes through both players' lines in the order they were made: the night first, then
        // the two initiative steps.
        QVERIFY(game->undo());
        QCOMPARE(game->day_night(), int(Designations::Unset));
        QVERIFY(game->undo());
        QVERIFY(game->undo());
        // Nobody holds it again, but for another reason: the first of the two undos gave it back
        // to Bo, the second took back his taking it.
        QCOMPARE(game->initiative(), -1);
        // This undoes Bo becoming monarch. The holder before him has to be restored, not an empty
        // place.
        QVERIFY(game->undo());
        QCOMPARE(game->monarch(), ash.id());
        QVERIFY(game->redo());
        QCOMPARE(game->monarch(), bo.id());
    }

    void counters_and_designations_are_saved_and_read_back()
    {
        GameDataPtr game = started_game(2, Config::GameMode::Commander);
        PlayerData& bo = *game->players().at(1);
        bo.change_counter(QStringLiteral("poison"), 3, 11);
        bo.change_counter(QStringLiteral("TREASURE"), 2, 12);
        bo.change_counter(PlayerCounters::tax_name(1), 1, 13);
        // Put into use but never changed: it must be saved with a value of 0, and it has no
        // history line.
        bo.add_counter(QStringLiteral("rad"));
        game->give_designation(QStringLiteral("monarch"), 1);
        game->set_day_night(Designations::Day, 0);

        const QJsonObject saved = game->serialize();
        const QJsonObject counters = saved["players"].toArray().at(1).toObject()["counters"].toObject();
        QCOMPARE(counters, (QJsonObject{{"poison", 3}, {"TREASURE", 2}, {"tax_1", 1}, {"rad", 0}}));
        // A player without counters gets no key at all, which keeps files of games that do not use
        // them as they were.
        QVERIFY(!saved["players"].toArray().at(0).toObject().contains("counters"));
        // Only what has been set is written, so there is no entry for the initiative. The monarch
        // is stored by player id.
        QCOMPARE(saved["designations"].toObject(), (QJsonObject{{"monarch", bo.id()}, {"day_night", "day"}}));
        const QJsonObject first = saved["players"].toArray().at(1).toObject()["life_history"].toArray().at(0).toObject();
        QCOMPARE(first["counter"].toString(), QStringLiteral("poison"));
        QCOMPARE(first["counter_value"].toInt(), 3);
        // A counter's line sits in the life history with a life change of 0, so adding up the
        // changes still gives the player's life.
        QCOMPARE(first["life_change"].toInt(), 0);

        GameDataPtr back = read_game(JsonWriter::to_json(*game));
        QVERIFY(back);
        QCOMPARE(back->monarch(), bo.id());
        QCOMPARE(back->day_night(), int(Designations::Day));
        const PlayerData& bo_back = *back->players().at(1);
        // The names come back in this order although they were taken into use as poison, TREASURE,
        // tax_1, rad.
        QCOMPARE(bo_back.counter_names(), (QStringList{"poison", "rad", "tax_1", "TREASURE"}));
        QCOMPARE(bo_back.counter(QStringLiteral("TREASURE")), 2);
        // Writing the game that was read gives the same bytes, so opening and saving a file
        // changes nothing in it.
        QCOMPARE(JsonWriter::to_json(*back), JsonWriter::to_json(*game));

        // Reopened, undo takes the newest lines back from the histories: the day, then the
        // monarch, then Bo's counters.
        QVERIFY(back->undo());
        QCOMPARE(back->day_night(), int(Designations::Unset));
        QVERIFY(back->undo());
        QCOMPARE(back->monarch(), -1);
        QVERIFY(back->undo());
        // Bo's newest line is the tax, from 0 to 1. The later rad left no line, so there is no
        // step for it.
        QCOMPARE(bo_back.counter(PlayerCounters::tax_name(1)), 0);
    }

    // Files without the new keys read as before and are written back unchanged; keys this
    // version does not know, also inside the new objects, are kept.
    void older_files_and_unknown_keys_are_kept()
    {
        const QByteArray text = R"({"game_duration": 3, "players_count": 2, "players": [
            {"id": 0, "health": 20, "player_name": "ANN", "player_color": 1, "commander_ids": [], "commander_damage": [],
             "life_history": [{"life_change": -1, "timestamp": 1}]},
            {"id": 1, "health": 20, "player_name": "BO", "player_color": 2, "commander_ids": [], "commander_damage": [],
             "life_history": []}]})";
        GameDataPtr old = read_game(text);
        QVERIFY(old);
        // The keys must also be missing from the file written anew. The last check covers the
        // history lines as well, where a counter's entry would start with the same word.
        const QByteArray written = JsonWriter::to_json(*old);
        QVERIFY(!written.contains("counters"));
        QVERIFY(!written.contains("designations"));
        QVERIFY(!written.contains("counter"));

        const QByteArray newer = R"({"designations": {"monarch": 0, "emperor": 1}, "players_count": 2, "players": [
            {"id": 0, "health": 20, "player_name": "ANN", "player_color": 1, "commander_ids": [], "commander_damage": [],
             "counters": {"poison": 4, "shards": [1, 2]},
             "life_history": [{"life_change": 0, "counter": "poison", "counter_before": 0, "counter_value": 4, "glyph": "p"}]},
            {"id": 1, "health": 20, "player_name": "BO", "player_color": 2, "commander_ids": [], "commander_damage": [],
             "life_history": []}]})";
        // The unknown entries sit in three places: beside a known designation, among the counters
        // and in a history line. The counter "shards" even has a list where a number belongs, and
        // reading must not stop at it.
        GameDataPtr game = read_game(newer);
        QVERIFY(game);
        QCOMPARE(game->monarch(), 0);
        // Known values beside the unknown ones are still read as usual.
        QCOMPARE(game->players().at(0)->counter(QStringLiteral("poison")), 4);
        const QJsonObject saved = game->serialize();
        QCOMPARE(saved["designations"].toObject()["emperor"].toInt(), 1);
        const QJsonObject ann = saved["players"].toArray().at(0).toObject();
        // The list is written back as it was and not turned into a counter value.
        QCOMPARE(ann["counters"].toObject()["shards"].toArray(), (QJsonArray{1, 2}));
        QCOMPARE(ann["life_history"].toArray().at(0).toObject()["glyph"].toString(), QStringLiteral("p"));
    }
};

QTEST_GUILESS_MAIN(TestCounters)
#include "tst_counters.moc"
