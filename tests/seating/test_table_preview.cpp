// The table preview: device frame, seats from the real seat geometry, deal-in, life count,
// first-player hops and landing, and what each seat shows.
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "frame_driver.h"
#include "item_lookup.h"
#include "qml_fixture.h"
#include "table_preview.h"
#include "test_support.h"

using namespace TestSupport;
using L = Config::SeatLayout;
using Order = Config::PlayerOrder;

// Every test function, and every row of a data-driven one, runs between its own init() and
// cleanup(), so no window, clock or scripted number carries over. Tests that need exact geometry
// or timing build the C++ item with make(); those that look at drawn items load the QML view
// instead. Time moves when a test advances the driver, which makes values at a given frame
// repeatable.
class TestTablePreview : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _driver;
    std::unique_ptr<QQuickWindow> _window;
    QList<quint32> _numbers;    // the random source's answers, in turn (then 0)

    // A preview in a 600 × 800 window, fed by the scripted random source.
    std::unique_ptr<TablePreview> make(QSizeF size = {300, 400}, qreal aspect = 0.75)
    {
        // setParentItem() sets the visual parent and not the owner, so the returned pointer owns
        // the preview and destroys it at the end of the test, before cleanup() drops the window.
        auto preview = std::make_unique<TablePreview>();
        // The lambda reads _numbers at the time of each draw, so a test may fill the list after
        // make(). Answers leave from the front, and an emptied list answers 0.
        preview->set_random_source([this] { return _numbers.isEmpty() ? 0u : _numbers.takeFirst(); });
        preview->setParentItem(_window->contentItem());
        preview->setSize(size);
        preview->set_device_aspect(aspect);
        return preview;
    }
    // Copies the boxes in seat order, so that two previews can be compared by value in one step.
    static QList<QRectF> boxes(const TablePreview& p)
    {
        QList<QRectF> out;
        for (TablePreviewSeat* s : p.seats())
            out.append(s->box());
        return out;
    }

private Q_SLOTS:
    void initTestCase() { fail_on_unexpected_warnings(); }
    void init()
    {
        _driver = std::make_unique<FrameDriver>();
        _window = std::make_unique<QQuickWindow>();
        _window->resize(600, 800);
        // Answers left over from an earlier test would shift every draw of the next one.
        _numbers.clear();
    }
    void cleanup()
    {
        // Torn down in the reverse of the order in init().
        _window.reset();
        _driver.reset();
    }

    void default_layout_follows_the_count_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<L>("layout");
        QTest::newRow("2") << 2 << L::FaceToFace;
        QTest::newRow("3") << 3 << L::SidesAndEnd;
        QTest::newRow("4") << 4 << L::Sides;
        QTest::newRow("5") << 5 << L::SidesAndEnd;
        QTest::newRow("6") << 6 << L::Sides;
    }
    // The expected geometry comes from a second preview with the layout set by hand, not from
    // fixed coordinates, so the test holds when the seat geometry changes but the choice of layout
    // does not.
    void default_layout_follows_the_count()
    {
        QFETCH(int, count);
        QFETCH(L, layout);
        auto automatic = make();
        auto chosen = make();
        chosen->set_seat_layout(int(layout));
        automatic->set_players_count(count, false);
        chosen->set_players_count(count, false);
        QCOMPARE(automatic->seats().size(), count);
        QCOMPARE(boxes(*automatic), boxes(*chosen));
        for (int i = 0; i < count; ++i)
            QCOMPARE(automatic->seats().at(i)->rotation(), chosen->seats().at(i)->rotation());
        // Each seat lies on the screen, inside the bezel.
        const QRectF screen = automatic->device_rect().adjusted(8, 8, -8, -8);
        // With the default 300 × 400 item and aspect 0.75 the device fills the whole item, so the
        // screen left after 8 on each side is 284 × 384, starting at (8, 8).
        for (const QRectF& box : boxes(*automatic))
            QVERIFY(screen.contains(box));
    }

    // A preview wider or taller than the device leaves empty bands; aspect 0 takes the window's.
    void letterbox_bands()
    {
        // Height decides here: 400 × 0.5 gives a width of 200, and the 200 left over is split into
        // two bands of 100.
        QCOMPARE(TablePreview::compute_device_rect({400, 400}, 0.5), QRectF(100, 0, 200, 400));
        // Width decides here: 200 / 0.5 gives a height of 400, with 100 left above and below.
        QCOMPARE(TablePreview::compute_device_rect({200, 600}, 0.5), QRectF(0, 100, 200, 400));
        QCOMPARE(TablePreview::compute_device_rect({200, 400}, 0.5), QRectF(0, 0, 200, 400));
        // A side of zero must give an empty rectangle, not a division by zero or a negative size.
        QVERIFY(TablePreview::compute_device_rect({0, 400}, 0.5).isEmpty());
        auto preview = make({600, 600}, 0);
        // The window's aspect is 600 / 800 = 0.75, so a 600 high device is 450 wide and starts at
        // (600 - 450) / 2 = 75.
        QCOMPARE(preview->device_rect(), QRectF(75, 0, 450, 600));      // the 600 × 800 window
        QCOMPARE(preview->frame_radius(), 54.0);
        _window->resize(800, 400);
        // The preview has to follow the window's resize without being told: the aspect is now 2,
        // so 600 wide gives 300 high, starting at (600 - 300) / 2 = 150.
        QCOMPARE(preview->device_rect(), QRectF(0, 150, 600, 300));
        // No area, nothing drawn.
        preview->setSize({0, 0});
        QVERIFY(preview->seats().isEmpty());
    }

    void underline_when_text_reads_differently_upside_down_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("underlined");
        // Half a turn reverses the digits and swaps 6 with 9, while 0, 1 and 8 stay as they are.
        // So 16 becomes 91, 18 becomes 81, 10 becomes 01 and 68 becomes 89: each could be mistaken
        // for another number.
        for (const char* yes : {"6", "9", "16", "18", "10", "68"})
            QTest::newRow(yes) << QString::fromLatin1(yes) << true;
        // Two different reasons for no underline: 11, 69 and 88 turn into themselves, while 40, 20
        // and 6a hold a character that is no digit when turned, so nobody can misread them. Empty
        // text has nothing to misread.
        for (const char* no : {"1", "8", "11", "69", "88", "40", "20", "", "6a"})
            QTest::newRow(no) << QString::fromLatin1(no) << false;
    }
    void underline_when_text_reads_differently_upside_down()
    {
        QFETCH(QString, text);
        QFETCH(bool, underlined);
        QCOMPARE(TablePreview::reads_differently_upside_down(text), underlined);
    }

    // Labels replace the life; only 6 is underlined among 1 to 6; custom colours shorter than
    // the seats leave the palette for the rest.
    void labels_and_colours()
    {
        auto preview = make();
        preview->set_players_count(6, false);
        preview->set_seat_labels({"1", "2", "3", "4", "5", "6"});
        // Covers both ways of having no colour: the second entry is present but invalid, and seats
        // from the third on have no entry at all.
        preview->set_custom_seat_colors({QColor(Qt::red), QColor()});
        QList<bool> underlined;
        for (TablePreviewSeat* s : preview->seats())
            underlined.append(s->underline());
        QCOMPARE(underlined, (QList<bool>{false, false, false, false, false, true}));
        QCOMPARE(preview->seats().at(0)->color(), QColor(Qt::red));
        QCOMPARE(preview->seats().at(1)->color(), TablePreview::seat_colors.at(1));  // no valid entry
        QCOMPARE(preview->seats().at(4)->color(), TablePreview::seat_colors.at(4));
        // An empty list gives the seats back to the life total, and the underline has to be worked
        // out again from the new text.
        preview->set_seat_labels({});
        QCOMPARE(preview->seats().at(2)->text(), QStringLiteral("40"));
        QVERIFY(!preview->seats().at(2)->underline());
    }

    // Without animation every seat is at full size at once; with it they deal in one after
    // another from 55 % of their size, overshooting, and settle.
    void deal_in()
    {
        auto preview = make();
        preview->set_players_count(3, false);
        QCOMPARE(preview->seat_progress(), (QList<double>{1, 1, 1}));

        preview->set_players_count(4, true);
        // Before the first frame not even the first seat is visible, so the old full-size table
        // cannot flash up.
        QVERIFY(!preview->seats().at(0)->shown());
        _driver->advance_seconds(0.1);
        QVERIFY(preview->seats().at(0)->shown());
        QVERIFY(!preview->seats().at(3)->shown());               // waits 3 × 0.07 s
        double peak = 0;
        // The overshoot lasts a few frames, so the progress is sampled at each of 30 frames, half
        // a second at 60 frames a second, and the highest value kept.
        for (int f = 0; f < 30; ++f) {
            _driver->advance_frames(1);
            peak = std::max(peak, preview->seat_progress().at(0));
        }
        // A peak of at most 1 would mean an ease without overshoot; the band asks for roughly a
        // tenth beyond full size.
        QVERIFY2(peak > 1.05 && peak < 1.15, qPrintable(QString::number(peak)));
        _driver->advance_seconds(0.6);
        // The comparison is with exactly 1, so the animation must end on its final value and not
        // merely near it.
        QCOMPARE(preview->seat_progress(), (QList<double>{1, 1, 1, 1}));
        QVERIFY(!preview->dealing());
        for (TablePreviewSeat* s : preview->seats())
            QCOMPARE(s->opacity(), 1.0);
    }

    void life_counts_to_the_new_number()
    {
        auto preview = make();
        preview->set_players_count(2, false);
        QCOMPARE(preview->shown_health(), 40);
        preview->set_starting_health(20, true);
        _driver->advance_seconds(0.1);
        // Strictly between both ends: the number neither jumps at once nor waits at 40.
        QVERIFY(preview->shown_health() < 40 && preview->shown_health() > 20);
        // The seats show the running number, not the target.
        QCOMPARE(preview->seats().at(0)->text(), QString::number(preview->shown_health()));
        _driver->advance_seconds(0.6);
        QCOMPARE(preview->shown_health(), 20);
        // Without animation the new life is there at once, with no frame advanced.
        preview->set_starting_health(40, false);
        QCOMPARE(preview->seats().at(1)->text(), QStringLiteral("40"));
    }

    // Seven hops with growing pauses land 0.992 s after the start on a seat drawn anew, then
    // the pulse fades over 0.6 s.
    void star_stays_clear_of_the_number_data()
    {
        // The start screen's preview (234 x 330) shows the device as the window is shaped.
        QTest::addColumn<qreal>("aspect");
        QTest::addColumn<bool>("labels");
        // The aspects are width over height, written with a decimal point so that the division is
        // not an integer one. The extremes are the hard cases: 400 / 860 leaves a device about 153
        // wide and 330 high, and 860 / 400 one 234 wide and only about 109 high.
        QTest::newRow("phone, life") << 400.0 / 860 << false;
        QTest::newRow("tablet landscape, life") << 1280.0 / 800 << false;
        QTest::newRow("desktop, life") << 1920.0 / 1080 << false;
        QTest::newRow("desktop, seat numbers") << 1920.0 / 1080 << true;
        QTest::newRow("phone landscape, seat numbers") << 860.0 / 400 << true;
    }

    // Whichever seat goes first, in every layout, its star lies inside its own seat and off
    // its digits (and so off every other seat's).
    void star_stays_clear_of_the_number()
    {
        QFETCH(qreal, aspect);
        QFETCH(bool, labels);
        QmlFixture qml(QSize(600, 800));
        auto* preview = qml.load_inline<TablePreview>("import Tableside\nTablePreviewView { width: 234; height: 330 }\n",
                                                      QUrl(QStringLiteral("qrc:/Tableside/PreviewFixture.qml")));
        QVERIFY(preview);
        // This preview comes from QML and not from make(), so it needs the scripted source set
        // here.
        preview->set_random_source([this] { return _numbers.isEmpty() ? 0u : _numbers.takeFirst(); });
        preview->set_device_aspect(aspect);
        for (int count = 2; count <= 6; ++count) {
            preview->set_players_count(count, false);
            QStringList numbers;
            for (int i = 1; i <= count; ++i)
                numbers.append(QString::number(i));
            preview->set_seat_labels(labels ? numbers : QStringList{});
            for (const Config::SeatLayout layout : Config::get_seat_layouts(count)) {
                preview->set_seat_layout(int(layout));
                for (int first = 0; first < count; ++first) {
                    // A random rule without animation keeps a first player that is already there.
                    // Manual removes it, so the next call really draws one; without this step each
                    // seat after the first would fail the check below.
                    preview->play_player_order(Order::Manual, false);
                    // One answer is enough: without hops the single draw is the seat itself, and
                    // first is below count.
                    _numbers = {quint32(first)};
                    preview->play_player_order(Order::KeepOrderRandomFirstPlayer, false);
                    QCOMPARE(preview->first_player(), first);
                    const QString where = QStringLiteral("%1 players, %2, seat %3")
                                              .arg(count)
                                              .arg(Config::seat_layout_to_string(layout))
                                              .arg(first);
                    const QList<QQuickItem*> stars = ItemLookup::find_all(preview, [](QQuickItem* item) {
                        return item->isVisible() && ItemLookup::is_type(item, "TintedImage");
                    });
                    // Exactly one visible image means that the star is drawn and that no other
                    // seat still shows one.
                    QVERIFY2(stars.size() == 1, qPrintable(where));
                    QQuickItem* star = stars.first();
                    // The walk upwards relies on the view's nesting: the star sits in a frame that
                    // it shares with the number, and the frame sits in the seat's box.
                    QQuickItem* frame = star->parentItem();
                    QQuickItem* box = frame->parentItem();
                    // The search stays inside this seat's frame, as with life totals every seat
                    // shows the same text.
                    QQuickItem* number = ItemLookup::find_by_text(frame, "QQuickText", preview->seats().at(first)->text());
                    QVERIFY2(number, qPrintable(where));
                    const QFontMetricsF metrics(number->property("font").value<QFont>());
                    // The ink rectangle is used because the text item's own box has empty space
                    // around the digits. QFontMetricsF measures it from the baseline, so its top
                    // is negative, and it must be moved down by baselineOffset to be in the item's
                    // coordinates.
                    const QRectF ink = metrics.tightBoundingRect(number->property("text").toString());
                    const qreal baseline = number->property("baselineOffset").toReal();
                    const QRectF digits = number->mapRectToScene(ink.translated(0, baseline));
                    // All three rectangles are mapped to the scene, which takes the seat's
                    // rotation into account; in local coordinates they could not be compared.
                    const QRectF star_at = star->mapRectToScene(QRectF(0, 0, star->width(), star->height()));
                    const QRectF seat = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
                    QVERIFY2(!star_at.intersects(digits), qPrintable(where + QStringLiteral(": on the digits")));
                    // Half a pixel of slack absorbs rounding in the mapping.
                    QVERIFY2(seat.adjusted(-0.5, -0.5, 0.5, 0.5).contains(star_at),
                             qPrintable(where + QStringLiteral(": out of its seat")));
                    // Big enough to be seen next to the number.
                    QVERIFY2(star_at.width() >= 0.5 * preview->seats().at(first)->font_size(),
                             qPrintable(where + QStringLiteral(": star of %1").arg(star_at.width())));
                }
            }
        }
    }

    void hops_and_landing()
    {
        auto preview = make();
        preview->set_players_count(3, false);
        // The first draw picks the number of hops, where 0 means the least, 7; the second picks
        // the landing seat.
        _numbers = {0 /* 7 hops */, 2 /* landing seat */};
        // The pauses are 0.06 s, 0.0768 s and so on, each 1.28 times the one before, and the
        // formula is the sum of the first seven.
        QCOMPARE(TablePreview::landing_time(7), 0.06 * (std::pow(1.28, 7) - 1) / 0.28);
        QVERIFY(std::abs(TablePreview::landing_time(7) - 0.992) < 0.0005);
        QVERIFY(std::abs(TablePreview::landing_time(12) - 3.931) < 0.0005);

        preview->play_player_order(Order::KeepOrderRandomFirstPlayer, true);
        QCOMPARE(preview->hop_count(), 7);
        // The star is on seat 0 from the start, before any pause has run out.
        QCOMPARE(preview->first_player(), 0);
        QList<int> visited{0};
        // The first six pauses end at about 0.06, 0.14, 0.23, 0.36, 0.52 and 0.73 s, so these
        // frames see six moves and stop short of the seventh.
        for (int f = 0; f < 58; ++f) {                           // up to 0.967 s
            _driver->advance_frames(1);
            if (preview->first_player() != visited.last())
                visited.append(preview->first_player());
            QCOMPARE(preview->pulse(), 0.0);
        }
        QCOMPARE(visited, (QList<int>{0, 1, 2, 0, 1, 2, 0}));
        QCOMPARE(preview->colour_order(), (QList<int>{0, 1, 2, 3, 4, 5}));  // keeps the colours
        _driver->advance_frames(3);                              // past 0.992 s
        // The next seat in turn would be 1; landing on 2 shows that the drawn seat decides and not
        // the walk.
        QCOMPARE(preview->first_player(), 2);
        // 61 frames are about 1.017 s, some 0.025 s after the landing, so the pulse has barely
        // begun to fade.
        QVERIFY(preview->pulse() > 0.8);
        QVERIFY(preview->seats().at(2)->first_player());
        QVERIFY(preview->seats().at(2)->glow_size() > 20);
        _driver->advance_seconds(0.7);
        QCOMPARE(preview->pulse(), 0.0);
        QVERIFY(!preview->hopping());
        // The first player's seat keeps a resting glow of 10; the pulse adds to it and must leave
        // nothing behind.
        QCOMPARE(preview->seats().at(2)->glow_size(), 10);
    }

    // Random order shuffles the colours while hopping; Manual then clears star and shuffle and
    // starts no hops. Without animation the random rules keep the first player and colours,
    // and Manual removes the star.
    void rules_with_and_without_animation()
    {
        auto preview = make();
        preview->set_players_count(4, false);
        // Scripted answers make the run repeatable. The checks below ask for ranges and for
        // change, not for exact seats, so they do not depend on how many answers a shuffle takes.
        _numbers = {0, 5, 3, 1, 2, 4, 1, 3, 2, 0, 1, 2, 3, 1, 0, 2, 1, 3, 2, 1, 0, 1, 3, 2, 3, 1, 1, 2, 0, 1};
        preview->play_player_order(Order::RandomOrderRandomFirstPlayer, true);
        _driver->advance_seconds(0.5);
        QVERIFY(preview->colour_order() != (QList<int>{0, 1, 2, 3, 4, 5}));
        // Two seconds in all, so that the colours are read after the hops and not in the middle of
        // a shuffle.
        _driver->advance_seconds(1.5);
        const int first = preview->first_player();
        QVERIFY(first >= 0);
        const QList<int> colours = preview->colour_order();

        preview->play_player_order(Order::KeepOrderRandomFirstPlayer, false);
        QCOMPARE(preview->first_player(), first);
        QCOMPARE(preview->colour_order(), colours);
        QVERIFY(!preview->hopping());

        // Without animation Manual takes the star away (-1 means no first player) but leaves the
        // shuffled colours; with animation, further down, it puts the colours back as well.
        preview->play_player_order(Order::Manual, false);
        QCOMPARE(preview->first_player(), -1);
        QCOMPARE(preview->colour_order(), colours);
        // With no first player to keep, the random rule has to draw one even without animation.
        preview->play_player_order(Order::RandomOrderRandomFirstPlayer, false);
        QVERIFY(preview->first_player() >= 0 && preview->first_player() < 4);

        preview->play_player_order(Order::Manual, true);
        QCOMPARE(preview->first_player(), -1);
        QCOMPARE(preview->colour_order(), (QList<int>{0, 1, 2, 3, 4, 5}));
        QVERIFY(!preview->hopping());
        for (TablePreviewSeat* s : preview->seats())
            QVERIFY(!s->first_player());
    }

    // The layout draws one box per seat, turned numbers included.
    void view_draws_the_seats()
    {
        QmlFixture qml(QSize(600, 800));
        // Loads the view itself, as the bare C++ item of make() has no QML children to count.
        auto* preview = qml.load<TablePreview>(QStringLiteral("qrc:/Tableside/TablePreviewView.qml"));
        QVERIFY(preview);
        preview->setSize({300, 400});
        preview->set_players_count(4, false);
        preview->set_seat_labels({"6"});
        int boxes_shown = 0;
        // Only direct, visible children count. The class name is matched by its start because the
        // QML engine adds a suffix to the names of types written in QML.
        for (QQuickItem* child : preview->childItems())
            boxes_shown += child->isVisible() && QByteArray(child->metaObject()->className()).startsWith("RoundedBox");
        QCOMPARE(boxes_shown, 1 + 4);   // the frame and the seats
    }
};

QTEST_MAIN(TestTablePreview)
#include "test_table_preview.moc"
