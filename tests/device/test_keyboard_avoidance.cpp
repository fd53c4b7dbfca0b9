// Keeping the focused field above the on-screen keyboard: the offset rule, the wait for a
// settled offset, the quick exit, the way back when the keyboard goes, and nothing at all on a
// platform without such a keyboard. Keyboard heights are fed in; the fields get the focus by
// real taps.
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "frame_driver.h"
#include "frame_ticker.h"
#include "keyboard_fixture.h"
#include "test_support.h"

class TestKeyboardAvoidance : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _frames;
    std::unique_ptr<VirtualKeyboardController> _controller;
    std::unique_ptr<KeyboardFixture> _fixture;
    double _keyboard = 0.0;

    void start(bool supported)
    {
        _controller = std::make_unique<VirtualKeyboardController>(supported);
        _controller->set_keyboard_height_source([this] { return _keyboard; });
        _fixture = std::make_unique<KeyboardFixture>();
        QVERIFY(_fixture->ok());
        QVERIFY(QTest::qWaitForWindowExposed(&_fixture->window));
    }
    double screen_y() const { return _fixture->screen()->y(); }
    // Focus on a, keyboard of h up, until the slide has ended.
    void settle_on(const char* field, double h)
    {
        _fixture->tap(_fixture->field(field));
        QVERIFY(_fixture->field(field)->hasActiveFocus());
        _keyboard = h;
        _frames->advance_frames(8 + 31);
        QVERIFY(!_controller->sliding());
    }

private Q_SLOTS:
    void initTestCase()
    {
        _frames = std::make_unique<FrameDriver>();
        FrameTicker::set_fixed_step(1.0 / 60);
        TestSupport::fail_on_unexpected_warnings();
    }
    void cleanupTestCase() { _frames.reset(); }
    void cleanup()
    {
        _fixture.reset();
        _controller.reset();
        _keyboard = 0.0;
    }

    void offset_keeps_the_field_120_above_the_keyboard_height_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<double>("keyboard");
        QTest::addColumn<double>("offset");
        // Field tops: a 700, b 900, c 200; all 80 high.
        QTest::newRow("keyboard 600, field at 700") << QByteArray("field_a") << 600.0 << -300.0;
        QTest::newRow("keyboard 600, field at 900") << QByteArray("field_b") << 600.0 << -500.0;
        QTest::newRow("lower edge + 120 within the keyboard height") << QByteArray("field_c") << 600.0 << 0.0;
        QTest::newRow("lower edge + 120 exactly at it") << QByteArray("field_c") << 400.0 << 0.0;
        QTest::newRow("one unit past it") << QByteArray("field_c") << 399.0 << -1.0;
    }
    void offset_keeps_the_field_120_above_the_keyboard_height()
    {
        QFETCH(QByteArray, field);
        QFETCH(double, keyboard);
        QFETCH(double, offset);
        start(true);
        settle_on(field.constData(), keyboard);
        QCOMPARE(_controller->current_offset(), offset);
        QCOMPARE(screen_y(), offset);
    }

    void the_screen_waits_for_a_settled_offset_then_slides()
    {
        start(true);
        _fixture->tap(_fixture->field("field_a"));
        QVERIFY(_controller->active());
        _keyboard = 600;
        // First frame with the keyboard: a new desired offset; 100 ms of the same one go by
        // before the screen moves (frame 7 at 60 fps), then it slides for 0.5 s.
        _frames->advance_frames(6);
        QCOMPARE(_controller->current_offset(), 0.0);
        QCOMPARE(screen_y(), 0.0);
        _frames->advance_frames(1);
        QCOMPARE(_controller->current_offset(), -300.0);
        QVERIFY(_controller->sliding());
        _frames->advance_frames(15);
        QVERIFY(screen_y() < -100 && screen_y() > -200); // eased, half way in time
        _frames->advance_frames(16);
        QCOMPARE(screen_y(), -300.0);
    }

    void keyboard_closing_brings_the_screen_back_at_once()
    {
        start(true);
        settle_on("field_a", 600);
        QVERIFY(_fixture->field("field_a")->hasActiveFocus());
        _keyboard = 0;
        _frames->advance_frames(1);
        QCOMPARE(_controller->current_offset(), 0.0); // no wait for a settled offset
        QVERIFY(_controller->sliding());
        // The focus state goes after 10 frames without a keyboard; the field keeps the focus.
        _frames->advance_frames(8);
        QVERIFY(_controller->field_focused());
        _frames->advance_frames(1);
        QVERIFY(!_controller->field_focused());
        QVERIFY(!_controller->remembered_field());
        _frames->advance_frames(30);
        QCOMPARE(screen_y(), 0.0);
        // The field still holds the focus: the keyboard coming back lifts the screen again.
        _keyboard = 600;
        _frames->advance_frames(8 + 31);
        QCOMPARE(screen_y(), -300.0);
    }

    void keyboard_gone_mid_slide_turns_the_screen_back()
    {
        start(true);
        _fixture->tap(_fixture->field("field_a"));
        _keyboard = 600;
        _frames->advance_frames(7 + 10);
        QVERIFY(_controller->sliding());
        const double mid = screen_y();
        QVERIFY(mid < 0 && mid > -300);
        _keyboard = 0;
        _frames->advance_frames(1);
        QCOMPARE(_controller->current_offset(), 0.0);
        _frames->advance_frames(31);
        QCOMPARE(screen_y(), 0.0);
    }

    void tapping_away_before_the_keyboard_shows_clears_the_state()
    {
        start(true);
        _fixture->tap(_fixture->field("field_a"));
        QVERIFY(_controller->field_focused());
        _fixture->tap_away();
        QVERIFY(!_fixture->field("field_a")->hasActiveFocus());
        _frames->advance_frames(5); // 83 ms
        QVERIFY(_controller->field_focused());
        _frames->advance_frames(1); // 100 ms
        QVERIFY(!_controller->field_focused());
        QVERIFY(!_controller->remembered_field());
        QVERIFY(!_controller->active()); // idle: the per-frame work is off
        QCOMPARE(screen_y(), 0.0);
    }

    void keyboard_within_the_quick_exit_keeps_the_state()
    {
        start(true);
        _fixture->tap(_fixture->field("field_a"));
        _fixture->tap_away();
        _frames->advance_frames(3);
        _keyboard = 600;
        _frames->advance_frames(10);
        QVERIFY(_controller->field_focused());
        QCOMPARE(_controller->remembered_field(), _fixture->item("field_a"));
        _frames->advance_frames(30);
        QCOMPARE(screen_y(), -300.0);
    }

    void focus_moving_to_another_field_waits_for_the_running_slide()
    {
        start(true);
        _fixture->tap(_fixture->field("field_a"));
        _keyboard = 600;
        _frames->advance_frames(7 + 5); // sliding to -300
        QVERIFY(_controller->sliding());
        _fixture->tap(_fixture->field("field_b"));
        QCOMPARE(_controller->remembered_field(), _fixture->item("field_b"));
        // b wants -500, settled after 100 ms, but the slide to -300 runs on to its end.
        _frames->advance_frames(20);
        QCOMPARE(_controller->current_offset(), -300.0);
        _frames->advance_frames(6);
        QCOMPARE(_controller->current_offset(), -500.0);
        _frames->advance_frames(31);
        QCOMPARE(screen_y(), -500.0);
    }

    void offset_uses_the_field_where_it_lies_unshifted()
    {
        // With the screen already lifted, the same field asks for the same offset.
        start(true);
        settle_on("field_a", 600);
        QCOMPARE(_controller->desired_offset_for(_fixture->item("field_a"), 600), -300.0);
        // A window twice the canvas: the keyboard's pixels are halved into canvas units.
        _fixture->window.resize(1668, 2388);
        _fixture->root()->setScale(2.0);
        _fixture->root()->setTransformOrigin(QQuickItem::TopLeft);
        QCOMPARE(_controller->desired_offset_for(_fixture->item("field_a"), 1200), -300.0);
    }

    void idle_after_focus_and_offset_are_gone()
    {
        start(true);
        QVERIFY(!_controller->active()); // off until a field takes the focus
        settle_on("field_a", 600);
        _fixture->tap_away();
        _keyboard = 0;
        _frames->advance_frames(9);
        QVERIFY(_controller->active());
        // Ten frames without a keyboard clear the focus state; the offset is back at 0 and the
        // work stops, while the slide home runs on by itself.
        _frames->advance_frames(1);
        QVERIFY(!_controller->active());
        QVERIFY(_controller->sliding());
        _frames->advance_frames(31);
        QCOMPARE(screen_y(), 0.0);
    }

    void a_field_that_goes_away_is_forgotten()
    {
        start(true);
        InputLabel* a = _fixture->field("field_a");
        _fixture->tap(a);
        QVERIFY(_controller->is_registered(a));
        a->setVisible(false); // left the shown screen
        QVERIFY(!_controller->is_registered(a));
        QVERIFY(!_controller->remembered_field());
        QVERIFY(!_controller->field_focused());
        delete _fixture->field("field_b");
        _keyboard = 600;
        _frames->advance_frames(40);
        QCOMPARE(screen_y(), 0.0);
    }

    void without_an_on_screen_keyboard_nothing_moves()
    {
        start(false);
        QVERIFY(!_controller->is_supported());
        QVERIFY(!_controller->is_registered(_fixture->item("field_a")));
        _fixture->tap(_fixture->field("field_a"));
        QVERIFY(_fixture->field("field_a")->hasActiveFocus());
        QVERIFY(!_controller->active());
        _keyboard = 600;
        _frames->advance_frames(40);
        QCOMPARE(_controller->current_offset(), 0.0);
        QCOMPARE(screen_y(), 0.0);
    }
};

QTEST_MAIN(TestKeyboardAvoidance)
#include "test_keyboard_avoidance.moc"
