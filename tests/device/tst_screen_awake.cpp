/*
 * Checks that the screen is kept awake during a game by calling the desktop's screen saver service
 * over D-Bus, and that the request is given back afterwards. initTestCase() starts a private bus
 * and registers a recorder on it, and the tests compare the calls that arrive there. The calls are
 * asynchronous, so results are awaited. The recorder and its cookie counter are shared: the tests
 * expect cookies 42, 43 and 44 and so depend on running in the order they are declared.
 */
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QtTest>

#include "application_environment.h"
#include "scene_switcher.h"
#include "test_support.h"

// Stands in for the desktop's screen saver on a private session bus and records the calls.
class ScreenSaverRecorder : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;
    // Raised before it is returned, so the first cookie handed out is 42.
    uint next_cookie = 41;

public Q_SLOTS:
    // The slot's name and argument types form the D-Bus method a caller looks up, together with
    // the interface named in the class info. Renaming it would make the call fail.
    uint Inhibit(const QString& application, const QString& reason)
    {
        calls.append(QStringLiteral("Inhibit %1: %2").arg(application, reason));
        return ++next_cookie;
    }
    void UnInhibit(uint cookie) { calls.append(QStringLiteral("UnInhibit %1").arg(cookie)); }
};

class TestScreenAwake : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::silence_info_lines();
        // A bus of our own, so that the test never touches the real desktop session.
        _bus.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(_bus.waitForStarted(10000), "dbus-daemon did not start");
        // The daemon prints its address once it is listening. Waiting for a whole line avoids
        // reading half an address.
        QTRY_VERIFY_WITH_TIMEOUT(_bus.canReadLine(), 10000);
        const QByteArray address = _bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Must come before the first use of sessionBus(), because Qt opens that connection once
        // and keeps it.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        // The recorder gets a connection of its own, so calls from the app's session connection
        // travel through the daemon as they would to a real service.
        QDBusConnection service = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("recorder"));
        QVERIFY(service.isConnected());
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &_recorder,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        // The name ends up as the first argument of Inhibit, which the first test compares.
        QCoreApplication::setApplicationName(QStringLiteral("Tableside"));
    }
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("recorder"));
        _bus.kill();
        // Waits for the daemon to end, since QProcess warns when it is destroyed with its process
        // still running.
        _bus.waitForFinished();
    }
    void init() { TestSupport::fail_on_unexpected_warnings(); }

    void the_game_screen_keeps_the_screen_awake()
    {
        SceneSwitcher* switcher = SceneSwitcher::instance();
        switcher->set_scene_now(QString::fromLatin1(SceneSwitcher::main_menu));
        ApplicationEnvironment environment(nullptr);
        QVERIFY(!environment.screen_awake().kept_awake());

        switcher->change_scene(QString::fromLatin1(SceneSwitcher::game_scene));
        QTRY_VERIFY(environment.screen_awake().inhibited());
        QCOMPARE(_recorder.calls, QStringList{QStringLiteral("Inhibit Tableside: A game is being played.")});

        // A reset reloads the game screen: still one inhibit.
        switcher->reload_current_scene();
        // That no second call comes cannot be awaited, so the test gives it 50 ms to show up.
        QTest::qWait(50);
        QCOMPARE(_recorder.calls.size(), 1);

        switcher->change_scene(QString::fromLatin1(SceneSwitcher::main_menu));
        QTRY_COMPARE(_recorder.calls.size(), 2);
        QCOMPARE(_recorder.calls.last(), QStringLiteral("UnInhibit 42"));
        QVERIFY(!environment.screen_awake().inhibited());
    }

    // The cookie is known only when the answer arrives, so the release has to wait for it: both
    // calls are still made, in this order, and nothing stays inhibited.
    void leaving_before_the_answer_gives_the_inhibit_back()
    {
        _recorder.calls.clear();
        ScreenAwake awake;
        awake.set_kept_awake(true);
        awake.set_kept_awake(false); // before the bus has answered
        QTRY_COMPARE(_recorder.calls.size(), 2);
        QVERIFY(_recorder.calls[0].startsWith(QStringLiteral("Inhibit ")));
        QCOMPARE(_recorder.calls[1], QStringLiteral("UnInhibit 43"));
        QVERIFY(!awake.inhibited());
    }

    void closing_the_app_during_a_game_releases_it()
    {
        _recorder.calls.clear();
        {
            ScreenAwake awake;
            awake.set_kept_awake(true);
            // Waits for the cookie, so that the destructor at the end of this block has something
            // to release.
            QTRY_VERIFY(awake.inhibited());
        }
        QTRY_COMPARE(_recorder.calls.size(), 2);
        QCOMPARE(_recorder.calls[1], QStringLiteral("UnInhibit 44"));
    }

private:
    QProcess _bus;
    ScreenSaverRecorder _recorder;
};

QTEST_MAIN(TestScreenAwake)
#include "tst_screen_awake.moc"
