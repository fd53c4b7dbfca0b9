// Desktop habits: Ctrl+Q quits through the window's close, F11 toggles full screen, the title
// names the game, the window has the app's icon, fits its screen at every scale and comes back
// where it was, never larger than the screen.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "app_window.h"
#include "game_scene.h"
#include "game_screen.h"
#include "window_place.h"

using namespace TestSupport;

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A closed window must not end the test run.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        silence_info_lines();
    }

    void ctrl_q_closes_the_window_and_f11_toggles_full_screen()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        QVERIFY(window);
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_COMPARE(window->visibility(), QWindow::FullScreen);
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_COMPARE(window->visibility(), QWindow::Windowed);
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    void the_title_names_the_game()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        QCOMPARE(window->title(), QStringLiteral("Tableside"));
        GameDataPtr game = GameScreen::started_game(app.data().game(), QStringLiteral("players=2"));
        game->set_game_name(QStringLiteral("Friday night"));
        app.data().game().set_current_game(game);
        SceneSwitcher::instance()->change_scene(QStringLiteral("GameScene"));
        QTRY_VERIFY(GameScene::active());
        QTRY_COMPARE(window->title(), QStringLiteral("Friday night – Tableside"));
        game->set_game_name(QString());
        QCOMPARE(window->title(), QStringLiteral("Tableside"));
    }

    void the_icon_comes_at_the_usual_sizes()
    {
        const QIcon icon = AppSetup::app_icon();
        QVERIFY(!icon.isNull());
        for (int size : {16, 32, 48, 256})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Not blank: the disc at the middle is drawn.
        const QImage image = icon.pixmap(64).toImage();
        QVERIFY(qAlpha(image.pixel(32, 32)) > 200);
    }

    void the_place_is_cut_to_the_screen_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1920, 1040);
        Q_UNUSED(screen);
        QTest::newRow("inside stays") << QRect(100, 50, 800, 900) << QRect(100, 50, 800, 900);
        QTest::newRow("larger than the screen") << QRect(-50, -50, 4000, 3000) << QRect(0, 0, 1920, 1040);
        QTest::newRow("off to the right") << QRect(1800, 100, 800, 900) << QRect(1120, 100, 800, 900);
        QTest::newRow("above the top") << QRect(300, -400, 800, 900) << QRect(300, 0, 800, 900);
    }
    void the_place_is_cut_to_the_screen()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlace::clamped(saved, QRect(0, 0, 1920, 1040)), expected);
    }

    void the_place_comes_back_at_the_next_start()
    {
        TempUserData data;
        QWindow window;
        window.setGeometry(120, 80, 700, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        QVERIFY(WindowPlace(data.path()).save(&window));

        QWindow next;
        next.setGeometry(0, 0, 405, 877);
        QVERIFY(WindowPlace(data.path()).restore(&next));
        QCOMPARE(next.geometry(), WindowPlace::clamped(before, next.screen()->availableGeometry()));
        // Nothing kept: the window stays as the fit left it.
        QVERIFY(QFile::remove(QDir(data.path()).filePath(QString::fromLatin1(WindowPlace::file_name))));
        QWindow fresh;
        fresh.setGeometry(10, 10, 405, 877);
        QVERIFY(!WindowPlace(data.path()).restore(&fresh));
        QCOMPARE(fresh.geometry(), QRect(10, 10, 405, 877));
    }

    // Ctrl+Q and a window close hide the window before the app quits; full screen is no place
    // to come back to: the last plain place is kept.
    void a_closed_or_full_screen_window_keeps_its_last_plain_place()
    {
        TempUserData data;
        WindowPlace place(data.path());
        QWindow window;
        window.setGeometry(150, 90, 640, 880);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        place.follow(&window);
        const QRect plain = window.geometry();
        window.showFullScreen();
        QTRY_COMPARE(window.visibility(), QWindow::FullScreen);
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(place.save(&window));
        QWindow next;
        next.setGeometry(0, 0, 405, 877);
        QVERIFY(WindowPlace(data.path()).restore(&next));
        QCOMPARE(next.geometry(), WindowPlace::clamped(plain, next.screen()->availableGeometry()));
    }

    // Scale 2 on a 4K screen leaves 1920 × 1080 logical pixels: the window fits and is centred
    // there as at scale 1.
    void the_window_fits_at_every_scale()
    {
        QWindow window;
        window.setGeometry(0, 0, 405, 877);
        const QRect available(0, 0, 1920, 1040);
        ApplicationEnvironment::fit_window_to(&window, available);
        QCOMPARE(window.size(), QSize(668, 956));
        QCOMPARE(window.geometry().center(), available.center());
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
