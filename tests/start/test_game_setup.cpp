// The setup screen through real input: dragging rows by their handles (swap rule, the ends,
// auto-scroll, the glide home, a drag that ends without a release), the colour swatches, the
// commander count, names, the popup offering the last game's table, start and back.
#include <QSignalSpy>
#include <QTest>

#include "input_label.h"
#include "setup_fixture.h"

using namespace TestSupport;
using Color = Config::PlayerColor;

// Drives the setup screen with mouse, touch and key events and checks that the game's players, the
// rows on screen and the seat picker tell the same story after each change. A fresh fixture is
// built before every test and destroyed after it, so no game or window carries over. Tests usually
// open a game, send input at positions the fixture works out from the layout, step frames by hand,
// then compare. No time passes by itself: glides and auto-scroll move only when frames are
// advanced, and a changed layout has to be rendered before the next click relies on it.
class TestGameSetup : public QObject
{
    Q_OBJECT

    std::unique_ptr<SetupFixture> _f;

    // Returns raw pointers so that tests compare identity: two players with equal names still
    // differ, and a reorder shows as a permutation. The list owns nothing and reads the game
    // through the scene, so a screen must be open.
    QList<PlayerData*> players() const
    {
        QList<PlayerData*> out;
        for (const PlayerDataPtr& p : _f->scene()->game()->players())
            out.append(p.get());
        return out;
    }
    // The same list taken from the rows. Comparing it with players() shows that row i still edits
    // the player in seat i after a reorder.
    QList<PlayerData*> players_of_rows() const
    {
        QList<PlayerData*> out;
        for (PlayerSetupRow* r : _f->scene()->row_list())
            out.append(r->player());
        return out;
    }
    // A previous game, known to Game, with names, colours, commanders and a layout.
    GameDataPtr previous_game(int players, Config::GameMode mode, Config::SeatLayout layout)
    {
        GameDataPtr g = _f->manager().create_game(QStringLiteral("Last week"), mode, players, Config::PlayerOrder::Manual);
        g->set_seat_layout(layout);
        // Six distinct colours, one per seat, so this helper serves at most six players.
        const QList<Color> colors{Color::Yellow, Color::Purple, Color::Teal, Color::Pink, Color::Green, Color::Orange};
        for (int i = 0; i < players; ++i) {
            // Seat 1 gets the text an unnamed second seat receives at start, so a later takeover
            // can show that such a name is copied like any other. The others become "NAME 0",
            // "NAME 2" and so on.
            g->players().at(i)->set_player_name(i == 1 ? QStringLiteral("Player 2") : QStringLiteral("NAME %1").arg(i));
            g->players().at(i)->set_player_color(colors.at(i));
        }
        // Commander counts are 2, 3, 1, 1 and so on. The 3 is more than the setup screen's tile
        // can reach, which makes the clamp on takeover visible. A Standard game gets no commanders
        // here.
        if (mode == Config::GameMode::Commander) {
            for (int i = 0; i < players; ++i)
                g->assign_commander_ids(i, i == 0 ? 2 : (i == 1 ? 3 : 1));
        }
        // The game is started and handed to the manager because the popup offers a game the
        // manager already knows; the tests that need an offer call this before they open the
        // screen.
        g->start_now();
        _f->manager().start_game(g);
        return g;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // With a step of 1/60 s, frame counts become exact times: 12 frames are 0.2 s and 3
        // seconds are 180 frames. The expected scroll distances per frame depend on this too.
        FrameTicker::set_fixed_step(1.0 / 60);
        // Tests compare visible texts such as "PLAYER 1", "Yes" and "No", so the language is fixed
        // rather than taken from the machine.
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        silence_info_lines();
    }
    void init()
    {
        _f = std::make_unique<SetupFixture>();
        // Must come before any call to open() or manager(), since both reach the game through this
        // data object.
        _f->new_data();
        fail_on_unexpected_warnings();
    }
    // Destroying the fixture closes the window first, while the game data and the frame driver it
    // works with still exist.
    void cleanup() { _f.reset(); }

    void new_game_rows_show_placeholders_and_distinct_colours()
    {
        GameSetupScene* scene = _f->open(5);
        QVERIFY(scene);
        QCOMPARE(scene->row_list().size(), 5);
        QList<Color> colors;
        for (int i = 0; i < 5; ++i) {
            PlayerSetupRow* row = _f->row(i);
            QCOMPARE(row->player(), players().at(i));
            QCOMPARE(row->seat_label(), QString::number(i + 1));
            QCOMPARE(row->placeholder_name(), QStringLiteral("PLAYER %1").arg(i + 1));
            QCOMPARE(row->name_text(), QString());
            QVERIFY(row->player()->player_color() != Color::Unset);
            // Checked against the colours of the earlier seats only; by the last seat every pair
            // has been compared.
            QVERIFY(!colors.contains(row->player()->player_color()));
            colors.append(row->player()->player_color());
            QCOMPARE(row->color(), Config::get_player_color(colors.last()));
        }
        QVERIFY(!scene->use_same_player_setup_popup()->isVisible()); // no known games
        QVERIFY(!scene->dragging());
    }

    // Qt Test runs a data function before init(), so there is no fixture or scene here. That is
    // why the slot step is computed from the class constants instead of being asked of the scene.
    void one_motion_swaps_once_per_slot_passed_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("dy");
        QTest::addColumn<QList<int>>("order"); // original seats, now in seat order
        QTest::addColumn<bool>("touch");
        const double s = PlayerSetupRow::row_height + GameSetupScene::row_spacing;
        // Read the list as "who sits here now": row 0 passes 1, 2 and 3, which each move up one
        // seat, giving 1, 2, 3, 0, 4.
        QTest::newRow("down three slots, one move") << 0 << 3 * s << QList<int>{1, 2, 3, 0, 4} << false;
        QTest::newRow("up two slots by touch") << 3 << -2 * s << QList<int>{0, 3, 1, 2, 4} << true;
        // This row and the next bracket the swap point, half a slot step: 2 pixels short leaves
        // the order alone, 2 pixels past swaps once.
        QTest::newRow("just short of the midpoint") << 1 << s / 2 - 2 << QList<int>{0, 1, 2, 3, 4} << false;
        QTest::newRow("just past the midpoint") << 1 << s / 2 + 2 << QList<int>{0, 2, 1, 3, 4} << true;
        // Beyond either end there is no neighbour to pass, so the order stays and the row is held
        // at its slot.
        QTest::newRow("first row up past the top") << 0 << -400.0 << QList<int>{0, 1, 2, 3, 4} << true;
        QTest::newRow("last row down past the bottom") << 4 << 300.0 << QList<int>{0, 1, 2, 3, 4} << false;
    }
    void one_motion_swaps_once_per_slot_passed()
    {
        QFETCH(int, row);
        QFETCH(double, dy);
        QFETCH(QList<int>, order);
        QFETCH(bool, touch);
        GameSetupScene* scene = _f->open(5);
        QVERIFY(scene);
        // Taken before the press, because the expected order is built by picking from the original
        // seats.
        const QList<PlayerData*> before = players();
        QList<PlayerSetupRow*> rows_before = scene->row_list();
        PlayerSetupRow* dragged = _f->row(row);
        const double x = _f->handle_x();
        const double y = _f->row_centre(row);
        const double s = scene->slot_step();
        // The press alone starts the drag; no minimum distance has to be covered first.
        touch ? _f->touch_press(x, y) : _f->press(x, y);
        QVERIFY(scene->dragging());
        QVERIFY(dragged->is_dragged());
        // One event carries the whole distance, so several swaps have to happen within it. No
        // frame is advanced until the checks are done, so the offsets below are those at the very
        // start of each glide.
        touch ? _f->touch_move(x, y + dy) : _f->move(x, y + dy);

        QList<PlayerData*> expected;
        for (int i : order)
            expected.append(before.at(i));
        QCOMPARE(players(), expected);
        QCOMPARE(players_of_rows(), expected); // row i edits player i
        const int now = int(scene->row_list().indexOf(dragged));
        // Each neighbour passed glides one step, from where it was into its new slot.
        int swaps = 0;
        for (int i = 0; i < 5; ++i) {
            PlayerSetupRow* r = scene->row_list().at(i);
            if (r == dragged)
                continue;
            const int was = int(rows_before.indexOf(r));
            if (was != i) {
                ++swaps;
                // A passed neighbour shifts by exactly one seat, however far the dragged row
                // travels.
                QCOMPARE(std::abs(was - i), 1);
                // The offset cancels the change of slot, so nothing jumps on screen: a row going
                // from slot 1 to slot 0 starts at plus one step, which is where it was drawn
                // before.
                QCOMPARE(r->visual_offset(), (was - i) * s);
                QVERIFY(r->sliding());
            } else {
                QCOMPARE(r->visual_offset(), 0.0);
            }
        }
        QCOMPARE(swaps, std::abs(now - row));
        // The dragged body stays under the pointer, held at the first and last slot.
        const double top = std::clamp(scene->slot_top(row) + dy, scene->slot_top(0), scene->slot_top(4));
        // The offset counts from the row's new slot. Just past the midpoint, row 1 has moved s / 2
        // + 2 down and now owns slot 2, so its offset is s / 2 + 2 - s, a negative value.
        QCOMPARE(dragged->visual_offset(), top - scene->slot_top(now));
        // Seat numbers and placeholders follow the seats.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(scene->row_list().at(i)->seat_label(), QString::number(i + 1));
            QCOMPARE(scene->row_list().at(i)->placeholder_name(), QStringLiteral("PLAYER %1").arg(i + 1));
        }
        touch ? _f->touch_release(x, y + dy) : _f->release(x, y + dy);
        QVERIFY(!scene->dragging());
    }

    void names_colours_and_commanders_follow_the_players()
    {
        GameSetupScene* scene = _f->open(3);
        QVERIFY(scene);
        PlayerSetupRow* first = _f->row(0);
        PlayerData* player = first->player();
        const Color color = player->player_color();
        // A new row has one commander, so a single click gives two.
        _f->click(_f->commander_x(), _f->row_centre(0));
        QCOMPARE(first->commanders_count(), 2);
        // The click puts the focus in the name field; the key events go to the window and reach
        // the field through that focus. Lower case input is stored in capitals.
        _f->click(SetupFixture::name_x, _f->row_centre(0));
        QTest::keyClick(_f->window(), 'a');
        QTest::keyClick(_f->window(), 'l');
        QCOMPARE(player->player_name(), QStringLiteral("AL"));

        const double x = _f->handle_x();
        _f->touch_press(x, _f->row_centre(0));
        // row_centre() speaks of a slot, not of a row object, so the same expression still gives
        // the same point on release, after the swap has happened.
        _f->touch_move(x, _f->row_centre(0) + scene->slot_step());
        _f->touch_release(x, _f->row_centre(0) + scene->slot_step());
        // The row object itself moves to index 1 together with its player, instead of two fixed
        // rows trading their contents.
        QCOMPARE(_f->row(1), first);
        QCOMPARE(first->player(), player);
        QCOMPARE(first->seat_label(), QStringLiteral("2"));
        QCOMPARE(first->placeholder_name(), QStringLiteral("PLAYER 2"));
        QCOMPARE(first->commanders_count(), 2);
        QCOMPARE(first->name_text(), QStringLiteral("AL"));
        QCOMPARE(first->color(), Config::get_player_color(color));
        QCOMPARE(scene->game()->players().at(1).get(), player);
        // The seat picker draws colours by seat, so it has to be refreshed by a reorder as well as
        // by a colour change.
        QCOMPARE(scene->seat_picker()->choices().at(0)->seat_colors().at(1), Config::get_player_color(color));
    }

    void release_lets_the_row_glide_into_its_slot()
    {
        GameSetupScene* scene = _f->open(4);
        QVERIFY(scene);
        PlayerSetupRow* row = _f->row(1);
        const double x = _f->handle_x();
        _f->press(x, _f->row_centre(1));
        // 12 frames, 0.2 s, are enough for the lift to reach its full scale.
        _f->frames().advance_frames(12);
        QCOMPARE(row->lift_scale(), 1.03);
        // 30 pixels stay short of the swap point, so the row keeps slot 1 and its offset equals
        // the pointer's travel.
        _f->move(x, _f->row_centre(1) + 30);
        QCOMPARE(row->visual_offset(), 30.0);
        _f->release(x, _f->row_centre(1) + 30);
        QVERIFY(!row->is_dragged());
        QVERIFY(!scene->dragging());
        QCOMPARE(row->visual_offset(), 30.0); // it starts where it was left
        // After 6 frames the row is still on its way; 10 more, 16 in all, bring it exactly to
        // rest, offset and scale alike.
        _f->frames().advance_frames(6);
        QVERIFY(row->visual_offset() > 0.0 && row->visual_offset() < 30.0);
        _f->frames().advance_frames(10);
        QCOMPARE(row->visual_offset(), 0.0);
        QCOMPARE(row->lift_scale(), 1.0);
        // Later motion is no drag.
        _f->move(x, _f->row_centre(1) + 200);
        QCOMPARE(_f->row(1), row);
    }

    void a_drag_without_a_release_puts_the_row_down()
    {
        GameSetupScene* scene = _f->open(4);
        QVERIFY(scene);
        const double x = _f->handle_x();
        // A cancelled touch.
        _f->touch_press(x, _f->row_centre(0));
        _f->touch_move(x, _f->row_centre(0) + 40);
        QVERIFY(scene->dragging());
        // The cancel comes from the same device as the press and takes the place of the release,
        // which is not sent for this touch.
        QTouchEvent cancel(QEvent::TouchCancel, _f->touch);
        QCoreApplication::sendEvent(_f->window(), &cancel);
        QVERIFY(!scene->dragging());
        QVERIFY(!_f->row(0)->is_dragged());
        _f->frames().advance_frames(20);
        QCOMPARE(_f->row(0)->visual_offset(), 0.0);
        // A new drag after it works as ever.
        _f->touch_press(x, _f->row_centre(2));
        _f->touch_move(x, _f->row_centre(2) + scene->slot_step());
        // Shows that the cancelled drag left no state behind: the next one swaps as usual, from
        // slot 2 to slot 3.
        QCOMPARE(scene->row_list().indexOf(scene->dragged_row()), 3);
        _f->touch_release(x, _f->row_centre(2) + scene->slot_step());
        QVERIFY(!scene->dragging());
    }

    void pressing_the_row_elsewhere_starts_no_drag()
    {
        GameSetupScene* scene = _f->open(3);
        QVERIFY(scene);
        const QList<PlayerData*> before = players();
        // Only the handle starts a drag; this press lands at the other end of the row.
        _f->press(SetupFixture::margin + 20, _f->row_centre(0)); // the seat number
        QVERIFY(!scene->dragging());
        _f->move(SetupFixture::margin + 20, _f->row_centre(0) + 300);
        _f->release(SetupFixture::margin + 20, _f->row_centre(0) + 300);
        QCOMPARE(players(), before);
    }

    void auto_scroll_speed_grows_toward_the_edge_data()
    {
        QTest::addColumn<double>("inside"); // how far inside the scroll area's edge
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<double>("per_frame");
        // The expected steps fit a zone 140 deep and a top speed of 15, cut to whole pixels: 70
        // inside gives 15 * 70 / 140 = 7.5, so 7.
        QTest::newRow("push 0.5 at the bottom") << 70.0 << true << 7.0;
        QTest::newRow("push 0.5 at the top") << 70.0 << false << -7.0;
        QTest::newRow("at the edge") << 0.0 << true << 15.0;
        // By the same rule 131 inside gives 15 * 9 / 140, about 0.96, which becomes 0, while 130
        // inside gives about 1.07 and becomes 1.
        QTest::newRow("9 inside the margin") << 131.0 << true << 0.0;
        QTest::newRow("10 inside the margin") << 130.0 << true << 1.0;
        QTest::newRow("outside the margin") << 200.0 << true << 0.0;
    }
    void auto_scroll_speed_grows_toward_the_edge()
    {
        QFETCH(double, inside);
        QFETCH(bool, bottom);
        QFETCH(double, per_frame);
        GameSetupScene* scene = _f->open(6);
        QVERIFY(scene);
        // Four frames at no more than 15 pixels cover 60, so with over 100 to scroll the end
        // cannot cut the measurement short.
        QVERIFY(scene->scroll_max() > 100);
        QQuickItem* scroll = scene->scroll();
        const double t = scroll->mapToItem(scene, QPointF(0, 0)).y();
        const double b = t + scroll->height();
        const double x = _f->handle_x();
        int row = 2;
        if (!bottom) {
            // Scroll to the end first, with the pointer held still.
            scene->set_scroll_position(scene->scroll_max());
            _f->frames().advance_frames(1);
            // Near the end of the list the last row is used, and its centre is asked for only
            // after scrolling, because slot positions move with the scroll.
            row = 5;
        }
        const double start = scene->scroll_position();
        _f->press(x, _f->row_centre(row));
        _f->move(x, bottom ? b - inside : t + inside);
        _f->frames().advance_frames(1);
        // The first frame is kept apart, as it may scroll a full step or not at all; the speed is
        // the average of the three after it.
        const double first = scene->scroll_position();
        _f->frames().advance_frames(3);
        const double step = (scene->scroll_position() - first) / 3;
        QCOMPARE(step, per_frame);
        QVERIFY(first - start == per_frame || per_frame == 0.0 || first - start == 0.0);
        _f->release(x, bottom ? b - inside : t + inside);
    }

    void auto_scroll_keeps_the_row_under_a_still_pointer_and_stops_at_the_end()
    {
        GameSetupScene* scene = _f->open(6);
        QVERIFY(scene);
        PlayerSetupRow* dragged = _f->row(0);
        QQuickItem* scroll = scene->scroll();
        const double b = scroll->mapToItem(scene, QPointF(0, scroll->height())).y();
        const double x = _f->handle_x();
        _f->touch_press(x, _f->row_centre(0));
        _f->touch_move(x, b - 10);
        QCOMPARE(scene->row_list().indexOf(dragged), 5); // held at the last slot
        // The pointer sends nothing during these 180 frames, so all the scrolling and the row's
        // following come from the frame steps.
        _f->frames().advance_seconds(3.0);
        QCOMPARE(scene->scroll_position(), scene->scroll_max());
        // The slots scrolled up under the still pointer; the body follows its slot, held there.
        QCOMPARE(scene->row_list().indexOf(dragged), 5);
        QCOMPARE(dragged->visual_offset(), 0.0);
        // Slot positions include the scroll: slot 0 lies at 158 when unscrolled, and the whole
        // scroll distance is taken off.
        QCOMPARE(scene->slot_top(5), 158.0 + 5 * scene->slot_step() - scene->scroll_max());
        _f->touch_release(x, b - 10);
        QVERIFY(!scene->dragging());
        const double end = scene->scroll_position();
        _f->frames().advance_frames(5);
        QCOMPARE(scene->scroll_position(), end); // no scrolling without a drag
    }

    void picking_a_swatch_exchanges_taken_colours()
    {
        GameSetupScene* scene = _f->open(3);
        QVERIFY(scene);
        PlayerData* a = _f->row(0)->player();
        PlayerData* b = _f->row(1)->player();
        const Color color_a = a->player_color();
        const Color color_b = b->player_color();
        _f->click(SetupFixture::dot_x, _f->row_centre(0));
        QVERIFY(_f->row(0)->swatches_open());
        // Lays out the opened line. Without it the row's height and the swatch positions would
        // still be those of the closed row.
        _f->render();
        // The open line adds 104 to the closed height of 112.
        QCOMPARE(_f->row(0)->minimum_height(), 216.0);
        // Taken colours are faded; the own colour is marked.
        for (PlayerSetupSwatch* sw : _f->row(0)->swatches()) {
            const bool taken = sw->player_color() == color_b || sw->player_color() == _f->row(2)->player()->player_color();
            QCOMPARE(sw->is_current(), sw->player_color() == color_a);
            QCOMPARE(sw->is_taken(), taken);
            QCOMPARE(sw->disc_opacity(), taken ? 0.3 : 1.0);
        }
        const int k = int(Config::palette().indexOf(color_b));
        // At a scene width of 834 the row is 770 wide and the seven discs take 644, so 63 are left
        // on each side and swatch 0 is centred at 32 + 63 + 40 = 135; each further one lies 94 to
        // the right.
        _f->click(_f->swatch_x(k), _f->swatch_y(0));
        QCOMPARE(a->player_color(), color_b);
        // The former owner receives the picker's old colour, which keeps the colours distinct
        // without leaving anyone unset.
        QCOMPARE(b->player_color(), color_a);
        QCOMPARE(_f->row(0)->color(), Config::get_player_color(color_b));
        QCOMPARE(_f->row(1)->color(), Config::get_player_color(color_a));
        QVERIFY(!_f->row(0)->swatches_open());
        QCOMPARE(_f->row(0)->minimum_height(), 112.0);
        QCOMPARE(scene->seat_picker()->choices().at(0)->seat_colors().at(0), Config::get_player_color(color_b));

        // The own colour: the line closes, nothing else changes.
        _f->render();
        _f->click(SetupFixture::dot_x, _f->row_centre(1));
        // The spy watches from after the line has opened, so it counts only what the pick itself
        // emits.
        QSignalSpy colour_spy(b, &PlayerData::player_color_changed);
        _f->render();
        _f->click(_f->swatch_x(int(Config::palette().indexOf(color_a))), _f->swatch_y(1));
        QVERIFY(!_f->row(1)->swatches_open());
        QCOMPARE(b->player_color(), color_a);
        QCOMPARE(colour_spy.size(), 0);
    }

    void commander_tile_counts_one_two_and_only_in_commander()
    {
        GameSetupScene* scene = _f->open(2);
        QVERIFY(scene);
        QVERIFY(_f->row(0)->commander_tile_shown());
        QList<int> counts;
        for (int i = 0; i < 4; ++i) {
            _f->click(_f->commander_x(), _f->row_centre(0));
            counts.append(_f->row(0)->commanders_count());
        }
        // The tile switches between two values: from 1 to 2, then back to 1.
        QCOMPARE(counts, (QList<int>{2, 1, 2, 1}));
        _f->close();
        scene = _f->open(2, Config::GameMode::Standard);
        QVERIFY(!_f->row(0)->commander_tile_shown());
        // The same spot is clicked where the tile would be, to show that hiding it also stops it
        // from reacting.
        _f->click(_f->commander_x(), _f->row_centre(0));
        QCOMPARE(_f->row(0)->commanders_count(), 1);
    }

    void start_fixes_ids_names_and_commanders()
    {
        GameSetupScene* scene = _f->open(3);
        QVERIFY(scene);
        _f->click(SetupFixture::name_x, _f->row_centre(1));
        for (char c : QByteArray("zoe"))
            QTest::keyClick(_f->window(), c);
        // Two commanders in the last seat make the id numbering below uneven on purpose.
        _f->click(_f->commander_x(), _f->row_centre(2));
        // A name of blanks counts as none.
        _f->click(SetupFixture::name_x, _f->row_centre(0));
        QTest::keyClick(_f->window(), ' ');
        // Ids go on from the manager's counter, so the expectations are relative to its value
        // before the start.
        const int before = _f->manager().commander_id_counter();
        GameData* game = scene->game();
        scene->start();
        QVERIFY(game->is_started());
        QVERIFY(game->has_start_time());
        QCOMPARE(game->players().at(0)->player_name(), QStringLiteral("Player 1"));
        QCOMPARE(game->players().at(1)->player_name(), QStringLiteral("ZOE"));
        QCOMPARE(game->players().at(2)->player_name(), QStringLiteral("Player 3"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(game->players().at(i)->id(), i);
        // Ids are given out in seat order, one per commander. With a counter of 0 the seats get 1,
        // then 2, then 3 and 4.
        QCOMPARE(game->players().at(0)->commander_ids(), QList<int>{before + 1});
        QCOMPARE(game->players().at(1)->commander_ids(), QList<int>{before + 2});
        QCOMPARE(game->players().at(2)->commander_ids(), (QList<int>{before + 3, before + 4}));
        // The damage list has an entry for every id from 0 up to the highest, before + 4, hence
        // before + 5 entries.
        QCOMPARE(game->players().at(0)->commander_damage().size(), before + 5);
        // The event loop runs once before the current scene is checked, so a switch that was
        // queued has taken place.
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameScene"));
    }

    void start_in_standard_assigns_no_commanders()
    {
        GameSetupScene* scene = _f->open(2, Config::GameMode::Standard);
        QVERIFY(scene);
        scene->start();
        for (const PlayerDataPtr& p : scene->game()->players())
            QVERIFY(p->commander_ids().isEmpty());
    }

    void popup_offers_the_last_game_of_the_same_count()
    {
        // A Standard game is offered to a Commander game below: the number of players has to
        // match, the mode does not.
        previous_game(3, Config::GameMode::Standard, Config::SeatLayout::SidesAndEnd);
        GameSetupScene* scene = _f->open(4);
        QVERIFY(!scene->use_same_player_setup_popup()->isVisible());
        _f->close();
        scene = _f->open(3);
        QVERIFY(scene->use_same_player_setup_popup()->isVisible());
        // popup_button() gives (-1, -1) when no visible button has the text; the click would then
        // miss and the next check would fail.
        const QPointF no = _f->popup_button(QStringLiteral("No"));
        QTest::mouseClick(_f->window(), Qt::LeftButton, {}, no.toPoint());
        QVERIFY(!scene->use_same_player_setup_popup()->isVisible());
        QCOMPARE(_f->row(0)->name_text(), QString());
    }

    void confirm_takes_over_names_colours_commanders_and_a_valid_layout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("expected");
        QTest::newRow("valid layout") << int(Config::SeatLayout::AroundTheTable) << int(Config::SeatLayout::AroundTheTable);
        // SidesAndEnd does not fit four players, so the new game keeps its own layout, Sides.
        QTest::newRow("invalid layout ignored") << int(Config::SeatLayout::SidesAndEnd) << int(Config::SeatLayout::Sides);
    }
    void confirm_takes_over_names_colours_commanders_and_a_valid_layout()
    {
        QFETCH(int, layout);
        QFETCH(int, expected);
        GameDataPtr previous = previous_game(4, Config::GameMode::Commander, Config::SeatLayout(layout));
        GameSetupScene* scene = _f->open(4);
        QVERIFY(scene->use_same_player_setup_popup()->isVisible());
        _f->frames().advance_frames(12);
        QTest::mouseClick(_f->window(), Qt::LeftButton, {}, _f->popup_button(QStringLiteral("Yes")).toPoint());
        QVERIFY(!scene->use_same_player_setup_popup()->isVisible());
        for (int i = 0; i < 4; ++i) {
            PlayerData* now = scene->game()->players().at(i).get();
            QCOMPARE(now->player_name(), previous->players().at(i)->player_name());
            QCOMPARE(now->player_color(), previous->players().at(i)->player_color());
            QCOMPARE(_f->row(i)->color(), Config::get_player_color(now->player_color()));
        }
        // A default name is taken as a name: it shows in the field, not as the placeholder.
        QCOMPARE(_f->row(1)->name_text(), QStringLiteral("Player 2"));
        // Commander counts: 2, 3 clamped to 2, 1, 1.
        QCOMPARE(_f->row(0)->commanders_count(), 2);
        QCOMPARE(_f->row(1)->commanders_count(), 2);
        QCOMPARE(_f->row(2)->commanders_count(), 1);
        QCOMPARE(int(scene->game()->seat_layout()), expected);
        // With four players choice 0 is Sides and choice 1 is AroundTheTable, so the picker has to
        // mark the layout the game really holds.
        QCOMPARE(scene->seat_picker()->choices().at(expected == int(Config::SeatLayout::Sides) ? 0 : 1)->selected(), true);
    }

    void confirm_from_a_standard_game_gives_one_commander()
    {
        // previous_game() assigns no commanders in Standard, so the takeover meets empty lists and
        // has to end at one commander per row, not zero.
        previous_game(2, Config::GameMode::Standard, Config::SeatLayout::FaceToFace);
        GameSetupScene* scene = _f->open(2);
        _f->click(_f->commander_x(), _f->row_centre(0)); // 2, under the popup's backdrop: no effect
        QCOMPARE(_f->row(0)->commanders_count(), 1);
        // Called directly instead of through the "Yes" button, since only the resulting counts
        // matter here.
        scene->confirm_previous_setup();
        QCOMPARE(_f->row(0)->commanders_count(), 1);
        QCOMPARE(_f->row(1)->commanders_count(), 1);
    }

    void escape_returns_to_the_start_screen_even_with_the_popup()
    {
        previous_game(2, Config::GameMode::Commander, Config::SeatLayout::FaceToFace);
        GameSetupScene* scene = _f->open(2);
        QVERIFY(scene->use_same_player_setup_popup()->isVisible());
        GameData* game = scene->game();
        const int known = _f->manager().games_count();
        // One key press leaves the screen even though the popup is open; it does not merely close
        // the popup.
        QTest::keyClick(_f->window(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("MainMenu"));
        QVERIFY(!_f->manager().current_game());
        // The abandoned game was never among the counted ones, so leaving does not change the
        // number, and the previous game stays known.
        QCOMPARE(_f->manager().games_count(), known);
        QVERIFY(!_f->manager().find(game));
        QVERIFY(_f->data().game_files().isEmpty() || _f->data().game_files().size() == 0);
    }

    void escape_while_typing_a_name_also_returns()
    {
        _f->open(2);
        _f->click(SetupFixture::name_x, _f->row_centre(0));
        // Typing first makes sure the name field has the focus, so Escape has to get past it to
        // the screen.
        QTest::keyClick(_f->window(), 'q');
        QTest::keyClick(_f->window(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("MainMenu"));
    }
};

// Supplies main() with the application object that initTestCase() dereferences. The moc include
// after it is needed because a class with Q_OBJECT is defined in this source file, not in a
// header.
QTEST_MAIN(TestGameSetup)
#include "test_game_setup.moc"
