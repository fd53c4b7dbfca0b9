// The app with a keyboard only: Tab and Shift+Tab reach every control with a visible focus
// ring, Enter and Space press, arrows move within a group of tiles, Escape closes the topmost
// thing, and the game screen takes digits, + and −, the arrows and the mouse wheel.
#include <functional>

#include <QAccessible>
#include <QQmlProperty>
#include <QTest>

#include "app_window.h"
#include "game.h"
#include "game_menu_overlay.h"
#include "commander_component.h"
#include "commander_section.h"
#include "counter_component.h"
#include "counters_section.h"
#include "game_scene.h"
#include "game_setup_scene.h"
#include "history_samples.h"
#include "game_screen.h"
#include "item_lookup.h"
#include "main_menu.h"
#include "menu_tile.h"
#include "table_preview.h"
#include "player_data.h"
#include "player_game_component.h"
#include "player_game_components_grid.h"
#include "soundboard_panel.h"

using namespace TestSupport;

class TestKeyboard : public QObject
{
    Q_OBJECT

    static QString name_of(QQuickItem* item)
    {
        QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return node ? node->text(QAccessible::Name) : QString();
    }
    static QString focused(QQuickWindow* window) { return name_of(window->activeFocusItem()); }

    // Tabs (forward or back) until the focused control has this name; false after a full round.
    static bool tab_to(QQuickWindow* window, const QString& name, bool back = false)
    {
        for (int i = 0; i < 80; ++i) {
            if (focused(window) == name)
                return true;
            QTest::keyClick(window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return focused(window) == name;
    }

    // The focus ring of the focused control (or of the owner it belongs to) is shown.
    static bool ring_shown(QQuickWindow* window)
    {
        for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem()) {
            for (QQuickItem* child : item->childItems()) {
                if (ItemLookup::is_type(child, "FocusRing"))
                    return child->isVisible();
            }
        }
        return false;
    }

    static PlayerGameComponent* panel(int seat)
    {
        return qobject_cast<PlayerGameComponent*>(GameScene::active()->players_grid()->player_components().at(seat));
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        silence_info_lines();
    }

    // The whole way with keys: a 4-player Commander game, a life change, the panel's history.
    void a_game_from_the_keyboard_alone()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        QVERIFY(window);
        QVERIFY(tab_to(window, QStringLiteral("4 players")));
        QVERIFY(ring_shown(window));
        QTest::keyClick(window, Qt::Key_Space);
        auto* menu = app.screen()->property("menu").value<MainMenu*>();
        QVERIFY(menu);
        QCOMPARE(menu->players_count(), 4);
        QVERIFY(tab_to(window, qtTrId("main_menu.commander_type")));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(menu->game_mode(), Config::GameMode::Commander);
        QVERIFY(tab_to(window, qtTrId("ui.start")));
        QVERIFY(ring_shown(window));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameSetupScene"));
        QTest::qWait(600);
        QVERIFY(tab_to(window, qtTrId("ui.start")));
        QVERIFY(ring_shown(window));
        QTest::keyClick(window, Qt::Key_Enter);
        QTRY_VERIFY(GameScene::active());
        QTest::qWait(1200);
        QCOMPARE(GameScene::active()->players_grid()->player_components().size(), 4);
        QCOMPARE(panel(0)->life()->shown_life(), 40);

        QTest::keyClick(window, Qt::Key_1);
        QVERIFY(ring_shown(window));
        QTest::keyClick(window, Qt::Key_Minus);
        QTest::keyClick(window, Qt::Key_Minus);
        QCOMPARE(panel(0)->life()->shown_life(), 38);
        QTRY_COMPARE_WITH_TIMEOUT(panel(0)->player()->health(), 38, 5000);
        QVERIFY(tab_to(window, qtTrId("a11y.life_history").replace(QStringLiteral("{name}"), panel(0)->player_name())));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(panel(0)->commanders()->is_history_shown());
    }

    // The setup's seat order from the keyboard: a row's handle takes Up and Down and keeps the
    // focus as its row moves.
    void setup_rows_move_by_their_handles()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        QVERIFY(tab_to(window, qtTrId("ui.start")));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(GameSetupScene::active());
        QTest::qWait(600);
        GameSetupScene* setup = GameSetupScene::active();
        const QList<PlayerDataPtr> before = setup->game()->players();
        QVERIFY(before.size() >= 2);
        auto handle = [](int seat) {
            return qtTrId("a11y.drag_handle").replace(QStringLiteral("{seat}"), QString::number(seat));
        };
        QVERIFY(tab_to(window, handle(1)));
        QVERIFY(ring_shown(window));
        QTest::keyClick(window, Qt::Key_Up); // already first: stays
        QCOMPARE(setup->game()->players(), before);
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(setup->game()->players().at(1), before.at(0));
        QCOMPARE(setup->game()->players().at(0), before.at(1));
        QCOMPARE(focused(window), handle(2));
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(setup->game()->players(), before);
        QCOMPARE(focused(window), handle(1));
    }

    // The history from the keyboard: Tab walks the cards, scrolling the list so the ones below
    // come, and Return opens the game of the focused card.
    void history_cards_open_from_the_keyboard()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        HistorySamples::add_games(app.data().game(), 12);
        QVERIFY(tab_to(window, qtTrId("history.title")));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("HistoryScene"));
        QTest::qWait(800);
        // Twelve cards, most of them below the first screenful: each is reached in turn.
        const QString open_prefix = qtTrId("a11y.open_game").section(QLatin1Char('{'), 0, 0);
        int cards = 0;
        for (int i = 0; i < 60 && cards < 12; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            if (focused(window).startsWith(open_prefix))
                ++cards;
        }
        QCOMPARE(cards, 12);
        QVERIFY(ring_shown(window));
        auto* card = window->activeFocusItem();
        const GameDataPtr* shown = nullptr;
        for (const GameDataPtr& game : app.data().game().games()) {
            if (card->property("game_data").value<GameData*>() == game.get())
                shown = &game;
        }
        QVERIFY(shown);
        // The list scrolled to show it.
        QVERIFY(card->mapToItem(window->contentItem(), QPointF(0, card->height())).y() <= window->height() + 1);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(GameScene::active());
        QCOMPARE(app.data().game().current_game(), *shown);
    }

    // A popup that comes up by itself while the keyboard is in use (the offer of the last
    // game's table) takes the keys.
    void a_popup_that_comes_by_itself_takes_the_keys()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        app.data().game().start_game(GameScreen::started_game(app.data().game(), QStringLiteral("players=2")));
        QVERIFY(tab_to(window, QStringLiteral("2 players")));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(tab_to(window, qtTrId("ui.start")));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(GameSetupScene::active());
        QTRY_VERIFY(GameSetupScene::active()->previous_setup_offered());
        QTRY_COMPARE(focused(window), qtTrId("ui.no"));
        QVERIFY(ring_shown(window));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!GameSetupScene::active()->previous_setup_offered());
    }

    // Shift+Tab walks back the way Tab came.
    void shift_tab_walks_back()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        QVERIFY(tab_to(window, QStringLiteral("3 players")));
        QTest::keyClick(window, Qt::Key_Tab);
        const QString next = focused(window);
        QVERIFY(next != QStringLiteral("3 players"));
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(window), QStringLiteral("3 players"));
    }

    // Arrows move along a group and stop at its ends; a tap shows no ring.
    void arrows_move_within_a_group()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        QVERIFY(tab_to(window, QStringLiteral("2 players")));
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(focused(window), QStringLiteral("3 players"));
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(focused(window), QStringLiteral("4 players"));
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(focused(window), QStringLiteral("3 players"));
        QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(focused(window), QStringLiteral("2 players"));
    }

    // Digits pick a panel; + and − and the arrows step its life through the pending amount,
    // committed once after the grace period; the wheel steps one per notch.
    void the_game_screen_takes_keys_and_the_wheel()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        app.show_game(QStringLiteral("players=3,mode=standard"));
        QTest::keyClick(window, Qt::Key_2);
        QCOMPARE(focused(window), panel(1)->player_name());
        const struct { Qt::Key key; int step; } keys[] = {
            {Qt::Key_Plus, 1}, {Qt::Key_Equal, 1}, {Qt::Key_Up, 1}, {Qt::Key_Right, 1},
            {Qt::Key_Minus, -1}, {Qt::Key_Down, -1}, {Qt::Key_Left, -1}};
        int expected = 20;
        for (const auto& k : keys) {
            QTest::keyClick(window, k.key);
            expected += k.step;
            QCOMPARE(panel(1)->life()->shown_life(), expected);
        }
        QCOMPARE(panel(1)->life()->pending_total(), 1);
        const int entries = panel(1)->player()->life_history().size();
        QTRY_COMPARE_WITH_TIMEOUT(panel(1)->player()->health(), 21, 5000);
        QCOMPARE(panel(1)->player()->life_history().size(), entries + 1);
        QCOMPARE(panel(0)->life()->shown_life(), 20);

        // A 7 picks nobody in a 3-player game.
        QTest::keyClick(window, Qt::Key_7);
        QCOMPARE(focused(window), panel(1)->player_name());

        const QPoint at = ItemLookup::window_point(panel(2));
        auto wheel = [&](int delta) {
            QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &event);
        };
        wheel(120);
        wheel(120);
        QCOMPARE(panel(2)->life()->shown_life(), 22);
        wheel(-60);
        QCOMPARE(panel(2)->life()->shown_life(), 22);
        wheel(-60);
        QCOMPARE(panel(2)->life()->shown_life(), 21);
        QCOMPARE(panel(1)->life()->shown_life(), 21);

        // Over an open page (the history, the commander or counters page) neither the wheel nor
        // the keys change the hidden life.
        QTest::keyClick(window, Qt::Key_3);
        const struct { const char* page; std::function<void(bool)> show; } pages[] = {
            {"history", [&](bool on) { panel(2)->commanders()->set_history_shown(on); }},
            {"commander", [&](bool on) { on ? panel(2)->commanders()->open_panel() : panel(2)->commanders()->close_panel(); }},
            {"counters", [&](bool on) { on ? panel(2)->counters()->open_panel() : panel(2)->counters()->close_panel(); }},
        };
        for (const auto& page : pages) {
            page.show(true);
            QTest::qWait(50);
            wheel(120);
            wheel(-120);
            wheel(-120);
            QTest::keyClick(window, Qt::Key_Minus);
            QVERIFY2(panel(2)->life()->shown_life() == 21, page.page);
            page.show(false);
            QTest::qWait(50);
        }
        wheel(-120);
        QCOMPARE(panel(2)->life()->shown_life(), 20);
    }

    // A modal thing keeps Tab on its own controls while it is up, takes the keys when a
    // keyboard user opens it, and gives them back where they were when it goes.
    void modal_things_keep_the_keys_and_give_them_back()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        app.show_game(QStringLiteral("players=2"));
        GameMenuOverlay* menu = GameScene::active()->game_menu();
        auto* sheet = menu->property("sheet").value<QQuickItem*>();
        QVERIFY(sheet);
        auto inside = [window](const QQuickItem* holder) {
            for (const QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem()) {
                if (item == holder)
                    return true;
            }
            return false;
        };
        const QString hub = qtTrId("a11y.game_menu");
        QVERIFY(tab_to(window, hub));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(menu->is_open());
        QTRY_VERIFY(inside(sheet));
        QVERIFY(ring_shown(window));
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(window, i % 3 ? Qt::Key_Tab : Qt::Key_Backtab, i % 3 ? Qt::NoModifier : Qt::ShiftModifier);
            QVERIFY2(inside(sheet), qPrintable(focused(window)));
        }

        const QString reset = qtTrId("game_menu.reset");
        QVERIFY(tab_to(window, reset));
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(GameScene::active()->reset_prompt_shown());
        auto* prompt = GameScene::active()->reset_prompt();
        QTRY_VERIFY(inside(prompt));
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            QVERIFY2(inside(prompt), qPrintable(focused(window)));
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!GameScene::active()->reset_prompt_shown());
        QCOMPARE(focused(window), reset);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->is_open());
        QCOMPARE(focused(window), hub);
        // The table has the keys again.
        QTest::keyClick(window, Qt::Key_1);
        QCOMPARE(focused(window), panel(0)->player_name());
    }

    // The commander panel from the keyboard: opened from its strip, the keys go to its close
    // button; Tab reaches the rows' buttons, + and − step a row's damage; closing gives the keys
    // back to the panel.
    void commander_damage_from_the_keyboard()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        app.show_game(QStringLiteral("players=3,mode=commander"));
        QTest::keyClick(window, Qt::Key_2);
        PlayerGameComponent* second = panel(1);
        QVERIFY(tab_to(window, qtTrId("commander_damage.title")));
        QVERIFY(ring_shown(window));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(second->commanders()->is_panel_open());
        QCOMPARE(focused(window), qtTrId("a11y.close"));
        QVERIFY(ring_shown(window));

        CommanderComponent* row = second->commanders()->row_list().first();
        const QString more = qtTrId("a11y.more_damage").replace(QStringLiteral("{name}"), row->opponent_name());
        QVERIFY(tab_to(window, more));
        QVERIFY(ring_shown(window));
        QTest::keyClick(window, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Plus);
        QTest::keyClick(window, Qt::Key_Minus);
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(row->get_shown_damage(), 2);

        QVERIFY(tab_to(window, qtTrId("a11y.close"), true));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!second->commanders()->is_panel_open());
        QCOMPARE(focused(window), second->player_name());
        QTRY_COMPARE_WITH_TIMEOUT(second->player()->health(), 38, 5000);
    }

    // The counters from the keyboard: opened from the panel's button, a chip that goes once
    // used hands the keys to its panel, and a row's buttons and + and − step its counter.
    void counters_from_the_keyboard()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        app.show_game(QStringLiteral("players=2,mode=standard"));
        QTest::keyClick(window, Qt::Key_1);
        PlayerGameComponent* first = panel(0);
        QVERIFY(tab_to(window, qtTrId("a11y.counters").replace(QStringLiteral("{name}"), first->player_name())));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(first->counters()->is_panel_open());
        QCOMPARE(focused(window), qtTrId("a11y.close"));

        const QString poison = qtTrId("a11y.poison");
        QVERIFY(tab_to(window, qtTrId("a11y.add_named").replace(QStringLiteral("{counter}"), poison)));
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(first->counters()->row_list().size(), 1);
        // The chip is gone; its panel has the keys, and Tab goes on from there.
        QTRY_COMPARE(focused(window), first->player_name());
        QVERIFY(ring_shown(window));
        QVERIFY(tab_to(window, qtTrId("a11y.more_counter").replace(QStringLiteral("{counter}"), poison)));
        QTest::keyClick(window, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Plus);
        QCOMPARE(first->counters()->row_list().first()->shown_value(), 2);
        QVERIFY(tab_to(window, qtTrId("a11y.close"), true));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!first->counters()->is_panel_open());
        QCOMPARE(focused(window), first->player_name());
    }

    // Escape still closes the menu after the add-sound popup's link field took the keys.
    void escape_closes_the_menu_after_the_link_field()
    {
        AppWindow app;
        QQuickWindow* window = app.window();
        app.show_game(QStringLiteral("players=2"));
        GameMenuOverlay* menu = GameScene::active()->game_menu();
        menu->open();
        menu->show_tab(GameMenuOverlay::SoundsPage);
        QTest::qWait(400);
        const QList<QQuickItem*> found = ItemLookup::find_all(window->contentItem(), [](QQuickItem* item) {
            return qobject_cast<SoundboardPanel*>(item) != nullptr;
        });
        QVERIFY(!found.isEmpty());
        qobject_cast<SoundboardPanel*>(found.first())->add_button_pressed();
        QTest::qWait(300);
        QVERIFY(tab_to(window, qtTrId("add_sound_popup.web_source")));
        QTest::keyClick(window, Qt::Key_Space);
        // The pressed button went with its screen; the keys go on to the link field.
        QTRY_COMPARE(focused(window), qtTrId("add_sound_popup.input_url_placeholder"));
        for (char c : QByteArrayLiteral("http://example"))
            QTest::keyClick(window, c);
        QVERIFY(tab_to(window, qtTrId("ui.cancel")));
        QTest::keyClick(window, Qt::Key_Return);
        QTest::qWait(300);
        QVERIFY(menu->is_open());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->is_open());
        menu->open();
        QTest::qWait(300);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->is_open());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
