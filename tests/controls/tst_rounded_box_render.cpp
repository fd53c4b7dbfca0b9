#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "rounded_box.h"

// The drawn box through the real shader: fill, border, corners, disc and the glow outside.
class TestRoundedBoxRender : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickWindow> _window;

    RoundedBox* add_box(QRectF rect)
    {
        auto* box = new RoundedBox(_window->contentItem());
        box->setPosition(rect.topLeft());
        box->setSize(rect.size());
        return box;
    }
    QImage grab()
    {
        QImage image = _window->grabWindow();
        return image.convertToFormat(QImage::Format_RGB32);
    }

private Q_SLOTS:
    void initTestCase() { qputenv("QSG_RENDER_LOOP", "basic"); }
    void init()
    {
        _window = std::make_unique<QQuickWindow>();
        _window->setColor(Qt::black);
        _window->resize(400, 300);
    }
    void cleanup() { _window.reset(); }

    void fill_border_and_corners()
    {
        RoundedBox* box = add_box(QRectF(50, 50, 200, 100));
        box->set_color(QColor(0, 0, 255));
        box->set_border_color(QColor(255, 0, 0));
        box->set_border_width(6);
        box->set_radius(30);
        // A second box shares the batch with its own colours and a scale, as in a scaled canvas.
        RoundedBox* other = add_box(QRectF(280, 40, 40, 40));
        other->set_color(QColor(0, 255, 0));
        other->set_radius(8);
        other->setTransformOrigin(QQuickItem::TopLeft);
        other->setScale(2.0);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        const QImage image = grab();
        QCOMPARE(image.pixel(150, 100), qRgb(0, 0, 255));       // the fill
        QCOMPARE(image.pixel(150, 52), qRgb(255, 0, 0));        // the border along the top
        QCOMPARE(image.pixel(52, 52), qRgb(0, 0, 0));           // cut away by the corner
        QCOMPARE(image.pixel(20, 20), qRgb(0, 0, 0));           // no shadow asked for
        QCOMPARE(image.pixel(320, 80), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(282, 42), qRgb(0, 0, 0));          // its corner, scaled with it
    }

    // The middle of the fill is drawn apart from the rim: the two meet without a seam and in
    // the same colour, opaque or see-through, at any scale.
    void fill_is_even_from_rim_to_middle_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("opaque") << 255 << 1.0;
        QTest::newRow("see-through") << 128 << 1.0;
        QTest::newRow("see-through, scaled") << 128 << 1.7;
    }
    void fill_is_even_from_rim_to_middle()
    {
        QFETCH(int, alpha);
        QFETCH(qreal, scale);
        RoundedBox* box = add_box(QRectF(20, 20, 160, 120));
        box->setTransformOrigin(QQuickItem::TopLeft);
        box->setScale(scale);
        box->set_color(QColor(0, 200, 255, alpha));
        box->set_border_color(QColor(255, 0, 0));
        box->set_border_width(4);
        box->set_radius(30);
        box->set_shadow_color(QColor(0, 255, 0));
        box->set_shadow_size(12);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        const QImage image = grab();
        const QRgb middle = image.pixel(int(20 + 80 * scale), int(20 + 60 * scale));
        QCOMPARE(qRed(middle), 0);
        QVERIFY(qAbs(qBlue(middle) - alpha) <= 2);
        // Along the middle row and column, from just inside the border to the centre.
        for (int u = 8; u <= 60; ++u) {
            const QRgb across = image.pixel(int(20 + u * scale), int(20 + 60 * scale));
            const QRgb down = image.pixel(int(20 + 80 * scale), int(20 + u * scale));
            QVERIFY2(across == middle && down == middle, qPrintable(QString::number(u)));
        }
        // A corner's inside, past the arc and clear of the border.
        QCOMPARE(image.pixel(int(20 + 18 * scale), int(20 + 18 * scale)), middle);
    }

    void glow_outside_the_box_only()
    {
        RoundedBox* box = add_box(QRectF(100, 100, 120, 80));
        box->set_color(QColor(0, 0, 0, 0));                     // see-through: nothing glows within
        box->set_shadow_color(QColor(0, 255, 0));
        box->set_shadow_size(30);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        const QImage image = grab();
        QCOMPARE(image.pixel(160, 140), qRgb(0, 0, 0));
        const int near = qGreen(image.pixel(95, 140));
        const int far = qGreen(image.pixel(80, 140));
        QVERIFY2(near > 150, qPrintable(QString::number(near)));
        QVERIFY2(far > 0 && far < near, qPrintable(QString::number(far)));
        QCOMPARE(image.pixel(65, 140), qRgb(0, 0, 0));          // past the glow's reach
    }

    void offset_shadow_and_disc()
    {
        RoundedBox* disc = add_box(QRectF(100, 50, 160, 100)); // a disc of the shorter side
        disc->set_circle(true);
        disc->set_color(QColor(255, 255, 255));
        disc->set_shadow_color(QColor(255, 0, 0));
        disc->set_shadow_size(10);
        disc->set_shadow_offset_y(20);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        const QImage image = grab();
        QCOMPARE(image.pixel(180, 100), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(135, 55), qRgb(0, 0, 0));          // outside the disc, above it
        QCOMPARE(image.pixel(180, 45), qRgb(0, 0, 0));          // the shadow falls below, not above
        QVERIFY(qRed(image.pixel(180, 160)) > 100);             // below the disc: its shadow
        QCOMPARE(qGreen(image.pixel(180, 160)), 0);
    }
};

QTEST_MAIN(TestRoundedBoxRender)
#include "tst_rounded_box_render.moc"
