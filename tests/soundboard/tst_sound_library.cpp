/*
 * Checks how the sound library is read from and written to disk, which sound files load, and that
 * real ones play to their end. Each test gets a new user data directory from init(), and
 * SoundboardManager's static paths are asked for afterwards, so they point into it. Most tests put
 * a library file in place, announce the log lines they expect, then call the manager and look at
 * both its answer and the files left behind. The announcement must come before the call, as an
 * unannounced warning fails the test. One set of sound files serves all tests.
 */
#include <QSignalSpy>
#include <QtTest>

#include "sound_files.h"
#include "sound_player.h"
#include "soundboard_manager.h"
#include "test_support.h"
#include "tmpfs_mount.h"

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using TestSupport::expect_error_line;

namespace {

// While it lives, this thread checks file permissions as any user's process does: root's
// override of them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) is off, and back on afterwards.
class PermissionsApply
{
public:
    // Linux keeps capabilities per thread, so the object must be destroyed on the thread that made
    // it. If reading or lowering them fails, _lowered stays false and the destructor changes
    // nothing.
    PermissionsApply()
    {
#ifdef Q_OS_LINUX
        if (::syscall(SYS_capget, &_header, _saved) != 0)
            return;
        // Version 3 of the interface splits the capabilities into two 32-bit words, hence two
        // structs. Both bits cleared here lie in the first.
        __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
        // Only the effective set is lowered. The permitted set keeps the bits, and without them
        // there the destructor could not raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        _lowered = ::syscall(SYS_capset, &_header, lowered) == 0;
#endif
    }
    ~PermissionsApply()
    {
#ifdef Q_OS_LINUX
        if (_lowered)
            ::syscall(SYS_capset, &_header, _saved);
#endif
    }
    // A copy would restore the saved capabilities twice, the first time while the other object
    // still counts on them being off.
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

private:
#ifdef Q_OS_LINUX
    // Process id 0 stands for the calling thread.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
    bool _lowered = false;
#endif
};

// A file that cannot be opened reads as empty, so callers compare with text that is not empty.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what was there. The directory must exist already. A failed QVERIFY returns from this
// helper only: the test is marked as failed, but its body goes on.
void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

SoundboardSoundData sound(const QString& path, const QString& name, double volume = 1.0)
{
    SoundboardSoundData data;
    data.path = path;
    data.name = name;
    data.volume = volume;
    return data;
}

} // namespace

class TestSoundLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::silence_info_lines();
        // When initTestCase() fails, Qt Test runs none of the test functions, so a missing sound
        // file shows up once here and not as many odd failures.
        QVERIFY(_sounds.ok());
    }
    void init()
    {
        // Without a sound server Qt Multimedia warns about it; playback goes to a null sink.
        if (!QByteArray(QTest::currentTestFunction()).startsWith("real_sounds"))
            TestSupport::fail_on_unexpected_warnings();
        // init() runs for each data row too, so a library moved aside in one row is not there in
        // the next.
        _data = std::make_unique<TestSupport::TempUserData>();
    }
    void cleanup() { _data.reset(); }

    void first_run_is_empty_and_makes_the_directory()
    {
        const QString dir = QDir(_data->path()).filePath(QStringLiteral("soundboard"));
        // Shows that the directory is made by the first search and not by the setup.
        QVERIFY(!QFileInfo(dir).exists());
        QCOMPARE(SoundboardManager::library_file_path(), dir + QStringLiteral("/soundboard.json"));
        SoundboardManager manager;
        // A missing library is logged and gives an empty list; nothing is moved aside.
        expect_error_line(QStringLiteral("[Soundboard] Failed to open json file, error: No such file or directory."));
        QVERIFY(manager.find_all_soundboard_sounds().isEmpty());
        QVERIFY(QFileInfo(dir).isDir());
    }

    // The log names the file, its size and what is wrong, never what it holds.
    void unreadable_library_is_moved_aside_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        // The first two rows are valid JSON that holds no sounds. They count as unreadable too, as
        // otherwise the next save would overwrite the file.
        QTest::newRow("empty object") << QByteArray("{}") << "no sounds in it";
        QTest::newRow("empty array") << QByteArray("[]") << "no sounds in it";
        QTest::newRow("false") << QByteArray("false") << "illegal value at byte 1";
        QTest::newRow("zero") << QByteArray("0") << "illegal value at byte 1";
        QTest::newRow("null") << QByteArray("null") << "illegal value at byte 1";
        // The text is 33 bytes long, so the reported place is its very end: the parser ran out of
        // input.
        QTest::newRow("cut off") << QByteArray("{\"soundboard\": [{\"path\": \"/a.mp3\"") << "unterminated string at byte 33";
        // A file of no bytes counts as damaged, unlike a file that is not there.
        QTest::newRow("nothing") << QByteArray("") << "illegal value at byte 0";
    }
    void unreadable_library_is_moved_aside()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        // write() does not create directories, so this has to come first.
        SoundboardManager::create_sounds_directory_if_does_not_exist();
        const QString file = SoundboardManager::library_file_path();
        write(file, text);
        SoundboardManager manager;
        expect_error_line(QStringLiteral("[Soundboard] Failed to parse json file '%1' (%2 bytes): %3.")
                              .arg(file)
                              .arg(text.size())
                              .arg(reason));
        expect_error_line(QStringLiteral("[Soundboard] Moved the unreadable library file aside to '%1.broken'.").arg(file));
        QVERIFY(manager.find_all_soundboard_sounds().isEmpty());
        // The file is moved byte for byte, so its owner can still repair it by hand.
        QCOMPARE(read(file + QStringLiteral(".broken")), text);

        // The next save starts a new library and leaves the damaged one alone.
        QVERIFY(manager.save_sounds({sound(_sounds.mp3(), QStringLiteral("Horn"))}));
        // Only the search moves files aside; a save must not touch the one already kept.
        QCOMPARE(read(file + QStringLiteral(".broken")), text);
        QCOMPARE(manager.find_all_soundboard_sounds().size(), 1);
    }

    // A second damaged library does not replace the first one kept aside; a library that is a
    // link to another file keeps that file's text out of the log.
    void a_second_broken_library_is_kept_beside_the_first()
    {
        SoundboardManager::create_sounds_directory_if_does_not_exist();
        const QString file = SoundboardManager::library_file_path();
        const QString secret = QDir(_data->path()).filePath(QStringLiteral("secret.txt"));
        write(secret, "password=hunter2 and not JSON");
        // Takes the first name for a file kept aside, so the next one has to become ".broken.2".
        write(file + QStringLiteral(".broken"), "first damaged library");
        // The first argument is the target and the second the link, so the library's own name
        // becomes a link to the text file.
        QVERIFY(QFile::link(secret, file));
        SoundboardManager manager;
        // The 29 bytes are the size of the file behind the link, which shows that the link was
        // followed for reading. The message gives size and position, but none of the text.
        expect_error_line(QStringLiteral("[Soundboard] Failed to parse json file '%1' (29 bytes): illegal value at byte 1.").arg(file));
        expect_error_line(QStringLiteral("[Soundboard] Moved the unreadable library file aside to '%1.broken.2'.").arg(file));
        QVERIFY(manager.find_all_soundboard_sounds().isEmpty());
        QCOMPARE(read(file + QStringLiteral(".broken")), QByteArray("first damaged library"));
        // The link itself went aside; the file it pointed at is where it was.
        QVERIFY(QFileInfo(file + QStringLiteral(".broken.2")).isSymLink());
        QCOMPARE(read(secret), QByteArray("password=hunter2 and not JSON"));
    }

    // A ".broken" name taken by a link to nowhere is taken all the same: nothing is written
    // through it.
    void a_broken_library_never_goes_through_a_link()
    {
        SoundboardManager::create_sounds_directory_if_does_not_exist();
        const QString file = SoundboardManager::library_file_path();
        const QString outside = QDir(_data->path()).filePath(QStringLiteral("outside.txt"));
        // QFileInfo::exists() follows links and says no for one whose target is missing. A search
        // for a free name that relied on it alone would choose this one.
        QVERIFY(QFile::link(outside, file + QStringLiteral(".broken")));
        write(file, "not JSON");
        SoundboardManager manager;
        expect_error_line(QStringLiteral("[Soundboard] Failed to parse json file '%1' (8 bytes): illegal value at byte 1.").arg(file));
        expect_error_line(QStringLiteral("[Soundboard] Moved the unreadable library file aside to '%1.broken.2'.").arg(file));
        QVERIFY(manager.find_all_soundboard_sounds().isEmpty());
        // Writing through the link would have created this file.
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(QFileInfo(file + QStringLiteral(".broken")).isSymLink());
        QCOMPARE(read(file + QStringLiteral(".broken.2")), QByteArray("not JSON"));
    }

    // A library that is no file (a link to a device that gives bytes for ever, a pipe that
    // would hold the read for ever) or that runs past any sound list's size is not read to its
    // end, and is kept aside like a damaged one.
    void a_library_past_any_sound_list_is_kept_aside_data()
    {
        QTest::addColumn<int>("kind"); // 0: link to /dev/zero, 1: pipe, 2: long file
        QTest::addColumn<QString>("reason");
        QTest::newRow("endless device") << 0 << "(0 bytes): not a regular file";
        QTest::newRow("pipe") << 1 << "(0 bytes): not a regular file";
        // The message says "over" because reading stops at the limit, so the full size is not
        // reported.
        QTest::newRow("longer than a list") << 2
            << QStringLiteral("(over %1 bytes): larger than any sound list").arg(SoundboardManager::max_library_bytes);
    }
    void a_library_past_any_sound_list_is_kept_aside()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        SoundboardManager::create_sounds_directory_if_does_not_exist();
        const QString file = SoundboardManager::library_file_path();
        if (kind == 0) {
            if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
                QSKIP("no /dev/zero here");
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        } else if (kind == 1) {
#ifdef Q_OS_UNIX
            // Opening a pipe for reading normally waits for a writer, and here there is none. A
            // loader that opened it like a file would hang the test.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
#else
            QSKIP("no named pipes here");
#endif
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Begins like a real library, so that the size and not the first byte is what gets it
            // refused.
            QVERIFY(f.write("{\"soundboard\": [") > 0);
            // One byte over the limit is the smallest size that must be refused.
            QVERIFY(f.resize(SoundboardManager::max_library_bytes + 1)); // sparse: no disk taken
        }
        SoundboardManager manager;
        expect_error_line(QStringLiteral("[Soundboard] Failed to read json file '%1' %2.").arg(file, reason));
        expect_error_line(QStringLiteral("[Soundboard] Moved the unreadable library file aside to '%1.broken'.").arg(file));
        QVERIFY(manager.find_all_soundboard_sounds().isEmpty());
        // The second half covers the link, for which exists() answers for the target and not for
        // the link itself.
        QVERIFY(QFileInfo::exists(file + QStringLiteral(".broken")) || QFileInfo(file + QStringLiteral(".broken")).isSymLink());
        // The library's name is free again, so the next save can start a new file there.
        QVERIFY(!QFileInfo::exists(file));
    }

    // A library this process may not read is kept aside like a damaged one, where the next
    // save would replace it, and the log says where it is, how large and why.
    void a_library_that_cannot_be_read_is_kept_aside()
    {
        SoundboardManager::create_sounds_directory_if_does_not_exist();
        const QString file = SoundboardManager::library_file_path();
        const QByteArray text = R"({"soundboard": [{"name": "Horn", "path": "horn.mp3"}]})";
        write(file, text);
        QVERIFY(QFile::setPermissions(file, {}));
        {
            // Root may read any file, which would make the permissions above meaningless. The
            // object has to live through both manager calls, hence the inner block.
            PermissionsApply as_any_user;
            // Where permissions still do not hold, as for an administrator on a system without
            // these capabilities, the test has nothing to show and is skipped.
            if (QFile probe(file); probe.open(QIODevice::ReadOnly))
                QSKIP("this process reads files whatever their permissions");
            SoundboardManager manager;
            expect_error_line(QStringLiteral("[Soundboard] Failed to read json file '%1' (%2 bytes): Permission denied.")
                                  .arg(file)
                                  .arg(text.size()));
            expect_error_line(QStringLiteral("[Soundboard] Moved the unreadable library file aside to '%1.broken'.").arg(file));
            // Moving a file needs rights on its directory and not on the file, so the unreadable
            // library can still be renamed.
            QVERIFY(manager.find_all_soundboard_sounds().isEmpty());
            QVERIFY(manager.save_sounds({sound(_sounds.mp3(), QStringLiteral("Bell"))}));
        }
        // The rename keeps the file's empty permissions, so they must be opened up before read()
        // can compare the text.
        QVERIFY(QFile::setPermissions(file + QStringLiteral(".broken"), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(read(file + QStringLiteral(".broken")), text);
    }

    void entries_take_fallbacks_and_skip_what_is_unusable()
    {
        SoundboardManager::create_sounds_directory_if_does_not_exist();
        const QString sounds_dir = QDir(_data->path()).filePath(QStringLiteral("sounds"));
        QDir().mkpath(sounds_dir);
        const QString airhorn = TestSounds::copy(_sounds.mp3(), sounds_dir, QStringLiteral("Airhorn.mp3"));
        const QString bell = TestSounds::copy(_sounds.ogg(), sounds_dir, QStringLiteral("bell.v2.ogg"));
        // Four entries, one case each: a path alone, which takes its name from the file and volume
        // 1; no path, skipped with a log line; something that is no object, skipped without one;
        // and a complete entry.
        write(SoundboardManager::library_file_path(),
              QStringLiteral(R"({"soundboard": [
                {"path": "%1"},
                {"name": "No path", "volume": 0.5},
                "not an object",
                {"path": "%2", "name": "Bell", "volume": 0.25}
              ]})")
                  .arg(airhorn, bell)
                  .toUtf8());
        SoundboardManager manager;
        // Qt writes the entry back with its keys sorted and four spaces of indentation, so the
        // expected line does not depend on how the file was laid out.
        expect_error_line(QStringLiteral("[SoundboardSound] Failed to parse sound as json doesn't include the path. "
                                         "Json:\n{\n    \"name\": \"No path\",\n    \"volume\": 0.5\n}"));
        const QList<SoundboardSoundData> sounds = manager.find_all_soundboard_sounds();
        QCOMPARE(sounds.size(), 2);
        QCOMPARE(sounds[0], sound(airhorn, QStringLiteral("Airhorn"), 1.0));
        QCOMPARE(sounds[1], sound(bell, QStringLiteral("Bell"), 0.25));
        // Only the last extension is cut off, so "bell.v2.ogg" keeps its "v2"; a name without a
        // dot stays whole.
        QCOMPARE(SoundboardSoundData::name_from_path(QStringLiteral("/x/bell.v2.ogg")), QStringLiteral("bell.v2"));
        QCOMPARE(SoundboardSoundData::name_from_path(QStringLiteral("plain")), QStringLiteral("plain"));
    }

    void saving_writes_the_library_format()
    {
        SoundboardManager manager;
        const QString dir = SoundboardManager::sounds_directory_path();
        QDir().mkpath(dir);
        const QString downloaded = TestSounds::copy(_sounds.mp3(), dir, QStringLiteral("horn.mp3"));
        // The middle sound has no path and could not be loaded again, so it is left out of the
        // file while the save still succeeds.
        QVERIFY(manager.save_sounds({sound(_sounds.ogg(), QStringLiteral("Bell \"B\""), 0.6),
                                     sound(QString(), QStringLiteral("No file")),
                                     sound(downloaded, QStringLiteral("Horn"))}));
        // The format is compared byte by byte: tabs, keys in alphabetical order, quotes escaped,
        // and a volume of 1.0 written as 1. The first sound lies outside the soundboard directory
        // and keeps its full path.
        const QByteArray expected = "{\n\t\"soundboard\": [\n"
                                    "\t\t{\n\t\t\t\"name\": \"Bell \\\"B\\\"\",\n\t\t\t\"path\": \""
            + _sounds.ogg().toUtf8()
            + "\",\n\t\t\t\"volume\": 0.6\n\t\t},\n"
              "\t\t{\n\t\t\t\"name\": \"Horn\",\n\t\t\t\"path\": \"horn.mp3\",\n\t\t\t\"volume\": 1\n\t\t}\n"
              "\t]\n}\n";
        QCOMPARE(read(SoundboardManager::library_file_path()), expected);
        // A file in the soundboard directory is written by its name and read back whole.
        const QList<SoundboardSoundData> back = manager.find_all_soundboard_sounds();
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[1].path, downloaded);

        QVERIFY(manager.save_sounds({}));
        // An empty list is written as an empty array and not by deleting the file.
        QCOMPARE(read(SoundboardManager::library_file_path()), QByteArray("{\n\t\"soundboard\": []\n}\n"));
    }

    void a_sound_whose_file_is_away_comes_back()
    {
        const QString away_dir = QDir(_data->path()).filePath(QStringLiteral("card"));
        QDir().mkpath(away_dir);
        const QString away = TestSounds::copy(_sounds.mp3(), away_dir, QStringLiteral("away.mp3"));
        SoundboardManager manager;
        // The absent sound is put in the middle, so that its place among the others can be checked
        // later.
        QVERIFY(manager.save_sounds({sound(_sounds.ogg(), QStringLiteral("A")), sound(away, QStringLiteral("Away")),
                                     sound(_sounds.mp3(), QStringLiteral("C"))}));
        QVERIFY(QDir(away_dir).removeRecursively());

        QList<SoundboardSoundData> shown = manager.find_all_soundboard_sounds();
        // The sound whose file is gone is hidden from the list but has to stay in the library.
        QCOMPARE(shown.size(), 2);
        shown.removeFirst(); // a removal while the card is out
        // The list passed here holds just C. The manager must drop A, which was shown and then
        // removed, yet keep Away, which the caller never got to see. Treating every entry missing
        // from the list as removed would lose it.
        QVERIFY(manager.save_sounds(shown));

        QDir().mkpath(away_dir);
        TestSounds::copy(_sounds.mp3(), away_dir, QStringLiteral("away.mp3"));
        const QList<SoundboardSoundData> back = manager.find_all_soundboard_sounds();
        QCOMPARE(back.size(), 2);
        // Away comes back before C, in the order in which it was first saved.
        QCOMPARE(back[0].name, QStringLiteral("Away"));
        QCOMPARE(back[1].name, QStringLiteral("C"));
    }

    void a_failed_save_keeps_the_old_file()
    {
        SoundboardManager manager;
        QVERIFY(manager.save_sounds({sound(_sounds.mp3(), QStringLiteral("Old"))}));
        const QByteArray before = read(SoundboardManager::library_file_path());
        // The directory is replaced by a file: nothing can be written into it.
        const QString dir = SoundboardManager::sounds_directory_path();
        // The real directory is put aside under another name, so the old library can be compared
        // once it is back.
        QVERIFY(QDir().rename(dir, dir + QStringLiteral(".kept")));
        write(dir, "in the way");
        // The pattern leaves the reason open, as its wording comes from the system.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Soundboard\\] Failed to open json file, error: .+\\.$")));
        QVERIFY(!manager.save_sounds({sound(_sounds.ogg(), QStringLiteral("New"))}));
        // The file in the way has to go before the directory can take its name back.
        QVERIFY(QFile::remove(dir));
        QVERIFY(QDir().rename(dir + QStringLiteral(".kept"), dir));
        QCOMPARE(read(SoundboardManager::library_file_path()), before);
    }

    void a_full_disk_keeps_the_old_file()
    {
        TestSupport::TmpfsMount disk(256 * 1024);
        // Mounting a file system needs rights that many test runs do not have.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skip_reason()));
        // The usual test data is given up first, so that the paths below lead to the small disk.
        // cleanup() resets the pointer again, which does nothing when it is empty.
        _data.reset();
        Game game(disk.path());
        SoundboardManager manager;
        QVERIFY(manager.save_sounds({sound(_sounds.mp3(), QStringLiteral("Old"))}));
        const QByteArray before = read(SoundboardManager::library_file_path());
        disk.fill();
        QList<SoundboardSoundData> many;
        for (int i = 0; i < 50; ++i)
            many.append(sound(_sounds.ogg(), QStringLiteral("Sound %1").arg(i)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Soundboard\\] Failed to open json file, error: .+\\.$")));
        // The save must report the failure, and the old file must survive it, so the new text may
        // not be written straight over the old.
        QVERIFY(!manager.save_sounds(many));
        QCOMPARE(read(SoundboardManager::library_file_path()), before);
        // Hidden files are listed too, so a half-written temporary file left behind would show up.
        QCOMPARE(QDir(SoundboardManager::sounds_directory_path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("soundboard.json")});
        disk.free_space();
        QVERIFY(manager.save_sounds(many));
        // 50 and not 51: the file of "Old" is still there, so its absence from the list counts as
        // a removal.
        QCOMPARE(manager.find_all_soundboard_sounds().size(), 50);
    }

    void loading_sound_files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source"); // "mp3", "ogg", "junk" or "" (no file)
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("error");
        QTest::newRow("mp3") << "a.mp3" << "mp3" << true << "";
        QTest::newRow("ogg") << "a.ogg" << "ogg" << true << "";
        // The check of the extension respects case, and the message quotes it as it was written.
        QTest::newRow("capital MP3") << "a.MP3" << "mp3" << false << "[Soundboard] Sound format 'MP3' isn't supported, only mp3 or ogg.";
        QTest::newRow("wav") << "a.wav" << "mp3" << false << "[Soundboard] Sound format 'wav' isn't supported, only mp3 or ogg.";
        QTest::newRow("no extension") << "noise" << "mp3" << false << "[Soundboard] Sound format '' isn't supported, only mp3 or ogg.";
        // The dot is not needed: a name that ends in "mp3" passes as one.
        QTest::newRow("no dot before mp3") << "xmp3" << "mp3" << true << "";
        // The content has to match the name. This row and the ones after it expect no log line,
        // and an unannounced warning would fail them.
        QTest::newRow("ogg named mp3") << "b.mp3" << "ogg" << false << "";
        // The junk starts with the mark of an Ogg file, so looking at the first four bytes is not
        // enough to accept it.
        QTest::newRow("not a sound") << "c.ogg" << "junk" << false << "";
        // The empty source matches no branch in the test, so no file is made.
        QTest::newRow("missing") << "d.mp3" << "" << false << "";
        QTest::newRow("pipe named mp3, never opened") << "e.mp3" << "pipe" << false << "";
    }
    void loading_sound_files()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(bool, loads);
        QFETCH(QString, error);
        const QString path = QDir(_data->path()).filePath(name);
        if (source == QLatin1String("mp3"))
            TestSounds::copy(_sounds.mp3(), _data->path(), name);
        else if (source == QLatin1String("ogg"))
            TestSounds::copy(_sounds.ogg(), _data->path(), name);
        else if (source == QLatin1String("junk"))
            write(path, "OggS but nothing of Vorbis in it at all, just words");
#ifdef Q_OS_UNIX
        else if (source == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
#endif
        if (!error.isEmpty())
            expect_error_line(error);
        // The path alone is passed in. On refusal the result is empty, which is why the source is
        // compared only when there is audio.
        const std::optional<SoundboardAudio> audio = SoundboardManager::load_sound_file(path);
        QCOMPARE(audio.has_value(), loads);
        if (audio)
            QCOMPARE(audio->source(), QUrl::fromLocalFile(path));
    }

    // The "real_sounds" at the start of the name matters: init() looks for it and then lets
    // warnings pass.
    void real_sounds_play_to_their_end_data()
    {
        QTest::addColumn<bool>("ogg");
        QTest::newRow("mp3") << false;
        QTest::newRow("ogg") << true;
    }
    void real_sounds_play_to_their_end()
    {
        QFETCH(bool, ogg);
        const std::optional<SoundboardAudio> audio = SoundboardManager::load_sound_file(ogg ? _sounds.ogg() : _sounds.mp3());
        QVERIFY(audio);
        SoundPlayer player;
        // The spy is connected before playing starts, so that an early end is not missed.
        QSignalSpy finished(&player, &SoundPlayer::finished);
        player.play(*audio, 0.5);
        QVERIFY(player.is_playing());
        // wait() runs the event loop until the signal comes; the 15 s are an upper limit and not
        // the length of the sound.
        QVERIFY(finished.wait(15000));
        QVERIFY(!player.is_playing());
        // Again from the start, and stopped: a stop is not an end.
        player.play(*audio, 0.5);
        QVERIFY(player.is_playing());
        player.stop();
        QVERIFY(!player.is_playing());
        // Gives a late signal time to arrive. The count then still has to be 1, from the first
        // run.
        QTest::qWait(600);
        QCOMPARE(finished.size(), 1);
    }

private:
    // Made once with the test object and shared by all tests, so they copy a sound before they
    // change or delete it.
    TestSounds _sounds;
    std::unique_ptr<TestSupport::TempUserData> _data;
};

QTEST_MAIN(TestSoundLibrary)
#include "tst_sound_library.moc"
