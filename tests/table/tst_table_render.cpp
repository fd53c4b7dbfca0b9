// The drawn game screen: every seat shows its own glow, turned and placed with its panel, in
// every layout a count of players has.
#include <QImage>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app_setup.h"
#include "bgra_copy.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "game_scene.h"
#include "game_screen.h"
#include "item_lookup.h"
#include "palette.h"
#include "player_game_component.h"
#include "qml_fixture.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

// The mean colour of an area, as a direction (brightness aside).
QVector3D mean_color(const QImage& image, const QRect& area)
{
    QVector3D sum;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            sum += QVector3D(qRed(c), qGreen(c), qBlue(c));
        }
    }
    return sum.normalized();
}

QVector3D direction(const QColor& c)
{
    return QVector3D(c.redF(), c.greenF(), c.blueF()).normalized();
}

} // namespace

class TestTableRender : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _frames;
    std::unique_ptr<TempUserData> _data;
    std::unique_ptr<QmlFixture> _qml;

    GameDataPtr new_game(const QString& options) { return GameScreen::started_game(_data->game(), options); }
    GameScene* open(const QString& options) { return open(new_game(options)); }
    GameScene* open(const GameDataPtr& game)
    {
        _qml->clear_root(); // the screen before goes first: GameScene::active() is the new one
        GameScreen::open(*_qml, _data->game(), game);
        if (!_qml->root())
            return nullptr;
        _frames->advance_seconds(1.5); // the deal-in
        return GameScene::active();
    }

    // Each panel's area is nearer in colour to its own seat's colour than to any other seat's
    // (that the eye tells apart: grey and lilac are too close to judge by a mean).
    void verify_every_seat_shows_its_own_colour(GameScene* scene)
    {
        const QImage image = _qml->window()->grabWindow();
        QList<PlayerGameComponent*> list;
        for (PlayerComponent* p : scene->players_grid()->player_components())
            list.append(qobject_cast<PlayerGameComponent*>(p));
        auto seat_color = [&](int i) { return direction(Config::get_player_color(list.at(i)->player()->player_color())); };
        for (int i = 0; i < list.size(); ++i) {
            const QRect area = list.at(i)->mapRectToScene(list.at(i)->boundingRect()).toAlignedRect().intersected(image.rect());
            const QVector3D seen = mean_color(image, area);
            const float own = QVector3D::dotProduct(seen, seat_color(i));
            for (int j = 0; j < list.size(); ++j) {
                if (j == i || QVector3D::dotProduct(seat_color(i), seat_color(j)) > 0.97f)
                    continue;
                const float other = QVector3D::dotProduct(seen, seat_color(j));
                QVERIFY2(own > other, qPrintable(QStringLiteral("seat %1 looks like seat %2 (%3 against %4)").arg(i).arg(j).arg(own).arg(other)));
            }
        }
    }

private Q_SLOTS:
    // The threaded render loop brings its own animation driver; the tests step time themselves.
    void initTestCase()
    {
        qputenv("QSG_RENDER_LOOP", "basic");
        FrameTicker::set_fixed_step(1.0 / 60);
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        AppSetup::load_fonts();
        silence_info_lines();
    }
    void init()
    {
        _frames = std::make_unique<FrameDriver>();
        _data = std::make_unique<TempUserData>();
        _qml = std::make_unique<QmlFixture>(QSize(834, 1194));
        _qml->window()->setColor(Qt::black);
        QVERIFY(_qml->show());
    }
    void cleanup()
    {
        _qml.reset();
        _data.reset();
        _frames.reset();
    }

    void every_seat_shows_its_own_glow_data()
    {
        QTest::addColumn<QString>("options");
        for (int players = 2; players <= 6; ++players) {
            for (Config::SeatLayout layout : Config::get_seat_layouts(players)) {
                const QString name = QString::fromLatin1(QMetaEnum::fromType<Config::SeatLayout>().valueToKey(int(layout)));
                QTest::addRow("%d players, %s", players, qPrintable(name))
                    << QStringLiteral("players=%1,layout=%2").arg(players).arg(name);
            }
        }
    }
    void every_seat_shows_its_own_glow()
    {
        QFETCH(QString, options);
        GameScene* scene = open(options);
        QVERIFY(scene);
        verify_every_seat_shows_its_own_colour(scene);
    }

    // A tap through the window ripples the tapped seat's glow, and nothing else moves.
    void a_tap_lights_its_own_seat_only()
    {
        GameScene* scene = open(QStringLiteral("players=6,layout=AroundTheTable"));
        QVERIFY(scene);
        const QList<PlayerComponent*> list = scene->players_grid()->player_components();
        const QImage before = _qml->window()->grabWindow();
        PlayerComponent* tapped = list.at(3);
        // Beside the digits, in the plus half, whichever way the panel is turned.
        const QPointF local(tapped->width() / 2, tapped->height() / 2);
        const QPointF towards = tapped->mapToScene(local + QPointF(10, 0)) - tapped->mapToScene(local);
        QPointF point = tapped->mapToScene(local);
        point += (std::abs(towards.x()) > 0.1 ? QPointF(0, tapped->height() * 0.25) : QPointF(tapped->width() * 0.25, 0));
        QTest::mouseClick(_qml->window(), Qt::LeftButton, {}, point.toPoint());
        _frames->advance_frames(8);
        const QImage after = _qml->window()->grabWindow();
        for (PlayerComponent* panel : list) {
            // Clear of the pixels on the seam between two seats.
            const QRect area = panel->mapRectToScene(panel->boundingRect()).toAlignedRect().adjusted(2, 2, -2, -2).intersected(after.rect());
            int changed = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    changed += before.pixel(x, y) != after.pixel(x, y);
            }
            if (panel == tapped)
                QVERIFY2(changed > area.width() * area.height() / 20, qPrintable(QString::number(changed)));
            else
                QVERIFY2(changed == 0, qPrintable(QStringLiteral("%1 pixels of seat %2").arg(changed).arg(list.indexOf(panel))));
        }
    }

    // Under the menu or a prompt the panels are shown as a picture of themselves, over the
    // window's own colour: pixel for pixel what they draw, and redrawn when they change.
    void the_covered_table_looks_as_it_does_uncovered_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addRow("a canvas unit a pixel") << 1.0;
        QTest::addRow("a canvas scaled up, as on a phone") << 1.295;
    }
    void the_covered_table_looks_as_it_does_uncovered()
    {
        QFETCH(qreal, scale);
        // The app's window colour: on black, panels drawn over it and over nothing look alike.
        _qml->window()->setColor(Palette::background);
        GameScene* scene = open(QStringLiteral("players=6,layout=AroundTheTable"));
        QVERIFY(scene);
        // Scaled from its top left, as the app's canvas is.
        _qml->root()->setTransformOrigin(QQuickItem::TopLeft);
        _qml->root()->setScale(scale);
        _qml->root()->setSize(QSizeF(_qml->window()->size()) / scale);
        _frames->advance_frames(2);
        QQuickItem* picture = ItemLookup::find_named(_qml->root(), QStringLiteral("table_picture"));
        QVERIFY(picture);
        QVERIFY(!picture->property("active").toBool());
        const QImage uncovered = _qml->window()->grabWindow();

        // Pixel for pixel the same, or (scaled: the text's smoothed edges come out a little
        // differently in the picture) nearly.
        const auto expect_alike = [scale](const QImage& covered, const QImage& uncovered) {
            QCOMPARE(covered.size(), uncovered.size());
            int differing = 0;
            int worst = 0;
            for (int y = 0; y < covered.height(); ++y) {
                for (int x = 0; x < covered.width(); ++x) {
                    const QRgb a = covered.pixel(x, y);
                    const QRgb b = uncovered.pixel(x, y);
                    const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                            std::abs(qBlue(a) - qBlue(b))});
                    differing += d > 0;
                    worst = std::max(worst, d);
                }
            }
            const QString seen = QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(worst);
            if (scale == 1.0)
                QVERIFY2(differing == 0, qPrintable(seen));
            else
                QVERIFY2(differing < covered.width() * covered.height() / 50 && worst <= 32, qPrintable(seen));
        };

        const int copies = BgraCopy::copies();
        picture->setProperty("shown", true); // as the menu does, without its scrim over the table
        _frames->advance_frames(2);
        QObject* made = picture->property("item").value<QObject*>();
        QVERIFY(made);
        const QImage covered = _qml->window()->grabWindow();
        // Under OpenGL it is shown from a copy in the window's pixel order.
        const bool copied = _qml->window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
        if (copied)
            QVERIFY(BgraCopy::copies() > copies);
        expect_alike(covered, uncovered);
        if (QTest::currentTestFailed())
            return;

        // A change while covered (a designation picked in the menu, say) shows at once.
        auto* panel = qobject_cast<PlayerGameComponent*>(scene->players_grid()->player_components().first());
        panel->player()->change_life(-5, -1, 1);
        _frames->advance_frames(2);
        const QRect area = panel->mapRectToScene(panel->boundingRect()).toAlignedRect().intersected(covered.rect());
        const QImage changed = _qml->window()->grabWindow();
        QVERIFY(changed.copy(area) != covered.copy(area));
        if (copied)
            QVERIFY(BgraCopy::copies() > copies + 1);

        // Uncovered, the panels draw themselves again, and a change then shows; the picture is
        // kept for the next covering, which shows that change too.
        picture->setProperty("shown", false);
        _frames->advance_frames(2);
        expect_alike(changed, _qml->window()->grabWindow());
        if (QTest::currentTestFailed())
            return;
        panel->player()->change_life(-3, -1, 1);
        _frames->advance_frames(2);
        const QImage changed_uncovered = _qml->window()->grabWindow();
        QVERIFY(changed_uncovered.copy(area) != changed.copy(area));
        const int copies_before = BgraCopy::copies();
        picture->setProperty("shown", true);
        _frames->advance_frames(2);
        QCOMPARE(picture->property("item").value<QObject*>(), made);
        const QImage covered_again = _qml->window()->grabWindow();
        if (copied)
            QVERIFY(BgraCopy::copies() > copies_before);
        expect_alike(covered_again, changed_uncovered);
    }

    // A window that changes size draws the screen as a window opened at that size does.
    void a_resized_window_draws_what_a_new_one_would()
    {
        const GameDataPtr game = new_game(QStringLiteral("players=6,layout=AroundTheTable"));
        QVERIFY(open(game));
        _qml->window()->resize(600, 1300);
        _qml->root()->setSize(_qml->window()->size());
        _frames->advance_frames(2);
        const QImage resized = _qml->window()->grabWindow();

        QVERIFY(open(game));
        const QImage fresh = _qml->window()->grabWindow();
        QCOMPARE(resized.size(), fresh.size());
        int worst = 0;
        for (int y = 0; y < fresh.height(); ++y) {
            for (int x = 0; x < fresh.width(); ++x) {
                const QRgb a = resized.pixel(x, y);
                const QRgb b = fresh.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        QVERIFY2(worst <= 4, qPrintable(QString::number(worst)));
    }

    // The game screen draws every seat's backdrop from one shared texture, each cell held
    // turned as the screen shows it: each seat must look as it does with a backdrop of its own.
    // Between them the layouts turn seats every way: upright, upside down, to either side.
    void every_seat_looks_as_with_its_own_backdrop_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addRow("2 players face to face") << QStringLiteral("players=2,layout=FaceToFace");
        QTest::addRow("3 players") << QStringLiteral("players=3");
        QTest::addRow("5 players") << QStringLiteral("players=5");
        QTest::addRow("6 players round the table") << QStringLiteral("players=6,layout=AroundTheTable");
    }
    void every_seat_looks_as_with_its_own_backdrop()
    {
        QFETCH(QString, options);
        GameScene* scene = open(options);
        QVERIFY(scene);
        const int copies = BgraCopy::copies();
        // A change the glow shows, so that the texture is drawn and copied again.
        qobject_cast<PlayerGameComponent*>(scene->players_grid()->player_components().first())->player()->change_life(-1, -1, 1);
        _frames->advance_seconds(1.0);
        const QImage shared = _qml->window()->grabWindow();

        for (PlayerComponent* panel : scene->players_grid()->player_components())
            panel->setProperty("backdrop_shared", false);
        _frames->advance_frames(2);
        const QImage own = _qml->window()->grabWindow();
        QCOMPARE(shared.size(), own.size());
        // The soft light is drawn on a third of the pixels either way and sampled a little
        // differently, which shows along its edges; so the two are compared a square of
        // 12 x 12 pixels at a time. A cell turned the wrong way puts the digits' halo and the
        // light's focus out of place by far more.
        const int side = 12;
        int worst = 0;
        for (int by = 0; by + side <= own.height(); by += side) {
            for (int bx = 0; bx + side <= own.width(); bx += side) {
                int sums[2][3] = {};
                for (int y = by; y < by + side; ++y) {
                    for (int x = bx; x < bx + side; ++x) {
                        const QRgb c[2] = {shared.pixel(x, y), own.pixel(x, y)};
                        for (int k = 0; k < 2; ++k) {
                            sums[k][0] += qRed(c[k]);
                            sums[k][1] += qGreen(c[k]);
                            sums[k][2] += qBlue(c[k]);
                        }
                    }
                }
                for (int channel = 0; channel < 3; ++channel)
                    worst = std::max(worst, std::abs(sums[0][channel] - sums[1][channel]) / (side * side));
            }
        }
        QVERIFY2(worst <= 24, qPrintable(QStringLiteral("a square differs by %1 levels").arg(worst)));
        // Under OpenGL the cells are drawn from the texture's BGRA copy.
        if (_qml->window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL)
            QVERIFY(BgraCopy::copies() > copies);
    }
};

QTEST_MAIN(TestTableRender)
#include "tst_table_render.moc"
