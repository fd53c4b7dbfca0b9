#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "item_picture.h"

// A still item shown as a picture of itself: the picture looks as the item drew itself, the
// item draws itself again from the moment it changes until a new picture is ready, and while
// it is live.
class TestItemPicture : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QQuickItem> _source;
    ItemPicture* _picture = nullptr;

    QImage grab() { return _window->grabWindow().convertToFormat(QImage::Format_RGB32); }

    // Frames until the picture shows (or the time is up).
    bool picture_shows()
    {
        for (int i = 0; i < 50 && !_picture->showing(); ++i) {
            _window->update();
            QTest::qWait(10);
        }
        return _picture->showing();
    }

private Q_SLOTS:
    void initTestCase() { qputenv("QSG_RENDER_LOOP", "basic"); }
    void init()
    {
        _engine = std::make_unique<QQmlEngine>();
        _window = std::make_unique<QQuickWindow>();
        _window->setColor(Qt::black);
        _window->resize(300, 200);
        QQmlComponent component(_engine.get());
        // Text and a see-through box at a fraction of a pixel, so the picture's blending and
        // placement both show.
        component.setData(R"(import QtQuick
            Item {
                x: 20; y: 30; width: 200; height: 100
                property alias box_color: box.color
                Rectangle { id: box; x: 10.4; y: 10; width: 150; height: 60; radius: 12; color: "#8000c0ff" }
                Text { x: 16; y: 18; text: "Still 42"; color: "white"; font.pixelSize: 30 }
            })",
                          QUrl());
        _source.reset(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(_source, qPrintable(component.errorString()));
        _source->setParentItem(_window->contentItem());
        _picture = new ItemPicture(_window->contentItem());
        _picture->setPosition(_source->position());
        _picture->setSize(_source->size());
        _picture->setSmooth(false);
        _picture->set_texture_size(_source->size().toSize());
    }
    void cleanup()
    {
        _picture = nullptr;
        _source.reset();
        _window.reset();
        _engine.reset();
    }

    void the_picture_looks_as_the_item_drew_itself()
    {
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        const QImage live = grab();
        QVERIFY(!_picture->showing());
        _picture->set_source(_source.get());
        QVERIFY(picture_shows());
        QCOMPARE(_source->opacity(), 0.0); // hidden from the frame, still taking input
        QVERIFY(_source->isVisible());
        const QImage shown = grab();
        int worst = 0;
        for (int y = 0; y < live.height(); ++y) {
            for (int x = 0; x < live.width(); ++x) {
                const QRgb a = live.pixel(x, y), b = shown.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        // Blending into the picture and then onto the window rounds twice: a few levels where a
        // glyph's soft edge lies over the see-through box. A picture out of place or scaled
        // differs by far more.
        QVERIFY2(worst <= 8, qPrintable(QStringLiteral("worst difference %1").arg(worst)));
    }

    void a_change_shows_at_once_and_the_picture_follows()
    {
        _picture->set_source(_source.get());
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        QVERIFY(picture_shows());
        _source->setProperty("box_color", QColor(255, 0, 0));
        _picture->refresh();
        QVERIFY(!_picture->showing());
        QCOMPARE(_source->opacity(), 1.0);
        QCOMPARE(grab().pixel(20 + 80, 30 + 65), qRgb(255, 0, 0)); // the next frame shows it
        QVERIFY(picture_shows());
        QCOMPARE(grab().pixel(20 + 80, 30 + 65), qRgb(255, 0, 0)); // and so does the new picture
    }

    void a_live_item_draws_itself()
    {
        _picture->set_live(true);
        _picture->set_source(_source.get());
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        QVERIFY(!picture_shows());
        QCOMPARE(_source->opacity(), 1.0);
        _picture->set_live(false);
        QVERIFY(picture_shows());
    }
};

QTEST_MAIN(TestItemPicture)
#include "tst_item_picture.moc"
