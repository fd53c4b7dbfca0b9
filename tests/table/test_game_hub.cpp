// The hub: hit test, press feedback, pop-in, placement and the ring of the hour.
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "frame_driver.h"
#include "game_hub.h"
#include "qml_fixture.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

QColor pixel(const QImage& image, double x, double y)
{
    return image.pixelColor(int(std::floor(x)), int(std::floor(y)));
}

bool is_accent(const QColor& c)
{
    return c.alpha() > 200 && c.green() > 200 && c.blue() > 190 && c.red() < 120;
}

// The dim track over the body: dark, far from the accent.
bool is_track(const QColor& c)
{
    return c.alpha() > 200 && c.green() < 80 && c.blue() < 80;
}

QImage draw(double progress)
{
    QImage image(116, 116, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    GameHub::draw(&painter, QPointF(58, 58), progress, GameHub::default_accent_color());
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestGameHub : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _driver;
    FrameDriver& frames() { return *_driver; }

private Q_SLOTS:
    void initTestCase()
    {
        _driver = std::make_unique<FrameDriver>();
        fail_on_unexpected_warnings();
    }
    void cleanupTestCase() { _driver.reset(); }

    void ring_progress_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<double>("progress");
        QTest::newRow("start") << 0 << 0.0;
        QTest::newRow("half an hour") << 1800 << 0.5;
        QTest::newRow("one hour: empty again") << 3600 << 0.0;
        QTest::newRow("an hour and a half") << 5400 << 0.5;
        QTest::newRow("a quarter") << 900 << 0.25;
    }
    void ring_progress()
    {
        QFETCH(int, seconds);
        QFETCH(double, progress);
        QCOMPARE(GameHub::progress_for(seconds), progress);
    }

    void follows_the_game_clock()
    {
        TempUserData data;
        GameDataPtr game = data.game().create_game(QStringLiteral("G"), Config::GameMode::Commander, 2,
                                                   Config::PlayerOrder::Manual);
        data.game().set_current_game(game);
        QmlFixture qml;
        auto* hub = qml.load_inline<GameHub>("import Tableside\nGameHub {}");
        QVERIFY(hub);
        QSignalSpy changed(hub, &GameHub::progress_changed);
        QCOMPARE(hub->progress(), 0.0);
        game->set_game_duration(1800);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(hub->progress(), 0.5);
        // The ring moves by whole pixels of its drawing, not every second: a table left alone
        // redraws every few seconds.
        game->set_game_duration(1801);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(hub->progress(), 0.5);
        game->set_game_duration(1806);
        QCOMPARE(changed.count(), 2);
        QVERIFY(hub->progress() > 0.5 && hub->progress() <= GameHub::progress_for(1806));
    }

    void drawing()
    {
        const QImage half = draw(0.5);
        // Half an hour: the ring runs from the top clockwise down the right-hand side.
        QVERIFY(is_accent(pixel(half, 58 + 40, 58)));
        QVERIFY(is_accent(pixel(half, 58 + 28.3, 58 + 28.3)));
        QVERIFY(is_accent(pixel(half, 58 + 28.3, 58 - 28.3)));
        QVERIFY(is_track(pixel(half, 58 - 40, 58)));
        QVERIFY(is_track(pixel(half, 58 - 28.3, 58 + 28.3)));
        QVERIFY(is_track(pixel(half, 58 - 28.3, 58 - 28.3)));

        const QImage empty = draw(0.0);
        QVERIFY(is_track(pixel(empty, 58 + 40, 58)));
        QVERIFY(is_track(pixel(empty, 58, 58 - 40)));

        // Four dots in a 2 x 2 grid, bright on the dark body; the centre between them is body.
        for (const QPointF d : {QPointF(-8.5, -8.5), QPointF(8.5, -8.5), QPointF(-8.5, 8.5), QPointF(8.5, 8.5)}) {
            const QColor dot = pixel(half, 58 + d.x(), 58 + d.y());
            QVERIFY2(dot.red() > 190 && dot.green() > 190, qPrintable(dot.name()));
        }
        QVERIFY(pixel(half, 58, 58).red() < 40);
        // The halo darkens past the body and fades out at its edge; the corners stay clear.
        const QColor halo = pixel(half, 58 + 53.5, 58);
        QVERIFY2(halo.alpha() > 30 && halo.alpha() < 120 && halo.red() < 10, qPrintable(QString::number(halo.alpha())));
        QVERIFY(pixel(half, 58 + 56.5, 58).alpha() < halo.alpha());
        QCOMPARE(pixel(half, 2, 2).alpha(), 0);
    }

    void place_at_rounds()
    {
        GameHub hub;
        hub.place_at(QPointF(200.3, 400.7));
        QCOMPARE(hub.position(), QPointF(152, 353));
        QCOMPARE(hub.size(), QSizeF(96, 96));
    }

    void hit_test_is_round()
    {
        GameHub hub;
        QVERIFY(hub.contains(QPointF(48 + 47, 48)));
        QVERIFY(hub.contains(QPointF(48, 48 - 48)));
        const double d = 60 / std::sqrt(2.0);
        QVERIFY(!hub.contains(QPointF(48 + d, 48 + d))); // a corner of the square, 60 from the centre
        QVERIFY(!hub.contains(QPointF(1, 1)));
    }

    void taps_press_only_inside_the_circle()
    {
        QQuickWindow window;
        window.resize(400, 400);
        GameHub hub(window.contentItem());
        hub.place_at(QPointF(200, 200));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy pressed(&hub, &GameHub::pressed);

        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200 + 47, 200));
        QCOMPARE(pressed.count(), 1);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200 + 43, 200 + 43));
        QCOMPARE(pressed.count(), 1);
        // Let go away from the hub: no press.
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(390, 390));
        QCOMPARE(pressed.count(), 1);
    }

    void press_feedback_restarts()
    {
        QQuickWindow window;
        window.resize(400, 400);
        GameHub hub(window.contentItem());
        hub.place_at(QPointF(200, 200));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        frames().advance_frames(3); // 0.05 s of the 0.08 s shrink
        const double reached = hub.scale();
        QVERIFY2(reached < 1.0 && reached > 0.85, qPrintable(QString::number(reached)));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        frames().advance_frames(1);
        // The release takes over from the scale reached, heading back up.
        QVERIFY(std::abs(hub.scale() - reached) < 0.06);
        frames().advance_seconds(0.25);
        QCOMPARE(hub.scale(), 1.0);

        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        frames().advance_seconds(0.15);
        QCOMPARE(hub.scale(), GameHub::pressed_scale);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        frames().advance_seconds(0.25);
        QCOMPARE(hub.scale(), 1.0);
    }

    void pops_in_after_the_delay()
    {
        GameHub hub;
        hub.play_appear(0.79);
        QCOMPARE(hub.scale(), 0.0);
        // Held at 0 through the delay (the animation clock may carry a few frames of slack
        // between test functions, hence the margin), then a 0.35 s pop that overshoots.
        frames().advance_seconds(0.6);
        QCOMPARE(hub.scale(), 0.0);
        frames().advance_seconds(0.25);
        QVERIFY(hub.scale() > 0.0);
        double peak = 0;
        for (int i = 0; i < 30; ++i) {
            frames().advance_frames(1);
            peak = std::max(peak, hub.scale());
        }
        QVERIFY2(peak > 1.0, "the pop overshoots a little");
        QCOMPARE(hub.scale(), 1.0);
        // A second call starts over from 0.
        hub.play_appear(0.0);
        QCOMPARE(hub.scale(), 0.0);
        frames().advance_seconds(0.5);
        QCOMPARE(hub.scale(), 1.0);
    }
};

QTEST_MAIN(TestGameHub)
#include "test_game_hub.moc"
