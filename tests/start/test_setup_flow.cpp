// From the start screen through the setup screen into the game, in the real window with touch
// only: three players, a seat change by dragging, a typed name, a colour and a layout; the game
// that the game screen then plays holds all of it.
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "game.h"
#include "game_scene.h"
#include "game_setup_scene.h"
#include "item_lookup.h"
#include "main_menu.h"
#include "menu_tile.h"
#include "qml_fixture.h"
#include "table_preview.h"
#include "scene_switcher.h"
#include "test_support.h"

using namespace TestSupport;

// Both tests drive the real window by touch and keys, then read the result from the game record in
// the user data. The frame driver and touch device are made once for all tests; each test builds
// its own App, and show_start_screen points _window at that App's window. Animations move only
// when a test steps frames, so a step that depends on one must first advance far enough.
class TestSetupFlow : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _frames;
    // Made in initTestCase and reused by both tests; this class does not delete it.
    QPointingDevice* _touch = nullptr;
    // Not owned: it belongs to the running test's App, so a test clears it at its end, before App
    // goes out of scope.
    QQuickWindow* _window = nullptr;

    // The visible items below root that pred accepts.
    static QList<QQuickItem*> find_all(QQuickItem* root, const std::function<bool(QQuickItem*)>& pred)
    {
        // isVisible is also false when a parent is hidden, so items of a covered or closed part of
        // the screen drop out even if they are not hidden themselves.
        return ItemLookup::find_all(root, [&](QQuickItem* i) { return pred(i) && i->isVisible(); });
    }
    // Scene coordinates are what the window's touch events take, so mapping here accounts for the
    // position and scale of every parent above the item.
    static QPointF centre(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

    void tap(const QPointF& p)
    {
        // Each touchEvent temporary sends its event when it is destroyed at the end of the
        // statement, so press and release arrive as two separate events. toPoint rounds to whole
        // pixels.
        QTest::touchEvent(_window, _touch).press(0, p.toPoint());
        QTest::touchEvent(_window, _touch).release(0, p.toPoint());
        // The step also delivers queued events before and after the frame, so work the tap only
        // queued gets its turn.
        _frames->advance_frames(1);
    }
    // Lays out and draws a frame, so taps land where the last changes put things.
    void render() { _window->grabWindow(); }
    // The app's canvas with the start screen, in a window of the design size.
    struct App
    {
        // Members are destroyed in reverse order: the QML fixture goes first, while the user data
        // it may read still exists.
        TempUserData data;
        QmlFixture qml;
    };
    // A failed QVERIFY returns from this helper only, not from the test that called it. Callers
    // must therefore check currentTestFailed before they use the window or the root.
    void show_start_screen(App& app)
    {
        _window = app.qml.window();
        // The switcher is one instance for the whole run, and start_screen_to_setup_to_game leaves
        // it on GameScene, so the scene is put back before the canvas loads.
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("MainMenu"));
        QVERIFY(app.qml.load(QStringLiteral("qrc:/Tableside/AppCanvas.qml")));
        QVERIFY(app.qml.show());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Quick otherwise holds touch moves back and merges them until the next frame; the drag
        // test sends its moves one at a time and needs each delivered.
        qputenv("QML_NO_TOUCH_COMPRESSION", "1"); // tests step frames by hand
        _frames = std::make_unique<FrameDriver>();
        // The same step as the driver's default 60 frames a second, so per-frame work and
        // animations keep the same time.
        FrameTicker::set_fixed_step(1.0 / 60);
        _touch = QTest::createTouchDevice();
        // The language is fixed because the tests look for English texts such as "Start" and
        // "Player 1". Menu tiles are found by key, such as ui.start.
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        silence_info_lines();
    }
    void cleanupTestCase() { _frames.reset(); }

    void start_screen_to_setup_to_game()
    {
        fail_on_unexpected_warnings();
        App app;
        show_start_screen(app);
        if (QTest::currentTestFailed())
            return;
        TempUserData& data = app.data;
        QQuickWindow& window = *app.qml.window();
        QQuickItem* root = app.qml.root();
        _frames->advance_seconds(1.5); // the entrance
        render();

        // Start screen: three players, then start.
        const QList<QQuickItem*> three = ItemLookup::find_tiles(root, [](const MenuTile& t) { return t.value_text() == u"3"; });
        QCOMPARE(three.size(), 1);
        tap(centre(three.first()));
        const QList<QQuickItem*> start = ItemLookup::find_tiles(root, [](const MenuTile& t) { return t.caption() == u"ui.start"; });
        QCOMPARE(start.size(), 1);
        tap(centre(start.first()));
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameSetupScene"));
        // The new screen needs a frame and a layout before slot_top and mapToScene give positions
        // a tap can hit.
        _frames->advance_frames(2);
        render();
        GameSetupScene* scene = GameSetupScene::active();
        QVERIFY(scene);
        GameDataPtr game = data.game().current_game();
        QCOMPARE(game->players().size(), 3);
        // A copy of the order before the drag. From here on seats.at(0) means the player who began
        // in the first row, whichever row that player holds later.
        const QList<PlayerDataPtr> seats = game->players();
        QVERIFY(!game->is_started());

        // Drag the first row one slot down by its handle.
        const double handle_x = scene->width() - 32 - 36;
        const double y0 = scene->slot_top(0) + 56;
        QTest::touchEvent(&window, _touch).press(0, scene->mapToScene(QPointF(handle_x, y0)).toPoint());
        // Six moves of 21 units make 126 in all, with a frame after each so the drag is followed
        // step by step. The release comes at the point of the last move.
        for (int i = 1; i <= 6; ++i) {
            QTest::touchEvent(&window, _touch).move(0, scene->mapToScene(QPointF(handle_x, y0 + i * 21.0)).toPoint());
            _frames->advance_frames(1);
        }
        QTest::touchEvent(&window, _touch).release(0, scene->mapToScene(QPointF(handle_x, y0 + 126)).toPoint());
        // 30 frames for the rows to come to rest, since the next taps are aimed by slot_top.
        _frames->advance_seconds(0.5);
        render();
        QCOMPARE(game->players(), (QList<PlayerDataPtr>{seats.at(1), seats.at(0), seats.at(2)}));

        // A name for the second seat, typed.
        tap(scene->mapToScene(QPointF(32 + 4 + 16 + 36 + 16 + 80 + 16 + 100, scene->slot_top(1) + 56)));
        // Key events go to the window and reach whatever has focus, so the tap before must have
        // put focus in the name field.
        for (char c : QByteArray("ann"))
            QTest::keyClick(&window, c);
        // The dragged player, seats.at(0), now holds the second row. The letters typed in lower
        // case are stored as capitals, and they replace the default name instead of extending it.
        QCOMPARE(seats.at(0)->player_name(), QStringLiteral("ANN"));

        // A free colour for the third seat.
        QList<Config::PlayerColor> free = Config::palette();
        // Three players remove at most three colours, and the swatch sum below counts seven, so
        // first() has at least four to choose from.
        for (const PlayerDataPtr& p : game->players())
            free.removeAll(p->player_color());
        const Config::PlayerColor chosen = free.first();
        tap(scene->mapToScene(QPointF(32 + 4 + 16 + 36 + 16 + 40, scene->slot_top(2) + 56)));
        // The swatches appear below the row only after the tap, so they must be laid out before
        // one can be hit.
        render();
        const double row_width = scene->width() - 64;
        // Seven swatches of 80 with six gaps of 14 make a strip 644 wide, centred in the row,
        // which starts at 32. Neighbours are 80 + 14 = 94 apart and 40 reaches a swatch's middle:
        // palette index 2 lies 2 * 94 + 40 = 228 from the strip's left edge.
        const double swatch_x = 32 + (row_width - (7 * 80 + 6 * 14)) / 2 + Config::palette().indexOf(chosen) * 94 + 40;
        tap(scene->mapToScene(QPointF(swatch_x, scene->slot_top(2) + 112 + 40)));
        QCOMPARE(seats.at(2)->player_color(), chosen);
        render();

        // The second layout.
        const QList<QQuickItem*> layout_tiles = find_all(scene->seat_picker(), [](QQuickItem* i) {
            // Items without this property give an invalid QVariant, whose value is a null pointer,
            // so only the delegates made for a layout choice pass.
            return i->property("modelData").value<SeatLayoutChoice*>() != nullptr;
        });
        QCOMPARE(layout_tiles.size(), 2);
        tap(centre(layout_tiles.at(1)));
        QCOMPARE(game->seat_layout(), Config::SeatLayout::EndAndSides);

        // Start.
        const QList<QQuickItem*> buttons = find_all(scene, [](QQuickItem* i) {
            // Qt adds a generated suffix to the class name of a type written in QML, so only the
            // start of the name can be compared.
            return QByteArray(i->metaObject()->className()).startsWith("PopupButton")
                && i->property("text").toString() == QStringLiteral("Start");
        });
        QCOMPARE(buttons.size(), 1);
        tap(centre(buttons.first()));
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameScene"));
        _frames->advance_frames(2);
        QVERIFY(GameScene::active());
        // Compared by pointer: the game screen must play the very record the setup screen edited,
        // not a copy of it.
        QCOMPARE(GameScene::active()->game_data(), game.get());

        // The record the game plays.
        QVERIFY(game->is_started());
        QVERIFY(game->has_start_time());
        QCOMPARE(game->players(), (QList<PlayerDataPtr>{seats.at(1), seats.at(0), seats.at(2)}));
        // Unnamed players are called by the position they hold: seats.at(1), moved up to the first
        // row, is Player 1, while ANN stays with the player it was typed for.
        QCOMPARE(game->players().at(0)->player_name(), QStringLiteral("Player 1"));
        QCOMPARE(game->players().at(1)->player_name(), QStringLiteral("ANN"));
        QCOMPARE(game->players().at(2)->player_name(), QStringLiteral("Player 3"));
        QCOMPARE(game->players().at(2)->player_color(), chosen);
        for (int i = 0; i < 3; ++i) {
            // Ids follow the final order, so the player dragged from first to second has id 1.
            QCOMPARE(game->players().at(i)->id(), i);
            QCOMPARE(game->players().at(i)->commander_ids().size(), 1);
            QCOMPARE(game->players().at(i)->health(), 40);
        }
        QCOMPARE(game->seat_layout(), Config::SeatLayout::EndAndSides);
        QVERIFY(data.game().games().contains(game));
        // The screen is taken down while the user data and the window are still there, and only
        // then is the pointer to the window dropped.
        app.qml.clear_root();
        _window = nullptr;
    }

    // Back from the setup screen the start screen still holds the players' choices and the
    // typed name; once that game is played, a new start screen follows the saved games.
    void back_from_setup_keeps_the_choices()
    {
        fail_on_unexpected_warnings();
        App app;
        show_start_screen(app);
        if (QTest::currentTestFailed())
            return;
        TempUserData& data = app.data;
        QQuickWindow& window = *app.qml.window();
        QQuickItem* root = app.qml.root();

        // 90 frames let the entrance of the new screen finish, and the draw after them puts items
        // where the next tap expects them.
        auto enter = [&] {
            QCoreApplication::processEvents();
            _frames->advance_seconds(1.5);
            render();
        };
        // The one visible tile that shows this value or caption, or null.
        auto tile = [&](const QString& value_or_caption) {
            // A text that matches two tiles gives null just as a missing one does, so a doubtful
            // match fails the test instead of tapping the wrong tile.
            const QList<QQuickItem*> found = ItemLookup::find_tiles(root, [&](const MenuTile& t) {
                return t.value_text() == value_or_caption || t.caption() == value_or_caption;
            });
            return found.size() == 1 ? found.first() : nullptr;
        };
        // Looked up at each call and not kept, because a scene change can replace the screen's
        // items and the menu with them.
        auto menu = [&]() -> MainMenu* {
            const QList<QQuickItem*> found = find_all(root, [](QQuickItem* i) {
                return i->property("menu").value<MainMenu*>() != nullptr;
            });
            return found.isEmpty() ? nullptr : found.first()->property("menu").value<MainMenu*>();
        };
        // inherits also accepts subclasses, so a text field derived in QML is found without
        // knowing its generated class name.
        auto title_field = [&] {
            const QList<QQuickItem*> found = find_all(root, [](QQuickItem* i) {
                return i->inherits("QQuickTextField");
            });
            return found.size() == 1 ? found.first() : nullptr;
        };
        auto button = [&](const QString& text) {
            const QList<QQuickItem*> found = find_all(root, [&](QQuickItem* i) {
                return QByteArray(i->metaObject()->className()).startsWith("PopupButton")
                    && i->property("text").toString() == text;
            });
            return found.size() == 1 ? found.first() : nullptr;
        };
        enter();

        // centre dereferences its item, so the lookup is verified before it is used for a tap.
        QVERIFY(tile(QStringLiteral("5")));
        tap(centre(tile(QStringLiteral("5"))));
        QVERIFY(tile(QStringLiteral("main_menu.standard_type")));
        tap(centre(tile(QStringLiteral("main_menu.standard_type"))));
        QVERIFY(title_field());
        tap(centre(title_field()));
        for (char c : QByteArray("draft"))
            QTest::keyClick(&window, c);
        tap(centre(tile(QStringLiteral("ui.start"))));
        enter();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameSetupScene"));

        // The button is an icon without text, so it is found by the file its picture comes from.
        const QList<QQuickItem*> back = find_all(root, [](QQuickItem* i) {
            return QByteArray(i->metaObject()->className()).startsWith("TintedImage")
                && i->property("source").toString().endsWith(QStringLiteral("/back.svg"));
        });
        QCOMPARE(back.size(), 1);
        tap(centre(back.first()));
        enter();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("MainMenu"));
        QVERIFY(menu());
        QCOMPARE(menu()->players_count(), 5);
        QCOMPARE(menu()->game_mode(), Config::GameMode::Standard);
        QCOMPARE(title_field()->property("text").toString(), QStringLiteral("draft"));
        QCOMPARE(ItemLookup::tile_state(tile(QStringLiteral("5")))->selection(), 1.0);

        // Start again as it stands, then play it.
        tap(centre(tile(QStringLiteral("ui.start"))));
        enter();
        // Asked for again after the second start, so the checks do not assume that it is the
        // record made the first time.
        GameDataPtr game = data.game().current_game();
        QVERIFY(game);
        QCOMPARE(game->game_name(), QStringLiteral("draft"));
        QCOMPARE(game->players().size(), 5);
        QVERIFY(button(QStringLiteral("Start")));
        tap(centre(button(QStringLiteral("Start"))));
        enter();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameScene"));

        SceneSwitcher::instance()->change_scene(QStringLiteral("MainMenu"));
        enter();
        QVERIFY(menu());
        QCOMPARE(menu()->players_count(), 5);                   // the saved game's
        // Only the players carry over from the played game: it was named draft, yet the new start
        // screen's title is empty.
        QCOMPARE(title_field()->property("text").toString(), QString());
        app.qml.clear_root();
        _window = nullptr;
    }
};

// Creates the application object before initTestCase needs it for the translations. The moc
// include after it is required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSetupFlow)
#include "test_setup_flow.moc"
