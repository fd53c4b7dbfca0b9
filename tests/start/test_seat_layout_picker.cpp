// The seat layout picker: the tiles offered per player count, the selection, picking (again),
// and the previews' colours, labels and starting life.
#include <QSignalSpy>
#include <QTest>

#include "seat_layout_picker.h"
#include "setup_fixture.h"

using L = Config::SeatLayout;

// Drives the seat layout picker inside a real setup scene, which the fixture opens for a given
// player count. The tests read the picker's choice objects directly, while picking goes through
// mouse clicks on the tiles' window positions. Results are checked in the choices, the scene's
// game and the emitted signal. The fixture is rebuilt around each test, so a scene must be opened
// before its picker is used.
class TestSeatLayoutPicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<SetupFixture> _f;

    // The tile of a choice, in window coordinates.
    QPointF tile(SeatLayoutPicker* picker, int index)
    {
        // Tiles are recognised by their data: only an item whose modelData holds a
        // SeatLayoutChoice matches, since a missing or different property converts to null.
        const QList<QQuickItem*> tiles = ItemLookup::find_all(picker, [](QQuickItem* i) {
            return i->property("modelData").value<SeatLayoutChoice*>() != nullptr;
        });
        QQuickItem* t = tiles.value(index);
        // An index past the last tile yields null from value(), and the point (-1, -1) lies
        // outside the window, so a click there hits no tile and the checks after it fail.
        return t ? t->mapToScene(QPointF(t->width() / 2, t->height() / 2)) : QPointF(-1, -1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        FrameTicker::set_fixed_step(1.0 / 60);
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        TestSupport::silence_info_lines();
    }
    void init()
    {
        _f = std::make_unique<SetupFixture>();
        _f->new_data();
        TestSupport::fail_on_unexpected_warnings();
    }
    void cleanup() { _f.reset(); }

    void layouts_offered_per_player_count_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<L>>("layouts");
        // Each row pairs a player count with its layouts in display order. The order matters,
        // because the first one is also expected to be preselected.
        QTest::newRow("2") << 2 << QList<L>{L::FaceToFace};
        QTest::newRow("3") << 3 << QList<L>{L::SidesAndEnd, L::EndAndSides};
        QTest::newRow("4") << 4 << QList<L>{L::Sides, L::AroundTheTable};
        QTest::newRow("5") << 5 << QList<L>{L::SidesAndEnd, L::EndAndSides};
        QTest::newRow("6") << 6 << QList<L>{L::Sides, L::AroundTheTable};
    }
    void layouts_offered_per_player_count()
    {
        QFETCH(int, players);
        QFETCH(QList<L>, layouts);
        GameSetupScene* scene = _f->open(players);
        QVERIFY(scene);
        SeatLayoutPicker* picker = scene->seat_picker();
        QCOMPARE(picker->layouts(), layouts);
        // The game's layout (the count's first) is shown selected.
        for (SeatLayoutChoice* c : picker->choices()) {
            QCOMPARE(c->selected(), c->seat_layout() == layouts.first());
            QCOMPARE(c->players_count(), players);
        }
    }

    void picking_writes_the_game_and_announces_it()
    {
        GameSetupScene* scene = _f->open(4);
        SeatLayoutPicker* picker = scene->seat_picker();
        QSignalSpy chosen(picker, &SeatLayoutPicker::layout_chosen);
        // The click needs a point inside the window, so the scene is scrolled to its end and given
        // one frame before tile() maps the position.
        scene->set_scroll_position(scene->scroll_max());
        _f->frames().advance_frames(1);
        QTest::mouseClick(_f->window(), Qt::LeftButton, {}, tile(picker, 1).toPoint());
        QCOMPARE(scene->game()->seat_layout(), L::AroundTheTable);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.last().at(0).value<L>(), L::AroundTheTable);
        QVERIFY(!picker->choices().at(0)->selected());
        QVERIFY(picker->choices().at(1)->selected());
        QVERIFY(picker->choices().at(1)->animate_selection());
        QCOMPARE(picker->current_layout(), int(L::AroundTheTable));
        // The selected tile again: announced again, still selected.
        QTest::mouseClick(_f->window(), Qt::LeftButton, {}, tile(picker, 1).toPoint());
        // The spy keeps counting from the first click, so 2 means that picking the current layout
        // emits the signal once more.
        QCOMPARE(chosen.size(), 2);
        QVERIFY(picker->choices().at(1)->selected());
    }

    void previews_show_colours_in_seat_order_and_the_starting_life()
    {
        GameSetupScene* scene = _f->open(3, Config::GameMode::Standard);
        SeatLayoutPicker* picker = scene->seat_picker();
        for (SeatLayoutChoice* c : picker->choices()) {
            QCOMPARE(c->starting_health(), 20);
            QVERIFY(c->seat_labels().isEmpty());
            // Colour i must belong to player i of the game, for all three seats and in both
            // layouts.
            for (int i = 0; i < 3; ++i)
                QCOMPARE(c->seat_colors().at(i), Config::get_player_color(scene->game()->players().at(i)->player_color()));
        }
        // Labels were empty until this switch; they then count from 1, not from the seat index 0.
        picker->set_show_seat_numbers(true);
        QCOMPARE(picker->choices().at(0)->seat_labels(), (QStringList{"1", "2", "3"}));
        // A game without a picker's game: the row empties.
        picker->build(nullptr);
        QVERIFY(picker->choices().isEmpty());
        QCOMPARE(picker->current_layout(), -1);
    }

    void previews_take_the_window_shape()
    {
        GameSetupScene* scene = _f->open(2);
        SeatLayoutChoice* c = scene->seat_picker()->choices().at(0);
        QCOMPARE(c->device_aspect(), 834.0 / 1194.0);
        _f->window()->resize(1600, 1000);
        // The resize may reach the preview only through the event loop, so the check retries until
        // 1600 / 1000 = 1.6 arrives.
        QTRY_COMPARE(c->device_aspect(), 1.6);
    }
};

QTEST_MAIN(TestSeatLayoutPicker)
#include "test_seat_layout_picker.moc"
