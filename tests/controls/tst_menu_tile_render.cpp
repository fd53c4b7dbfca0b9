// A selected tile glows outside its box; an idle one draws nothing outside it.
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "qml_fixture.h"

// Draws an idle and a selected tile side by side on black, grabs the window once and searches the
// pixels around each box for light. The band must be fully black around the idle tile and clearly
// lit around the selected one. A last look inside both boxes shows that the black band does not
// come from a tile that was never drawn.
class TestMenuTileRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The render loop is chosen when the first window needs it, so this has to be set before any
    // is made.
    void initTestCase() { qputenv("QSG_RENDER_LOOP", "basic"); }

    void glow_only_when_selected()
    {
        QmlFixture qml(QSize(500, 260));
        qml.window()->setColor(Qt::black);
        QVERIFY(qml.load_inline(R"(
            import QtQuick
            import Tableside
            Item {
                MenuTileView { x: 50; y: 60; width: 150; height: 120 }
                MenuTileView { x: 300; y: 60; width: 150; height: 120; checked: true }
            })"));
        QVERIFY(qml.show());
        QQuickWindow& window = *qml.window();
        const QImage image = window.grabWindow().convertToFormat(QImage::Format_RGB32);

        // A band 3 to 12 px outside each box, all round.
        auto brightest_outside = [&image](QRect box) {
            // Green stands for brightness here. Each distance gives a ring one pixel wide; for the
            // first box the outermost runs from 38 to 211 across, well short of the second box at
            // 300.
            int most = 0;
            for (int d = 3; d <= 12; ++d) {
                const QRect ring = box.adjusted(-d, -d, d, d);
                for (int x = ring.left(); x <= ring.right(); ++x)
                    for (int y : {ring.top(), ring.bottom()})
                        most = std::max(most, qGreen(image.pixel(x, y)));
                for (int y = ring.top(); y <= ring.bottom(); ++y)
                    for (int x : {ring.left(), ring.right()})
                        most = std::max(most, qGreen(image.pixel(x, y)));
            }
            return most;
        };
        QCOMPARE(brightest_outside(QRect(50, 60, 150, 120)), 0);
        QVERIFY2(brightest_outside(QRect(300, 60, 150, 120)) > 20,
                 qPrintable(QString::number(brightest_outside(QRect(300, 60, 150, 120)))));
        // Both boxes are drawn: the fill inside.
        QVERIFY(qGreen(image.pixel(125, 70)) > 30);
        QVERIFY(qGreen(image.pixel(375, 70)) > 30);
    }
};

QTEST_MAIN(TestMenuTileRender)
#include "tst_menu_tile_render.moc"
