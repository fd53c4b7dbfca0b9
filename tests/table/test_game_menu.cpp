// The game menu on a real game screen, driven through the window: taps on the hub, the tabs,
// the flip and the ways out, the cancel key, and the fade that gives the table back.

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "animation_clock.h"
#include "app_setup.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "game_menu_overlay.h"
#include "game_scene.h"
#include "game_screen.h"
#include "item_lookup.h"
#include "menu_tile.h"
#include "player_game_component.h"
#include "qml_fixture.h"
#include "scene_switcher.h"
#include "scryfall_api.h"
#include "seat_layout_picker.h"
#include "test_support.h"

using namespace TestSupport;
using namespace ItemLookup;
using L = Config::SeatLayout;

// Opens a real game screen for each test and works the menu as a player would, through taps and
// the Escape key sent to the window. open_scene() must come first, since menu(), tap_hub() and
// panels() all go through the active GameScene. Results are read from three places: the overlay
// for its state, the panels for life totals, and the shared _game for the layout and clock. Fades
// move on when the frame driver is advanced, so a test can stop in the middle of one.
class TestGameMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _frames;
    std::unique_ptr<TempUserData> _data;
    // The card page needs the card client; nothing here sends it a request.
    std::unique_ptr<ScryfallApi> _cards;
    std::unique_ptr<QmlFixture> _qml;
    // The game on the table, set by open_scene(). Tests change it directly to see the menu follow,
    // and read it to see what the menu changed.
    GameDataPtr _game;
    std::unique_ptr<AnimationClockKeeper> _clock;

    // Starts a game from the option string and shows it in the fixture. Null when no screen came
    // up, so tests wrap the call in QVERIFY before using any other helper.
    GameScene* open_scene(const QString& options)
    {
        _game = GameScreen::started_game(_data->game(), options);
        GameScreen::open(*_qml, _data->game(), _game);
        if (!_qml->root())
            return nullptr;
        // Key presses go to the window and from there to the item with focus, which escape()
        // depends on.
        _qml->root()->forceActiveFocus();
        // Past the deal-in and the hub's pop-in.
        _frames->advance_seconds(1.5);
        settle(_qml->window());
        return GameScene::active();
    }

    // Needs an open scene: the active scene is used without a null check.
    GameMenuOverlay* menu() { return GameScene::active()->game_menu(); }
    // A tile of the menu by its caption key or its icon's name.
    QQuickItem* tile(const QString& caption_or_icon)
    {
        // The slash before the icon name makes the whole file name count: "close" matches
        // ".../close.svg" but not a longer name that merely ends in "close".
        const QList<QQuickItem*> found = find_tiles(_qml->root(), [&](const MenuTile& tile) {
            return tile.caption() == caption_or_icon
                || tile.icon().toString().endsWith(QStringLiteral("/%1.svg").arg(caption_or_icon));
        });
        return found.isEmpty() ? nullptr : found.first();
    }
    static qreal selection(QQuickItem* tile) { return tile_state(tile)->selection(); }
    void escape() { QTest::keyClick(_qml->window(), Qt::Key_Escape); }
    void tap_hub() { tap(GameScene::active()->hub()); }

    // A tap on a life zone of the panel: a quarter of its width off its centre.
    QPoint panel_zone(PlayerGameComponent* panel)
    {
        return window_point(panel, QPointF(panel->width() * 0.25, panel->height() * 0.5));
    }
    // The tiles of the layout page, one per layout offered.
    QList<QQuickItem*> layout_choices()
    {
        // Other delegates may have a modelData too, but theirs does not convert to a
        // SeatLayoutChoice and gives null, which drops them. Hidden tiles are left out as well.
        return find_all(_qml->root(), [](QQuickItem* item) {
            return item->isVisible() && item->property("modelData").value<SeatLayoutChoice*>();
        });
    }
    static SeatLayoutChoice* choice_of(QQuickItem* tile) { return tile->property("modelData").value<SeatLayoutChoice*>(); }
    QList<PlayerGameComponent*> panels()
    {
        // Keeps the grid's order, so first() and last() name two different seats and two lists can
        // be compared to see whether panels were replaced.
        QList<PlayerGameComponent*> out;
        for (PlayerComponent* p : GameScene::active()->players_grid()->player_components())
            out.append(qobject_cast<PlayerGameComponent*>(p));
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _frames = std::make_unique<FrameDriver>();
        // Steps of a sixtieth of a second, whatever the real time between frames, keep timed
        // behaviour repeatable.
        FrameTicker::set_fixed_step(1.0 / 60);
        _clock = std::make_unique<AnimationClockKeeper>();
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        silence_info_lines();
    }
    void cleanupTestCase()
    {
        _clock.reset();
        _frames.reset();
    }
    void init()
    {
        _data = std::make_unique<TempUserData>();
        _cards = std::make_unique<ScryfallApi>(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        _qml = std::make_unique<QmlFixture>(QSize(834, 1194));
        QVERIFY(_qml->show());
        fail_on_unexpected_warnings();
    }
    // The fixture goes first, so the screen is gone before the game, the card client and the user
    // data it was opened with.
    void cleanup()
    {
        _qml.reset();
        _game.reset();
        _cards.reset();
        _data.reset();
    }

    void the_hub_opens_it_and_it_keeps_the_table_from_taps()
    {
        QVERIFY(open_scene(QStringLiteral("players=4,mode=standard")));
        QVERIFY(!menu()->isVisible());
        tap_hub();
        QVERIFY(menu()->is_open());
        QVERIFY(menu()->isVisible());
        _frames->advance_seconds(0.3);
        QCOMPARE(menu()->opacity(), 1.0);
        QCOMPARE(menu()->sheet_scale(), 1.0);

        // Neither a click nor a touch on the backdrop over a panel reaches it; the click closes.
        PlayerGameComponent* panel = panels().first();
        // One number serves for both panels checked below, as the first and last player start on
        // the same life.
        const int life = panel->shown_life();
        std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        // Each statement sends one touch event when its temporary sequence ends: the first finger
        // down, the second down while the first stays, then both up. stationary(0) keeps the first
        // finger part of the second event.
        QTest::touchEvent(_qml->window(), finger.get()).press(0, panel_zone(panel), _qml->window());
        QTest::touchEvent(_qml->window(), finger.get()).stationary(0).press(1, panel_zone(panels().last()), _qml->window());
        QTest::touchEvent(_qml->window(), finger.get()).release(0, panel_zone(panel), _qml->window()).release(1, panel_zone(panels().last()), _qml->window());
        QCOMPARE(panel->shown_life(), life);
        QCOMPARE(panels().last()->shown_life(), life);
        QVERIFY(menu()->is_open()); // two fingers are no tap
        // A click beside the sheet closes it, and still does not reach the panel under it.
        const QPoint beside(4, _qml->window()->height() / 2);
        PlayerGameComponent* under = nullptr;
        // Looks for the panel that lies under the click. The point is mapped into each panel's own
        // coordinates, so turned panels are tested correctly.
        for (PlayerGameComponent* p : panels()) {
            if (p->contains(p->mapFromScene(beside)))
                under = p;
        }
        // Without a panel under the point, the unchanged life below would prove nothing.
        QVERIFY(under);
        const int under_life = under->shown_life();
        tap(_qml->window(), beside);
        QCOMPARE(under->shown_life(), under_life);
        QVERIFY(!menu()->is_open());
    }

    void a_tap_during_the_fade_out_reaches_the_panel()
    {
        QVERIFY(open_scene(QStringLiteral("players=2,mode=standard")));
        tap_hub();
        QVERIFY(menu()->is_open());
        _frames->advance_seconds(0.3);
        tap(tile(QStringLiteral("close")));
        QVERIFY(!menu()->is_open());
        // Four frames are about 0.07 s, which lands inside the fade: closed already by is_open(),
        // yet still drawn.
        _frames->advance_frames(4);
        QVERIFY(menu()->isVisible()); // still fading
        QVERIFY(menu()->opacity() > 0.0 && menu()->opacity() < 1.0);
        QVERIFY(menu()->sheet_scale() < 1.0);
        PlayerGameComponent* panel = panels().first();
        const int life = panel->shown_life();
        tap(_qml->window(), panel_zone(panel));
        // The tap must count although the menu is still visible above the panel, so closing has to
        // stop it taking input at once, not when the fade ends.
        QVERIFY(panel->shown_life() != life);
        _frames->advance_seconds(0.3);
        QVERIFY(!menu()->isVisible());
        QCOMPARE(menu()->opacity(), 0.0);
    }

    void it_reopens_on_its_page_and_flip()
    {
        QVERIFY(open_scene(QStringLiteral("players=3")));
        tap_hub();
        QCOMPARE(menu()->current_tab(), 0);
        // The tab and the flip are changed from their starting values, so that finding them again
        // after closing cannot be mistaken for defaults.
        tap(tile(QStringLiteral("game_menu.cards")));
        tap(tile(QStringLiteral("flip")));
        QCOMPARE(menu()->current_tab(), int(GameMenuOverlay::CardsPage));
        QVERIFY(menu()->flipped());
        QCOMPARE(menu()->sheet()->rotation(), 180.0);
        escape();
        _frames->advance_seconds(0.3);
        QVERIFY(!menu()->isVisible());

        tap_hub();
        QVERIFY(menu()->is_open());
        QCOMPARE(menu()->current_tab(), int(GameMenuOverlay::CardsPage));
        // Time for the tab highlights to finish moving, as the selections are compared with
        // exactly 1 and 0.
        _frames->advance_seconds(0.5);
        QCOMPARE(selection(tile(QStringLiteral("game_menu.cards"))), 1.0);
        QCOMPARE(selection(tile(QStringLiteral("game_menu.dice"))), 0.0);
        QCOMPARE(menu()->sheet()->rotation(), 180.0);
        // Flipped, the sheet's tiles still answer where they are drawn.
        tap(tile(QStringLiteral("flip")));
        QCOMPARE(menu()->sheet()->rotation(), 0.0);
    }

    void the_header_shows_the_game_and_its_time_of_day()
    {
        QVERIFY(open_scene(QStringLiteral("players=2")));
        // With the game timer stopped, the duration changes only where the test sets it.
        _data->game().game_timer().stop();
        const QString before = menu()->game_time_text();
        _game->set_game_name(QStringLiteral("<b>Pod</b>"));
        // 25 hours and 3 seconds is past one day, so the header wraps round and shows 01:00:03
        // rather than 25:00:03. It appears only once the menu opens.
        _game->set_game_duration(25 * 3600 + 3);
        QCOMPARE(menu()->game_time_text(), before); // hidden: not touched
        tap_hub();
        // The name comes back with its tags as typed, not turned into bold text.
        QCOMPARE(menu()->game_name_text(), QStringLiteral("<b>Pod</b>"));
        QCOMPARE(menu()->game_time_text(), QStringLiteral("01:00:03"));
        // Set while the menu is open, so the text has to follow at once: 3600 + 300 + 9 seconds
        // read as 01:05:09.
        _game->set_game_duration(3600 + 5 * 60 + 9);
        QCOMPARE(menu()->game_time_text(), QStringLiteral("01:05:09"));
    }

    // Escape is pressed with nothing open, over the reset prompt, over the exit prompt and over
    // the bare menu. Each press may take away one layer at most, so the menu must outlive both
    // prompts.
    void cancel_closes_the_topmost_thing_only()
    {
        QVERIFY(open_scene(QStringLiteral("players=2")));
        // Hidden: the key does nothing here.
        escape();
        QVERIFY(!menu()->isVisible());

        QSignalSpy resets(menu(), &GameMenuOverlay::reset_requested);
        QSignalSpy exits(menu(), &GameMenuOverlay::exit_requested);
        tap_hub();
        tap(tile(QStringLiteral("game_menu.reset")));
        GameScene* scene = GameScene::active();
        QCOMPARE(resets.count(), 1);
        QVERIFY(scene->reset_prompt()->isVisible());
        escape();
        QVERIFY(!scene->reset_prompt()->isVisible());
        QVERIFY(menu()->is_open());
        tap(tile(QStringLiteral("game_menu.main_menu")));
        QCOMPARE(exits.count(), 1);
        QVERIFY(scene->exit_prompt()->isVisible());
        escape();
        QVERIFY(!scene->exit_prompt()->isVisible());
        QVERIFY(menu()->is_open());
        escape();
        QVERIFY(!menu()->is_open());
        // None of the presses may leave the table: the exit prompt was cancelled, not accepted.
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameScene"));
    }

    void picking_a_layout_closes_and_reseats()
    {
        QVERIFY(open_scene(QStringLiteral("players=5,layout=SidesAndEnd")));
        QSignalSpy chosen(menu(), &GameMenuOverlay::layout_chosen);
        // Kept to compare with the panels after the change. Equal pointers in equal order mean
        // that the same panels were moved, not rebuilt.
        const QList<PlayerGameComponent*> before = panels();
        const QPointF hub_before = GameScene::active()->hub()->position();
        tap_hub();
        tap(tile(QStringLiteral("game_menu.layout")));
        const QList<QQuickItem*> choices = layout_choices();
        QCOMPARE(choices.size(), Config::get_seat_layouts(5).size());
        // The other layout: the panels turn in place and the hub moves.
        QQuickItem* other = nullptr;
        QQuickItem* current = nullptr;
        // Sorts the choices into the two pointers: the selected one goes to current, any other to
        // other. Both must be set, or there would be nothing to switch to.
        for (QQuickItem* c : choices)
            (choice_of(c)->selected() ? current : other) = c;
        QVERIFY(other && current);
        tap(other);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!menu()->is_open());
        QCOMPARE(_game->seat_layout(), L::EndAndSides);
        // The new seating is given two frames to reach the panels and the hub before they are
        // compared.
        _frames->advance_frames(2);
        QCOMPARE(panels(), before);
        QVERIFY(GameScene::active()->hub()->position() != hub_before);

        // The layout already set closes the menu too.
        _frames->advance_seconds(0.3);
        tap_hub();
        tap(tile(QStringLiteral("game_menu.layout")));
        QList<QQuickItem*> again = layout_choices();
        // The tiles are looked up again after reopening, and all but the selected one are dropped.
        // Exactly one must remain, as only one layout can be in force.
        again.removeIf([](QQuickItem* c) { return !choice_of(c)->selected(); });
        QCOMPARE(again.size(), 1);
        tap(again.first());
        // The signal is sent for the current layout too, so the count goes from 1 to 2 although
        // the game's layout stays as it was.
        QCOMPARE(chosen.count(), 2);
        QVERIFY(!menu()->is_open());
        QCOMPARE(_game->seat_layout(), L::EndAndSides);
    }
};

QTEST_MAIN(TestGameMenu)
#include "test_game_menu.moc"
