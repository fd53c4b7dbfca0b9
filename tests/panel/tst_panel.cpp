/*
 * Drives a player's panel with clicks, touches, resizes and stepped animation time, and checks
 * what it shows against what the player's record holds. Taps first gather as a pending change that
 * the panel already shows; a grace timer or an explicit commit then writes it to the record as a
 * history entry. Grace timers run on real time and are awaited with QTRY macros, while holds,
 * fades and flashes move only when the fixture's frame driver advances. The tests go from the
 * panel's frame through life counting, commander damage and history to layout and glow. Those that
 * need a panel build their own fixture, so records and panels do not carry over between them.
 */
#include <QSignalSpy>
#include <QTest>
#include <QFontMetricsF>
#include <QElapsedTimer>
#include <functional>
#include <QPointingDevice>
#include <QTextDocument>

#include "digits_halo.h"
#include "item_lookup.h"
#include "life_history.h"
#include "life_history_lines.h"
#include "panel_fixture.h"
#include "seat_glow.h"

using Orientation = Config::PlayerComponentOrientation;
using LifeState = LifeCounter::LifeState;
using SizeTier = PanelFitting::SizeTier;

namespace {

// Gives the text a reader sees: tags are applied and vanish, escaped ones come back as typed
// characters, and a <br> becomes a newline. This is why expected lines in the history tests end in
// "\n".
QString plain(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

SeatGlow* glow_of(PlayerGameComponent* panel)
{
    return panel->seat_glow();
}

// Where the glow sits in the panel's upright content (the panel's one child, which the panel
// turns to face its player).
QPointF glow_position(PlayerGameComponent* panel)
{
    // Mapping into the content rather than the panel leaves the seat's turn out of the result. A
    // glow that grows past the left or top edge shows up as a negative coordinate.
    QQuickItem* content = panel->childItems().constFirst();
    return glow_of(panel)->mapToItem(content, QPointF(0, 0));
}

} // namespace

// Private slots are the test cases. A slot ending in _data fills a table, and the slot of the same
// name without that ending runs once for each row, reading the columns with QFETCH by name and
// type.
class TestPanel : public QObject
{
    Q_OBJECT

    QPointingDevice* _touch = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once, before the first test. Later tests compare English text such as "Commander
        // damage", so the language is fixed here, and the touch device is made once and shared by
        // the touch tests.
        TestSupport::silence_info_lines();
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        _touch = QTest::createTouchDevice();
    }
    // QTest calls init before each test and again before each data row. A test that provokes an
    // error line on purpose has to announce it with expect_error_line first.
    void init() { TestSupport::fail_on_unexpected_warnings(); }

    // ------------------------------------------------------------ frame

    void frame_turns_content_to_face_the_player()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {400, 300}, Orientation::HorizontalLeft);
        // A sideways seat swaps the sides of its upright frame. The offset centres that frame on
        // the panel: (400 - 300) / 2 = 50 across and (300 - 400) / 2 = -50 down.
        QCOMPARE(panel->get_local_size(), QSizeF(300, 400));
        QCOMPARE(panel->content_position(), QPointF(50, -50));
        QCOMPARE(panel->content_rotation(), 90.0);

        // Both sideways orientations have the same 300x400 frame, so going from one to the other
        // turns the content without announcing a size.
        QSignalSpy spy(panel, &PlayerComponent::local_size_changed);
        panel->apply_orientation(Orientation::HorizontalRight);
        QCOMPARE(panel->content_rotation(), -90.0);
        QCOMPARE(spy.count(), 0);
        // A width that differs by a ten-millionth counts as the same size. Without that tolerance,
        // rounding in a layout would set off a new fitting for nothing.
        panel->setSize(QSizeF(400.0000001, 300));
        QCOMPARE(spy.count(), 0);
        panel->setSize(QSizeF(400, 300));
        // Standing upright swaps the frame from 300x400 to 400x300, the first real change since
        // the spy was attached, and the signal carries the new size.
        panel->apply_orientation(Orientation::Vertical);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toSizeF(), QSizeF(400, 300));
        panel->apply_orientation(Orientation::VerticalInverted);
        QCOMPARE(panel->content_rotation(), 180.0);
        // The upright frame maps back onto the panel: the content's top-left corner lies at
        // the panel's bottom-right corner when turned half a turn.
        QCOMPARE(panel->to_upright(QPointF(400, 300)), QPointF(0, 0));
    }

    void orientation_before_setup_is_used_at_setup()
    {
        PanelFixture f;
        QQmlComponent component(&f.engine, QUrl(QStringLiteral("qrc:/Tableside/PlayerGameView.qml")));
        // beginCreate makes the object but leaves its completion open until completeCreate. Size
        // and orientation are set in between, so the panel has to remember them and use them once
        // its content is ready.
        QObject* object = component.beginCreate(f.engine.rootContext());
        auto* panel = qobject_cast<PlayerGameComponent*>(object);
        QVERIFY(panel);
        panel->setSize(QSizeF(400, 300));
        panel->apply_orientation(Orientation::HorizontalRight);
        QCOMPARE(panel->orientation(), Orientation::HorizontalRight);
        component.completeCreate();
        QCOMPARE(panel->content_rotation(), -90.0);
        QCOMPARE(panel->get_local_size(), QSizeF(300, 400));
        // Records arriving after the layout is complete still set the panel up.
        QVERIFY(!panel->is_game_set_up());
        panel->set_game(f.game);
        panel->set_player(f.game->players()[0]);
        QVERIFY(panel->is_game_set_up());
        QCOMPARE(panel->shown_life(), 40);
        QCOMPARE(panel->player_name(), QStringLiteral("Ann"));
        // This panel did not come from make_panel and has no parent to delete it. It goes here,
        // before the fixture takes down the engine that made it.
        delete panel;
    }

    void unknown_orientation_prints_error_and_does_not_turn()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {400, 300});
        // The expected line is registered before the call that prints it. The value 7 matches no
        // case, so the content keeps the rotation of 0 it had from Vertical.
        TestSupport::expect_error_line(QStringLiteral("Unhandled PlayerComponentOrientation: 7."));
        panel->apply_orientation(Orientation(7));
        QCOMPARE(panel->content_rotation(), 0.0);
    }

    // ------------------------------------------------------------ life counter

    void burst_of_taps_makes_one_entry()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        // Long enough that the three clicks land inside it on a loaded machine.
        panel->set_grace_period(1000);
        QSignalSpy committed(panel, &PlayerGameComponent::change_committed);
        // Commits stamp entries with the game's running time. With the timer stopped, 727 is still
        // the time when the grace period ends, however long that takes.
        f.data.game().game_timer().stop(); // the running time stays where the test puts it
        f.game->set_game_duration(727);
        click_at(f.window, zone_point(panel, false), 3);
        QCOMPARE(panel->shown_life(), 37);
        QCOMPARE(panel->life()->change_text(), QStringLiteral("-3"));
        QVERIFY(panel->life()->change_visible());
        // The panel shows 37 while the record still holds 40: shown life is the recorded life plus
        // the pending sum, here 40 - 3.
        QCOMPARE(f.player(0).health(), 40);
        QVERIFY(panel->life()->grace_running());

        // The grace timer runs on real time, which the frame driver does not move, so the test
        // waits for it. Three taps must end as one entry of -3, with -1 as the commander id for a
        // change that came from no commander.
        QTRY_COMPARE(f.player(0).life_history().size(), 1);
        const LifeChangeEntry entry = f.player(0).life_history().first();
        QCOMPARE(entry.life_change, -3);
        QCOMPARE(entry.commander_id, -1);
        QCOMPARE(entry.timestamp, 727);
        QCOMPARE(f.player(0).health(), 37);
        QCOMPARE(panel->shown_life(), 37);
        // One signal for the whole burst, not one for each tap.
        QCOMPARE(committed.count(), 1);
        // The change label fades out after the commit.
        f.driver.advance_seconds(0.6);
        QVERIFY(!panel->life()->change_visible());
    }

    void plus_then_minus_makes_no_entry()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        panel->set_grace_period(1000);
        // The sum goes 0, +1, 0. At zero the label keeps its last text, "+1", and stays fully
        // opaque until the grace period ends; there is then nothing to write, so the history stays
        // empty.
        click_at(f.window, zone_point(panel, true));
        click_at(f.window, zone_point(panel, false));
        QCOMPARE(panel->shown_life(), 40);
        QCOMPARE(panel->life()->change_text(), QStringLiteral("+1"));
        QVERIFY(panel->life()->change_visible());
        QCOMPARE(panel->life()->change_opacity(), 1.0);
        QTRY_VERIFY(!panel->life()->grace_running());
        QVERIFY(f.player(0).life_history().isEmpty());
        // The fade starts when the grace timer runs out and moves with the frame driver: after
        // 0.25 s it is part way, and after 0.55 s in all the label is gone.
        f.driver.advance_seconds(0.25);
        const qreal halfway = panel->life()->change_opacity();
        QVERIFY(halfway > 0.0 && halfway < 1.0);
        f.driver.advance_seconds(0.3);
        QVERIFY(!panel->life()->change_visible());
    }

    // Taps 1.0 s apart within a 1.5 s grace period are one burst: each tap restarts the
    // grace timer, so the real timer makes a single entry at the end.
    void grace_period_restarts_on_every_tap()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        // With taps at 0, 1 and 2 s, a timer that was not restarted would fire at 1.5 s and leave
        // an entry before the third tap. The check for an empty history after each tap catches
        // that.
        panel->set_grace_period(1500);
        QElapsedTimer gap;
        for (int tap = 0; tap < 3; ++tap) {
            if (tap > 0) {
                // Measures the real wait, since qWait can overrun. At 1450 ms too little of the
                // 1500 ms is left to tell a late tap from a broken restart, so the test is skipped
                // instead of failing.
                gap.start();
                QTest::qWait(1000);
                // A machine too loaded to keep the gap under the grace period cannot tell.
                if (gap.elapsed() >= 1450)
                    QSKIP("The machine is too slow to tap within the grace period.");
            }
            click_at(f.window, zone_point(panel, false));
            QVERIFY(f.player(0).life_history().isEmpty());
        }
        // The last tap starts another full 1.5 s, so the timeout is set well above that.
        QTRY_COMPARE_WITH_TIMEOUT(f.player(0).life_history().size(), 1, 5000);
        QCOMPARE(f.player(0).life_history().first().life_change, -3);
    }

    void holding_zones_repeats_data()
    {
        // Two fingers can hold both zones at once; the release over a zone is a click and adds
        // one step, a release off it none.
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("release_inside");
        QTest::addColumn<int>("expected");
        // A hold of 60 frames repeats 6 times. Releasing on the zone adds the click's own step,
        // which makes 7; sliding off first leaves 6.
        QTest::newRow("plus, released on it") << true << false << true << 7;
        QTest::newRow("plus, slid off") << true << false << false << 6;
        QTest::newRow("minus, released on it") << false << true << true << -7;
        // Both fingers slide off, so no click is added. The result of +6, not 0 or -6, shows that
        // the minus hold adds nothing while plus is held.
        QTest::newRow("both held: plus wins") << true << true << false << 6;
    }

    void holding_zones_repeats()
    {
        QFETCH(bool, plus);
        QFETCH(bool, minus);
        QFETCH(bool, release_inside);
        QFETCH(int, expected);
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        // The index in this list is also the touch id, so a finger keeps its id through press,
        // move and release. With minus alone, the minus finger has id 0.
        QList<QPoint> points;
        if (plus)
            points.append(zone_point(panel, true).toPoint());
        if (minus)
            points.append(zone_point(panel, false).toPoint());
        // Both presses go out in a single event, so neither hold gets a head start on the other.
        auto press = QTest::touchEvent(&f.window, _touch);
        for (int id = 0; id < points.size(); ++id)
            press.press(id, points[id]);
        press.commit();
        // The frame ticker delivers its first frame a frame or two after it starts (Qt
        // starts animations on a queued call): count frames from the first one it delivers.
        int latency = 0;
        // Ends as soon as the hold time has moved, which means one frame has been counted; the
        // loop below therefore starts at frame 2. The limit of 5 keeps a ticker that never starts
        // from hanging the test.
        while (panel->life()->current_long_press_time() == 0.0 && latency < 5) {
            f.driver.advance_frames(1);
            ++latency;
        }
        // At 60 frames a second the repeated steps come at about 0.42, 0.53, 0.65, 0.77, 0.88
        // and 1.0 s after the press.
        QList<int> step_frames;
        // Notes the frame at which the buffer changes, so the rhythm of the repeats is checked and
        // not just their number.
        int last = 0;
        for (int frame = 2; frame <= 60; ++frame) {
            f.driver.advance_frames(1);
            if (panel->life()->life_buffer() != last) {
                step_frames.append(frame);
                last = panel->life()->life_buffer();
            }
        }
        // The first repeat comes at frame 25 and the next ones 7 frames apart: 25 / 60 is about
        // 0.42 s and 32 / 60 about 0.53 s.
        QCOMPARE(step_frames, QList<int>({25, 32, 39, 46, 53, 60}));
        // The fingers move before they lift, so the panel sees them leave the zone first. A y of
        // 2000 lies below the 1200 high window and so outside both zones.
        auto release = QTest::touchEvent(&f.window, _touch);
        for (int id = 0; id < points.size(); ++id) {
            const QPoint at = release_inside ? points[id] : QPoint(points[id].x(), 2000);
            release.move(id, at);
        }
        release.commit();
        auto lift = QTest::touchEvent(&f.window, _touch);
        for (int id = 0; id < points.size(); ++id)
            lift.release(id, release_inside ? points[id] : QPoint(points[id].x(), 2000));
        lift.commit();
        // Read after the lift, so it holds the repeats plus the click, if there was one. Both
        // marks must be back at their idle strength even when the finger left the zone before
        // lifting.
        QCOMPARE(panel->life()->life_buffer(), expected);
        QCOMPARE(panel->life()->plus_glyph_alpha(), LifeCounter::glyph_idle_alpha);
        QCOMPARE(panel->life()->minus_glyph_alpha(), LifeCounter::glyph_idle_alpha);
    }

    void two_players_tap_at_once()
    {
        PanelFixture f;
        PlayerGameComponent* ann = f.make_panel(0, {500, 600});
        PlayerGameComponent* ben = f.make_panel(1, {500, 600}, Orientation::VerticalInverted);
        // Ann's panel covers x from 0 to 500, so placing Ben's at 600 keeps the two apart and
        // gives each finger a panel of its own.
        ben->setPosition(QPointF(600, 0));
        const QPoint a = zone_point(ann, false).toPoint();
        const QPoint b = zone_point(ben, true).toPoint();
        // The temporary sequence sends itself when the statement ends, so both fingers go down in
        // one event without a call to commit.
        QTest::touchEvent(&f.window, _touch).press(0, a).press(1, b);
        QCOMPARE(ann->life()->minus_glyph_alpha(), LifeCounter::glyph_pressed_alpha);
        QCOMPARE(ben->life()->plus_glyph_alpha(), LifeCounter::glyph_pressed_alpha);
        // One finger lifts while the other still holds; then the other.
        QTest::touchEvent(&f.window, _touch).release(0, a).stationary(1);
        // Ann's release counts as a click at once. Ben's finger is reported as stationary in the
        // same event, which must neither end his press nor give him a step.
        QCOMPARE(ann->life()->life_buffer(), -1);
        QCOMPARE(ben->life()->life_buffer(), 0);
        QCOMPARE(ben->life()->plus_glyph_alpha(), LifeCounter::glyph_pressed_alpha);
        QTest::touchEvent(&f.window, _touch).release(1, b);
        QCOMPARE(ben->life()->life_buffer(), +1);
        QCOMPARE(ann->shown_life(), 39);
        QCOMPARE(ben->shown_life(), 41);
    }

    void a_cancelled_touch_ends_the_press()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        const QPoint p = zone_point(panel, true).toPoint();
        QTest::touchEvent(&f.window, _touch).press(0, p);
        QCOMPARE(panel->life()->plus_glyph_alpha(), LifeCounter::glyph_pressed_alpha);
        // Shorter than the 0.42 s to the first repeat, so the press has added nothing yet when it
        // is cancelled.
        f.driver.advance_seconds(0.2);
        // The system takes the touch away (a gesture, a call coming in).
        QTouchEvent cancel(QEvent::TouchCancel, _touch);
        QCoreApplication::sendEvent(&f.window, &cancel);
        QCOMPARE(panel->life()->plus_glyph_alpha(), LifeCounter::glyph_idle_alpha);
        // The hold is over: no repeats follow, and a cancel is no click.
        f.driver.advance_seconds(1);
        // A hold still running would have repeated 6 times in that second, and a cancel taken for
        // a release would have added 1.
        QCOMPARE(panel->life()->life_buffer(), 0);
    }

    void short_press_gives_one_step_and_marks_follow_the_hold()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        const QPoint p = zone_point(panel, false).toPoint();
        QTest::mousePress(&f.window, Qt::LeftButton, {}, p);
        QCOMPARE(panel->life()->minus_glyph_alpha(), LifeCounter::glyph_pressed_alpha);
        QCOMPARE(panel->life()->plus_glyph_alpha(), LifeCounter::glyph_idle_alpha);
        // 0.25 s is under the time to the first repeat, so the single step comes from the click on
        // release.
        f.driver.advance_seconds(0.25);
        QTest::mouseRelease(&f.window, Qt::LeftButton, {}, p);
        QCOMPARE(panel->life()->minus_glyph_alpha(), LifeCounter::glyph_idle_alpha);
        QCOMPARE(panel->life()->life_buffer(), -1);
        // The step kicks the digits up and lets them settle.
        QCOMPARE(panel->life()->health_scale(), 1.1);
        f.driver.advance_seconds(0.3);
        QCOMPARE(panel->life()->health_scale(), 1.0);
    }

    void life_states_and_their_flashes()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        SeatGlow* glow = glow_of(panel);
        // Writes straight to the record, past the pending buffer, with the difference needed to
        // reach the given life: from 40 to 11 it writes -29. It works from recorded health, so
        // taps still pending would be added on top.
        auto commit_to = [&](int life) {
            f.player(0).change_life(life - f.player(0).health(), -1, 0);
        };
        commit_to(11);
        QCOMPARE(panel->life()->life_state(), LifeState::Healthy);
        // Advancing a second between steps lets earlier animations end, so a flash seen afterwards
        // belongs to the step just made.
        f.driver.advance_seconds(1);

        click_at(f.window, zone_point(panel, false)); // 10: a quarter of 40
        QCOMPARE(panel->life()->life_state(), LifeState::Low);
        QVERIFY(glow->is_animating(QStringLiteral("flash")));
        QCOMPARE(glow->parameter(QStringLiteral("flash_color")).value<QColor>(), QColor(0xff, 0x2a, 0x3c));
        f.driver.advance_seconds(1);
        // The flash passes, but the tint of the low state stays, settled at 0.75.
        QCOMPARE(glow->parameter(QStringLiteral("state_mix")).toReal(), 0.75);

        // Going back up to 11 leaves the low state through the pending value alone. Recovering
        // must not flash.
        click_at(f.window, zone_point(panel, true)); // 11
        QCOMPARE(panel->life()->life_state(), LifeState::Healthy);
        QVERIFY(!glow->is_animating(QStringLiteral("flash")));
        // The taps -1 and +1 cancel out, so the record stays at 11. Settling them here ends the
        // burst before commit_to(1) works out its change of -10.
        panel->commit_pending_changes();
        f.driver.advance_seconds(1);

        commit_to(1);
        f.driver.advance_seconds(1);
        // The record holds 1 and the pending tap takes the shown life to 0. Elimination follows
        // the shown value and does not wait for the commit.
        click_at(f.window, zone_point(panel, false)); // 0
        QCOMPARE(panel->life()->life_state(), LifeState::Eliminated);
        QVERIFY(glow->is_animating(QStringLiteral("flash")));
        // The life label, the name and the stripe dim together.
        QCOMPARE(panel->life()->state_alpha(), 0.45);
        f.driver.advance_seconds(1);
        // Once the animations have run out, an eliminated seat keeps a weaker glow with a gray
        // state colour.
        QCOMPARE(glow->parameter(QStringLiteral("intensity")).toReal(), 0.35);
        QCOMPARE(glow->parameter(QStringLiteral("state_color")).value<QColor>(), QColor(0x5b, 0x60, 0x68));
    }

    // Out by poison at full life: dimmed like out by life, and back when the poison goes.
    void ten_poison_dims_the_panel()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        // The second argument is the counter's new value, not an amount to add: 9, 10, 9 crosses
        // the limit and comes back. Added up, the values would be 9, 19 and 28, and the last check
        // would fail.
        f.player(0).change_counter(QStringLiteral("poison"), 9, 0);
        QCOMPARE(panel->life()->life_state(), LifeState::Healthy);
        f.player(0).change_counter(QStringLiteral("poison"), 10, 0);
        QCOMPARE(panel->life()->life_state(), LifeState::Eliminated);
        QCOMPARE(panel->life()->state_alpha(), 0.45);
        f.driver.advance_seconds(1);
        QCOMPARE(glow_of(panel)->parameter(QStringLiteral("intensity")).toReal(), 0.35);
        f.player(0).change_counter(QStringLiteral("poison"), 9, 0);
        QCOMPARE(panel->life()->life_state(), LifeState::Healthy);
    }

    // The player whose turn it is shows digits as large as the others', the NEXT TURN pill
    // included, and the pill stays clear of them.
    void active_seat_keeps_its_digits_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("badges");
        QTest::newRow("wide low end seat") << QSizeF(834, 250) << false;
        QTest::newRow("wide low end seat, counters in use") << QSizeF(834, 250) << true;
        QTest::newRow("desktop end seat") << QSizeF(1600, 330) << false;
        QTest::newRow("upright seat") << QSizeF(405, 600) << false;
    }
    void active_seat_keeps_its_digits()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, badges);
        PanelFixture f(Config::GameMode::Standard, 2);
        // Both players get the counter, so both panels lose the same room to badges and the digit
        // sizes can be compared fairly.
        if (badges) {
            f.player(0).change_counter(QStringLiteral("energy"), 3, 0);
            f.player(1).change_counter(QStringLiteral("energy"), 3, 0);
        }
        PlayerGameComponent* active = f.make_panel(0, size);
        PlayerGameComponent* waiting = f.make_panel(1, size);
        f.game->hand_turn_to(0);
        QVERIFY(active->status()->is_active());
        // A size of 0 would make the comparison below meaningless, so the test first waits until
        // the digits have been fitted.
        QTRY_VERIFY(active->fitting()->health_font_size() > 0);
        // Allows the active seat up to 5 percent less: if the waiting seat has digits of 100, the
        // active one needs at least 95.
        QVERIFY(active->fitting()->health_font_size() >= waiting->fitting()->health_font_size() * 0.95);
        auto* pill = ItemLookup::find_named(active, QStringLiteral("next_turn"));
        auto* digits = active->property("digits").value<QQuickItem*>();
        QVERIFY(pill && digits && pill->isVisible());
        // The pill and the digits have different parents, so both boxes are taken to scene
        // coordinates before they are compared.
        const QRectF pill_rect = pill->mapRectToScene(pill->boundingRect());
        const QRectF digits_rect = digits->mapRectToScene(digits->boundingRect());
        QVERIFY2(!pill_rect.intersects(digits_rect), qPrintable(QStringLiteral("pill %1,%2 %3x%4 digits %5,%6 %7x%8")
            .arg(pill_rect.x()).arg(pill_rect.y()).arg(pill_rect.width()).arg(pill_rect.height())
            .arg(digits_rect.x()).arg(digits_rect.y()).arg(digits_rect.width()).arg(digits_rect.height())));
        // With counters in use there is a third thing to keep clear of: the pill must not cover
        // the badge line either.
        if (badges) {
            QQuickItem* line = ItemLookup::find_named(active, QStringLiteral("counter_badges"));
            QVERIFY(line);
            QVERIFY(!pill_rect.intersects(line->mapRectToScene(line->boundingRect())));
        }
    }

    void pending_change_sets_state_before_the_commit()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        // 30 taps take the shown life from 40 to 10, the highest value that counts as low, while
        // the record still says 40.
        click_at(f.window, zone_point(panel, false), 30);
        QCOMPARE(panel->life()->life_state(), LifeState::Low);
        // Lets the flash from the taps finish before the commit, so one seen afterwards could only
        // come from the commit itself. The spy is attached here for the same reason.
        f.driver.advance_seconds(1);
        QSignalSpy state(panel->life(), &LifeCounter::life_state_changed);
        panel->commit_pending_changes();
        QCOMPARE(f.player(0).health(), 10);
        // The commit moves 30 from the pending sum to the record, and the shown life stays at 10.
        // A state signal here would mean the panel had passed through 40 or -20 on the way.
        QCOMPARE(state.count(), 0);
        QVERIFY(!glow_of(panel)->is_animating(QStringLiteral("flash")));
    }

    void standard_low_threshold_is_five()
    {
        PanelFixture f(Config::GameMode::Standard, 2);
        PlayerGameComponent* panel = f.make_panel(0);
        // Standard starts at 20 life: losing 14 leaves 6, still healthy, and losing one more gives
        // 5, the first low value.
        f.player(0).change_life(-14, -1, 0);
        QCOMPARE(panel->life()->life_state(), LifeState::Healthy);
        f.player(0).change_life(-1, -1, 0);
        QCOMPARE(panel->life()->life_state(), LifeState::Low);
        // The fixture assigns no commander ids in Standard, so there is no damage to sum up and
        // neither the strip nor the chip has a reason to appear.
        QCOMPARE(panel->commander_count(), 0);
        QVERIFY(!panel->commanders()->strip_visible());
        QVERIFY(!panel->commanders()->chip_visible());
    }

    void panel_opened_on_eliminated_player_does_not_flash()
    {
        PanelFixture f;
        // The life is gone before the panel exists. The panel must take over the dimmed state as
        // it is set up, without treating it as a change worth a flash.
        f.player(0).change_life(-40, -1, 12);
        PlayerGameComponent* panel = f.make_panel(0);
        QCOMPARE(panel->life()->life_state(), LifeState::Eliminated);
        QVERIFY(!glow_of(panel)->is_animating(QStringLiteral("flash")));
        QCOMPARE(panel->life()->state_alpha(), 0.45);
    }

    void commit_pending_changes_commits_everything_with_the_running_time()
    {
        PanelFixture f(Config::GameMode::Commander, 2);
        PlayerGameComponent* panel = f.make_panel(0);
        QSignalSpy committed(panel, &PlayerGameComponent::change_committed);
        // Leaves two separate pending sums on one panel: +2 on the life counter and 3 damage on a
        // commander row.
        click_at(f.window, zone_point(panel, true), 2);
        CommanderComponent* row = panel->commander_components().first();
        for (int i = 0; i < 3; ++i)
            row->click_plus();
        QVERIFY(panel->has_pending_changes());
        // Set after the taps, so a stamp of 99 shows that entries carry the time of the commit and
        // not of the first tap.
        f.game->set_game_duration(99);
        panel->commit_pending_changes();
        // Each pending sum becomes its own entry, life first and commander damage second. Health
        // ends at 40 + 2 - 3 = 39, and the 3 is also kept as damage from that commander.
        QCOMPARE(f.player(0).life_history().size(), 2);
        QCOMPARE(f.player(0).life_history()[0].life_change, 2);
        QCOMPARE(f.player(0).life_history()[1].life_change, -3);
        QCOMPARE(f.player(0).life_history()[1].timestamp, 99);
        QCOMPARE(f.player(0).health(), 39);
        QCOMPARE(f.player(0).damage_from(row->commander_id()), 3);
        // An explicit commit has to stop the grace timers too; one left running would fire later
        // on a burst that is already written.
        QVERIFY(!panel->life()->grace_running());
        QVERIFY(!row->grace_running());
        QVERIFY(!panel->has_pending_changes());
        QCOMPARE(committed.count(), 2);
        // Nothing pending: nothing more is written.
        panel->commit_pending_changes();
        QCOMPARE(f.player(0).life_history().size(), 2);
    }

    void names_are_shown_as_typed()
    {
        PanelFixture f;
        // The name holds markup and a placeholder used in translated texts. Both have to reach the
        // label as plain characters.
        f.player(0).set_player_name(QStringLiteral("<b>Al</b> & {amount}"));
        PlayerGameComponent* panel = f.make_panel(0);
        QCOMPARE(panel->player_name(), QStringLiteral("<b>Al</b> & {amount}"));
        // A submitted name goes to the record; the label follows at the next refresh.
        panel->submit_name(QStringLiteral("Alma"));
        QCOMPARE(f.player(0).player_name(), QStringLiteral("Alma"));
        QCOMPARE(panel->player_name(), QStringLiteral("<b>Al</b> & {amount}"));
        panel->update_component();
        QCOMPARE(panel->player_name(), QStringLiteral("Alma"));
    }

    // ------------------------------------------------------------ commander damage

    void rows_follow_game_order_with_own_commander_last()
    {
        PanelFixture f(Config::GameMode::Commander, 4, {1, 2, 1, 1});
        PlayerGameComponent* panel = f.make_panel(2);
        const QList<CommanderComponent*> rows = panel->commander_components();
        QList<int> expected;
        // Cat's panel lists Ann, Ben and Dan in game order and Cat herself last. With 1, 2, 1 and
        // 1 commanders that makes five rows.
        for (int owner : {0, 1, 3, 2})
            expected += f.player(owner).commander_ids();
        QList<int> ids;
        for (CommanderComponent* row : rows)
            ids.append(row->commander_id());
        QCOMPARE(ids, expected);
        // A number is added just where an owner has two commanders, to tell the rows apart; Ann's
        // single commander goes by her name alone.
        QCOMPARE(rows[0]->opponent_name(), QStringLiteral("Ann"));
        QCOMPARE(rows[1]->opponent_name(), QStringLiteral("Ben · 1"));
        QCOMPARE(rows[2]->opponent_name(), QStringLiteral("Ben · 2"));
        // The last row is Cat's own and takes her colour, Purple, the third in the fixture's list.
        QCOMPARE(rows[4]->get_opponent_color(), Config::get_player_color(Config::PlayerColor::Purple));
        QCOMPARE(panel->commander_count(), 5);
    }

    void damage_never_goes_below_zero()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        CommanderComponent* row = panel->commander_components().first();
        // Tries the three ways to go below zero: a click, a hold long enough to repeat, and the
        // click that follows the hold.
        row->click_minus();
        row->press_minus();
        f.driver.advance_seconds(1);
        row->release();
        row->click_minus();
        QCOMPARE(row->get_shown_damage(), 0);
        // A step that changes nothing must not start a burst. Otherwise the life counter would
        // show a change and a timer would run with nothing to write.
        QVERIFY(!row->grace_running());
        QCOMPARE(panel->life()->pending_total(), 0);
        QVERIFY(!panel->life()->change_visible());
    }

    void lethal_commander_damage_eliminates_before_the_commit()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        CommanderComponent* row = panel->commander_components().first();
        // 20 damage is one short of lethal, and the 20 life left is still above the low mark of
        // 10, so the state stays healthy.
        for (int i = 0; i < 20; ++i)
            row->click_plus();
        QCOMPARE(panel->life()->life_state(), LifeState::Healthy);
        QCOMPARE(row->value_color(), QColor(Qt::white));
        row->click_plus();
        QCOMPARE(row->get_shown_damage(), 21);
        QCOMPARE(row->value_color(), QColor(0xff, 0x3b, 0x54));
        // Life stands at 19, which alone would be healthy. The 21 damage from a single commander
        // is what eliminates the player, and it counts while still pending.
        QCOMPARE(panel->life()->life_state(), LifeState::Eliminated);
        QCOMPARE(panel->shown_life(), 19);
        QCOMPARE(panel->life()->change_text(), QStringLiteral("-21"));

        f.driver.advance_seconds(1);
        QSignalSpy state(panel->life(), &LifeCounter::life_state_changed);
        // The commit changes both health and recorded damage. If one were updated and shown before
        // the other, the state could leave Eliminated for a moment and flash again on its return.
        row->commit();
        // The commit passes through no other state on the way (no second flash).
        QCOMPARE(state.count(), 0);
        QVERIFY(!glow_of(panel)->is_animating(QStringLiteral("flash")));
        QCOMPARE(f.player(0).life_history().size(), 1);
        QCOMPARE(f.player(0).life_history()[0].life_change, -21);
        QCOMPARE(f.player(0).life_history()[0].commander_id, row->commander_id());
        QCOMPARE(f.player(0).health(), 19);
        QCOMPARE(f.player(0).damage_from(row->commander_id()), 21);
        // Shown life and shown damage are the same as before the commit: the amounts moved to the
        // record and left the pending sums, so nothing is counted twice.
        QCOMPARE(panel->shown_life(), 19);
        QCOMPARE(row->get_shown_damage(), 21);
    }

    void commander_hold_gives_no_extra_step()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        CommanderComponent* row = panel->commander_components().first();
        row->press_plus();
        // Count from the first frame the ticker delivers (see holding_zones_repeats).
        for (int i = 0; i < 5 && row->hold_time() == 0.0; ++i)
            f.driver.advance_frames(1);
        // One frame was already delivered in the loop above, so 59 more make 60, enough for 6
        // repeats.
        f.driver.advance_frames(60 - 1);
        row->release();
        // A button reports a click after its release even when it was held. The row ignores that
        // click once the hold has repeated, so the damage stays at 6; on the life zones the same
        // click adds a step.
        row->click_plus();
        QCOMPARE(row->get_shown_damage(), 6);
        QCOMPARE(panel->life()->pending_total(), -6);
        // The next short press must count again, taking 6 to 7. A flag from the earlier hold that
        // was not cleared would swallow this click.
        row->press_plus();
        row->release();
        row->click_plus();
        QCOMPARE(row->get_shown_damage(), 7);
    }

    void commander_rows_take_real_clicks_and_commit_with_their_timer()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        // Short, because this test waits for the real timer to commit instead of calling commit
        // itself.
        panel->commanders()->set_grace_period(100);
        // The strip on the panel's face opens the commander panel.
        QVERIFY(panel->commanders()->strip_visible());
        // The point is (250, 554) in the upright frame, in the middle of the strip near the
        // bottom. It depends on the layout's measurements and has to move with them.
        click_at(f.window, upright_to_scene(panel, QPointF(250, 600 - 16 - 30)));
        QVERIFY(panel->commanders()->is_panel_open());
        f.driver.advance_seconds(0.2);
        // The rows are made as the panel opens and laid out by the next frame.
        f.window.grabWindow();
        // First row, in line: its + button is the rightmost control of the row.
        const QPointF plus = upright_to_scene(panel, QPointF(500 - 20 - 36, 72 + 8 + 38));
        // The point is (444, 118) in the upright frame. It hits the button only when the opening
        // animation is over and the rows have been laid out, hence the advance and the grab above.
        click_at(f.window, plus, 3);
        CommanderComponent* row = panel->commander_components().first();
        QCOMPARE(row->get_shown_damage(), 3);
        QCOMPARE(panel->shown_life(), 37);
        // Waits for the row's own timer. The entry must carry the commander's id, which tells it
        // apart from a plain life change.
        QTRY_COMPARE(f.player(0).life_history().size(), 1);
        QCOMPARE(f.player(0).life_history().first().commander_id, row->commander_id());
        // The close control brings the game section back.
        click_at(f.window, upright_to_scene(panel, QPointF(500 - 10 - 26, 36)));
        QVERIFY(!panel->commanders()->is_panel_open());
        QVERIFY(panel->commanders()->game_section_visible());
    }

    // As on the life zones, every tap on a row restarts its grace timer: taps 1.0 s apart
    // within 1.5 s are one commander entry when the real timer runs out.
    void commander_grace_period_restarts_on_every_tap()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        panel->commanders()->set_grace_period(1500);
        click_at(f.window, upright_to_scene(panel, QPointF(250, 600 - 16 - 30)));
        QVERIFY(panel->commanders()->is_panel_open());
        f.driver.advance_seconds(0.2);
        // Grabbing the window renders a frame at once, which lays out the rows that were made as
        // the panel opened. Without it the taps could land before the button is in place.
        f.window.grabWindow();
        const QPointF plus = upright_to_scene(panel, QPointF(500 - 20 - 36, 72 + 8 + 38));
        QElapsedTimer gap;
        // Taps fall at 0, 1 and 2 s against a period of 1.5 s, so a timer that is not restarted on
        // a tap would write an entry before the third one.
        for (int tap = 0; tap < 3; ++tap) {
            if (tap > 0) {
                gap.start();
                QTest::qWait(1000);
                if (gap.elapsed() >= 1450)
                    QSKIP("The machine is too slow to tap within the grace period.");
            }
            click_at(f.window, plus);
            QVERIFY(f.player(0).life_history().isEmpty());
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.player(0).life_history().size(), 1, 5000);
        QCOMPARE(f.player(0).life_history().first().life_change, -3);
        // The single entry has to belong to the tapped row's commander, which shows that the row's
        // timer wrote it and not the life counter's.
        QCOMPARE(f.player(0).life_history().first().commander_id,
                 panel->commander_components().first()->commander_id());
    }

    void summary_and_chip_show_the_highest_damage()
    {
        PanelFixture f(Config::GameMode::Commander, 3);
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        const QList<CommanderComponent*> rows = panel->commander_components();
        // Rows 0 and 1 are Ben's and Cat's, since Ann's own commander comes last. Raising them in
        // turn ends in a tie at 5.
        for (int i = 0; i < 5; ++i) {
            rows[0]->click_plus();
            rows[1]->click_plus();
        }
        // Two rows at 5 and 5: the first row's owner colour wins.
        QCOMPARE(panel->commanders()->chip_value(), 5);
        QCOMPARE(panel->commanders()->chip_color(), rows[0]->get_opponent_color());
        // At a height of 300 the panel is Compact and the chip takes over from the strip.
        panel->setSize(QSizeF(500, 300));
        QCOMPARE(panel->fitting()->size_tier(), SizeTier::Compact);
        QVERIFY(panel->commanders()->chip_visible());
        // 6 against 5 breaks the tie, so the chip takes the second row's value and colour.
        rows[1]->click_plus();
        QCOMPARE(panel->commanders()->chip_value(), 6);
        QCOMPARE(panel->commanders()->chip_color(), rows[1]->get_opponent_color());
        // Brings both rows back to 0. With no damage left there is no leading commander, and the
        // chip falls back to white.
        for (int i = 0; i < 6; ++i)
            rows[1]->click_minus();
        for (int i = 0; i < 5; ++i)
            rows[0]->click_minus();
        QCOMPARE(panel->commanders()->chip_value(), 0);
        QCOMPARE(panel->commanders()->chip_color(), QColor(Qt::white));
    }

    void rows_stack_on_narrow_panels()
    {
        PanelFixture f;
        // The border is an upright width of 400: 399 stacks a row's parts, while 400 keeps them in
        // line.
        PlayerGameComponent* narrow = f.make_panel(0, {399, 600});
        PlayerGameComponent* wide = f.make_panel(1, {400, 600});
        QVERIFY(narrow->commander_components().first()->stacked());
        QVERIFY(!wide->commander_components().first()->stacked());
        // A sideways seat's upright width is the seat's height.
        narrow->apply_orientation(Orientation::HorizontalLeft);
        QVERIFY(!narrow->commander_components().first()->stacked());
    }

    void commander_panel_opens_in_place_of_the_game_section()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        QCOMPARE(panel->commanders()->panel_title(), QStringLiteral("Commander damage"));
        panel->open_commander_panel();
        QVERIFY(panel->commanders()->is_panel_open());
        QVERIFY(!panel->commanders()->game_section_visible());
        // The section is swapped at once but starts invisible and fades in over the next 0.2 s.
        // Closing brings the game section back without waiting for any animation.
        QCOMPARE(panel->commanders()->section_opacity(), 0.0);
        f.driver.advance_seconds(0.2);
        QCOMPARE(panel->commanders()->section_opacity(), 1.0);
        panel->close_commander_panel();
        QVERIFY(panel->commanders()->game_section_visible());
        QVERIFY(!panel->commanders()->is_panel_open());
    }

    void row_without_owner_keeps_layout_names()
    {
        PanelFixture f;
        // The row is built directly, without a panel, on an id that belongs to no player. Its
        // owner lookup finds nobody, so the colour stays white and the name stays "?".
        CommanderComponent row(f.game->players()[0], 77);
        row.setup(f.game->player_by_commander_id(77));
        QCOMPARE(row.get_opponent_color(), QColor(Qt::white));
        QCOMPARE(row.opponent_name(), QStringLiteral("?"));
    }

    // ------------------------------------------------------------ life history

    void history_lines_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("commander"); // -1 none, else owner * 10 + commander index
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("expected");
        // Times are seconds shown as hours, minutes and seconds: 65 is 00.01.05 and 3605 is
        // 01.00.05.
        QTest::newRow("gain") << 5 << -1 << QString() << 65 << "[00.01.05] Ann gained 5 life";
        QTest::newRow("loss") << -3 << -1 << QString() << 3605 << "[01.00.05] Ann lost 3 life";
        // The wording is "gained" above zero and "lost" otherwise, so a change of 0 reads as lost.
        QTest::newRow("zero from a file") << 0 << -1 << QString() << 0 << "[00.00.00] Ann lost 0 life";
        QTest::newRow("only commander") << -4 << 10 << QString() << 727 << "[00.12.07] Ann took 4 from Ben's commander";
        // Code 20 means player 2, Cat, and her commander 0. She has two, so the line says which
        // one; owners of a single commander get no "first".
        QTest::newRow("first of two") << -2 << 20 << QString() << 10 << "[00.00.10] Ann took 2 from Cat's first commander";
        QTest::newRow("second of two") << -6 << 21 << QString() << 10 << "[00.00.10] Ann took 6 from Cat's second commander";
        // For commander damage the size of the change is shown without its sign, so a correction
        // of +1 also reads "took 1".
        QTest::newRow("damage given back") << 1 << 10 << QString() << 10 << "[00.00.10] Ann took 1 from Ben's commander";
        QTest::newRow("own commander") << -2 << 0 << QString() << 10 << "[00.00.10] Ann took 2 from Ann's commander";
        // A comment replaces the wording about life altogether. 90000 s are 25 hours, and the
        // clock wraps after 24, so the line shows 01.
        QTest::newRow("comment, hours modulo 24") << -7 << -1 << "mulligan" << 90000 << "[01.00.00] Ann mulligan";
    }

    void history_lines()
    {
        QFETCH(int, change);
        QFETCH(int, commander);
        QFETCH(QString, comment);
        QFETCH(int, time);
        QFETCH(QString, expected);
        PanelFixture f(Config::GameMode::Commander, 3, {1, 1, 2});
        LifeChangeEntry entry;
        entry.life_change = change;
        // Undoes the code from the table: 21 / 10 = 2 picks the player and 21 % 10 = 1 the
        // commander. The real id is looked up because the game hands it out.
        entry.commander_id = commander < 0 ? -1 : f.player(commander / 10).commander_ids().at(commander % 10);
        entry.comment = comment;
        entry.timestamp = time;
        const QString line = LifeHistory::make_line(f.game.get(), f.player(0), entry);
        // Each line ends in its own line break, so a whole history can be made by joining lines
        // without a separator.
        QCOMPARE(plain(line), expected + QLatin1Char('\n'));
        QVERIFY(line.endsWith(QStringLiteral("<br>")));
    }

    void history_line_colours()
    {
        PanelFixture f(Config::GameMode::Commander, 2);
        // The timestamp is left at its default and shows as 00.00.00.
        LifeChangeEntry entry;
        entry.life_change = -4;
        entry.commander_id = f.player(1).commander_ids().first();
        const QString line = LifeHistory::make_line(f.game.get(), f.player(0), entry);
        // The time is bold gray; the names are in their players' colours.
        QVERIFY(line.startsWith(QStringLiteral("<b><font color=\"#8c8d8e\">[00.00.00] </font></b>")));
        QVERIFY(line.contains(QStringLiteral("<font color=\"#32ffee\">Ann</font>")));
        QVERIFY(line.contains(QStringLiteral("<font color=\"#fa8e2d\">Ben</font>")));
    }

    void history_escapes_what_users_typed()
    {
        PanelFixture f;
        // The name looks like markup and also contains a placeholder of the line's own template.
        // It must neither turn italic nor have {amount} replaced by 2.
        f.player(0).set_player_name(QStringLiteral("<i>Zed</i> {amount}"));
        LifeChangeEntry entry;
        entry.life_change = -2;
        QCOMPARE(plain(LifeHistory::make_line(f.game.get(), f.player(0), entry)), QStringLiteral("[00.00.00] <i>Zed</i> {amount} lost 2 life\n"));
        // A comment is typed by users too, so its tags have to appear as text just like those in
        // the name.
        entry.comment = QStringLiteral("<b>bold</b>");
        QCOMPARE(plain(LifeHistory::make_line(f.game.get(), f.player(0), entry)), QStringLiteral("[00.00.00] <i>Zed</i> {amount} <b>bold</b>\n"));
    }

    void history_follows_its_player()
    {
        PanelFixture f;
        f.player(0).change_life(-1, -1, 65);
        f.player(0).change_life(-2, -1, 3605);
        LifeHistory history;
        // Entries written before the records were set appear at once: the history reads the whole
        // list first and follows changes from then on.
        history.set_records(f.game, f.game->players()[0]);
        QCOMPARE(history.line_count(), 2);
        QCOMPARE(plain(history.text()), QStringLiteral("[00.01.05] Ann lost 1 life\n[01.00.05] Ann lost 2 life\n"));
        f.player(0).change_life(+4, -1, 3700);
        QCOMPARE(history.line_count(), 3);
        // Moving to Ben, who has no entries, empties the text. The change to Ann that follows must
        // not show up, so the link to the earlier player has to be cut.
        history.set_records(f.game, f.game->players()[1]);
        QCOMPARE(history.line_count(), 0);
        f.player(0).change_life(+1, -1, 3800);
        QCOMPARE(history.line_count(), 0);
        // Null records are a valid way to clear the history.
        history.set_records(nullptr, nullptr);
        QVERIFY(history.text().isEmpty());
    }

    // A long game's open history: the list holds items for the lines in view only, follows
    // the newest line, and an undo writes the list anew.
    void open_history_makes_items_only_for_lines_in_view()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        // The list is opened while empty, so the 300 entries below reach it one by one. They
        // alternate -1 and +1, which keeps the life at 39 or 40.
        panel->set_history_shown(true);
        for (int i = 0; i < 300; ++i)
            f.player(0).change_life(i % 2 ? 1 : -1, -1, i);
        // Finds the list by its type. value(0) gives null when there is none, which the check
        // below turns into a test failure instead of a crash.
        auto* list = qobject_cast<QQuickItem*>(ItemLookup::find_all(panel, [](QQuickItem* item) {
                                                   return ItemLookup::is_type(item, "QQuickListView");
                                               }).value(0));
        QVERIFY(list);
        auto* lines = qobject_cast<LifeHistoryLines*>(list->property("model").value<QObject*>());
        QVERIFY(lines);
        QCOMPARE(lines->count(), 300);
        auto shown_lines = [&] {
            // Collects the text of rich-text items that are visible and have a height, leaving out
            // hidden ones and those without room.
            QStringList out;
            for (QQuickItem* item : ItemLookup::find_all(list, [](QQuickItem* item) {
                     return ItemLookup::is_type(item, "QQuickText") && item->isVisible() && item->height() > 0
                         && item->property("textFormat").toInt() == Qt::RichText;
                 }))
                out.append(plain(item->property("text").toString()));
            return out;
        };
        // The last entry has i = 299: an odd number, so +1, at 299 s, which is 00.04.59. Finding
        // it among the shown lines proves that the list scrolled to its end; the scroll may need a
        // frame or two, hence the wait.
        QTRY_VERIFY(shown_lines().contains(QStringLiteral("[00.04.59] Ann gained 1 life")));
        // An item for each entry would give 300. Fewer than 40 shows that the list makes them as
        // needed.
        QVERIFY2(shown_lines().size() < 40, qPrintable(QString::number(shown_lines().size())));

        // New lines arrive as rows; an undo (an entry taken back) is a new list.
        QSignalSpy inserted(lines, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(lines, &QAbstractItemModel::modelReset);
        f.player(0).change_life(-5, -1, 400);
        // One insertion for one entry lets the view keep its items. The new line, at 400 s or
        // 00.06.40, must also scroll into view.
        QCOMPARE(inserted.size(), 1);
        QTRY_VERIFY(shown_lines().contains(QStringLiteral("[00.06.40] Ann lost 5 life")));
        // Taking an entry back resets the model once and leaves the 300 lines from before.
        f.player(0).take_back_last_entry();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(lines->count(), 300);
        // Closed, it follows nothing.
        panel->set_history_shown(false);
        QCOMPARE(lines->count(), 0);
    }

    void history_entry_of_unowned_commander_does_not_stop()
    {
        PanelFixture f;
        LifeChangeEntry entry;
        entry.life_change = -3;
        entry.commander_id = 500;
        // No player owns id 500. The line reports that and falls back to the wording for a plain
        // life change instead of leaving the entry out.
        TestSupport::expect_error_line(QStringLiteral("Unknown player for commander id: 500."));
        QCOMPARE(plain(LifeHistory::make_line(f.game.get(), f.player(0), entry)), QStringLiteral("[00.00.00] Ann lost 3 life\n"));
    }

    // ------------------------------------------------------------ layout and fitting

    void tier_borders_data()
    {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<SizeTier>("tier");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("name");
        // The borders belong to the larger tier: exactly 380 is still Regular and exactly 260
        // still Compact. Compact and Minimal share a name size of 24 and differ in the bar's
        // height.
        QTest::newRow("380 is Regular") << 380.0 << SizeTier::Regular << 64 << 30;
        QTest::newRow("379.9 is Compact") << 379.9 << SizeTier::Compact << 52 << 24;
        QTest::newRow("260 is Compact") << 260.0 << SizeTier::Compact << 52 << 24;
        QTest::newRow("259.9 is Minimal") << 259.9 << SizeTier::Minimal << 44 << 24;
    }

    void tier_borders()
    {
        QFETCH(qreal, height);
        QFETCH(SizeTier, tier);
        QFETCH(int, bar);
        QFETCH(int, name);
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        // The panel is made at 600 and then resized, so this also checks that the tier follows a
        // later change of size.
        panel->setSize(QSizeF(500, height));
        QCOMPARE(panel->fitting()->size_tier(), tier);
        QCOMPARE(panel->fitting()->identity_bar_height(), bar);
        QCOMPARE(panel->fitting()->player_name_font_size(), name);
    }

    void sections_by_tier_and_history()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        QVERIFY(panel->commanders()->strip_visible());
        QVERIFY(!panel->commanders()->chip_visible());
        // The history button sits at the right end of the identity bar.
        const QPointF history_button = upright_to_scene(panel, QPointF(500 - 10 - 26, 32));
        // The same point opens and closes the history, so the button must stay in place while the
        // history is shown.
        click_at(f.window, history_button);
        QVERIFY(panel->commanders()->is_history_shown());
        QVERIFY(!panel->commanders()->strip_visible());
        QVERIFY(!panel->commanders()->life_zone_visible());
        click_at(f.window, history_button);
        QVERIFY(!panel->commanders()->is_history_shown());

        panel->setSize(QSizeF(500, 300));
        QVERIFY(!panel->commanders()->strip_visible());
        QVERIFY(panel->commanders()->chip_visible());
        // In the Compact tier the chip stays beside an open history, unlike the strip in the
        // Regular tier, which gives up its room along with the life zone.
        panel->set_history_shown(true);
        QVERIFY(panel->commanders()->chip_visible());
        QVERIFY(!panel->commanders()->life_zone_visible());
    }

    void fitting_the_digits()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        const QFont font = panel->health_font();
        QCOMPARE(font.family(), QStringLiteral("Oswald"));
        // Measures "-188" independently of the fitting code, with the panel's own font, so the
        // checks below do not rely on the function they test.
        auto width_at = [&](int size) {
            QFont sized = font;
            sized.setPixelSize(size);
            return QFontMetricsF(sized).horizontalAdvance(QStringLiteral("-188"));
        };
        // A zone 600 high and 300 wide starts at 260 and steps down by 4 until "-188" fits in 180.
        const int s = PanelFitting::fit_health_font_size(font, 300, 600);
        QVERIFY(s < 260);
        // The size must lie on the grid of steps down from 260, and one step up must be too wide;
        // together these show that the search stopped at the first size that fits.
        QCOMPARE((260 - s) % 4, 0);
        QVERIFY(width_at(s) <= 180 || s <= 48);
        QVERIFY(width_at(s + 4) > 180);
        // In a zone only 50 high the size is 48 whatever the width, the least the fitting accepts
        // there. With a height of 400 and hardly any width, the check below allows values under 48
        // as well.
        QCOMPARE(PanelFitting::fit_health_font_size(font, 1000, 50), 48);
        QCOMPARE(PanelFitting::fit_health_font_size(font, 10, 50), 48);
        QVERIFY(PanelFitting::fit_health_font_size(font, 10, 400) <= 48);
        // More room than needed does not push the digits past 260.
        QCOMPARE(PanelFitting::fit_health_font_size(font, 5000, 2000), 260);

        // The panel applies the fit to its labels.
        const QRectF zone = panel->fitting()->life_zone_rect();
        QVERIFY(zone.width() > 0 && zone.height() > 0);
        const int fitted = PanelFitting::fit_health_font_size(font, zone.width(), zone.height());
        QCOMPARE(panel->fitting()->health_font_size(), fitted);
        // The other sizes follow from the fitted one, cut to whole numbers: 200 gives an outline
        // of 10, a shadow of 22, a change label of 60 and glyphs of 80. At 80 the lower limits
        // apply, with 28 for the label and 40 for the glyphs; at 260 the glyphs stop at 96.
        QCOMPARE(panel->fitting()->health_outline_size(), int(fitted * 0.05));
        QCOMPARE(panel->fitting()->health_shadow_size(), int(fitted * 0.11));
        QCOMPARE(panel->fitting()->change_font_size(), std::max(int(fitted * 0.3), 28));
        QCOMPARE(panel->fitting()->glyph_font_size(), std::clamp(int(fitted * 0.4), 40, 96));
        // The change label sits above the middle of the digits.
        QVERIFY(panel->fitting()->change_label_y() + panel->fitting()->change_label_height() < zone.height() * 0.5);
    }

    void bleed_follows_the_orientation_data()
    {
        // Screen bleed is left 1, top 2, right 3, bottom 4.
        QTest::addColumn<Orientation>("orientation");
        QTest::addColumn<QList<qreal>>("upright");
        // The list holds left, top, right and bottom as the player sees them. For HorizontalLeft
        // the upright top faces the panel's right side, so the order becomes top 2, right 3,
        // bottom 4, left 1.
        QTest::newRow("Vertical") << Orientation::Vertical << QList<qreal>{1, 2, 3, 4};
        QTest::newRow("VerticalInverted") << Orientation::VerticalInverted << QList<qreal>{3, 4, 1, 2};
        QTest::newRow("HorizontalLeft") << Orientation::HorizontalLeft << QList<qreal>{2, 3, 4, 1};
        QTest::newRow("HorizontalRight") << Orientation::HorizontalRight << QList<qreal>{4, 1, 2, 3};
    }

    void bleed_follows_the_orientation()
    {
        QFETCH(Orientation, orientation);
        QFETCH(QList<qreal>, upright);
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {400, 600}, orientation);
        panel->set_screen_bleed(1, 2, 3, 4);
        QCOMPARE(panel->fitting()->screen_bleed(), upright);
        // The same values again change nothing.
        QSignalSpy changed(panel->fitting(), &PanelFitting::bleed_changed);
        // Layout code may pass the same bleed again and again, so an unchanged set must not
        // trigger a new fitting.
        panel->set_screen_bleed(1, 2, 3, 4);
        QCOMPARE(changed.count(), 0);
    }

    void bleed_grows_glow_and_moves_stripe()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {300, 500}, Orientation::HorizontalLeft);
        // For HorizontalLeft the screen's left side is the player's bottom edge, so the 30 extends
        // the upright frame downward.
        panel->set_screen_bleed(30, 0, 0, 0);
        QCOMPARE(panel->get_local_size(), QSizeF(500, 300));
        // The stripe moves 30 outward, toward the player's edge.
        QCOMPARE(panel->fitting()->stripe_rect(), QRectF(0, 300 + 30 - 6, 500, 6));
        SeatGlow* glow = glow_of(panel);
        // Growth at the bottom makes the glow 330 high but leaves its origin in place.
        QCOMPARE(glow_position(panel), QPointF(0, 0));
        QCOMPARE(glow->size(), QSizeF(500, 330));
        QCOMPARE(glow->parameter(QStringLiteral("card_size")).toSizeF(), QSizeF(500, 330));
        QCOMPARE(glow->parameter(QStringLiteral("focus")).toPointF(), panel->fitting()->life_zone_rect().center());

        panel->apply_orientation(Orientation::Vertical);
        panel->set_screen_bleed(10, 20, 0, 0);
        // Bleed on the left and top moves the glow's origin out to (-10, -20). Points given in the
        // upright frame, such as the focus, need (10, 20) added to stay on the same spot.
        QCOMPARE(glow_position(panel), QPointF(-10, -20));
        QCOMPARE(glow->parameter(QStringLiteral("focus")).toPointF(), panel->fitting()->life_zone_rect().center() + QPointF(10, 20));
        // A tap's ripple is placed in the glow's own frame.
        const QPointF tap = zone_point(panel, true);
        click_at(f.window, tap);
        // click_at rounds to whole pixels, so the expected point is rounded the same way before it
        // is mapped back.
        const QPointF upright = panel->to_upright(panel->mapFromScene(tap.toPoint()));
        QCOMPARE(glow->parameter(QStringLiteral("ripple_center")).toPointF(), upright + QPointF(10, 20));
        QCOMPARE(glow->parameter(QStringLiteral("ripple_color")).value<QColor>(), QColor(0x7d, 0xff, 0xb0));
    }

    void hub_clearance_widens_the_pads_near_the_hub()
    {
        PanelFixture f;
        // Vertical: the upright top-left corner is the panel's top-left corner.
        PlayerGameComponent* panel = f.make_panel(0, {400, 600});
        // Puts the hub's centre 61 from the corner along the diagonal, about 43.1 on each axis.
        const qreal d = 61 / std::sqrt(2.0);
        panel->set_hub_clearance(QPointF(d, d), 58);
        // Near the hub a pad gains 48: the left one goes from 20 to 68, and the right one from 0
        // to 48 further down.
        QCOMPARE(panel->fitting()->left_pad_width(), 68.0);
        QCOMPARE(panel->fitting()->right_pad_width(), 0.0);
        // 2 more on each axis puts the centre about 63.8 away, which is far enough for the left
        // pad to return to 20.
        panel->set_hub_clearance(QPointF(d + 2, d + 2), 58);
        QCOMPARE(panel->fitting()->left_pad_width(), 20.0);

        // HorizontalLeft: the upright top-left corner lies at the panel's top-right corner,
        // the upright top-right corner at its bottom-right corner.
        PlayerGameComponent* side = f.make_panel(1, {300, 500}, Orientation::HorizontalLeft);
        // The hub's centre is given in window coordinates. Moving the panel off the origin shows
        // that its own position is taken into account.
        side->setPosition(QPointF(100, 50));
        // In the panel this is (300, 490), just 10 from the bottom-right corner, which is the
        // player's top right; so the right pad widens and the left one does not.
        side->set_hub_clearance(QPointF(100 + 300, 50 + 500 - 10), 58);
        QCOMPARE(side->fitting()->right_pad_width(), 48.0);
        QCOMPARE(side->fitting()->left_pad_width(), 20.0);
        // Now (290, 10) in the panel, about 14 from its top-right corner, the player's top left.
        // The left pad widens and the right one must return to 0.
        side->set_hub_clearance(QPointF(100 + 300 - 10, 50 + 10), 58);
        QCOMPARE(side->fitting()->left_pad_width(), 68.0);
        QCOMPARE(side->fitting()->right_pad_width(), 0.0);
    }

    void deal_in_fades_and_grows_after_the_delay()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        panel->play_deal_in(0.18);
        // The start values are set at once, not on the first frame after the delay; otherwise the
        // panel would be seen in full before it is dealt in.
        QCOMPARE(panel->fitting()->content_opacity(), 0.0);
        QCOMPARE(panel->fitting()->content_scale(), 0.9);
        // 0.15 s is still within the delay of 0.18 s. The next advance reaches 0.40 s, 0.22 s into
        // the animation, and the last one 0.70 s, when it has ended.
        f.driver.advance_seconds(0.15);
        QCOMPARE(panel->fitting()->content_opacity(), 0.0);
        f.driver.advance_seconds(0.25);
        QVERIFY(panel->fitting()->content_opacity() > 0.3 && panel->fitting()->content_opacity() < 1.0);
        QVERIFY(panel->fitting()->content_scale() > 0.9 && panel->fitting()->content_scale() < 1.0);
        f.driver.advance_seconds(0.3);
        QCOMPARE(panel->fitting()->content_opacity(), 1.0);
        QCOMPARE(panel->fitting()->content_scale(), 1.0);
    }

    // The halo is drawn with the glow, away from the digits' own item: it must still lie
    // exactly round the digits, on a turned seat and while the number punches out.
    void halo_lies_round_the_digits()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {420, 640}, Orientation::HorizontalRight);
        // The digits' item is recognised by its halo_rect property. Exactly one must have it, and
        // exactly one DigitsHalo must draw it, or the comparison could pair the wrong items.
        const QList<QQuickItem*> labels = ItemLookup::find_all(panel, [](QQuickItem* item) {
            return item->property("halo_rect").isValid();
        });
        QCOMPARE(labels.size(), 1);
        QQuickItem* label = labels.first();
        const QList<QQuickItem*> drawn_by = ItemLookup::find_all(panel, [](QQuickItem* item) {
            return qobject_cast<DigitsHalo*>(item) != nullptr;
        });
        QCOMPARE(drawn_by.size(), 1);
        QQuickItem* drawn = drawn_by.first();
        for (qreal scale : {1.0, 1.1}) {
            // 1.1 is the scale a life step kicks the digits to. Setting it directly avoids having
            // to catch a moving animation.
            panel->life()->set_health_scale(scale);
            const QRectF expected = label->mapRectToScene(label->property("halo_rect").toRectF());
            const QRectF actual = drawn->mapRectToScene(QRectF(0, 0, drawn->width(), drawn->height()));
            // Comparing two opposite corners covers both place and size. The tolerance of 0.01
            // allows for rounding in the turn and the scaling.
            for (const QPointF& d : {actual.topLeft() - expected.topLeft(), actual.bottomRight() - expected.bottomRight()})
                QVERIFY2(std::abs(d.x()) < 0.01 && std::abs(d.y()) < 0.01,
                         qPrintable(QStringLiteral("scale %1: %2,%3").arg(scale).arg(d.x()).arg(d.y())));
        }
    }

    // The halo is the digits' coverage blurred: as dark as its strength on the strokes, fading
    // out, and clear at the box's edge and for no text.
    void halo_is_dark_on_the_strokes_and_clear_beyond()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(100);
        // The box is 120x160 and the image 60x80, so the halo is rendered at half size.
        const QImage halo = DigitsHalo::render(QStringLiteral("8"), font, QSizeF(120, 160), 20, QSize(60, 80), 4, 0.92);
        QCOMPARE(halo.size(), QSize(60, 80));
        int darkest = 0;
        for (int y = 0; y < halo.height(); ++y)
            for (int x = 0; x < halo.width(); ++x)
                darkest = std::max(darkest, qAlpha(halo.pixel(x, y)));
        // 0.92 * 255 = 234.6, which rounds to 235. The blur must not leave the strokes weaker than
        // the requested strength, nor darker.
        QCOMPARE(darkest, int(std::lround(0.92 * 255)));
        for (const QPoint& corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 79), QPoint(59, 79)})
            QCOMPARE(qAlpha(halo.pixel(corner)), 0);
        QCOMPARE(qRed(halo.pixel(30, 40)), 0);

        // Without text the result is still an image of the full size, clear at every pixel, not a
        // null image.
        const QImage none = DigitsHalo::render(QString(), font, QSizeF(120, 160), 20, QSize(60, 80), 4, 0.92);
        QCOMPARE(none.size(), QSize(60, 80));
        for (int y = 0; y < none.height(); ++y)
            for (int x = 0; x < none.width(); ++x)
                QCOMPARE(qAlpha(none.pixel(x, y)), 0);
    }

    // A window resize changes the canvas scale: the digits' halo takes the new scale then,
    // not only when the number changes.
    void digits_follow_the_screen_scale()
    {
        PanelFixture f;
        // The canvas stands in for a scaled parent of the panel. It scales from its top-left
        // corner, so the panel stays at the window's origin.
        auto* canvas = new QQuickItem(f.window.contentItem());
        canvas->setParent(&f.window);
        canvas->setTransformOrigin(QQuickItem::TopLeft);
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        panel->setParentItem(canvas);
        const QList<QQuickItem*> found = ItemLookup::find_all(panel, [](QQuickItem* item) {
            return item->property("pixel_scale").isValid();
        });
        QVERIFY(!found.isEmpty());
        QQuickItem* digits = found.first();
        const qreal before = digits->property("pixel_scale").toReal();
        canvas->setScale(2.0);
        // The resize is what makes the digits look at their scale again. The canvas has gone from
        // 1 to 2, so pixel_scale has to double.
        f.window.resize(1300, 1200);
        QTRY_COMPARE(digits->property("pixel_scale").toReal(), before * 2);
    }

    // ------------------------------------------------------------ glow

    void glow_animations_restart_and_continue()
    {
        PanelFixture f;
        // The glow is used on its own, without a panel; the fixture is here for the frame driver
        // that moves its animations.
        SeatGlow glow;
        glow.ripple(QPointF(10, 10), Qt::red);
        f.driver.advance_seconds(0.2);
        QVERIFY(glow.parameter(QStringLiteral("ripple_progress")).toReal() > 0.5);
        // A second ripple while the first still runs starts over from 0 with its own centre and
        // colour, instead of carrying on from where the first one was.
        glow.ripple(QPointF(50, 60), Qt::green);
        QCOMPARE(glow.parameter(QStringLiteral("ripple_progress")).toReal(), 0.0);
        QCOMPARE(glow.parameter(QStringLiteral("ripple_center")).toPointF(), QPointF(50, 60));
        QCOMPARE(glow.parameter(QStringLiteral("ripple_color")).value<QColor>(), QColor(Qt::green));

        glow.set_state(Qt::red, 0.75, 1.0);
        f.driver.advance_seconds(0.3);
        const qreal mid = glow.parameter(QStringLiteral("state_mix")).toReal();
        QVERIFY(mid > 0.3 && mid < 0.75);
        // A state change in mid-fade continues from the current mix. Starting again from 0.75 or 0
        // would show as a jump in the tint.
        glow.set_state(Qt::red, 0.0, 1.0);
        QCOMPARE(glow.parameter(QStringLiteral("state_mix")).toReal(), mid);
        f.driver.advance_seconds(0.1);
        QVERIFY(glow.parameter(QStringLiteral("state_mix")).toReal() < mid);
        // With the 0.1 s above this makes 0.7 s, enough for the mix to reach exactly 0.
        f.driver.advance_seconds(0.6);
        QCOMPARE(glow.parameter(QStringLiteral("state_mix")).toReal(), 0.0);

        // The second argument is the strength the flash starts from. It is in force at once and
        // has died away after half a second.
        glow.flash(Qt::red, 0.5);
        QCOMPARE(glow.parameter(QStringLiteral("flash")).toReal(), 0.5);
        f.driver.advance_seconds(0.5);
        QCOMPARE(glow.parameter(QStringLiteral("flash")).toReal(), 0.0);
    }
};

// Q_OBJECT is used in a class defined in this source file, so the generated moc code has to be
// included below it; without that the program does not link.
QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
