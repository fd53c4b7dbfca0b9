#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "rounded_box.h"

// How many draw calls boxes cost. Under the software rasterizer every draw call of a frame
// keeps its own data resident, so a list of boxes must merge into a few draw calls, not one or
// two per box. Counted from the renderer's own account of each frame (QSG_RENDERER_DEBUG=render).
class TestRoundedBoxBatches : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickWindow> _window;
    static inline QStringList _log;

    static void capture(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtDebugMsg)
            _log.append(message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
    }

    RoundedBox* add_box(QQuickItem* parent, QRectF rect)
    {
        auto* box = new RoundedBox(parent);
        box->setPosition(rect.topLeft());
        box->setSize(rect.size());
        return box;
    }

    // The alpha batches of one frame drawn now.
    int alpha_batches()
    {
        _log.clear();
        _window->grabWindow();
        static const QRegularExpression alpha(QStringLiteral("Alpha: \\d+ nodes in (\\d+) batches"));
        int batches = -1;
        for (const QString& line : std::as_const(_log)) {
            const QRegularExpressionMatch match = alpha.match(line);
            if (match.hasMatch())
                batches = match.captured(1).toInt();
        }
        return batches;
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("QSG_RENDER_LOOP", "basic");
        qputenv("QSG_RENDERER_DEBUG", "render");
        qInstallMessageHandler(capture);
    }
    void init()
    {
        _window = std::make_unique<QQuickWindow>();
        _window->setColor(Qt::black);
        _window->resize(600, 500);
    }
    void cleanup() { _window.reset(); }

    // Boxes side by side, of every kind: filled with a border and round corners, square, see-
    // through rings, bars too narrow for an inside, and some in a scaled item. Their frames
    // share one draw call and their insides another, whatever lies between them in the tree.
    void boxes_side_by_side_take_two_draw_calls_data()
    {
        QTest::addColumn<bool>("scaled");
        QTest::newRow("at scale 1") << false;
        QTest::newRow("in a scaled item") << true;
    }
    void boxes_side_by_side_take_two_draw_calls()
    {
        QFETCH(bool, scaled);
        auto* holder = new QQuickItem(_window->contentItem());
        if (scaled) {
            holder->setTransformOrigin(QQuickItem::TopLeft);
            holder->setScale(0.73);
        }
        for (int row = 0; row < 6; ++row) {
            const qreal y = 10 + row * 70;
            add_box(holder, QRectF(10, y, 6, 50))->set_radius(3); // a bar: no inside at all
            RoundedBox* ring = add_box(holder, QRectF(30, y, 100, 50));
            ring->set_color(Qt::transparent);
            ring->set_border_width(4);
            ring->set_border_color(QColor(255, 200, 0));
            ring->set_radius(16);
            for (int i = 0; i < 3; ++i) {
                RoundedBox* button = add_box(holder, QRectF(150 + i * 110, y, 96, 50));
                button->set_color(QColor(40 * i, 200, 255, i == 1 ? 255 : 16));
                button->set_border_width(i == 2 ? 0 : 3);
                button->set_border_color(QColor(255, 255, 255, 100));
                button->set_radius(i * 12);
            }
        }
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        QCOMPARE(alpha_batches(), 2);
    }

    // A box whose fill turns see-through loses its inside, and one that is filled again gets it
    // back; either way the boxes after it still merge.
    void insides_come_and_go()
    {
        QList<RoundedBox*> boxes;
        for (int i = 0; i < 8; ++i) {
            RoundedBox* box = add_box(_window->contentItem(), QRectF(10 + (i % 4) * 140, 10 + (i / 4) * 120, 120, 100));
            box->set_color(QColor(0, 120, 255, 60));
            box->set_border_width(2);
            box->set_border_color(Qt::white);
            box->set_radius(20);
            boxes.append(box);
        }
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        QCOMPARE(alpha_batches(), 2);
        boxes.at(2)->set_color(Qt::transparent);
        QCOMPARE(alpha_batches(), 2);
        boxes.at(2)->set_color(QColor(255, 0, 0));
        boxes.at(5)->set_radius(0);
        QCOMPARE(alpha_batches(), 2);
    }
};

QTEST_MAIN(TestRoundedBoxBatches)
#include "tst_rounded_box_batches.moc"
