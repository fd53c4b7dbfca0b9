// The menu tile and the animated and tinted buttons, driven by mouse and touch on a window.
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "breath_clock.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "menu_tile.h"
#include "qml_fixture.h"
#include "test_support.h"
#include "tinted_button.h"

using namespace TestSupport;

// Loads small QML scenes into a window, sends them input and compares the numbers held by the
// state objects behind the items. init() makes a fresh driver and fixture for each test, load()
// puts a scene in, and item() and tile() go from the root's properties to the objects to check, so
// they need a load() that succeeded. Animations move by the driver's fixed frames, which lets a
// test stop half way through one. Breathing runs on a clock shared by the whole process, so
// cleanup() puts back the settings a test changed.
class TestMenuTile : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _driver;
    // Made after the driver in init() and released before it in cleanup(), so the driver is there
    // for as long as the window is.
    std::unique_ptr<QmlFixture> _qml;
    // The root of the scene loaded last, null until load() has run; item() follows it unchecked.
    QQuickItem* _root = nullptr;
    // One device for all the tests, made in initTestCase(). A test that presses with it also
    // releases it, so that no point is still held when the next test starts.
    QPointingDevice* _touch = nullptr;

    // Loads a scene into the window; items are reached through the root's properties.
    QQuickItem* load(const QByteArray& body)
    {
        // The body goes inside a bare Item, so it can give the root an id and properties of its
        // own. An item held in a property gets no visual parent from that, which is why the scenes
        // write parent: root_item on what must be on the window.
        _root = _qml->load_inline(QByteArray(QmlFixture::imports) + "Item {\n" + body + "\n}");
        // Null when either the loading or the showing fails, so a QVERIFY around load() ends the
        // test before anything follows the root.
        return _root && _qml->show() ? _root : nullptr;
    }
    QQuickItem* item(const char* name) const { return _root->property(name).value<QQuickItem*>(); }
    MenuTile* tile(const char* name) const { return ItemLookup::tile_state(item(name)); }
    QPoint centre_of(QQuickItem* it) const
    {
        // Mapped through the item's transforms. Scaling about the centre leaves this point where
        // it was, so a release sent to a button held at 0.8 lands where its press did.
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
    }
    void click(QQuickItem* it)
    {
        // Press and release come with no frame between them; the single frame after them starts
        // what the click set off, and counts towards any frames a test advances next.
        QTest::mouseClick(_qml->window(), Qt::LeftButton, {}, centre_of(it));
        _driver->advance_frames(1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // English is fixed because content_line() compares the translated captions word for word.
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        AppSetup::load_fonts();
        // With 1/60 s a frame, the counts in the tests are times: 6 frames are 0.1 s and 30 frames
        // 0.5 s.
        FrameTicker::set_fixed_step(1.0 / 60);
        _touch = QTest::createTouchDevice();
        fail_on_unexpected_warnings();
    }
    void init()
    {
        _driver = std::make_unique<FrameDriver>();
        _qml = std::make_unique<QmlFixture>(QSize(800, 600));
    }
    void cleanup()
    {
        _qml.reset();
        _driver.reset();
        _root = nullptr;
        // The clock is a singleton that outlives the scene. Without this, the hour-long step of
        // breathing_glow() or the 300 ms rest of the input test would carry over to later tests;
        // wake() also ends a rest the last test left behind.
        BreathClock::instance()->set_step_ms(BreathClock::default_step_ms);
        BreathClock::instance()->set_rest_after_ms(BreathClock::default_rest_after_ms);
        BreathClock::instance()->wake();
    }

    // Level 0, 0.125 (half way through the 0.2 s cubic deselection) and 1; filled or not.
    void colours_follow_the_level_data()
    {
        QTest::addColumn<int>("frames_into_deselect"); // -1: selected, 0: idle
        QTest::addColumn<bool>("filled");
        QTest::addColumn<double>("level");
        QTest::newRow("idle") << 0 << false << 0.0;
        // 6 frames are 0.1 s of the 0.2 s fade, so half of it is left, and 0.5 cubed is 0.125.
        QTest::newRow("between") << 6 << false << 0.125;
        QTest::newRow("selected") << -1 << false << 1.0;
        QTest::newRow("filled idle") << 0 << true << 0.0;
        QTest::newRow("filled between") << 6 << true << 0.125;
        QTest::newRow("filled selected") << -1 << true << 1.0;
    }
    // Brings a tile to one of the three levels, then works out each colour from that level and
    // compares it with the model's.
    void colours_follow_the_level()
    {
        QFETCH(int, frames_into_deselect);
        QFETCH(bool, filled);
        QFETCH(double, level);
        QVERIFY(load(QByteArray("property Item t: MenuTileView { parent: root_item; width: 200; height: 120; filled: ")
                     + (filled ? "true" : "false") + " }\nid: root_item"));
        MenuTile* model = tile("t");
        // 0 leaves the tile as it was loaded. Otherwise it is selected without animation first, so
        // that a deselection starts from exactly 1; -1 stops there.
        if (frames_into_deselect != 0)
            model->set_selected(true, false);
        if (frames_into_deselect > 0) {
            model->set_selected(false, true);
            _driver->advance_frames(frames_into_deselect);
        }
        // A loose check, since a frame more or less moves the level in mid fade. The level really
        // reached then replaces the table's value, so the colour checks below can be tight.
        QVERIFY2(std::abs(model->selection() - level) < 0.1, qPrintable(QString::number(model->selection())));
        level = model->selection();

        const QColor accent(0x32, 0xff, 0xee);
        auto near = [](const QColor& a, double r, double g, double b, double alpha) {
            return std::abs(a.redF() - r) < 0.01 && std::abs(a.greenF() - g) < 0.01 && std::abs(a.blueF() - b) < 0.01 &&
                   std::abs(a.alphaF() - alpha) < 0.01;
        };
        // The expected values are linear mixes between an idle and a selected end. At level 0.125
        // the border's opacity is 0.38 + 0.62 * 0.125 = 0.4575, and the glow's size is int(6 + 2)
        // = 8; at level 1 they are 1.0 and 22.
        const double ar = accent.redF(), ag = accent.greenF(), ab = accent.blueF();
        // Border and glow follow the level, filled or not.
        QVERIFY(near(model->border_color(), ar, ag, ab, 0.38 + 0.62 * level));
        QVERIFY(near(model->glow_color(), ar, ag, ab, 0.32 * level));
        // The size does not start from 6 at level 0: an idle tile has no glow at all.
        QCOMPARE(model->glow_size(), level > 0 ? int(6 + 16 * level) : 0);
        // A filled tile keeps the same content and fill colours at every level, so level is absent
        // from this branch.
        if (filled) {
            QVERIFY(near(model->content_color(), 0.07, 0.09, 0.1, 1.0));
            QVERIFY(near(model->fill_color(), ar * 0.92, ag * 0.92, ab * 0.92, 1.0));
        } else {
            QVERIFY(near(model->content_color(), 1 + (ar - 1) * level, 1 + (ag - 1) * level, 1 + (ab - 1) * level,
                         0.82 + 0.18 * level));
            // The idle fill already holds 4% of the accent: for green 0.176 + (1 - 0.176) * 0.04
            // is about 0.209. The level then moves it towards the selected fill.
            const double ir = 0.165 + (ar - 0.165) * 0.04, ig = 0.176 + (ag - 0.176) * 0.04,
                         ib = 0.192 + (ab - 0.192) * 0.04;
            QVERIFY(near(model->fill_color(), ir + (0.11 - ir) * level, ig + (0.2 - ig) * level,
                         ib + (0.207 - ib) * level, 1.0));
        }
    }

    // Clicking a tile of a group selects it with a pop; the one it replaces fades without one.
    void exclusive_group_by_mouse_and_touch()
    {
        QVERIFY(load(R"(
            id: root_item
            ButtonGroup { id: group }
            property Item a: MenuTileView { parent: root_item; x: 20; y: 20; width: 150; height: 120; checkable: true; checked: true; ButtonGroup.group: group }
            property Item b: MenuTileView { parent: root_item; x: 220; y: 20; width: 150; height: 120; checkable: true; ButtonGroup.group: group }
            // Keeps the animation clock running between the steps, as on a screen.
            Item { x: 420; NumberAnimation on opacity { from: 0; to: 1; duration: 1000; loops: Animation.Infinite } }
        )"));
        MenuTile* a = tile("a");
        MenuTile* b = tile("b");
        QCOMPARE(a->selection(), 1.0);
        QCOMPARE(b->selection(), 0.0);

        QTest::mousePress(_qml->window(), Qt::LeftButton, {}, centre_of(item("b")));
        // Ten frames let the press animation finish, so the scale can be compared exactly.
        _driver->advance_frames(10);
        QCOMPARE(b->scale(), MenuTile::_pressed_scale);
        QTest::mouseRelease(_qml->window(), Qt::LeftButton, {}, centre_of(item("b")));
        _driver->advance_frames(1);
        // One frame after the release both tiles are in mid animation, which is the only time a
        // pop and a partial level can be told from a plain jump to the end.
        QVERIFY(b->scale() > 1.0);              // the pop, above the return from 0.94
        QVERIFY(b->selection() > 0.0 && b->selection() < 1.0);
        QVERIFY(a->selection() < 1.0);
        QCOMPARE(a->scale(), 1.0);              // deselecting does not pop
        // Half a second outlasts the animations, so the end values are compared exactly.
        _driver->advance_seconds(0.5);
        QCOMPARE(b->selection(), 1.0);
        QCOMPARE(a->selection(), 0.0);
        QCOMPARE(b->scale(), 1.0);
        QVERIFY(item("b")->property("checked").toBool());
        QVERIFY(!item("a")->property("checked").toBool());

        // Selecting during a deselection goes on from the level reached.
        click(item("a"));
        // With the frame inside click() this is about four frames into the 0.2 s fade, far enough
        // to have left 1 and too early to have reached 0.
        _driver->advance_frames(3);
        const double reached = b->selection();
        QVERIFY(reached > 0.0 && reached < 1.0);
        b->set_selected(true);
        _driver->advance_frames(1);
        // A restart from 0 would fall below the level reached; a jump to the end would fail the
        // next check.
        QVERIFY(b->selection() >= reached);
        QVERIFY(b->selection() < 1.0);
        _driver->advance_seconds(0.5);
        QCOMPARE(b->selection(), 1.0);
        // Nobody clicked b this time: set_selected() checks the button too, so the group lets go
        // of a.
        QCOMPARE(a->selection(), 0.0);

        // The same by touch, to the first tile.
        QTest::touchEvent(_qml->window(), _touch).press(0, centre_of(item("a")));
        _driver->advance_frames(10);
        QCOMPARE(a->scale(), MenuTile::_pressed_scale);
        QTest::touchEvent(_qml->window(), _touch).release(0, centre_of(item("a")));
        _driver->advance_seconds(0.5);
        QCOMPARE(a->selection(), 1.0);
        QCOMPARE(b->selection(), 0.0);
    }

    // set_selected on a tile not yet on a screen, and without animation, sets the level at once
    // and never pops; always_lit ignores its own toggles but not set_selected.
    void set_selected_and_always_lit()
    {
        QVERIFY(load(R"(
            id: root_item
            property Item loose: MenuTileView { width: 100; height: 100 }
            property Item lit: MenuTileView { parent: root_item; x: 20; y: 20; width: 150; height: 120; checkable: true; always_lit: true }
        )"));
        // This tile has no parent in the scene and so no window; the default, animated call must
        // still end at level 1 with no frame advanced.
        MenuTile* loose = tile("loose");
        loose->set_selected(true);
        QCOMPARE(loose->selection(), 1.0);
        QCOMPARE(loose->scale(), 1.0);
        QVERIFY(item("loose")->property("checked").toBool());

        MenuTile* lit = tile("lit");
        // Lit although it was never checked.
        QCOMPARE(lit->selection(), 1.0);
        click(item("lit"));                     // toggles on
        click(item("lit"));                     // toggles off
        _driver->advance_seconds(0.5);
        QVERIFY(!item("lit")->property("checked").toBool());
        QCOMPARE(lit->selection(), 1.0);
        // A direct call does change the level of an always_lit tile, which the two clicks above
        // did not.
        lit->set_selected(false, false);
        QCOMPARE(lit->selection(), 0.0);
        lit->set_selected(true, false);
        QCOMPARE(lit->scale(), 1.0);            // no pop without animation
    }

    // Breathing swings the glow between 0.7 and 1.2 of its size every 2.6 s on the shared breath
    // clock (stepped by hand here); its opacity never exceeds that at strength 1.
    void breathing_glow()
    {
        BreathClock* breath = BreathClock::instance();
        // An hour between the clock's own steps, far longer than the test, leaves advance() as the
        // only thing that moves it.
        breath->set_step_ms(3600 * 1000); // only the steps below move it
        QVERIFY(load(R"(
            id: root_item
            property Item t: MenuTileView { parent: root_item; width: 150; height: 120; breathing: true; checked: true }
            property Item calm: MenuTileView { parent: root_item; y: 200; width: 150; height: 120; checked: true }
        )"));
        MenuTile* t = tile("t");
        int smallest = 100, largest = 0;
        double most_opaque = 0;
        // 160 steps of 1/60 s are about 2.67 s, just over one 2.6 s swing, so both ends are passed
        // wherever it starts.
        for (int step = 0; step < 160; ++step) {
            breath->advance(1.0 / 60);
            smallest = std::min(smallest, t->glow_size());
            largest = std::max(largest, t->glow_size());
            most_opaque = std::max(most_opaque, double(t->glow_color().alphaF()));
        }
        // Sizes are cut to whole numbers: 22 * 1.2 = 26.4 gives 26 and 22 * 0.7 = 15.4 gives 15.
        QCOMPARE(largest, int(22 * 1.2));
        QCOMPARE(smallest, int(22 * 0.7));
        QVERIFY(std::abs(most_opaque - 0.32) < 0.005);
        QVERIFY(std::abs(t->breath_time() - 160.0 / 60) < 1e-9);
        // Frames alone do not move it: the window is redrawn only at the clock's steps.
        _driver->advance_frames(30);
        QVERIFY(std::abs(t->breath_time() - 160.0 / 60) < 1e-9);
        // A tile that does not breathe at set-up never does.
        MenuTile* calm = tile("calm");
        // Checked and still, it keeps the full selected size of 6 + 16 = 22, and its breath time
        // stays at 0 though the shared clock moved.
        QCOMPARE(calm->glow_size(), 22);
        QCOMPARE(calm->breath_time(), 0.0);
    }

    // Left alone for the rest interval, the breathing stops with the glow lit (its largest); the
    // first touch, key or mouse move wakes it. Real time, with the intervals shortened.
    void breathing_rests_until_input_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("mouse move") << QStringLiteral("move");
        QTest::newRow("key") << QStringLiteral("key");
        QTest::newRow("touch") << QStringLiteral("touch");
    }
    void breathing_rests_until_input()
    {
        QFETCH(QString, input);
        BreathClock* breath = BreathClock::instance();
        breath->set_step_ms(10);
        breath->set_rest_after_ms(300);
        QVERIFY(load(R"(
            id: root_item
            property Item t: MenuTileView { parent: root_item; width: 150; height: 120; breathing: true; checked: true }
        )"));
        MenuTile* t = tile("t");
        // Waits until breathing has begun, so the rest that follows is a stop and not a clock that
        // never started.
        QTRY_VERIFY(t->breath_time() > 0.05);
        QTRY_VERIFY(breath->resting());
        QVERIFY(!breath->running());
        QCOMPARE(t->glow_size(), int(22 * 1.2));
        const double still = t->breath_time();
        // Ten of the shortened steps go by in this wait; a clock still running would have moved
        // the time.
        QTest::qWait(100);
        QCOMPARE(t->breath_time(), still);

        // The point 300, 300 lies outside the 150 by 120 tile: input anywhere in the window has to
        // wake the clock, not just input on a tile.
        if (input == QLatin1String("move"))
            QTest::mouseMove(_qml->window(), QPoint(300, 300));
        else if (input == QLatin1String("key"))
            QTest::keyClick(_qml->window(), Qt::Key_Space);
        else
            QTest::touchEvent(_qml->window(), _touch).press(0, QPoint(300, 300));
        // Checked with no wait, so the input event itself must wake the clock; only the next step
        // is waited for.
        QVERIFY(!breath->resting());
        QVERIFY(breath->running());
        QTRY_VERIFY(t->breath_time() > still);
        if (input == QLatin1String("touch"))
            QTest::touchEvent(_qml->window(), _touch).release(0, QPoint(300, 300));
    }

    void round_shape_and_content_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("disc");
        QTest::addColumn<double>("radius");
        // A round shape has half its shorter side less one as radius, in whole numbers: 120 gives
        // 59 and 81 gives 39. Only equal sides make a disc; without round_shape the corner radius
        // is used as given.
        QTest::newRow("square, round") << QByteArray("width: 120; height: 120; round_shape: true") << true << 59.0;
        QTest::newRow("pill") << QByteArray("width: 181; height: 81; round_shape: true") << false << 39.0;
        QTest::newRow("rounded box") << QByteArray("width: 120; height: 120; corner_radius: 24") << false << 24.0;
    }
    void round_shape_and_content()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, disc);
        QFETCH(double, radius);
        QVERIFY(load("id: root_item\nproperty Item t: MenuTileView { parent: root_item; " + settings + " }"));
        QCOMPARE(tile("t")->disc(), disc);
        QCOMPARE(tile("t")->radius(), radius);
    }

    // Captions that are keys show their text; a vertical tile trims a long caption, a
    // horizontal one never does; a tile with no content shows only its shape.
    void content_line()
    {
        QVERIFY(load(R"(
            id: root_item
            property Item v: MenuTileView { parent: root_item; width: 120; height: 120; caption: "main_menu.enter_game_title" }
            property Item h: MenuTileView { parent: root_item; y: 150; width: 120; height: 120; horizontal: true; caption: "main_menu.enter_game_title" }
            property Item key: MenuTileView { parent: root_item; y: 150; width: 300; height: 120; caption: "main_menu.random_order_random_first_player" }
            property Item narrow: MenuTileView { parent: root_item; y: 300; width: 120; height: 120; caption: "main_menu.random_order_random_first_player" }
            property Item plain: MenuTileView { parent: root_item; y: 300; width: 120; height: 120; caption: "Ann" }
            property Item empty: MenuTileView { parent: root_item; y: 450; width: 120; height: 120 }
        )"));
        auto line = [this](const char* name) { return item(name)->property("content").value<QQuickItem*>(); };
        // Takes the caption as the third child of the content, so a change in the order of those
        // children breaks this lookup.
        auto caption_of = [&](const char* name) { return line(name)->childItems().at(2); };
        // The lines of a caption, each its own label.
        auto lines_of = [&](const char* name) {
            QList<QQuickItem*> out;
            // Only children with a truncated property, as a Text has, count as lines; other helper
            // items are passed over.
            for (QQuickItem* child : caption_of(name)->childItems())
                if (child->property("truncated").isValid())
                    out.append(child);
            return out;
        };
        QCOMPARE(caption_of("key")->property("text").toString(), QStringLiteral("Random order,\nrandom first player"));
        QCOMPARE(lines_of("key").size(), 2);
        QCOMPARE(caption_of("plain")->property("text").toString(), QStringLiteral("Ann"));
        QVERIFY(lines_of("v").at(0)->width() <= 120);
        QVERIFY(lines_of("v").at(0)->property("truncated").toBool());
        QVERIFY(!lines_of("h").at(0)->property("truncated").toBool());
        // Wider than its own 120 tile: the horizontal caption runs over the edge and is not cut.
        QVERIFY(lines_of("h").at(0)->width() > 120);
        // Every line of a long two-line caption is trimmed on a narrow vertical tile.
        for (QQuickItem* l : lines_of("narrow")) {
            QVERIFY(l->width() <= 104);
            QVERIFY(l->property("truncated").toBool());
        }
        QCOMPARE(line("h")->property("spacing").toReal(), 20.0);
        QCOMPARE(line("v")->property("spacing").toReal(), 8.0);
        for (QQuickItem* part : line("empty")->childItems())
            QVERIFY(!part->isVisible());
    }

    // A held button shows at 0.8 of its scale about its centre and returns exactly on release;
    // a tinted button is lighter with a stronger border while down, and a toggle one that is on
    // stays down.
    void buttons_held_and_released()
    {
        QVERIFY(load(R"(
            id: root_item
            property Item plain: ButtonAnimatorView { parent: root_item; x: 20; y: 20; width: 100; height: 100; Component.onCompleted: animator.scale = 1.5 }
            property Item tinted: TintedButtonView { parent: root_item; x: 300; y: 20; width: 120; height: 60; corner_radius: -1 }
            property Item toggle: TintedButtonView { parent: root_item; x: 300; y: 300; width: 80; height: 80; corner_radius: -1; checkable: true }
        )"));
        auto* plain = item("plain")->property("animator").value<ButtonAnimator*>();
        QTest::mousePress(_qml->window(), Qt::LeftButton, {}, centre_of(item("plain")));
        // No frame is advanced between the press and this check, so the scale has to change within
        // the press itself: 1.5 * 0.8 = 1.2, relative to the button's own scale and not to 1.
        QCOMPARE(item("plain")->scale(), 1.5 * 0.8);
        QCOMPARE(item("plain")->transformOrigin(), QQuickItem::Center);
        QTest::mouseRelease(_qml->window(), Qt::LeftButton, {}, centre_of(item("plain")));
        QCOMPARE(item("plain")->scale(), 1.5);
        QCOMPARE(plain->current_scale(), 1.5);

        auto* tinted = item("tinted")->property("animator").value<TintedButton*>();
        QVERIFY(!tinted->disc());
        // A corner radius of -1 gives the round form: half of 60 less one is 29, and the equal
        // sides of the toggle below make a disc.
        QCOMPARE(tinted->radius(), 29.0);
        const QColor idle_fill = tinted->current_fill_color();
        QVERIFY(std::abs(tinted->border_color().alphaF() - 0.38) < 0.01);
        QTest::touchEvent(_qml->window(), _touch).press(0, centre_of(item("tinted")));
        QCOMPARE(item("tinted")->scale(), 0.8);
        QVERIFY(tinted->current_fill_color().lightnessF() > idle_fill.lightnessF());
        QVERIFY(std::abs(tinted->border_color().alphaF() - 0.9) < 0.01);
        QTest::touchEvent(_qml->window(), _touch).release(0, centre_of(item("tinted")));
        QCOMPARE(item("tinted")->scale(), 1.0);
        QCOMPARE(tinted->current_fill_color(), idle_fill);

        auto* toggle = item("toggle")->property("animator").value<TintedButton*>();
        QVERIFY(toggle->disc());
        click(item("toggle"));
        // Down here means switched on, not held: the finger is off, so the scale is back at 1
        // while down() stays true until the second click.
        QVERIFY(toggle->down());
        QCOMPARE(item("toggle")->scale(), 1.0);
        click(item("toggle"));
        QVERIFY(!toggle->down());
    }
};

// The class is declared in a source file, so its generated meta-object code has to be included
// below it, or the test would not link.
QTEST_MAIN(TestMenuTile)
#include "tst_menu_tile.moc"
