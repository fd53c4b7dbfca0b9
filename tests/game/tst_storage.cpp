/*
 * Tests how saved games reach the disk and come back, using a temporary directory for ordinary
 * cases and a small tmpfs mount for full and read-only disks. A typical test creates a game
 * through the manager, gives it a start time, changes and saves it, then restarts the manager and
 * compares what it reads with what was saved. The start time comes before the first save because
 * the file name is built from it and a game without one is refused. Expected messages are
 * registered before the step that causes them. Other tests cover background saving and loading,
 * the game clock, commander ids and the text of dates and file names.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "app_setup.h"
#include "atomic_file.h"
#include "date_time_utilities.h"
#include "game.h"
#include "json_writer.h"
#include "test_support.h"
#include "tmpfs_mount.h"

using GM = Config::GameMode;
using TestSupport::TempUserData;

namespace {

// Builds the start time object that GameData takes, with the same six keys as the JSON in
// saved_game. Seconds are fixed at 0, so two games given the same minute have equal start times;
// the tests on name clashes count on that.
QJsonObject start_time(int year, int month, int day, int hour, int minute)
{
    return {{"year", year}, {"month", month}, {"day", day}, {"hour", hour}, {"minute", minute}, {"second", 0}};
}

// Fills a fixed two-player Standard game, started in March 2025 at 20:00, so the day alone sets
// the order among these files. The name goes into the JSON unescaped and is filled in first, so it
// must hold no quotes, backslashes or markers such as %2. The first player's health stays 19
// whatever the number of entries: with 60 entries of -1 it does not match the history, which shows
// that a reader takes the stored value.
QByteArray saved_game(const QString& name, int day, int entries = 1)
{
    QByteArray history;
    // The comma goes before each entry but the first, so 2 entries give
    // {..."timestamp":0},{..."timestamp":1} and 0 entries give an empty but valid list.
    for (int i = 0; i < entries; ++i)
        history += QByteArray(i ? "," : "") + "{\"life_change\":-1,\"timestamp\":" + QByteArray::number(i) + "}";
    return QStringLiteral(R"({"game_name":"%1","game_mode":1,"game_duration":30,"players_count":2,
        "game_start_time":{"year":2025,"month":3,"day":%2,"hour":20,"minute":0,"second":0},
        "players":[{"id":0,"life_history":[%3],"health":19,"player_name":"A","player_color":2,
                    "commander_ids":[],"commander_damage":[]},
                   {"id":1,"life_history":[],"health":20,"player_name":"B","player_color":4,
                    "commander_ids":[],"commander_damage":[]}]})")
        .arg(name)
        .arg(day)
        .arg(QString::fromUtf8(history))
        .toUtf8();
}

// Returns the text up to and including the first occurrence of the marker. With the marker
// "commander_damage":[]}, the cut falls right after the first player, as the second player's
// closing brace is followed by a bracket and not a comma.
QByteArray cut_after(const QByteArray& text, const QByteArray& marker)
{
    // The marker has to occur in the text: a miss gives -1, and the cut would then have nothing to
    // do with the marker.
    const qsizetype at = text.indexOf(marker);
    Q_ASSERT(at >= 0);
    return text.left(at + marker.size());
}

#ifdef Q_OS_UNIX
// The directory's entries as raw bytes (QDir drops names that are not UTF-8).
QList<QByteArray> native_names(const QString& dir)
{
    // Names come in the order the system lists them, which is not sorted, so compare the result as
    // a whole just where at most one name is expected. A directory that can't be opened gives an
    // empty list, the same as an empty directory.
    QList<QByteArray> names;
    if (DIR* d = ::opendir(QFile::encodeName(dir).constData())) {
        while (const dirent* entry = ::readdir(d)) {
            // Leaves out "." and ".." and with them hidden files, so a hidden leftover of a save
            // does not show up here. The name is copied at once because the next readdir call may
            // reuse the entry.
            if (entry->d_name[0] != '.')
                names.append(QByteArray(entry->d_name));
        }
        ::closedir(d);
    }
    return names;
}
#endif

} // namespace

// Qt Test calls the private slots one by one: initTestCase once at the start, init before each
// test and again for each data row. A slot whose name ends in _data fills the rows for the slot of
// the same name without that ending, so the two must be renamed together.
class TestStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The tests compare whole messages and default names as English text, so the language is
        // set here and not left to the machine's locale.
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        TestSupport::silence_info_lines();
    }
    // Runs anew before each test and each data row. A test that provokes a warning therefore has
    // to announce it beforehand, through expect_error_line or QTest::ignoreMessage.
    void init() { TestSupport::fail_on_unexpected_warnings(); }

    void start_up_makes_the_directory()
    {
        TempUserData data;
        QVERIFY(QDir(data.games_dir()).exists());
        QVERIFY(data.game().games().isEmpty());
        QVERIFY(!data.game().current_game());
        // The two calls show that the ids begin at 0 and that asking for one uses it up.
        QCOMPARE(data.game().get_next_commander_id(), 0);
        QCOMPARE(data.game().get_next_commander_id(), 1);
    }

    void start_up_skips_bad_files()
    {
        // An array opened 100000 times and never closed, so the parser meets extreme nesting
        // before it meets the missing end.
        QByteArray deep(100000, '[');
        // A valid game whose name is replaced by 50 MiB of letters. It must load like the others,
        // so size alone is no reason to skip a file; it appears below as "xxxxxxxx".
        QByteArray big = saved_game("Big", 9);
        big.replace("\"Big\"", "\"" + QByteArray(50 * 1024 * 1024, 'x') + "\"");
        // The two lines about players are announced before the table because building TempUserData
        // with files already starts a manager that reads them. The remaining bad files are
        // expected to be skipped without a line.
        TestSupport::expect_error_line(
            "Skipped saved game \"g_missing_key.json\": a player lacks a key or holds a value of the wrong type.");
        TestSupport::expect_error_line(
            "Skipped saved game \"g_wrong_type.json\": a player lacks a key or holds a value of the wrong type.");
        // Each letter prefix groups one kind of file. Four of them count as games: j, k, l and n,
        // the last one an empty object that is filled with defaults. The text in i_nul.json is
        // given with its length, 19 bytes, because it holds a NUL that would otherwise end it
        // early. The entries whose names do not end in .json are valid games or plain text that
        // must be passed over by name.
        TempUserData data({
            {"a_empty.json", ""},
            {"b_array.json", "[1, 2]"},
            {"c_number.json", "42"},
            {"d_truncated.json", saved_game("T", 1).left(120)},
            // Cut short by a copy that stopped midway: not JSON, so no line about a player.
            {"d_cut_after_colon.json", cut_after(saved_game("C", 1), "\"health\":")},
            {"d_cut_after_comma.json", cut_after(saved_game("C", 1), "\"commander_damage\":[]},")},
            {"d_cut_after_bad_player.json",
             cut_after(QByteArray(saved_game("C", 1)).replace("\"health\":19", "\"health\":\"19\""), "\"player_name\":\"B\"")},
            {"e_bad_utf8.json", "{\"game_name\":\"\xff\xfe\"}"},
            {"f_deep.json", deep},
            {"g_missing_key.json", QByteArray(saved_game("M", 1)).replace("\"health\":19,", "")},
            {"g_wrong_type.json", QByteArray(saved_game("W", 1)).replace("\"health\":19", "\"health\":\"19\"")},
            {"h_trailing.json", saved_game("X", 1) + " {}"},
            // Anything after the top-level value makes the file no JSON, a stray brace too.
            {"h_stray_brace.json", saved_game("S", 1) + "}"},
            {"h_stray_brace_bad_player.json",
             QByteArray(saved_game("S", 1)).replace("\"health\":19,", "") + "\n}"},
            {"h_stray_text.json", saved_game("S", 1) + "\nx"},
            {"i_nul.json", QByteArray("{\"game_name\":\"a\0b\"}", 19)},
            {"j_valid_late.json", saved_game("Late", 20)},
            {"k_valid_early.json", saved_game("Early", 2, 60)},
            {"l_big.json", big},
            {"m_not_json.txt", "hello"},
            {"game_01-03-2025_20-00_Late.json.backup", saved_game("A user's copy", 20)},
            {"game_01-03-2025_20-00_Late.json.Ab12Cd", saved_game("Another program's file", 20)},
            {".tableside-write-Ab12Cd34Ef56.partial", saved_game("Left over by a killed save", 20)},
            {"n_minimal.json", "{}"},
        });
        // A directory whose name ends in .json must not be taken for a saved game. It is made
        // after the first start, so the restart below is the run that meets it.
        QDir(data.games_dir()).mkdir("z_subdirectory.json");
        // Announced a second time because the restart reads the same files again and reports both
        // players once more.
        TestSupport::expect_error_line(
            "Skipped saved game \"g_missing_key.json\": a player lacks a key or holds a value of the wrong type.");
        TestSupport::expect_error_line(
            "Skipped saved game \"g_wrong_type.json\": a player lacks a key or holds a value of the wrong type.");
        data.restart();

        // Names are cut to 8 letters so that the 50 MiB one can be compared and printed. The
        // expected order follows the start times: none for the minimal file, then days 2, 9 and
        // 20, although the file names sort differently (j, k, l, n).
        QStringList names;
        for (const auto& g : data.game().games())
            names << g->game_name().left(8);
        // Oldest first; a game without a start time sorts before all others.
        QCOMPARE(names, (QStringList{"Game Nig", "Early", "xxxxxxxx", "Late"}));
        // Index 1 is the game with 60 entries. Its health is still 19, the value in the file, and
        // its file name is the one it was read from, not one computed from its name and start
        // time.
        const auto early = data.game().games()[1];
        QCOMPARE(early->players()[0]->history_size(), 60);
        QCOMPARE(early->players()[0]->health(), 19);
        QCOMPARE(early->game_mode(), GM::Standard);
        QCOMPARE(early->file_name(), QStringLiteral("k_valid_early.json"));
        // Bad files and files of others are left alone on disk; only the leftover of an
        // interrupted save is removed.
        const QStringList files = QDir(data.games_dir()).entryList(QDir::Files | QDir::Hidden);
        // A sample of the files that must survive: a broken one, one with another ending, and two
        // whose names merely begin like a saved game's. QVERIFY2 prints the name of the one that
        // is gone.
        for (const char* kept : {"b_array.json", "m_not_json.txt", "game_01-03-2025_20-00_Late.json.backup",
                                 "game_01-03-2025_20-00_Late.json.Ab12Cd"})
            QVERIFY2(files.contains(kept), kept);
        QVERIFY(!files.contains(".tableside-write-Ab12Cd34Ef56.partial"));
    }

    void save_and_reload()
    {
        TempUserData data;
        // The name holds spaces and a slash, none of which may reach the file name: "Night / Day"
        // becomes NightDay.
        auto game = data.game().create_game("Night / Day", GM::Commander, 2, Config::PlayerOrder::Manual);
        TestSupport::expect_error_line("Game can't be serialized as it hasn't started.");
        // Without a start time the save is refused before anything is written, which is why the
        // directory is still empty afterwards.
        QVERIFY(!data.game().save_game(game));
        QVERIFY(data.game_files().isEmpty());

        // Day 1 and month 12 differ, so the expected 01-12-2025 also proves that the day comes
        // first in the name.
        game->set_game_start_time(start_time(2025, 12, 1, 8, 0));
        game->players()[0]->change_life(-5, -1, 12);
        QVERIFY(data.game().save_game(game));
        QCOMPARE(data.game_files(), QStringList{"game_01-12-2025_08-00_NightDay.json"});
        const QByteArray text = data.read_game_file("game_01-12-2025_08-00_NightDay.json");
        // Fixes the layout of the file: tabs for indentation, game_duration as the first key, and
        // a newline after the closing brace.
        QVERIFY(text.startsWith("{\n\t\"game_duration\": 0,"));
        QVERIFY(text.endsWith("}\n"));

        // A rename after the start keeps the file.
        game->set_game_name("Other");
        // Leaves the second player at 38, which is the 40 of a Commander game less 2; the value is
        // checked after the restart.
        game->players()[1]->change_life(-2, -1, 20);
        QVERIFY(data.game().save_game(game));
        QCOMPARE(data.game_files(), QStringList{"game_01-12-2025_08-00_NightDay.json"});

        // The game was saved twice before it entered the manager's list. The restart then finds it
        // through its file and must list it once.
        data.game().start_game(game);
        data.restart();
        QCOMPARE(data.game().games().size(), 1);
        const auto back = data.game().games().first();
        QCOMPARE(back->game_name(), QStringLiteral("Other"));
        QCOMPARE(back->players()[1]->health(), 38);
        QVERIFY(!back->is_started()); // played 0 seconds
    }

    // A save writes again only the entries that came since the last one: after changes taken
    // back and new ones, over several saves, the file holds what a copy never saved writes.
    void later_saves_write_what_a_first_save_does()
    {
        TempUserData data;
        // Three players, each with one commander whose id equals the player's index, so the ids 0
        // to 2 used in the changes below exist.
        auto game = data.game().create_game("Long", GM::Commander, 3, Config::PlayerOrder::Manual);
        game->set_game_start_time(start_time(2025, 12, 1, 8, 0));
        for (int i = 0; i < 3; ++i)
            game->players()[i]->initialize_commanders({i});
        // Counts the changes over all rounds and is never set back, not even by an undo. Each
        // change thus gets a later timestamp than those before it, and one made in place of an
        // undone change differs from it in time.
        int step = 0;
        // Derives each change from the step alone, so a failing run can be repeated exactly. Step
        // 5, for example, hits player 2 (5 % 3) with -2 (-1 - 5 % 4) from commander 2 at second
        // 15; step 6 hits player 0 with -3, passes -1 in place of a commander, at second 16.
        auto change = [&](int k) {
            for (int c = 0; c < k; ++c, ++step)
                game->players()[step % 3]->change_life(-1 - step % 4, step % 5 == 0 ? step % 3 : -1, 10 + step);
        };
        // Changes, undos and new changes in place of those taken back, then a save, in turn;
        // each file must match a fresh copy's text.
        const QList<std::tuple<int, int, int>> rounds{{5, 0, 0}, {3, 2, 2}, {0, 4, 0}, {6, 1, 3},
                                                      {0, 0, 0}, {2, 7, 1}, {4, 0, 0}, {0, 3, 3}};
        // Each round reads as added, undone, added again. {0, 0, 0} saves with nothing new, {0, 4,
        // 0} makes the history shorter than the last file, and {2, 7, 1} undoes more than it
        // added, so it reaches back into entries that earlier saves had already written.
        for (const auto& [added, undone, again] : rounds) {
            change(added);
            // The can_undo check ends the loop early when the history runs out before the wished
            // number of undos.
            for (int u = 0; u < undone && game->can_undo(); ++u)
                QVERIFY(game->undo());
            change(again);
            QVERIFY(data.game().save_game(game));
            const QByteArray saved = data.read_game_file(game->file_name());
            // The copy is built from the file alone and has never been saved, so its text is
            // produced from scratch. Comparing it byte by byte with the file shows any place where
            // reusing earlier output left a stale, doubled or missing entry.
            auto fresh = std::make_shared<GameData>();
            fresh->deserialize(QJsonDocument::fromJson(saved).object());
            QCOMPARE(JsonWriter::to_json(*fresh) + '\n', saved);
            // The text check above compares the file with its own reading. This one compares it
            // with the game in memory, and would catch a file that is well formed but lacks a
            // change.
            for (int i = 0; i < 3; ++i)
                QCOMPARE(fresh->players()[i]->life_history(), game->players()[i]->life_history());
        }
    }

    void no_two_games_share_a_file()
    {
        TempUserData data;
        // Holds exactly the name that the first game would get. As it is no game, it appears in no
        // list, so the manager has to notice it on disk and not among its games.
        data.write_game_file("game_07-03-2024_19-05_FridayNight.json", "not a game");
        data.restart();
        auto first = data.game().create_game("Friday Night", GM::Standard, 2, Config::PlayerOrder::Manual);
        first->set_game_start_time(start_time(2024, 3, 7, 19, 5));
        data.game().start_game(first);
        QVERIFY(data.game().save_game(first));
        // The plain name is taken by the file written above, so the number 2 goes in before the
        // ending. That file must keep its content, which is checked further down.
        QCOMPARE(first->file_name(), QStringLiteral("game_07-03-2024_19-05_FridayNight_2.json"));

        // A rematch within the same minute gets a file of its own.
        auto rematch = data.game().create_game("Friday Night", GM::Standard, 2, Config::PlayerOrder::Manual);
        rematch->set_game_start_time(start_time(2024, 3, 7, 19, 5));
        data.game().start_game(rematch);
        QVERIFY(data.game().save_game(rematch));
        QCOMPARE(rematch->file_name(), QStringLiteral("game_07-03-2024_19-05_FridayNight_3.json"));
        // Saving the first game again must go to its own _2 file and not on to _4, so the count
        // stays at three.
        QVERIFY(data.game().save_game(first));
        QCOMPARE(data.game_files().size(), 3);
        QCOMPARE(data.read_game_file("game_07-03-2024_19-05_FridayNight.json"), QByteArray("not a game"));

        // Removes _2 and nothing else: neither the rematch, which shares its name and start time,
        // nor the foreign file under the plain name.
        QVERIFY(data.game().delete_game(first));
        QCOMPARE(data.game_files(), (QStringList{"game_07-03-2024_19-05_FridayNight.json",
                                                 "game_07-03-2024_19-05_FridayNight_3.json"}));
        QCOMPARE(data.game().games(), QList<GameDataPtr>{rematch});
        // Deleting a game that has no file removes it from the list and reports false.
        auto unsaved = data.game().create_game("U", GM::Standard, 2, Config::PlayerOrder::Manual);
        data.game().start_game(unsaved);
        QVERIFY(!data.game().delete_game(unsaved));
        QCOMPARE(data.game().games().size(), 1);
    }

    void failed_save_keeps_the_game()
    {
        TempUserData data;
        auto game = data.game().create_game("Blocked", GM::Standard, 2, Config::PlayerOrder::Manual);
        game->set_game_start_time(start_time(2025, 1, 2, 3, 4));
        // A name set by hand is used as it is. The save neither computes another one nor moves on
        // to blocked_2.json when the write fails.
        game->set_file_name("blocked.json");
        // A directory where the file should be: the write cannot land.
        QDir(data.games_dir()).mkdir("blocked.json");
        const QString path = QDir(data.games_dir()).filePath("blocked.json");
        // The path is escaped because it may hold characters with a meaning in a regular
        // expression, such as dots. The reason is left open as .+ since its wording depends on the
        // system.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't save game to \"" +
                                                              QRegularExpression::escape(path) + "\": .+\\.$"));
        QVERIFY(!data.game().save_game(game));
        QCOMPARE(game->file_name(), QStringLiteral("blocked.json"));
        QCOMPARE(data.game_files(), QStringList{}); // no temporary file left behind
    }

    // A full disk must fail the save and leave the old file whole, whatever the size of the game
    // (small writes are where buffering hid the error).
    void full_disk_keeps_the_old_file_data()
    {
        // The first column sets the length of the first player's history and with it the size of
        // the file; the second sets how much room is left when the failing save begins.
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("bytes_left");
        QTest::newRow("small game") << 2 << 0;
        QTest::newRow("game over 16 KB") << 1500 << 0;
        // Part of the file lands (a short write) before the disk runs out.
        QTest::newRow("game over 16 KB, a few KB left") << 1500 << 8 * 1024;
    }
    void full_disk_keeps_the_old_file()
    {
        QFETCH(int, entries);
        QFETCH(int, bytes_left);
        // 1 MiB gives room for the directory and a game of 1500 entries, yet is small enough to
        // fill quickly. Where the mount can't be made, the test is skipped with the reason and not
        // failed.
        TestSupport::TmpfsMount disk(1024 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skip_reason()));
        const QString games_dir = QDir(disk.path()).filePath("games");
        // Starts a manager on the mounted disk as a new run of the program would, reading whatever
        // is there at that moment.
        auto reload = [&] { return std::make_unique<Game>(disk.path()); };
        auto manager = reload();
        auto game = manager->create_game("Full", GM::Standard, 2, Config::PlayerOrder::Manual);
        game->set_game_start_time(start_time(2025, 6, 1, 18, 30));
        for (int i = 0; i < entries; ++i)
            game->players()[0]->change_life(-1, -1, i);
        QVERIFY(manager->save_game(game));
        const QString path = QDir(games_dir).filePath(game->file_name());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // Checks that the rows are what their names say. 1500 entries pass 16384 bytes as soon as
        // each takes about 11, while 2 entries stay well below; if the format changed enough to
        // upset this, the test would no longer cover both sizes.
        QCOMPARE(before.size() > 16 * 1024, entries > 100);

        // Made after the good save, so memory and disk now differ: 13 in memory, 20 in the file.
        // The checks after the restarts tell by this number which version was read.
        game->players()[1]->change_life(-7, -1, entries);
        QVERIFY(disk.fill(bytes_left) > 0);
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Couldn't save game to \"" + path + "\": No space left on device."));
        QVERIFY(!manager->save_game(game));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old bytes must be there in full, also in the row where part of the new file could
        // still be written.
        QCOMPARE(file.readAll(), before);
        file.close();
        // The listing includes hidden files, so a temporary file left by the failed save would
        // appear here.
        QCOMPARE(QDir(games_dir).entryList(QDir::Files | QDir::Hidden), QStringList{game->file_name()});

        // The game survives a restart on the full disk, and saves again once there is room.
        manager.reset();
        // The old manager is ended on its own line first: the assignment alone would create the
        // new one while the old one still existed.
        manager = reload();
        QCOMPARE(manager->games().size(), 1);
        QCOMPARE(manager->games().first()->players()[1]->health(), 20);
        disk.free_space();
        // The game object is shared and outlives the manager that created it. The new manager
        // holds a copy of its own with health 20, but writes the one passed in, so the file goes
        // to 13.
        QVERIFY(manager->save_game(game));
        manager.reset();
        manager = reload();
        QCOMPARE(manager->games().first()->players()[1]->health(), 13);
    }

    // Any small file written through the same writer (the sound library) behaves the same.
    void atomic_write_on_full_disk()
    {
        TestSupport::TmpfsMount disk(256 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skip_reason()));
        const QString path = QDir(disk.path()).filePath("soundboard.json");
        QString error;
        // A first good write gives the failing ones below something to preserve, and shows that
        // success leaves the error text empty.
        QVERIFY(write_file_atomically(path, "{\n\t\"sounds\": []\n}\n", &error));
        QVERIFY(error.isEmpty());
        disk.fill();
        // One text of 3 bytes and one of 64 KiB: a tiny write may seem to succeed until the data
        // is flushed, a large one can fail while it is being written. Both must return false with
        // the same reason.
        for (const QByteArray& data : {QByteArray("{}\n"), QByteArray(64 * 1024, ' ')}) {
            QVERIFY(!write_file_atomically(path, data, &error));
            QCOMPARE(error, QStringLiteral("No space left on device"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("{\n\t\"sounds\": []\n}\n"));
        }
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // filler and file
    }

    // Saves written by the writer thread: every one lands, in the order made, a new game's
    // quick second save goes to the same file as its first, and each is answered in order.
    void background_saves_land_in_order()
    {
        TempUserData data;
        Game& manager = data.game();
        // From here on save_game hands the write to another thread. Its result then says that the
        // save was taken on, and the callback brings the outcome.
        manager.set_saving(Game::Saving::InBackground);
        auto game = manager.create_game("Busy", GM::Standard, 2, Config::PlayerOrder::Manual);
        game->set_game_start_time(start_time(2025, 4, 5, 6, 7));
        auto other = manager.create_game("Busy", GM::Standard, 2, Config::PlayerOrder::Manual);
        // Same name and same minute as the first game, so both want one file name while saves are
        // still under way.
        other->set_game_start_time(start_time(2025, 4, 5, 6, 7));
        // A history of 400 entries gives the writer more to do per save, while the loop below
        // queues 40 of them in a row.
        for (int i = 0; i < 400; ++i)
            game->players()[0]->change_life(-1, -1, i);
        QList<int> answered;
        for (int i = 1; i <= 40; ++i) {
            game->set_game_duration(i);
            // The callback takes i by value, as the loop has moved on when it runs, and answered
            // by reference, which must therefore outlive it; finish_saves sees to that. QVERIFY
            // leaves just the lambda when it fails, so the later count of 40 also shows an answer
            // that stopped early.
            QVERIFY(manager.save_game(game, [&answered, i](bool saved, const QString& name) {
                QVERIFY(saved);
                QCOMPARE(name, QStringLiteral("game_05-04-2025_06-07_Busy.json"));
                answered.append(i);
            }));
            // Puts the second game's first save in the middle of the queue. It must get _2
            // although the first game's file may not be on disk yet.
            if (i == 20) {
                other->set_game_duration(99);
                QVERIFY(manager.save_game(other));
            }
        }
        // Returns when the queued saves are written and answered, so the list can be checked at
        // once without running the event loop.
        manager.finish_saves();
        QCOMPARE(answered.size(), 40);
        QVERIFY(std::is_sorted(answered.begin(), answered.end()));
        QCOMPARE(game->file_name(), QStringLiteral("game_05-04-2025_06-07_Busy.json"));
        QCOMPARE(other->file_name(), QStringLiteral("game_05-04-2025_06-07_Busy_2.json"));
        QCOMPARE(data.game_files(), (QStringList{"game_05-04-2025_06-07_Busy.json", "game_05-04-2025_06-07_Busy_2.json"}));
        QVERIFY(manager.storage_error().isEmpty());

        // A save made without the writer waits for those queued before it.
        game->set_game_duration(41);
        QVERIFY(manager.save_game(game));
        // The save of the second game is now made directly, while the one with duration 41 may
        // still be queued.
        manager.set_saving(Game::Saving::Now);
        other->set_game_duration(100);
        QVERIFY(manager.save_game(other));
        // Ending the manager finishes what is queued: the last save is on disk.
        manager.set_saving(Game::Saving::InBackground);
        game->set_game_duration(42);
        QVERIFY(manager.save_game(game));
        // The restart ends the manager right after a save was queued. The durations read back, 42
        // and 100, are the last ones given to each game, so no older save may land after a newer
        // one.
        data.restart();
        QCOMPARE(data.game().games().size(), 2);
        for (const auto& g : data.game().games())
            QCOMPARE(g->game_duration(), g->file_name().endsWith("_2.json") ? 100 : 42);
    }

    // A save that fails on the writer's thread is reported on the UI thread: its line, the
    // storage message and the answer; the next save that lands clears the message.
    void background_save_failure_is_reported()
    {
        TempUserData data;
        Game& manager = data.game();
        manager.set_saving(Game::Saving::InBackground);
        auto game = manager.create_game("Blocked", GM::Standard, 2, Config::PlayerOrder::Manual);
        game->set_game_start_time(start_time(2025, 1, 2, 3, 4));
        game->set_file_name("blocked.json");
        QDir(data.games_dir()).mkdir("blocked.json");
        const QString path = QDir(data.games_dir()).filePath("blocked.json");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't save game to \"" +
                                                              QRegularExpression::escape(path) + "\": .+\\.$"));
        int answers = 0;
        // Starts as true so that the false checked below can have come from the callback alone.
        bool result = true;
        // Queuing succeeds even though the write will fail. Both counters are captured by
        // reference and must live until the answer has come, which the wait below makes sure of.
        QVERIFY(manager.save_game(game, [&](bool saved, const QString& name) {
            ++answers;
            result = saved;
            QCOMPARE(name, QStringLiteral("blocked.json"));
        }));
        QTRY_COMPARE(answers, 1); // delivered through the event loop, without waiting for it
        QVERIFY(!result);
        QVERIFY(!manager.storage_error().isEmpty());
        // Removing the directory clears the way, and the second save goes to the same name. It has
        // no callback, so its success shows in the cleared message and in the file.
        QDir(data.games_dir()).rmdir("blocked.json");
        QVERIFY(manager.save_game(game));
        manager.finish_saves();
        QVERIFY(manager.storage_error().isEmpty());
        QCOMPARE(data.game_files(), QStringList{"blocked.json"});
    }

    // The first frame does not wait for the saved games: they come in from another thread, and
    // what the run did meanwhile stays.
    void games_load_in_the_background()
    {
        TempUserData data({{"a.json", saved_game("Early", 2)}, {"b.json", saved_game("Late", 20)},
                           {"c.json", saved_game("Saved again", 9)}});
        // The path is kept and the fixture's own manager stopped, so that one manager alone works
        // on the directory while the fixture still owns the files.
        const QString dir = data.path();
        data.stop();
        Game manager(dir, nullptr, Game::Loading::InBackground);
        // The spies are attached before the event loop runs. The loaded games are delivered
        // through that loop, so no signal about them is missed and loading() still answers true
        // below.
        QSignalSpy games_changed(&manager, &Game::games_changed);
        QSignalSpy loading_changed(&manager, &Game::loading_changed);
        QVERIFY(manager.loading());
        QVERIFY(manager.games().isEmpty());

        // Played before the games are in: a game of this run, and one that rewrites a file that
        // the loader reads too.
        auto fresh = manager.create_game("Fresh", GM::Standard, 2, Config::PlayerOrder::Manual);
        fresh->set_game_start_time(start_time(2020, 1, 1, 0, 0));
        manager.start_game(fresh);
        auto again = manager.create_game("Saved again", GM::Standard, 2, Config::PlayerOrder::Manual);
        again->set_game_start_time(start_time(2025, 3, 9, 20, 0));
        // Points this game at a file that the loader reads as well. Two versions of c.json then
        // compete, and the one of this run must win.
        again->set_file_name("c.json");
        manager.start_game(again);
        QVERIFY(manager.save_game(again));
        // Drops the signals caused by starting the two games, so the count of 1 below belongs to
        // the arrival of the loaded ones, added in one go.
        games_changed.clear();

        QTRY_VERIFY(!manager.loading());
        QCOMPARE(loading_changed.size(), 1);
        QCOMPARE(games_changed.size(), 1);
        QStringList names;
        for (const auto& g : manager.games())
            names << g->game_name();
        // Loaded games come first, sorted by start time, and those of this run follow in the order
        // they were started. Fresh is therefore behind Late although it carries a start time in
        // 2020.
        QCOMPARE(names, (QStringList{"Early", "Late", "Fresh", "Saved again"}));
        // Compares the pointers: the entry is the object of this run, not a second one read from
        // c.json.
        QCOMPARE(manager.games().last(), again);
        manager.wait_for_games(); // nothing left to wait for
        QCOMPARE(manager.games().size(), 4);
    }

    void waiting_for_the_games()
    {
        TempUserData data({{"a.json", saved_game("A", 2)}});
        const QString dir = data.path();
        data.stop();
        // Deferred: waiting before the background read was asked for reads the games at once.
        for (const Game::Loading loading : {Game::Loading::InBackground, Game::Loading::Deferred}) {
            // The manager lives for one pass of the loop, so the second mode starts on the same
            // directory with nothing loaded.
            Game manager(dir, nullptr, loading);
            // Returns with the games in the list, without a turn of the event loop in the test.
            manager.wait_for_games();
            QVERIFY(!manager.loading());
            QCOMPARE(manager.games().size(), 1);
        }
    }

    // Before the first frame only the newest game is read, found by the start time that the
    // file names hold; the others come in once asked for.
    void deferred_loading_reads_the_newest_game_first()
    {
        TempUserData data({{"game_08-03-2025_20-00_Old.json", saved_game("Old", 8)},
                           // The same minute: the start time in the file, then the name decide.
                           {"game_09-03-2025_20-00_A.json", saved_game("A", 9)},
                           {"game_09-03-2025_20-00_B.json", saved_game("B", 9)},
                           // Newer by name but not a game: the minute before stands.
                           {"game_10-03-2025_20-00_Broken.json", "{"},
                           // Newest in the file, but its name does not tell.
                           {"renamed.json", saved_game("Renamed", 20)}});
        const QString dir = data.path();
        data.stop();
        Game manager(dir, nullptr, Game::Loading::Deferred);
        QVERIFY(manager.loading());
        QVERIFY(manager.games().isEmpty());
        // latest_game already gives an answer while the list is still empty. It must pass over the
        // broken file of 10 March, then choose between A and B of 9 March, where the later name
        // wins.
        QVERIFY(manager.latest_game());
        QCOMPARE(manager.latest_game()->game_name(), QStringLiteral("B"));

        // A game of this run is newer than any saved one.
        auto fresh = manager.create_game("Fresh", GM::Standard, 2, Config::PlayerOrder::Manual);
        // Fresh has no start time, yet it becomes the latest: being started in this run is what
        // counts here.
        manager.start_game(fresh);
        QCOMPARE(manager.latest_game(), fresh);

        QTest::qWait(20);
        QVERIFY(manager.loading()); // nothing is read until asked for
        QSignalSpy games_changed(&manager, &Game::games_changed);
        manager.load_in_background();
        // The second call must not read the files again; the single games_changed signal below
        // shows that the games arrived once.
        manager.load_in_background(); // once
        QTRY_VERIFY(!manager.loading());
        QCOMPARE(games_changed.size(), 1);
        QStringList names;
        for (const auto& g : manager.games())
            names << g->game_name();
        // With the files read in full, Renamed takes its place by the start time inside it, 20
        // March, which its name could not tell before.
        QCOMPARE(names, (QStringList{"Old", "A", "B", "Renamed", "Fresh"}));
        // Takes the game of this run out of the list, so the newest saved one moves up. That is
        // now Renamed and no longer B.
        manager.delete_game(fresh);
        QCOMPARE(manager.latest_game()->game_name(), QStringLiteral("Renamed"));
    }

    // Names are bytes: a game whose file name is not UTF-8 is read, saved back to the same file
    // and deleted with it.
    void file_name_of_any_bytes()
    {
#ifndef Q_OS_UNIX
        QSKIP("file names are UTF-16 here");
#else
        TempUserData data;
        // The path is put together as bytes, since a QString made from UTF-8 could not hold these
        // without loss.
        const QByteArray native = QFile::encodeName(data.games_dir()) + "/game_\xff\xfe_caf\xe9.json";
        {
            // The file is made with the system call for the same reason: the bytes reach the disk
            // without passing through a conversion of names.
            const int fd = ::open(native.constData(), O_WRONLY | O_CREAT, 0644);
            QVERIFY(fd >= 0);
            const QByteArray text = saved_game("Latin-1", 3);
            QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
            ::close(fd);
        }
        data.restart();
        QCOMPARE(data.game().games().size(), 1);
        const auto game = data.game().games().first();
        QCOMPARE(game->game_name(), QStringLiteral("Latin-1"));
        game->players()[0]->change_life(-4, -1, 50);
        QVERIFY(data.game().save_game(game));
        // One entry with the very same bytes shows two things at once: the save did not create a
        // second file under a converted name, and the old name was not altered.
        QCOMPARE(native_names(data.games_dir()), QList<QByteArray>{native.mid(native.lastIndexOf('/') + 1)});
        data.restart();
        // The stored 19 less the 4 taken off before the save, so the changed game was read back
        // from the odd name.
        QCOMPARE(data.game().games().first()->players()[0]->health(), 15);
        QVERIFY(data.game().delete_game(data.game().games().first()));
        QVERIFY(native_names(data.games_dir()).isEmpty());
#endif
    }

    void file_name_bytes_round_trip_data()
    {
        QTest::addColumn<QByteArray>("native");
        // Rows one and two are valid UTF-8; the others are not, each in a different way, so a
        // plain conversion would lose what they hold.
        QTest::newRow("ascii") << QByteArray("game_01.json");
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xe4\xb8\x96 \xf0\x9f\x98\x80");
        QTest::newRow("latin-1") << QByteArray("caf\xe9");
        QTest::newRow("cut sequence") << QByteArray("a\xe4\xb8");
        QTest::newRow("overlong") << QByteArray("\xc0\xaf");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
    }
    void file_name_bytes_round_trip()
    {
        QFETCH(QByteArray, native);
        const QString name = decode_file_name(native);
        // Holds for each row: whatever form the decoded text takes, encoding it must give back the
        // exact bytes, or a game could no longer be found under its own name.
        QCOMPARE(encode_file_name(name), native);
        // Limits the second check to names that Qt converts both ways without loss. Those must
        // decode to ordinary text, so that usual names look the same as anywhere else in Qt.
        if (QString::fromUtf8(native).toUtf8() == native && !QString::fromUtf8(native).contains(QChar::ReplacementCharacter))
            QCOMPARE(name, QString::fromUtf8(native));
    }

    // A user data directory where nothing can be written is said at start-up, on the error output
    // and to the player, and a save says it again.
    void unwritable_storage_is_reported()
    {
        QTemporaryDir dir;
        // An ordinary file stands where the data directory should be. Nothing can be created
        // beneath it whatever rights the user has, which would not be true of a directory with its
        // write permission taken away.
        const QString blocked = QDir(dir.path()).filePath("not_a_directory");
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString games = QDir(blocked).filePath("games");
        // Registered before the manager is created, because the directory is tried in its
        // constructor.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable("Games will not be saved: the directory \"" + games +
                                                       "\" can't be created."));
        Game manager(blocked);
        QVERIFY(manager.storage_error().contains(games));
        QVERIFY(manager.games().isEmpty());
        auto game = manager.create_game("G", GM::Standard, 2, Config::PlayerOrder::Manual);
        game->set_game_start_time(start_time(2025, 1, 2, 3, 4));
        TestSupport::expect_error_line("Couldn't save game to \"" + games + "\": the directory can't be created.");
        // The game itself is in order and has a start time, so the refusal comes from the storage.
        QVERIFY(!manager.save_game(game));
    }

    void read_only_storage_and_full_disk_are_shown()
    {
        TestSupport::TmpfsMount disk(256 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skip_reason()));
        QString error_text;
        {
            // The inner block ends this manager before the disk is made read-only. It also leaves
            // one saved game behind for the second manager to read.
            Game manager(disk.path());
            QVERIFY(manager.storage_error().isEmpty());
            QSignalSpy changed(&manager, &Game::storage_error_changed);
            auto game = manager.create_game("G", GM::Standard, 2, Config::PlayerOrder::Manual);
            game->set_game_start_time(start_time(2025, 1, 2, 3, 4));
            disk.fill();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't save game to .*: No space left on device\\.$"));
            QVERIFY(!manager.save_game(game));
            QCOMPARE(manager.storage_error(),
                     QStringLiteral("The game could not be saved: No space left on device. Free some space to keep your games."));
            disk.free_space();
            QVERIFY(manager.save_game(game));
            QVERIFY(manager.storage_error().isEmpty());
            // One signal for the message that appeared with the failed save and one for its
            // removal by the good save; nothing is signalled in between.
            QCOMPARE(changed.size(), 2);
        }
        QVERIFY(disk.make_read_only());
        const QString games = QDir(disk.path()).filePath("games");
        // The directory exists this time, so the text says that it can't be written, and names the
        // system's reason.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable("Games will not be saved: the directory \"" + games +
                                                       "\" can't be written: Read-only file system."));
        Game manager(disk.path());
        QCOMPARE(manager.storage_error(),
                 "Games are not being saved: the folder " + games + " can't be written.");
        QCOMPARE(manager.games().size(), 1); // what is there is still read
    }

    void start_game_and_clock()
    {
        TempUserData data;
        Game& manager = data.game();
        // The clock ticks each millisecond here, so waits of 20 or 30 ms span many ticks. Checks
        // that time passes use QTRY_VERIFY, which does not depend on how fast the machine is.
        manager.game_timer().setInterval(1);
        auto game = manager.create_game("Clock", GM::Commander, 2, Config::PlayerOrder::Manual);
        manager.start_game(game);
        // Starting the same game twice must leave a single entry in the list.
        manager.start_game(game);
        QCOMPARE(manager.games().size(), 1);

        manager.set_current_game(game);
        QTest::qWait(20);
        QCOMPARE(game->game_duration(), 0); // not started

        game->set_is_started(true);
        QTRY_VERIFY(game->game_duration() >= 3);
        // Without a current game the clock has nothing to advance; the duration is noted after
        // this call, so a late tick would show.
        manager.set_current_game(nullptr);
        const int stopped_at = game->game_duration();
        QTest::qWait(20);
        QCOMPARE(game->game_duration(), stopped_at);

        // A game read with 0 seconds played does not run; with 1 or more it does.
        auto fresh = std::make_shared<GameData>();
        fresh->deserialize(QJsonObject{{"game_duration", 0}});
        manager.set_current_game(fresh);
        QTest::qWait(20);
        QCOMPARE(fresh->game_duration(), 0);
        // The record is already the current game. Reading a duration of 1 into it must set the
        // clock going without another call to set_current_game.
        fresh->deserialize(QJsonObject{{"game_duration", 1}});
        QTRY_VERIFY(fresh->game_duration() > 1);

        // The clock rests from the win and goes on when the win is undone.
        manager.set_current_game(game);
        // Takes the first player from 40 to 0 in a game of two, which leaves the second as the
        // winner.
        game->players().at(0)->change_life(-40, -1, game->game_duration());
        QCOMPARE(game->winner(), game->players().at(1)->id());
        const int won_at = game->game_duration();
        QTest::qWait(30);
        QCOMPARE(game->game_duration(), won_at);
        // A copy made through the saved form must know its winner by itself, so that a finished
        // game opened again does not start to run.
        auto reopened = std::make_shared<GameData>();
        reopened->deserialize(game->serialize());
        QCOMPARE(reopened->winner(), game->winner());
        manager.set_current_game(reopened);
        QTest::qWait(30);
        QCOMPARE(reopened->game_duration(), won_at);
        manager.set_current_game(game);
        // The undo happens while the game is the current one, so the clock has to notice the lost
        // winner without being set again.
        QVERIFY(game->undo());
        QTRY_VERIFY(game->game_duration() > won_at + 2);
    }

    void player_by_commander_id()
    {
        TempUserData data;
        auto game = data.game().create_game("C", GM::Commander, 3, Config::PlayerOrder::Manual);
        // Gives the players 1, 2 and 1 commanders. The ids run on from player to player: 0 for the
        // first, 1 and 2 for the second, 3 for the third, hence the answers expected for 2 and 3.
        for (int i = 0; i < 3; ++i)
            game->assign_commander_ids(i, i == 1 ? 2 : 1);
        // The record answers by itself; the manager answers for its current game.
        QCOMPARE(game->player_by_commander_id(2), game->players()[1].get());
        QCOMPARE(game->player_by_commander_id(9), nullptr);
        data.game().set_current_game(game);
        QCOMPARE(data.game().get_player_by_commander_id(2), game->players()[1].get());
        QCOMPARE(data.game().get_player_by_commander_id(3), game->players()[2].get());
        // For an unknown id both give a null pointer, but the manager also writes a line and the
        // record does not.
        TestSupport::expect_error_line("Unknown player for commander id: 9.");
        QCOMPARE(data.game().get_player_by_commander_id(9), nullptr);
    }

    void time_formats_data()
    {
        // The calls are made while the table is built, so the test itself merely compares two
        // strings.
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        const QJsonObject t{{"hour", 9}, {"minute", 5}, {"second", 3}, {"day", 7}, {"month", 3}, {"year", 2024}};
        QTest::newRow("HHMMSS") << DateTimeUtilities::format_time(t, ":") << "09:05:03";
        QTest::newRow("HHMM") << DateTimeUtilities::format_time(t, "-", DateTimeUtilities::HHMM) << "09-05";
        QTest::newRow("bad time format") << DateTimeUtilities::format_time(t, ":", 7) << "Invalid time format";
        QTest::newRow("date") << DateTimeUtilities::format_date(t, ".") << "07.03.2024";
        QTest::newRow("bad date format") << DateTimeUtilities::format_date(t, ".", 1) << "Invalid date format";
        // Fractions are cut off and not rounded: 59.99 seconds stay 59, so no value can reach 60.
        QTest::newRow("reals") << DateTimeUtilities::format_time(QJsonObject{{"hour", 7.9}, {"minute", 0.2}, {"second", 59.99}}, ":")
                               << "07:00:59";
        // 3725 is 1 * 3600 + 2 * 60 + 5. In the next row 90000 seconds are 25 hours, and the hour
        // starts again after 24, giving 01.
        QTest::newRow("3725 s") << DateTimeUtilities::format_time_from_unix_time(3725, ":") << "01:02:05";
        QTest::newRow("25 h") << DateTimeUtilities::format_time_from_unix_time(90000, ":") << "01:00:00";
        QTest::newRow("HHMM from seconds") << DateTimeUtilities::format_time_from_unix_time(3725, ".", DateTimeUtilities::HHMM)
                                           << "01.02";
    }
    void time_formats()
    {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }

    void file_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // Shared by the rows below and tied to the start time set in file_names; change both
        // together.
        const QString prefix = QStringLiteral("game_07-03-2024_19-05_");
        QTest::newRow("spaces") << "Friday Night" << prefix + "FridayNight.json";
        QTest::newRow("path") << "..\\..//etc passwd" << prefix + "....etcpasswd.json";
        QTest::newRow("refused on Windows") << "a<b>c:d\"e|f?g*h" << prefix + "abcdefgh.json";
        QTest::newRow("control characters") << QString("tab\tnew\nline\x7f\u0085.") << prefix + "tabnewline..json";
        QTest::newRow("320 letters") << QString(320, 'x') << prefix + QString(100, 'x') + ".json";
        // 33 characters of three bytes fit in 100 bytes, the 34th does not.
        QTest::newRow("80 CJK characters") << QString(80, QChar(0x4E16)) << prefix + QString(33, QChar(0x4E16)) + ".json";
        // Four-byte characters are kept or cut whole: after one letter, 24 fit in 100 bytes.
        QString emoji;
        // Each emoji is one code point but two UTF-16 units in the string and four bytes in UTF-8,
        // which is why the limit in bytes and the length of the string differ.
        for (int i = 0; i < 30; ++i)
            emoji += QString::fromUcs4(U"\U0001F600", 1);
        // The y and 24 emoji make 1 + 24 * 4 = 97 bytes; a 25th would make 101. left counts UTF-16
        // units, hence 2 * 24.
        QTest::newRow("emoji") << "y" + emoji << prefix + "y" + emoji.left(2 * 24) + ".json";
        QTest::newRow("lone surrogate") << QString("a") + QChar(0xD800) + "b" << prefix + "ab.json";
    }
    void file_names()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        GameData game;
        game.set_game_name(name);
        // A game without a start time has no file name yet, and the empty string says so.
        QCOMPARE(Game::compute_file_name(game), QString());
        game.set_game_start_time(start_time(2024, 3, 7, 19, 5));
        QCOMPARE(Game::compute_file_name(game), file);
    }

    // A title far longer than any file name is saved, and read back whole.
    void long_title_is_saved_whole()
    {
        TempUserData data;
        // 400 characters that take 560 bytes in UTF-8, while the file name keeps 33 of the first
        // kind, or 99 bytes. The whole title can then come back from the content of the file
        // alone.
        const QString title = QString(80, QChar(0x4E16)) + QString(320, 'x');
        auto game = data.game().create_game(title, GM::Standard, 2, Config::PlayerOrder::Manual);
        game->set_game_start_time(start_time(2024, 3, 7, 19, 5));
        QVERIFY(data.game().save_game(game));
        auto same = data.game().create_game(title, GM::Standard, 2, Config::PlayerOrder::Manual);
        same->set_game_start_time(start_time(2024, 3, 7, 19, 5));
        data.game().start_game(game);
        QVERIFY(data.game().save_game(same));
        // chopped(5) takes off ".json", so the number is put behind the shortened title. Both
        // titles are cut to the same text, and the number is what keeps the files apart.
        QCOMPARE(same->file_name(), game->file_name().chopped(5) + "_2.json");
        data.restart();
        QCOMPARE(data.game().games().size(), 2);
        for (const auto& back : data.game().games())
            QCOMPARE(back->game_name(), title);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is defined in a .cpp file and must be known before that
// code.
QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
