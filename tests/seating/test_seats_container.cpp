// The seating container with stand-in panels: building, re-orienting, re-seating, bleed.
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "qml_fixture.h"
#include "test_panels.h"
#include "test_support.h"

using namespace TestSupport;
using O = Config::PlayerComponentOrientation;
using L = Config::SeatLayout;

// Runs the container on a temporary store of game data. setup() and update_grid() build or turn
// the panels at once, but positions, sizes and the seats_sorted signal come with a later event
// pass. Tests therefore call processEvents() before they look at geometry.
class TestSeatsContainer : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempUserData> _data;

    // Must run before setup(), which takes no argument and works on the current game. The layout
    // is set before the game becomes current, so the container meets it complete.
    GameDataPtr make_game(int players, L layout)
    {
        GameDataPtr game = _data->game().create_game(QStringLiteral("Test"), Config::GameMode::Commander, players,
                                                     Config::PlayerOrder::Manual);
        game->set_seat_layout(layout);
        _data->game().set_current_game(game);
        return game;
    }

    // The cast holds because TestContainer creates nothing but TestPanels. The index is that of
    // the built panels, which differs from the player's index once a panel has failed.
    static TestPanel* panel(TestContainer& c, int i) { return static_cast<TestPanel*>(c.player_components().at(i)); }

private Q_SLOTS:
    void init()
    {
        // New data for each test, so no current game is left over from the one before.
        _data = std::make_unique<TempUserData>();
        fail_on_unexpected_warnings();
    }
    void cleanup() { _data.reset(); }

    void builds_one_panel_per_player_in_its_seat()
    {
        GameDataPtr game = make_game(4, L::AroundTheTable);
        TestContainer c;
        c.setSize(QSizeF(400, 1000));
        QSignalSpy sorted(&c, &PlayerSeatsContainer::seats_sorted);
        // Before any layout pass the hub lies at the centre.
        QCOMPARE(c.get_hub_position(), QPointF(200, 500));
        c.setup();
        // The panels exist already before any event is processed; only their seating waits.
        QCOMPARE(c.player_components().size(), 4);
        QCoreApplication::processEvents();
        QCOMPARE(sorted.count(), 1);

        const QList<O> turns{O::Vertical, O::HorizontalLeft, O::VerticalInverted, O::HorizontalRight};
        // Rows of 300, 400 and 300 from a height of 1000, listed clockwise from the bottom end.
        const QList<QRectF> seats{QRectF(0, 700, 400, 300), QRectF(0, 300, 200, 400), QRectF(0, 0, 400, 300),
                                  QRectF(200, 300, 200, 400)};
        // Player, panel and child item share one index, which is also the clockwise seat number.
        for (int i = 0; i < 4; ++i) {
            TestPanel* p = panel(c, i);
            QCOMPARE(p->player(), game->players().at(i).get());
            QCOMPARE(p->game(), game.get());
            QCOMPARE(p->orientation(), turns.at(i));
            QCOMPARE(QRectF(p->position(), p->size()), seats.at(i));
            QCOMPARE(c.childItems().at(i), p);
            // No window: nothing to bleed into.
            QCOMPARE(p->bleed, (QList<qreal>{0, 0, 0, 0}));
        }
        QCOMPARE(c.get_hub_position(), QPointF(200, 500));

        // A resize re-seats.
        c.setSize(QSizeF(400, 2000));
        QCoreApplication::processEvents();
        // The bottom end keeps its share: 0.7 * 2000 = 1400 down and 0.3 * 2000 = 600 high.
        QCOMPARE(QRectF(panel(c, 0)->position(), panel(c, 0)->size()), QRectF(0, 1400, 400, 600));
        // One more signal for the resize, so the count shows one pass for each change.
        QCOMPARE(sorted.count(), 2);
    }

    void update_grid_without_a_layout_change_changes_nothing()
    {
        make_game(4, L::Sides);
        TestContainer c;
        c.setSize(QSizeF(400, 800));
        c.setup();
        QCoreApplication::processEvents();
        TestPanel* first = panel(c, 0);
        // A turn that the Sides layout doesn't give to seat 0. Had update_grid() applied the
        // layout again, it would be back to HorizontalLeft.
        first->apply_orientation(O::VerticalInverted);
        c.update_grid();
        QCOMPARE(c.player_components().at(0), first);
        QCOMPARE(first->orientation(), O::VerticalInverted);
        QCOMPARE(c.made, 4);
    }

    void layout_change_keeps_the_panels()
    {
        GameDataPtr game = make_game(4, L::Sides);
        TestContainer c;
        c.setSize(QSizeF(400, 1000));
        c.setup();
        QCoreApplication::processEvents();
        const QList<PlayerComponent*> before = c.player_components();
        // A mark on the panel that a rebuilt one would lack, since pending starts at 0.
        panel(c, 0)->pending = -3;
        QCOMPARE(panel(c, 0)->orientation(), O::HorizontalLeft);
        QCOMPARE(panel(c, 0)->position(), QPointF(0, 500)); // lower left

        game->set_seat_layout(L::AroundTheTable);
        c.update_grid();
        QCoreApplication::processEvents();
        QCOMPARE(c.player_components(), before);
        // made counts each attempt to create a panel, so 4 rules out any that were built and
        // thrown away.
        QCOMPARE(c.made, 4);
        QCOMPARE(panel(c, 0)->pending, -3);
        QCOMPARE(panel(c, 0)->orientation(), O::Vertical);
        QCOMPARE(QRectF(panel(c, 0)->position(), panel(c, 0)->size()), QRectF(0, 700, 400, 300));
        QCOMPARE(panel(c, 2)->orientation(), O::VerticalInverted);
    }

    void a_new_player_count_rebuilds()
    {
        GameDataPtr game = make_game(4, L::Sides);
        TestContainer c;
        c.setSize(QSizeF(400, 800));
        c.setup();
        // A QPointer turns null when its object is destroyed; a plain pointer would be left
        // dangling and could not be tested.
        QPointer<PlayerComponent> old = c.player_components().at(0);
        game->add_player(_data->game().create_player(4, Config::GameMode::Commander));
        game->add_player(_data->game().create_player(5, Config::GameMode::Commander));
        // The change of layout is what triggers the work: two added players alone leave the four
        // panels as they are.
        c.update_grid(); // layout unchanged: nothing happens
        QCOMPARE(c.player_components().size(), 4);
        game->set_seat_layout(L::AroundTheTable);
        c.update_grid();
        // Six players no longer match the four panels, so here they are replaced instead of turned
        // as in layout_change_keeps_the_panels().
        QCOMPARE(c.player_components().size(), 6);
        QVERIFY(old.isNull()); // destroyed at once
        QCOMPARE(c.childItems().size(), 6);
    }

    void reseat_follows_the_player_list()
    {
        GameDataPtr game = make_game(5, L::SidesAndEnd);
        TestContainer c;
        c.setSize(QSizeF(400, 1100));
        c.setup();
        QCoreApplication::processEvents();
        panel(c, 4)->pending = 7;
        QList<PlayerDataPtr> order = game->players();
        // Reversing gives 4, 3, 2, 1, 0 and the swap makes it 4, 2, 3, 1, 0, so code that merely
        // reversed the panels would fail.
        std::reverse(order.begin(), order.end());
        std::swap(order[1], order[2]);
        game->set_players(order);
        // Called after the new list is in place, since the panels are matched to the players in
        // it.
        c.reseat_players();
        QCoreApplication::processEvents();

        const QList<O> turns = Config::get_seat_orientations(L::SidesAndEnd, 5);
        // The expected seats come from the static functions with the values of this layout: no top
        // end, a bottom end, two side rows. A height of 1100 gives rows of 400, 400 and 300.
        const QList<QRectF> seats = PlayerSeatsContainer::compute_seat_rects(
            PlayerSeatsContainer::compute_row_rects(c.size(), false, true, 2, 0.75), false, 2, true);
        for (int i = 0; i < 5; ++i) {
            TestPanel* p = panel(c, i);
            QCOMPARE(p->player(), order.at(i).get());
            QCOMPARE(c.childItems().at(i), p);
            QCOMPARE(p->orientation(), turns.at(i));
            QCOMPARE(QRectF(p->position(), p->size()), seats.at(i));
        }
        QCOMPARE(panel(c, 0)->pending, 7); // the panel moved with its player
        QCOMPARE(c.made, 5);
    }

    void a_failed_panel_is_left_out()
    {
        GameDataPtr game = make_game(3, L::EndAndSides);
        TestContainer c;
        // Refuses the second creation, which is the one for player 1.
        c.fail_at = {1};
        c.setSize(QSizeF(400, 700));
        // Announced before setup(), because the message is written during that call.
        expect_error_line(QStringLiteral("Couldn't instantiate player component for player id: 1."));
        c.setup();
        QCoreApplication::processEvents();
        QCOMPARE(c.player_components().size(), 2);
        // Index 1 now holds the third player, as the list has no gap for the failed one.
        QCOMPARE(panel(c, 1)->player(), game->players().at(2).get());
        // The later player moved up one seat: the top end.
        QCOMPARE(QRectF(panel(c, 1)->position(), panel(c, 1)->size()), QRectF(0, 0, 400, 300));
    }

    void more_children_than_seats()
    {
        make_game(2, L::FaceToFace);
        TestContainer c;
        c.setSize(QSizeF(400, 800));
        c.setup();
        QCoreApplication::processEvents();
        QmlFixture qml;
        // seat_independent is an attached property, so the item is made in QML, where it can be
        // set directly.
        QQuickItem* independent_item =
            qml.load_inline("import QtQuick\nimport Tableside\nItem { PlayerSeatsContainer.seat_independent: true }");
        QVERIFY(independent_item);
        QQuickItem& independent = *independent_item;
        // Added after the two panels, which have taken both seats by the time the layout reaches
        // it.
        independent.setParentItem(&c);
        independent.setPosition(QPointF(7, 8));
        // The independent child takes no seat: the next child is the one that finds none left.
        QQuickItem extra(&c);
        // The name appears in the error message and shows which child was refused.
        extra.setObjectName(QStringLiteral("extra"));
        // A position no seat has, so any move by the container would show.
        extra.setPosition(QPointF(5, 6));
        QQuickItem hidden(&c);
        // A hidden child asks for no seat: only the line for "extra" is expected.
        hidden.setVisible(false);
        expect_error_line(QStringLiteral("No seat available for child: extra."));
        QCoreApplication::processEvents();
        QCOMPARE(extra.position(), QPointF(5, 6));
        QCOMPARE(independent.position(), QPointF(7, 8));
        // The surplus children don't disturb the seated ones: player 0 still has the lower half.
        QCOMPARE(panel(c, 0)->position(), QPointF(0, 400));
    }

    void the_base_makes_no_panels()
    {
        make_game(2, L::FaceToFace);
        PlayerSeatsContainer c;
        // Two lines for each player: first the base's creation method, then setup() reporting the
        // panel it didn't get. Lines for both players mean that setup() goes on after a failure.
        for (int i = 0; i < 2; ++i) {
            expect_error_line(QStringLiteral("PlayerSeatsContainer doesn't create cards on its own, use a subclass."));
            expect_error_line(QStringLiteral("Couldn't instantiate player component for player id: %1.").arg(i));
        }
        c.setup();
        QVERIFY(c.player_components().isEmpty());
    }

    void no_game_does_nothing()
    {
        // make_game() isn't called, so there is no current game when setup() runs.
        TestContainer c;
        c.setSize(QSizeF(100, 100));
        c.setup();
        QSignalSpy sorted(&c, &PlayerSeatsContainer::seats_sorted);
        // Asked for directly, the layout still ends without the signal, and the hub stays at the
        // centre.
        c.sort_children();
        QCoreApplication::processEvents();
        QCOMPARE(sorted.count(), 0);
        QCOMPARE(c.get_hub_position(), QPointF(50, 50));
    }

    void bleed_follows_the_screen_insets()
    {
        make_game(4, L::AroundTheTable);
        // Declared before the container, so it is destroyed after it and the parent item outlives
        // its child.
        QQuickWindow window;
        window.resize(500, 1060);
        TestContainer c;
        c.setParentItem(window.contentItem());
        c.setPosition(QPointF(20, 30));
        // The right inset is 500 - 20 - 460 = 20 and the bottom one 1060 - 30 - 1000 = 30; left
        // and top are the position itself.
        c.setSize(QSizeF(460, 1000)); // right inset 20, bottom inset 30
        c.setup();
        QCoreApplication::processEvents();
        // A panel gets an inset only on the edges where its seat meets the container's edge, in
        // the order left, top, right, bottom.
        QCOMPARE(panel(c, 0)->bleed, (QList<qreal>{20, 0, 20, 30})); // bottom end
        QCOMPARE(panel(c, 1)->bleed, (QList<qreal>{20, 0, 0, 0}));   // left side
        QCOMPARE(panel(c, 2)->bleed, (QList<qreal>{20, 30, 20, 0})); // top end
        QCOMPARE(panel(c, 3)->bleed, (QList<qreal>{0, 0, 20, 0}));   // right side

        // Filling the whole screen: no insets, no bleed.
        c.setPosition(QPointF(0, 0));
        c.setSize(QSizeF(500, 1060));
        // The old bleed has to be overwritten with zeros, not just left unset.
        QCoreApplication::processEvents();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(panel(c, i)->bleed, (QList<qreal>{0, 0, 0, 0}));
    }
};

// Needs a GUI application, unlike the pure geometry tests, because of the window and the items.
QTEST_MAIN(TestSeatsContainer)
#include "test_seats_container.moc"
