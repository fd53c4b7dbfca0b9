/*
 * Drives the soundboard page in a real window with simulated taps and keys, then compares what the
 * page reports with what lies in the library file and the sound folder. A test usually writes a
 * library, adds rules to a local HTTP server, and only then builds the page fixture, because the
 * page starts to read the library as it loads. User data is set up afresh around each test, while
 * the sample sounds and the server live for the whole run. Warnings are part of the checks: one
 * that starts with "[" fails a test unless the test has announced it beforehand.
 */
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "add_sound_popup.h"
#include "app_setup.h"
#include "application_environment.h"
#include "config.h"
#include "http_test_server.h"
#include "qml_fixture.h"
#include "sound_files.h"
#include "soundboard_manager.h"
#include "soundboard_panel.h"
#include "test_support.h"
#include "tmpfs_mount.h"

using TestSupport::expect_error_line;

namespace {

// Starts with "[", so init() would turn it into a failure. A test that opens the page without a
// library file has to expect it first.
const char* const first_run_line = "[Soundboard] Failed to open json file, error: No such file or directory.";

// The sounds page on a window of the design size, driven by mouse and keys.
class PageFixture
{
public:
    // Loads the view, shows the window and waits for the library, in that order, so that a test
    // can read the sound count in its next statement. A test about the time before loading ends
    // cannot use this class.
    PageFixture()
    {
        panel = qml.load<SoundboardPanel>(QStringLiteral("qrc:/Tableside/SoundboardPanelView.qml"));
        if (!panel)
            return;
        if (!qml.show())
            qWarning("The window was not shown.");
        // The library is read off the UI thread.
        QTRY_VERIFY(!panel->is_loading());
    }

    // Follows a dotted path of properties down from the panel: "popup_view.face" reads popup_view
    // from the panel and then face from that object. The view therefore has to expose these parts
    // as properties. One missing step makes the rest null, and the caller gets null instead of a
    // crash.
    QQuickItem* item(const char* path) const
    {
        QObject* at = panel;
        for (const QByteArray& name : QByteArray(path).split('.'))
            at = at ? at->property(name.constData()).value<QObject*>() : nullptr;
        return qobject_cast<QQuickItem*>(at);
    }
    // Asks the view's own tile_item function, since the tiles are not children of the panel in the
    // object tree. The answer is null for a tile that is not made at the moment, which the test
    // with ten thousand sounds uses as a check. Argument and result are QVariant because that is
    // how QML functions take and return untyped values.
    QQuickItem* tile(int index) const
    {
        QVariant result;
        QMetaObject::invokeMethod(panel, "tile_item", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, index));
        return result.value<QQuickItem*>();
    }
    // Sends the press to the window at the item's centre, not to the item itself, so an item lying
    // on top would take it, as with a real tap. isVisible() also takes the parents into account: a
    // button on a hidden screen is refused here.
    void click(QQuickItem* target)
    {
        QVERIFY(target);
        QVERIFY(target->isVisible());
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
    // Selects all and deletes before typing, so text left from an earlier use does not mix with
    // the new one. The wait for focus comes first because keys go to whichever item has it.
    // Characters are sent as Latin-1, which limits the text to that set.
    void type(QQuickItem* field, const QString& text)
    {
        click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(&window, c.toLatin1());
    }
    AddSoundPopup* popup() const { return panel->add_sound_popup(); }

    // Has to stay above window: members are initialised in the order of their declaration, and the
    // reference below is bound to what qml.window() returns.
    QmlFixture qml{QSize(834, 1194)};
    QQuickWindow& window = *qml.window();
    SoundboardPanel* panel = nullptr;
};

// Gives an empty array for a file that cannot be opened, so a missing file and an empty one look
// alike. Comparing with content that is not empty rules out both.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The most a TCP connection's two socket buffers can hold once the kernel has grown them
// (the largest receive and send buffer sizes it allows), or 8 MB each where it does not say.
qint64 socket_buffers_bytes()
{
    // The setting is expected as three numbers, of which the last is the largest size: "4096
    // 131072 6291456" gives 6291456. simplified() turns tabs into single spaces so that the split
    // yields exactly three parts. A file that is missing or has another form leaves ok false, and
    // 8000000 is used.
    auto largest = [](const char* path) {
        const QList<QByteArray> sizes = read(QString::fromLatin1(path)).simplified().split(' ');
        bool ok = false;
        const qint64 size = sizes.size() == 3 ? sizes.last().toLongLong(&ok) : 0;
        return ok ? size : 8LL * 1000 * 1000;
    };
    return largest("/proc/sys/net/ipv4/tcp_rmem") + largest("/proc/sys/net/ipv4/tcp_wmem");
}

} // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. initTestCase() runs
// once at the start, init() and cleanup() run around each test and each data row, and a slot whose
// name ends in _data supplies the rows for the slot named without it.
class TestSoundboardPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tests compare messages word for word, so the language is fixed here and not left to the
    // machine. If one of these checks fails, Qt Test skips the tests altogether.
    void initTestCase()
    {
        TestSupport::silence_info_lines();
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        QVERIFY(_sounds.ok());
        QVERIFY(_server.listen());
    }
    // The warning patterns last only until the end of the current test function, which is why they
    // are set here and not once in initTestCase(). A message announced with ignoreMessage() is
    // taken out before they are applied.
    void init()
    {
        // Without a sound server Qt Multimedia warns; playback goes to a null sink.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^\\[")));
        // The page's own QML must load and bind cleanly: a warning from it is a fault.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^qrc:/")));
        // Has to exist before a test writes a library. A new directory each time means that no
        // library or sound from an earlier test is found, which the test of the empty library
        // depends on.
        _data = std::make_unique<TestSupport::TempUserData>();
        _server.clear_rules();
        _server.clear_requests();
        ApplicationEnvironment::set_os_name_for_tests(QStringLiteral("Linux"));
    }
    // Takes back the operating system name too, so that a row which sets "iOS" does not change
    // later tests. The tests on a small disk have already dropped _data by then, and resetting an
    // empty pointer does nothing.
    void cleanup()
    {
        _data.reset();
        ApplicationEnvironment::set_os_name_for_tests({});
    }

    void an_empty_library_shows_the_tutorial()
    {
        // The expectation comes before the page is built, because the line is printed while the
        // page loads.
        expect_error_line(QString::fromLatin1(first_run_line));
        PageFixture page;
        QVERIFY(page.panel);
        QVERIFY(page.panel->tutorial_visible());
        QVERIFY(!page.item("remove_button")->isVisible());
        QCOMPARE(page.panel->sounds_count(), 0);
    }

    void nine_sounds_take_the_palette_in_turn()
    {
        write_library(9);
        PageFixture page;
        QCOMPARE(page.panel->sounds_count(), 9);
        QVERIFY(!page.panel->tutorial_visible());
        QVERIFY(page.item("remove_button")->isVisible());
        using C = Config::PlayerColor;
        // The palette has seven colours, so the eighth sound (index 7) starts again at Gray and
        // the ninth (index 8) gets Green. Nine is enough to see the sequence wrap and go on.
        const QList<C> expected{C::Gray, C::Green, C::Orange, C::Pink, C::Purple, C::Teal, C::Yellow, C::Gray, C::Green};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(page.panel->sounds().at(i)->color(), Config::get_player_color(expected[i]));
        QCOMPARE(page.panel->sounds().at(3)->name(), QStringLiteral("Sound 3"));
    }

    // A library of thousands: read off the UI thread, and tiles made only where they show.
    void ten_thousand_sounds_make_only_the_tiles_in_view()
    {
        // All ten thousand entries share one sound file. write_library() would make a copy for
        // each, so the list is built and saved by hand here.
        const QString dir = QDir(SoundboardManager::user_path()).filePath(QStringLiteral("lib"));
        QDir().mkpath(dir);
        const QString file = TestSounds::copy(_sounds.mp3(), dir, QStringLiteral("s.mp3"));
        QList<SoundboardSoundData> sounds;
        for (int i = 0; i < 10000; ++i) {
            SoundboardSoundData data;
            data.path = file;
            data.name = QStringLiteral("Sound %1").arg(i);
            sounds.append(data);
        }
        SoundboardManager manager;
        QVERIFY(manager.save_sounds(sounds));

        PageFixture page;
        QCOMPARE(page.panel->sounds_count(), 10000);
        QQuickItem* grid = page.item("grid");
        QVERIFY(grid);
        // Delegates hang under the grid's content item (the view owns them outside the QObject tree).
        const auto made = [&] {
            // Counts the cells whose first child is named "sound_tile". Other children of the
            // content item are passed over, and so is a cell with nothing inside.
            int count = 0;
            for (QQuickItem* cell : grid->property("contentItem").value<QQuickItem*>()->childItems()) {
                const QList<QQuickItem*> inside = cell->childItems();
                count += !inside.isEmpty() && inside.first()->objectName() == QLatin1String("sound_tile") ? 1 : 0;
            }
            return count;
        };
        // The lower bound matters as much as the upper one: a grid that made no tiles at all would
        // also stay under 100.
        QVERIFY2(made() > 0 && made() < 100, qPrintable(QString::number(made())));
        // Scrolled far down, the tiles there are made and the ones left behind let go.
        QVERIFY(QMetaObject::invokeMethod(grid, "positionViewAtIndex", Q_ARG(int, 6000), Q_ARG(int, 0)));
        // The view makes and drops tiles in later passes of the event loop, so this waits. Once
        // tile 6000 exists, a count still under 100 and a null tile 0 show that the tiles from the
        // top were released and not kept beside the new ones.
        QTRY_VERIFY(page.tile(6000) != nullptr);
        QVERIFY2(made() < 100, qPrintable(QString::number(made())));
        QVERIFY(page.tile(0) == nullptr);

        // A new load is under way when refresh_sounds() returns: the reading is not on this thread.
        page.panel->refresh_sounds();
        QVERIFY(page.panel->is_loading());
        QTRY_VERIFY(!page.panel->is_loading());
        QCOMPARE(page.panel->sounds_count(), 10000);
    }

    // Until the library is read the add button does nothing: the list a new sound would join
    // is not known, and saving it then would write the new sound alone.
    void adding_waits_for_the_library()
    {
        write_library(2);
        // Uses the bare QML fixture because PageFixture would wait until loading is over, and the
        // state before that is what counts here. No events are processed between the load and the
        // first press, so the library is still being read at that point.
        QmlFixture qml{QSize(834, 1194)};
        auto* panel = qml.load<SoundboardPanel>(QStringLiteral("qrc:/Tableside/SoundboardPanelView.qml"));
        QVERIFY(panel && panel->is_loading());
        panel->add_button_pressed();
        QVERIFY(!panel->add_sound_popup_shown());
        QTRY_VERIFY(!panel->is_loading());
        panel->add_button_pressed();
        QVERIFY(panel->add_sound_popup_shown());
        // Hands over a file as the file dialog would, then invokes sound_set by name with a name
        // and a volume in place of a tap on the confirm button. The window is not shown in this
        // test, so there is nothing to tap.
        panel->add_sound_popup()->source_choice_screen()->device_file_chosen(QUrl::fromLocalFile(_sounds.ogg()));
        QVERIFY(QMetaObject::invokeMethod(panel->add_sound_popup()->settings_screen(), "sound_set",
                                          Q_ARG(QString, QStringLiteral("Bell")), Q_ARG(double, 0.6)));
        QCOMPARE(panel->sounds_count(), 3);
        // A separate manager reads the list back from disk. Three entries mean that the two older
        // sounds were written together with the new one.
        QCOMPARE(SoundboardManager().find_all_soundboard_sounds().size(), 3);
    }

    void taps_play_stop_and_switch()
    {
        // Long sounds, so that none of them comes to its own end between a tap and the check after
        // it, which would look like a stop.
        write_library(3, true);
        PageFixture page;
        const QList<SoundboardSound*> tiles = page.panel->sounds();
        page.click(page.tile(0));
        QVERIFY(tiles[0]->is_playing());
        QVERIFY(page.panel->audio_player()->is_playing());

        // Another tile takes over at once.
        page.click(page.tile(1));
        QVERIFY(!tiles[0]->is_playing());
        QVERIFY(tiles[1]->is_playing());

        // The playing tile again: silence.
        page.click(page.tile(1));
        QVERIFY(!tiles[1]->is_playing());
        QVERIFY(!page.panel->audio_player()->is_playing());

        // A tile whose sound was playing starts it again on the next tap.
        page.click(page.tile(1));
        QVERIFY(tiles[1]->is_playing());
    }

    void a_sound_that_ends_clears_its_tile()
    {
        write_library(2);
        PageFixture page;
        SoundboardSound* tile = page.panel->sounds().at(1);
        page.click(page.tile(1));
        QVERIFY(tile->is_playing());
        // Playback runs in real time, so the wait has to outlast the whole sample, and 15 seconds
        // leaves room for a slow machine. The tile has to clear itself here: nothing taps it a
        // second time.
        QTRY_VERIFY_WITH_TIMEOUT(!tile->is_playing(), 15000);
        QVERIFY(!page.panel->audio_player()->is_playing());
    }

    // In remove mode a tap on a tile removes its sound instead of playing it. The mode stays on
    // after the first removal, so the second tap on tile 0 hits what used to be tile 1. With the
    // last sound gone the mode ends by itself, and its button gives way to the tutorial.
    void remove_mode_removes_until_the_last_sound()
    {
        write_library(2);
        PageFixture page;
        page.click(page.item("remove_button"));
        QVERIFY(page.panel->is_remove_mode());
        QVERIFY(page.panel->sounds().at(0)->is_remove_mode());

        page.click(page.tile(0));
        QCOMPARE(page.panel->sounds_count(), 1);
        QCOMPARE(page.panel->sounds().at(0)->name(), QStringLiteral("Sound 1"));
        QVERIFY(page.panel->is_remove_mode());
        // The file is read right after the tap: a removal is written at once, not when the page
        // closes or remove mode ends.
        QVERIFY(read(SoundboardManager::library_file_path()).contains("Sound 1"));
        QVERIFY(!read(SoundboardManager::library_file_path()).contains("Sound 0"));

        page.click(page.tile(0));
        QCOMPARE(page.panel->sounds_count(), 0);
        QVERIFY(!page.panel->is_remove_mode());
        QVERIFY(!page.item("remove_button")->isVisible());
        QVERIFY(page.panel->tutorial_visible());
        // The files stay where they are.
        QVERIFY(QFile::exists(QDir(_data->path()).filePath(QStringLiteral("lib/s0.mp3"))));
    }

    void url_rules_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ftp ogg") << "ftp://files.example.org/horn.ogg" << true;
        QTest::newRow("https mp3") << "https://example.org/a/b/horn.mp3" << true;
        QTest::newRow("percent-encoded name") << "https://example.org/sad%20trombone.mp3" << true;
        QTest::newRow("space") << "https://example.org/sad trombone.mp3" << false;
        QTest::newRow("double quote") << "https://example.org/\"x\".mp3" << false;
        // The ending is compared with case, so ".MP3" is refused although ".mp3" is accepted. The
        // next row shows that the dot belongs to the ending.
        QTest::newRow("capital MP3") << "https://example.org/horn.MP3" << false;
        QTest::newRow("xmp3 without a dot") << "https://example.org/hornxmp3" << false;
        QTest::newRow("other scheme") << "file:///etc/horn.mp3" << false;
        QTest::newRow("hidden name") << "https://example.org/.mp3" << false;
        // %2F stands for a slash and %5C for a backslash. A name decoded to "../../games/x.mp3"
        // would lead out of the sound folder, so a link that hides a separator in its last part
        // has to be refused, wherever in the name it stands.
        QTest::newRow("encoded separator") << "https://example.org/..%2F..%2Fgames%2Fx.mp3" << false;
        QTest::newRow("traversal after a letter") << "https://example.org/a%2F..%2F..%2Fx.mp3" << false;
        QTest::newRow("encoded backslash") << "https://example.org/a%5Cb.mp3" << false;
        QTest::newRow("encoded dot-dot") << "https://example.org/%2E%2E" << false;
        // The last part of the path is "get". The ".mp3" belongs to the query and does not count
        // as the ending of a file name.
        QTest::newRow("query as name") << "https://example.org/get?f=a.mp3" << false;
        QTest::newRow("colon") << "https://example.org/c:a.ogg" << false;
        QTest::newRow("control character") << "https://example.org/a%01b.ogg" << false;
        // Windows reserves names such as NUL and COM1 whatever follows the first dot. "COM1.x.ogg"
        // is therefore refused as well, while "console.mp3" only begins like a reserved name and
        // is accepted.
        QTest::newRow("device name on Windows") << "https://example.org/nul.mp3" << false;
        QTest::newRow("device name with more after its dot") << "https://example.org/COM1.x.ogg" << false;
        QTest::newRow("device name inside a longer one") << "https://example.org/console.mp3" << true;
    }
    // For an accepted link the derived file name is checked too: without a slash it stays a single
    // name inside the sound folder. Refused links have no such check. The screen object needs no
    // window for this.
    void url_rules()
    {
        QFETCH(QString, url);
        QFETCH(bool, valid);
        DownloadProgressPopupScreen screen;
        QCOMPARE(screen.is_valid_url(url), valid);
        if (valid)
            QVERIFY(!DownloadProgressPopupScreen::download_file_name(url).contains(QLatin1Char('/')));
    }

    // On a page shorter than the popup (the game menu on a wide window) every screen of the
    // popup lies whole inside the page, its buttons included.
    void the_popup_fits_a_short_page()
    {
        write_library(1);
        PageFixture page;
        page.click(page.item("add_button"));
        QQuickItem* face = page.item("popup_view.face");
        QVERIFY(face);
        // Shrinks the window to three quarters of the popup's present height: a popup 800 high
        // gets a page 600 high. The height is taken anew on each call, because the screens of the
        // popup may differ in size. The resize takes effect later, hence the wait for the panel to
        // follow. Mapping to the scene applies any scaling, so the rectangles compared are the
        // ones drawn.
        const auto fits_when_shorter = [&] {
            const int height = int(face->height() * 0.75); // its own height, unscaled
            page.window.resize(page.window.width(), height);
            if (!QTest::qWaitFor([&] { return qRound(page.panel->height()) == height; }))
                return false;
            const QRectF area = page.panel->mapRectToScene(QRectF(0, 0, page.panel->width(), page.panel->height()));
            return area.contains(face->mapRectToScene(QRectF(0, 0, face->width(), face->height())));
        };
        QVERIFY(fits_when_shorter());
        page.click(page.item("popup_view.choose_view.web_button"));
        QVERIFY(fits_when_shorter());
        // Sets the error text directly, without a transfer, to get the download screen with a
        // message of two lines.
        page.popup()->download_progress_screen()->show_download_error(QStringLiteral("A long reason that takes two lines."));
        QVERIFY(fits_when_shorter());
        // The buttons still take taps where they are drawn.
        page.click(page.item("popup_view.download_view.cancel_button"));
        QVERIFY(!page.popup()->isVisible());
    }

    void the_popup_opens_on_the_screen_of_the_platform_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("screen");
        QTest::newRow("Linux") << "Linux" << int(AddSoundPopup::Screen::SourceChoice);
        QTest::newRow("Android") << "Android" << int(AddSoundPopup::Screen::SourceChoice);
        QTest::newRow("Windows") << "Windows" << int(AddSoundPopup::Screen::SourceChoice);
        // On iOS the popup goes straight to the download screen, while the other three platforms
        // first offer a choice of source.
        QTest::newRow("iOS") << "iOS" << int(AddSoundPopup::Screen::Download);
    }
    void the_popup_opens_on_the_screen_of_the_platform()
    {
        QFETCH(QString, os);
        QFETCH(int, screen);
        // Set before the page is built, so it holds both while the view loads and when the popup
        // opens.
        ApplicationEnvironment::set_os_name_for_tests(os);
        write_library(1);
        PageFixture page;
        page.click(page.item("add_button"));
        QVERIFY(page.popup()->isVisible());
        // Nothing of the page's own buttons shows below the popup.
        QVERIFY(!page.item("add_button")->isVisible());
        QCOMPARE(int(page.popup()->current_screen()), screen);
        // The download screen is cancelled with a button of its own, the choice of source with the
        // one that belongs to the popup.
        page.click(page.item(screen == int(AddSoundPopup::Screen::Download) ? "popup_view.download_view.cancel_button"
                                                                             : "popup_view.cancel_button"));
        QVERIFY(!page.popup()->isVisible());
        QVERIFY(page.item("add_button")->isVisible());
        QCOMPARE(page.panel->sounds_count(), 1);
    }

    void a_download_becomes_a_sound()
    {
        write_library(3);
        // An older horn.mp3 in the directory is replaced by the download.
        const QString target = QDir(SoundboardManager::sounds_directory_path()).filePath(QStringLiteral("horn.mp3"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const QByteArray body = read(_sounds.mp3());
        _server.add_rule("/sounds/horn.mp3", HttpTestResponse::json(body).with_header("Content-Type", "audio/mpeg"));

        PageFixture page;
        page.click(page.item("add_button"));
        page.click(page.item("popup_view.choose_view.web_button"));
        QCOMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Download);
        page.type(page.item("popup_view.download_view.url_field"), _server.base_url() + QStringLiteral("/sounds/horn.mp3"));
        page.click(page.item("popup_view.download_view.download_button"));
        // The settings screen appears only after the transfer has ended, so waiting for it also
        // waits for the complete file.
        QTRY_COMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        // Until the sound is saved the older file stays; the preview plays the download.
        QCOMPARE(read(target), QByteArray("old"));
        const QString pending = page.popup()->sound_data().path;
        QVERIFY(pending != target);
        QCOMPARE(read(pending), body);

        // No name: "Sound 4" after three sounds, at the starting volume.
        QCOMPARE(page.popup()->settings_screen()->volume(), 0.6);
        QCOMPARE(page.popup()->settings_screen()->volume_text(), QStringLiteral("60/100"));
        page.click(page.item("popup_view.settings_view.confirm_button"));
        QVERIFY(!page.popup()->isVisible());
        QCOMPARE(page.panel->sounds_count(), 4);
        const SoundboardSoundData added = page.panel->sound_data().last();
        QCOMPARE(added.name, QStringLiteral("Sound 4"));
        // On confirming, the download moves from its pending name to horn.mp3. The panel reports
        // the full path, while the library file stores the bare name for a sound that lies in the
        // sound folder.
        QCOMPARE(added.path, target);
        QCOMPARE(added.volume, 0.6);
        QVERIFY(read(SoundboardManager::library_file_path()).contains("\"path\": \"horn.mp3\""));
        QCOMPARE(read(target), body);
        // Shows that the pending file is gone as well. The extra parentheses keep the comma inside
        // the braces from being read as a separator of macro arguments.
        QCOMPARE(sound_folder(), (QStringList{QStringLiteral("horn.mp3"), QStringLiteral("soundboard.json")}));
    }

    // A download saved over an older sound of its name when the list then cannot be saved: the
    // change is not made, and that includes the older sound, which is back byte for byte.
    void a_sound_the_list_cannot_take_leaves_the_older_one()
    {
        write_library(1);
        const QString target = QDir(SoundboardManager::sounds_directory_path()).filePath(QStringLiteral("horn.mp3"));
        TestSounds::copy(_sounds.mp3(), SoundboardManager::sounds_directory_path(), QStringLiteral("horn.mp3"));
        const QByteArray older = read(target);
        // The served sound differs from the older one, otherwise the comparison at the end could
        // not tell a restored file from an overwritten one.
        _server.add_rule("/sounds/horn.mp3", HttpTestResponse::json(read(_sounds.long_mp3())));

        PageFixture page;
        download(page, _server.base_url() + QStringLiteral("/sounds/horn.mp3"));
        QTRY_COMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        // The list's file cannot be replaced now (a folder has taken its name).
        const QString library = SoundboardManager::library_file_path();
        // The file has to go first, since a folder cannot be made under a name in use. The folder
        // inside it keeps "soundboard.json" from being an empty directory, so it is not easily
        // replaced either.
        QVERIFY(QFile::remove(library));
        QVERIFY(QDir().mkpath(library + QStringLiteral("/in the way")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Soundboard\\] Failed to open json file, error: .+\\.$")));
        page.click(page.item("popup_view.settings_view.confirm_button"));
        QVERIFY(!page.panel->save_error().isEmpty());
        QCOMPARE(page.panel->sounds_count(), 1);
        QCOMPARE(read(target), older);
        // soundboard.json is missing from this list because it is a folder now, and sound_folder()
        // lists files only.
        QCOMPARE(sound_folder(), QStringList{QStringLiteral("horn.mp3")});

        // A sound of a new name that the list cannot take does not stay either.
        _server.add_rule("/sounds/bell.mp3", HttpTestResponse::json(read(_sounds.long_mp3())));
        download(page, _server.base_url() + QStringLiteral("/sounds/bell.mp3"));
        QTRY_COMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        // Each ignoreMessage() call covers one message, so the second failed save needs its own.
        // The folder put in the way above is still there and makes this save fail too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Soundboard\\] Failed to open json file, error: .+\\.$")));
        page.click(page.item("popup_view.settings_view.confirm_button"));
        QCOMPARE(page.panel->sounds_count(), 1);
        QCOMPARE(sound_folder(), QStringList{QStringLiteral("horn.mp3")});
    }

    // A download named like the file another sound plays takes the first name that no file and
    // no sound holds (not even a sound whose file is away), so that sound keeps its audio; a
    // sound the list then cannot take leaves nothing behind.
    void a_download_named_like_another_sounds_file_takes_a_new_name()
    {
        SoundboardManager::create_sounds_directory_if_does_not_exist();
        const QDir dir(SoundboardManager::sounds_directory_path());
        const QByteArray first = read(_sounds.mp3());
        const QByteArray second = read(_sounds.long_mp3());
        QVERIFY(first != second);
        // Sets up two taken names of different kinds: beep_2.mp3 is a file that no sound uses, and
        // beep_3.mp3 is named by a sound whose file does not exist. With beep.mp3 used by the
        // first download, the second has to pass over both and arrive at beep_4.mp3.
        QFile stray(dir.filePath(QStringLiteral("beep_2.mp3")));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("stray");
        stray.close();
        SoundboardSoundData gone;
        gone.path = dir.filePath(QStringLiteral("beep_3.mp3"));
        gone.name = QStringLiteral("Gone");
        QVERIFY(SoundboardManager().save_sounds({gone}));
        _server.add_rule("/beep.mp3", HttpTestResponse::json(first));
        _server.add_rule("/sub/beep.mp3", HttpTestResponse::json(second));

        PageFixture page;
        download(page, _server.base_url() + QStringLiteral("/beep.mp3"));
        QTRY_COMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        page.click(page.item("popup_view.settings_view.confirm_button"));
        download(page, _server.base_url() + QStringLiteral("/sub/beep.mp3"));
        QTRY_COMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        page.type(page.item("popup_view.settings_view.name_field"), QStringLiteral("Horn"));
        page.click(page.item("popup_view.settings_view.confirm_button"));

        // The sound without a file is not counted on the page, so there are two sounds and the
        // first download is called "Sound 1". Its entry still has to survive both saves, which the
        // check for beep_3.mp3 in the library file shows.
        QCOMPARE(page.panel->sounds_count(), 2);
        const QList<SoundboardSoundData> sounds = page.panel->sound_data();
        QCOMPARE(sounds[0].name, QStringLiteral("Sound 1"));
        QCOMPARE(sounds[0].path, dir.filePath(QStringLiteral("beep.mp3")));
        QCOMPARE(read(sounds[0].path), first);
        QCOMPARE(sounds[1].name, QStringLiteral("Horn"));
        QCOMPARE(sounds[1].path, dir.filePath(QStringLiteral("beep_4.mp3")));
        QCOMPARE(read(sounds[1].path), second);
        QCOMPARE(read(stray.fileName()), QByteArray("stray"));
        const QByteArray library = read(SoundboardManager::library_file_path());
        QVERIFY(library.contains("\"path\": \"beep.mp3\""));
        QVERIFY(library.contains("\"path\": \"beep_3.mp3\""));
        QVERIFY(library.contains("\"path\": \"beep_4.mp3\""));
        const QStringList folder{QStringLiteral("beep.mp3"), QStringLiteral("beep_2.mp3"), QStringLiteral("beep_4.mp3"),
                                 QStringLiteral("soundboard.json")};
        QCOMPARE(sound_folder(), folder);

        // Third download of the same name, this time with the library file blocked. The folder
        // must look as before, apart from soundboard.json, which mid(0, 3) drops because it has
        // become a folder.
        download(page, _server.base_url() + QStringLiteral("/sub/beep.mp3"));
        QTRY_COMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        const QString file = SoundboardManager::library_file_path();
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file + QStringLiteral("/in the way")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Soundboard\\] Failed to open json file, error: .+\\.$")));
        page.click(page.item("popup_view.settings_view.confirm_button"));
        QCOMPARE(page.panel->sounds_count(), 2);
        QCOMPARE(sound_folder(), folder.mid(0, 3));
        QCOMPARE(read(sounds[0].path), first);
        QCOMPARE(read(sounds[1].path), second);
    }

    // A file picked on the device stays where it lies, even in the sound folder; a download of
    // its name then goes beside it. A download named like a file elsewhere takes its own name.
    void a_device_file_keeps_its_audio_when_a_download_shares_its_name()
    {
        write_library(1); // "Sound 0" plays lib/s0.mp3, a file elsewhere on the device
        SoundboardManager::create_sounds_directory_if_does_not_exist();
        const QDir dir(SoundboardManager::sounds_directory_path());
        // The picked file already lies in the sound folder, so it is used in place. The library
        // then names it just "bell.mp3", exactly like a downloaded sound, and the later download
        // must still not replace it.
        const QString bell = TestSounds::copy(_sounds.mp3(), dir.path(), QStringLiteral("bell.mp3"));
        const QByteArray first = read(_sounds.mp3());
        const QByteArray second = read(_sounds.long_mp3());
        _server.add_rule("/x/bell.mp3", HttpTestResponse::json(second));
        _server.add_rule("/x/s0.mp3", HttpTestResponse::json(second));

        PageFixture page;
        page.click(page.item("add_button"));
        page.popup()->source_choice_screen()->device_file_chosen(QUrl::fromLocalFile(bell));
        QCOMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        page.click(page.item("popup_view.settings_view.confirm_button"));
        QCOMPARE(page.panel->sounds_count(), 2);
        QVERIFY(read(SoundboardManager::library_file_path()).contains("\"path\": \"bell.mp3\""));

        download(page, _server.base_url() + QStringLiteral("/x/bell.mp3"));
        QTRY_COMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        page.click(page.item("popup_view.settings_view.confirm_button"));
        QCOMPARE(page.panel->sounds_count(), 3);
        QCOMPARE(page.panel->sound_data()[1].path, bell);
        QCOMPARE(read(bell), first);
        QCOMPARE(page.panel->sound_data()[2].path, dir.filePath(QStringLiteral("bell_2.mp3")));
        QCOMPARE(read(dir.filePath(QStringLiteral("bell_2.mp3"))), second);

        // "Sound 0" plays a file called s0.mp3 too, but in the lib directory. The name is free in
        // the sound folder, so this download gets it without a number, and the first sound keeps
        // its audio.
        download(page, _server.base_url() + QStringLiteral("/x/s0.mp3"));
        QTRY_COMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        page.click(page.item("popup_view.settings_view.confirm_button"));
        QCOMPARE(page.panel->sounds_count(), 4);
        QCOMPARE(read(page.panel->sound_data()[0].path), first);
        QCOMPARE(page.panel->sound_data()[3].path, dir.filePath(QStringLiteral("s0.mp3")));
        QCOMPARE(read(dir.filePath(QStringLiteral("s0.mp3"))), second);
    }

    void progress_reads_downloading_before_the_size_is_known()
    {
        write_library(1);
        // Sends 100 bytes without announcing a length and then pauses for 1.5 seconds. The check
        // after 300 ms falls into that pause, when data may have arrived but the total is still
        // unknown, so no percentage can be shown.
        HttpTestResponse slow = HttpTestResponse::json(read(_sounds.mp3()));
        slow.send_length = false;
        slow.pause_after = 100;
        slow.pause_ms = 1500;
        _server.add_rule("/slow/tone.mp3", slow);
        PageFixture page;
        page.click(page.item("add_button"));
        page.click(page.item("popup_view.choose_view.web_button"));
        page.type(page.item("popup_view.download_view.url_field"), _server.base_url() + QStringLiteral("/slow/tone.mp3"));
        page.click(page.item("popup_view.download_view.download_button"));
        DownloadProgressPopupScreen* screen = page.popup()->download_progress_screen();
        QCOMPARE(screen->progress_text(), QStringLiteral("Downloading..."));
        QVERIFY(!screen->download_enabled());
        QCOMPARE(screen->download_opacity(), 0.5);
        QTest::qWait(300);
        QCOMPARE(screen->progress_text(), QStringLiteral("Downloading..."));
        QVERIFY(!screen->progress_bar_visible());
        // The transfer must still end well after the pause: without a length, the end of the data
        // marks the end of the file.
        QTRY_COMPARE_WITH_TIMEOUT(page.popup()->current_screen(), AddSoundPopup::Screen::Settings, 10000);
    }

    void progress_text_with_a_known_size()
    {
        DownloadProgressPopupScreen screen;
        // Sizes are in units of 1000 bytes: 250000 of 1000000 reads "250 kB of 1000 kB", and the
        // share of 0.25 is shown as 25.0%. When both numbers are equal, the text changes to the
        // finished message.
        screen.show_download_progress(250000, 1000000);
        QCOMPARE(screen.progress_text(), QStringLiteral("250 kB of 1000 kB (25.0%)"));
        QVERIFY(screen.progress_bar_visible());
        QCOMPARE(screen.progress(), 0.25);
        screen.show_download_progress(1000000, 1000000);
        QCOMPARE(screen.progress_text(), QStringLiteral("Download finished"));
    }

    void failed_downloads_stay_on_the_download_screen_data()
    {
        QTest::addColumn<int>("kind"); // 0: 404, 1: cut short, 2: no answer, 3: too large, 4: invalid
        QTest::addColumn<QString>("reason");
        QTest::newRow("404") << 0 << "The server answered with error 404. Check the link and try again.";
        QTest::newRow("cut short") << 1 << "The download broke off. Try again.";
        QTest::newRow("no answer") << 2 << "The server did not answer. Check the link and the connection, then try again.";
        QTest::newRow("too large") << 3 << "The file is larger than 50 MB. Pick a shorter sound.";
        QTest::newRow("invalid URL") << 4 << "Please enter a valid URL";
        QTest::newRow("not a sound") << 5 << "The link does not lead to an MP3 or Ogg Vorbis sound.";
        QTest::newRow("no length, past the cap") << 6 << "The file is larger than 50 MB. Pick a shorter sound.";
        QTest::newRow("redirect to a file") << 7
            << "The link forwards to a place that is not a web address, such as a file on a device. Use a direct http or https link to the sound.";
        QTest::newRow("redirect loop") << 8
            << "The link keeps forwarding and never reaches the sound. Open it in a browser and use the sound's own link.";
        QTest::newRow("no secure connection") << 9
            << "No secure connection to the server could be made. Check this device's date and time, or use a link from another site.";
    }
    // The kinds follow the rows above. Most of them alter the server's response, while 4 and 9
    // alter the link instead. Whatever the cause, the popup has to stay on the download screen
    // with the button enabled for another try, and the folder has to be as it was.
    void failed_downloads_stay_on_the_download_screen()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        write_library(1);
        // The library is written before this file is opened, since saving it also brings the sound
        // folder into being.
        const QString target = QDir(SoundboardManager::sounds_directory_path()).filePath(QStringLiteral("bad.mp3"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older sound");
        old.close();
        HttpTestResponse response = HttpTestResponse::json(read(_sounds.mp3()));
        if (kind == 0) {
            response.status = 404;
        } else if (kind == 1) {
            response.cut_after = 200;
        } else if (kind == 2) {
            response = HttpTestResponse::close();
        } else if (kind == 3) {
            // Announces 60 MB while the real body is a short sample. The refusal can therefore
            // only come from the stated length, not from counting received bytes.
            response.send_length = false;
            response.with_header("Content-Length", QByteArray::number(60LL * 1000 * 1000));
            response.pause_after = 10;
            response.pause_ms = 5000;
        } else if (kind == 5) {
            // The link ends in .mp3 but the body is HTML, so it is the content that has to be
            // recognised as not being a sound.
            response = HttpTestResponse::json("<html>Moved</html>");
        } else if (kind == 6) {
            // A real sound's start, then more than the cap, with no length to warn of it.
            response.send_length = false;
            response.filler_bytes = 200LL * 1000 * 1000;
        } else if (kind == 7 || kind == 8) {
            response = HttpTestResponse();
            response.status = 302;
            // Kind 8 forwards to the very address that was asked for, so following it never ends
            // until the limit on redirects is reached.
            response.with_header("Location", kind == 7 ? "file:///etc/passwd" : "/bad/bad.mp3");
        }
        _server.add_rule("/bad/bad.mp3", response);
        QString url = _server.base_url() + QStringLiteral("/bad/bad.mp3");
        // The counter belongs to the server shared by all tests, so only the difference from this
        // value says what this download caused.
        const qint64 sent_before = _server.body_bytes_sent();
        // The server speaks plain HTTP on this port, so the attempt at a secure connection fails
        // before a request gets through.
        if (kind == 9)
            url.replace(QStringLiteral("http://"), QStringLiteral("https://"));
        // This link is refused before anything is sent, so no warning follows. Announcing one
        // would itself fail the test, because an ignored message that never comes counts as a
        // failure.
        if (kind == 4)
            url = QStringLiteral("https://example.org/bad.MP3");
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[AddSoundPopup\\] Download of '.*' failed: ")));

        PageFixture page;
        page.click(page.item("add_button"));
        page.click(page.item("popup_view.choose_view.web_button"));
        page.type(page.item("popup_view.download_view.url_field"), url);
        page.click(page.item("popup_view.download_view.download_button"));
        DownloadProgressPopupScreen* screen = page.popup()->download_progress_screen();
        QTRY_COMPARE_WITH_TIMEOUT(screen->progress_text(), reason, 10000);
        QVERIFY(screen->is_error());
        QVERIFY(screen->download_enabled());
        QCOMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Download);
        // The older file of that name is whole, and nothing unfinished is left.
        QCOMPARE(read(target), QByteArray("older sound"));
        QCOMPARE(sound_folder(), (QStringList{QStringLiteral("bad.mp3"), QStringLiteral("soundboard.json")}));
        // The transfer stopped at the cap (and what the sockets and the reply's own buffers
        // hold), not at the server's end. A busy machine lets the kernel grow the buffers to
        // their largest, tens of MB on some: the bound follows its settings, never past 150 MB
        // of the 200 the server would send.
        if (kind == 6) {
            // With the 50 MB limit named in the message and the fallback of 8 MB for each buffer,
            // the bound is 50 + 16 + 4 = 70 MB. Larger kernel settings raise it, up to 150 MB.
            const qint64 bound = std::min(DownloadProgressPopupScreen::max_download_bytes + socket_buffers_bytes()
                                              + 4LL * 1000 * 1000,
                                          150LL * 1000 * 1000);
            QVERIFY2(_server.body_bytes_sent() - sent_before < bound,
                     qPrintable(QStringLiteral("%1 bytes sent, at most %2 expected")
                                    .arg(_server.body_bytes_sent() - sent_before)
                                    .arg(bound)));
        }
        page.click(page.item("popup_view.download_view.cancel_button"));
        QVERIFY(!page.popup()->isVisible());
        QCOMPARE(page.panel->sounds_count(), 1);
    }

    void cancel_stops_a_running_download()
    {
        write_library(1);
        // The transfer halts for three seconds after 1000 bytes, so the tap on cancel arrives
        // while most of the body is still to come.
        HttpTestResponse slow = HttpTestResponse::json(QByteArray(400000, 'x'));
        slow.pause_after = 1000;
        slow.pause_ms = 3000;
        _server.add_rule("/slow/long.mp3", slow);
        PageFixture page;
        page.click(page.item("add_button"));
        page.click(page.item("popup_view.choose_view.web_button"));
        page.type(page.item("popup_view.download_view.url_field"), _server.base_url() + QStringLiteral("/slow/long.mp3"));
        page.click(page.item("popup_view.download_view.download_button"));
        // init() cleared the recorded requests, so a count of one means that this download has
        // reached the server. Cancelling earlier would not test a running transfer.
        QTRY_COMPARE(_server.requests().size(), 1);
        page.click(page.item("popup_view.download_view.cancel_button"));
        QVERIFY(!page.popup()->isVisible());
        // The transfer itself has to end, not just its display. The limit of five seconds is
        // longer than the server's pause of three, in case the server sees the closed connection
        // only afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(_server.open_connections(), 0, 5000);
        QVERIFY(!QFile::exists(QDir(SoundboardManager::sounds_directory_path()).filePath(QStringLiteral("long.mp3"))));
        QCOMPARE(page.panel->sounds_count(), 1);
        QCOMPARE(sound_folder(), QStringList{QStringLiteral("soundboard.json")});
    }

    // A run killed mid-download, with a download waiting for its name, or while it wrote the
    // sound list, left that in the folder: the page clears it when it opens, whether or not
    // the player downloads again.
    void a_killed_run_leaves_no_download_behind()
    {
        write_library(1);
        const QDir folder(SoundboardManager::sounds_directory_path());
        // One name for each kind of leftover: an unfinished download, a finished one not yet
        // saved, and an unfinished write of the list. The names start with a dot, so the final
        // check sees them only because sound_folder() includes hidden files.
        for (const char* name : {".tableside-download-AbCdEfGhIjKl.partial", ".tableside-download-0123456789ab.mp3",
                                 ".tableside-write-AbCdEfGhIjKl.partial"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("cut short");
        }
        PageFixture page;
        QCOMPARE(page.panel->sounds_count(), 1);
        QCOMPARE(sound_folder(), QStringList{QStringLiteral("soundboard.json")});
    }

    // A download given up on the settings screen, or over a link, leaves the folder as it was.
    void a_download_not_saved_leaves_nothing_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("cancelled at the name") << false;
        QTest::newRow("saved over a link") << true;
    }
    void a_download_not_saved_leaves_nothing()
    {
        QFETCH(bool, save);
        write_library(1);
        const QString outside = QDir(_data->path()).filePath(QStringLiteral("outside.mp3"));
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not in the sound folder");
        file.close();
        const QString link = QDir(SoundboardManager::sounds_directory_path()).filePath(QStringLiteral("horn.mp3"));
        // The link takes the name the download will want, and it points at a file outside the
        // sound folder.
        QVERIFY(QFile::link(outside, link));
        const QByteArray body = read(_sounds.mp3());
        _server.add_rule("/sounds/horn.mp3", HttpTestResponse::json(body));

        PageFixture page;
        download(page, _server.base_url() + QStringLiteral("/sounds/horn.mp3"));
        QTRY_COMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        page.click(page.item(save ? "popup_view.settings_view.confirm_button" : "popup_view.settings_view.cancel_button"));
        QVERIFY(!page.popup()->isVisible());
        // Nothing is written through the link: the file it pointed at is untouched.
        QCOMPARE(read(outside), QByteArray("not in the sound folder"));
        // Saving replaces the link itself by an ordinary file, and cancelling leaves the link in
        // place. The folder listing is the same in both cases, since a link to a file is listed as
        // a file.
        if (save) {
            QVERIFY(!QFileInfo(link).isSymLink());
            QCOMPARE(read(link), body);
            QCOMPARE(page.panel->sounds_count(), 2);
        } else {
            QVERIFY(QFileInfo(link).isSymLink());
            QCOMPARE(page.panel->sounds_count(), 1);
        }
        QCOMPARE(sound_folder(), (QStringList{QStringLiteral("horn.mp3"), QStringLiteral("soundboard.json")}));
    }

    // A disk with a few KB left: the download says so and the older sound stays byte for byte.
    void a_full_disk_keeps_the_older_sound()
    {
        TestSupport::TmpfsMount disk(512 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skip_reason()));
        // The temporary user data is let go before the small disk takes its place, and
        // write_library() then writes there. Because game is declared after disk, it is destroyed
        // first, while the disk is still mounted.
        _data.reset();
        Game game(disk.path());
        write_library(1);
        const QString target = QDir(SoundboardManager::sounds_directory_path()).filePath(QStringLiteral("horn.mp3"));
        const QByteArray older = read(_sounds.mp3());
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
        file.close();
        // The body is larger than the space left, and no length is announced, so the shortage
        // shows only when a write fails partway.
        HttpTestResponse response = HttpTestResponse::json(read(_sounds.long_mp3()));
        response.filler_bytes = 256 * 1024;
        response.send_length = false;
        _server.add_rule("/sounds/horn.mp3", response);
        // Comes after the library and the older sound have been written, since those need space
        // themselves.
        fill_leaving(disk, 8 * 1024);

        PageFixture page;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[AddSoundPopup\\] Download of '.*' failed: ")));
        download(page, _server.base_url() + QStringLiteral("/sounds/horn.mp3"));
        DownloadProgressPopupScreen* screen = page.popup()->download_progress_screen();
        QTRY_COMPARE_WITH_TIMEOUT(screen->progress_text(),
                                  QStringLiteral("There is not enough free space on this device to save the sound. "
                                                 "Free some space and try again."),
                                  10000);
        QCOMPARE(read(target), older);
        QCOMPARE(sound_folder(), (QStringList{QStringLiteral("horn.mp3"), QStringLiteral("soundboard.json")}));
    }

    // Removing a sound on a full disk: the list could not be saved, and the page says so.
    void a_removal_that_cannot_be_saved_says_so()
    {
        TestSupport::TmpfsMount disk(512 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skip_reason()));
        _data.reset();
        Game game(disk.path());
        write_library(3);
        const QByteArray before = read(SoundboardManager::library_file_path());
        PageFixture page;
        // The disk is filled only once the page has loaded its three sounds, so that saving after
        // the removal is the step that fails.
        fill_leaving(disk, 0);
        page.click(page.item("remove_button"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Soundboard\\] Failed to open json file, error: .+\\.$")));
        page.click(page.tile(0));
        QCOMPARE(page.panel->save_error(),
                 QStringLiteral("The sound list could not be saved (not enough free space on this device), so the change "
                                "was not made. Free some space and try again."));
        QQuickItem* message = page.item("save_error_label");
        QVERIFY(message && message->isVisible());
        // The page shows what the file still holds.
        QCOMPARE(page.panel->sounds_count(), 3);
        QCOMPARE(read(SoundboardManager::library_file_path()), before);

        // The page is still in remove mode, so with space available the same tap now succeeds, and
        // the error message has to go with it.
        disk.free_space();
        page.click(page.tile(0));
        QCOMPARE(page.panel->sounds_count(), 2);
        QVERIFY(page.panel->save_error().isEmpty());
    }

    void a_device_file_named_and_previewed_in_a_loop()
    {
        write_library(1);
        PageFixture page;
        page.click(page.item("add_button"));
        // Goes through the properties by hand because item() returns only visual items, and a file
        // dialog is not one.
        QObject* dialog = page.panel->property("popup_view").value<QObject*>()->property("choose_view").value<QObject*>()
                              ->property("file_dialog").value<QObject*>();
        QVERIFY(dialog);
        QVERIFY(!dialog->property("visible").toBool());
        page.click(page.item("popup_view.choose_view.device_button"));
        // The dialog may open and close with a delay, so both changes are waited for. It is
        // rejected without a choice, since a test cannot pick a file in it.
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{QStringLiteral("Sound files (*.mp3 *.ogg)")});
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // What the dialog hands over when a sound elsewhere on the device is picked in its list.
        page.popup()->source_choice_screen()->device_file_chosen(QUrl::fromLocalFile(_sounds.ogg()));
        QCOMPARE(page.popup()->current_screen(), AddSoundPopup::Screen::Settings);
        SoundSettingsPopupScreen* settings = page.popup()->settings_screen();
        page.type(page.item("popup_view.settings_view.name_field"), QStringLiteral("Bell"));
        QCOMPARE(settings->sound_name(), QStringLiteral("Bell"));

        // Dragging the volume plays the preview; the short sound loops while it is held.
        QQuickItem* slider = page.item("popup_view.settings_view.volume_slider");
        QVERIFY(slider);
        // The press lands at 60% of the width, where the handle stands for the starting volume of
        // 0.6, and the drag ends at 35%. Ten small steps make it a drag and not a jump: step 5 is
        // at 47.5%. The check below asks only for less than 0.45, because the exact value depends
        // on the slider's own margins.
        const QPointF start = slider->mapToScene(QPointF(slider->width() * 0.6, slider->height() / 2));
        const QPointF end = slider->mapToScene(QPointF(slider->width() * 0.35, slider->height() / 2));
        QSignalSpy ended(page.popup()->audio_player(), &SoundPlayer::finished);
        QTest::mousePress(&window_of(page), Qt::LeftButton, {}, start.toPoint());
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(&window_of(page), (start + (end - start) * (i / 10.0)).toPoint(), 10);
        QVERIFY(page.popup()->audio_player()->is_playing());
        QVERIFY(settings->volume() < 0.45);
        // One end of playback would also occur without looping. A second one shows that the
        // preview started again while the mouse button was held.
        QTRY_VERIFY_WITH_TIMEOUT(ended.size() >= 2, 15000);
        QVERIFY(page.popup()->audio_player()->is_playing());
        QTest::mouseRelease(&window_of(page), Qt::LeftButton, {}, end.toPoint());
        QVERIFY(!page.popup()->audio_player()->is_playing());

        const double volume = settings->volume();
        page.click(page.item("popup_view.settings_view.confirm_button"));
        QCOMPARE(page.panel->sounds_count(), 2);
        QCOMPARE(page.panel->sound_data().last().name, QStringLiteral("Bell"));
        // The sound keeps the path it was picked from: a device file is not copied into the sound
        // folder.
        QCOMPARE(page.panel->sound_data().last().path, _sounds.ogg());
        QCOMPARE(page.panel->sound_data().last().volume, volume);

        // The next sound starts at 0.6 again, with an empty name.
        page.click(page.item("add_button"));
        QCOMPARE(settings->volume(), 0.6);
        QVERIFY(settings->sound_name().isEmpty());
    }

private:
    static QQuickWindow& window_of(PageFixture& page) { return page.window; }

    // Sorted by name, so tests can compare with a fixed list. Hidden files are included because
    // unfinished downloads start with a dot, and system entries because broken links count as
    // such.
    static QStringList sound_folder()
    {
        return QDir(SoundboardManager::sounds_directory_path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // Goes from the page to a started download and returns without waiting for it, so the caller
    // waits for the settings screen or for an error. The popup has to be closed at the start and
    // has to open on the choice of source, which it does not do under iOS.
    static void download(PageFixture& page, const QString& url)
    {
        page.click(page.item("add_button"));
        page.click(page.item("popup_view.choose_view.web_button"));
        page.type(page.item("popup_view.download_view.url_field"), url);
        page.click(page.item("popup_view.download_view.download_button"));
    }
    // Fills the disk, then gives back about this much, so that writes fail partway.
    static void fill_leaving(TestSupport::TmpfsMount& disk, qint64 bytes)
    {
        disk.fill();
        if (bytes <= 0)
            return;
        // Has to be the file that fill() writes. Cutting 8 KB from its end frees about that much,
        // as the disk hands out space in whole blocks. The size never goes below zero, even when
        // more is asked for than the file holds.
        const QString filler = QDir(disk.path()).filePath(QStringLiteral(".filler"));
        QFile file(filler);
        QVERIFY(file.resize(std::max<qint64>(0, file.size() - bytes)));
    }

    // count sounds "Sound 0" ... in a directory of their own, in the library file.
    void write_library(int count, bool long_sounds = false)
    {
        // The files go into a lib directory and not into the sound folder, so that sound_folder()
        // shows just soundboard.json afterwards. Three sounds give s0.mp3 to s2.mp3, named "Sound
        // 0" to "Sound 2". The volume of 0.5 differs from the 0.6 that a newly added sound starts
        // with.
        const QString dir = QDir(SoundboardManager::user_path()).filePath(QStringLiteral("lib"));
        QDir().mkpath(dir);
        QList<SoundboardSoundData> sounds;
        for (int i = 0; i < count; ++i) {
            SoundboardSoundData data;
            data.path = TestSounds::copy(long_sounds ? _sounds.long_mp3() : _sounds.mp3(), dir,
                                         QStringLiteral("s%1.mp3").arg(i));
            data.name = QStringLiteral("Sound %1").arg(i);
            data.volume = 0.5;
            sounds.append(data);
        }
        SoundboardManager manager;
        QVERIFY(manager.save_sounds(sounds));
    }

    // The samples and the server are made once for the run. What a test leaves on the server is
    // cleared in init(), apart from the count of bytes sent, which is why that one is read as a
    // difference.
    TestSounds _sounds;
    HttpTestServer _server;
    // Empty between tests and, in the tests on a small disk, from the moment they drop it. Its
    // path must not be asked for there.
    std::unique_ptr<TestSupport::TempUserData> _data;
};

// Supplies main() with a GUI application. The include below it brings in the generated meta-object
// code, which is needed in this place because the class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestSoundboardPanel)
#include "tst_soundboard_panel.moc"
