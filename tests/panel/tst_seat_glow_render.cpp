/*
 * Renders a seat's glow in a real window and judges it by the pixels of grabbed frames. Each test
 * starts from a new window holding one glow, changes the glow, steps time through the frame driver
 * and grabs again. What counts is the difference between two grabs or two points, so no exact
 * colours of the shader are fixed here. Time must be stepped after a change and before the grab
 * that should show its later state.
 */
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include "frame_driver.h"
#include "frame_ticker.h"
#include "seat_glow.h"

namespace {

// Plain sum of the channels, 0 to 765, with alpha left out; the thresholds in the tests are on
// this scale.
int brightness(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c);
}

// Where along the row through the ripple centre the ring adds most light, right of the centre.
int ring_radius(const QImage& image, const QImage& before, QPoint center)
{
    // Starting from 0 with a strict comparison, a row where nothing got brighter gives radius 0,
    // and of equal peaks the one nearest the centre wins.
    int best = 0;
    int best_x = center.x();
    for (int x = center.x() + 4; x < image.width() - 4; ++x) {
        const int b = brightness(image.pixel(x, center.y())) - brightness(before.pixel(x, center.y()));
        if (b > best) {
            best = b;
            best_x = x;
        }
    }
    return best_x - center.x();
}

} // namespace

class TestSeatGlowRender : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _driver;
    std::unique_ptr<QQuickWindow> _window;
    // Owned by the window's content item, so it dies with the window in cleanup() and must not be
    // deleted here.
    SeatGlow* _glow = nullptr;

    QImage grab() { return _window->grabWindow(); }

private Q_SLOTS:
    // The threaded render loop brings its own animation driver; the tests step time themselves.
    void initTestCase() { qputenv("QSG_RENDER_LOOP", "basic"); }
    void init()
    {
        FrameTicker::set_fixed_step(1.0 / 60);
        _driver = std::make_unique<FrameDriver>();
        _window = std::make_unique<QQuickWindow>();
        _window->setColor(Qt::black);
        _window->resize(600, 400);
        _glow = new SeatGlow(_window->contentItem());
        _glow->setSize(QSizeF(600, 400));
        // A seat whose focus (the digits' centre) is off-centre, to see the glow follow it.
        _glow->set_geometry(QSizeF(600, 400), QPointF(250, 220));
        _glow->set_seat_color(QColor(0x32, 0xff, 0xee));
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }
    void cleanup()
    {
        // The window goes first, taking the glow with it, while the driver still exists.
        _window.reset();
        _driver.reset();
    }

    void renders_with_a_shader()
    {
        // Qt Quick's software backend draws no shader effects, so under it the pixel tests below
        // would say nothing about the glow.
        QVERIFY(_window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software);
    }

    void brighter_at_the_focus_than_in_the_corners()
    {
        const QImage image = grab();
        const QRgb focus = image.pixel(250, 220);
        for (QPoint corner : {QPoint(30, 30), QPoint(570, 30), QPoint(30, 370), QPoint(570, 370)})
            QVERIFY2(brightness(focus) > brightness(image.pixel(corner)) + 60, qPrintable(QString::number(brightness(image.pixel(corner)))));
        // In the seat colour: teal has far more green and blue than red.
        QVERIFY(qGreen(focus) > qRed(focus) + 40);
        QVERIFY(qBlue(focus) > qRed(focus) + 40);
    }

    void eliminated_takes_the_state_colour()
    {
        const int before = brightness(grab().pixel(250, 220));
        // The target's channels differ by 5 and 8, so the limits of 12 and 16 below leave some
        // room for what remains of the teal.
        _glow->set_state(QColor(0x5b, 0x60, 0x68), 1.0, 0.35);
        _driver->advance_seconds(0.7);
        const QRgb focus = grab().pixel(250, 220);
        QVERIFY(brightness(focus) < before);
        // Gray: the channels come close together.
        QVERIFY(std::abs(qRed(focus) - qGreen(focus)) < 12);
        QVERIFY(std::abs(qGreen(focus) - qBlue(focus)) < 16);
    }

    void flash_washes_the_seat()
    {
        const QRgb before = grab().pixel(30, 200);
        _glow->flash(QColor(0xff, 0x2a, 0x3c), 1.0);
        // Grabbed without stepping time: the wash has to show in the very first frame.
        const QRgb during = grab().pixel(30, 200);
        QVERIFY(qRed(during) > qRed(before) + 60);
        _driver->advance_seconds(0.5);
        QCOMPARE(qRed(grab().pixel(30, 200)), qRed(before));
    }

    void ripple_ring_moves_outward()
    {
        // A nearly black seat keeps the glow faint, so the ring has room to add light.
        _glow->set_seat_color(QColor(0x10, 0x10, 0x10));
        _glow->set_geometry(QSizeF(600, 400), QPointF(300, 200));
        const QPoint center(150, 200);
        const QImage before = grab();
        _glow->ripple(center, QColor(0x7d, 0xff, 0xb0));
        _driver->advance_frames(2);
        const int early = ring_radius(grab(), before, center);
        _driver->advance_frames(4);
        const int later = ring_radius(grab(), before, center);
        QVERIFY2(later > early + 20, qPrintable(QStringLiteral("%1 -> %2").arg(early).arg(later)));
        _driver->advance_seconds(0.6);
        // Finished: the ring is gone.
        const QImage done = grab();
        // Looks again where the ring peaked after 2 and after 6 frames.
        for (int x : {center.x() + early, center.x() + later})
            QVERIFY(std::abs(brightness(done.pixel(x, center.y())) - brightness(before.pixel(x, center.y()))) < 6);
    }
};

QTEST_MAIN(TestSeatGlowRender)
#include "tst_seat_glow_render.moc"
