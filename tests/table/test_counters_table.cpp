// Counters and designations on the game screen, driven as players drive them: the panel's
// counters button, the chips, taps and holds on the rows, the real grace period, undo by the
// keys. The saved file is checked after each step, and a reopened game shows it all again.
#include <QDateTime>
#include <QPointingDevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "frame_driver.h"
#include "game_scene.h"
#include "game_screen.h"
#include "game_screen_test.h"
#include "item_lookup.h"
#include "player_game_component.h"
#include "press_zone.h"
#include "qml_fixture.h"
#include "test_support.h"

using namespace TestSupport;

class TestCountersTable : public GameScreenTest
{
    Q_OBJECT

    // Opens the panel's counters panel by its button and lays the panel out.
    void open_counters(PlayerGameComponent* panel)
    {
        QQuickItem* button = ItemLookup::find_named(panel, QStringLiteral("counters_button"));
        QVERIFY(button);
        // The button's zone takes the tap, a little larger than the drawn circle.
        ItemLookup::tap(button);
        QVERIFY(panel->counters()->is_panel_open());
        _frames->advance_seconds(0.3);
        ItemLookup::settle(_qml->window());
    }
    void tap_named(PlayerGameComponent* panel, const QString& name)
    {
        QQuickItem* item = ItemLookup::find_named(panel, name);
        QVERIFY2(item, qPrintable(name));
        ItemLookup::tap(item);
        _frames->advance_frames(2);
        ItemLookup::settle(_qml->window());
    }
    // The + or − button of a counter's row in the open counters panel.
    static QQuickItem* row_button(PlayerGameComponent* panel, const QString& counter, bool plus)
    {
        const QList<QQuickItem*> rows = ItemLookup::find_all(panel, [&](QQuickItem* item) {
            if (!item->isVisible() || !ItemLookup::is_type(item, "CounterRow"))
                return false;
            auto* row = item->property("row").value<CounterComponent*>();
            return row && row->name() == counter;
        });
        return rows.isEmpty() ? nullptr : rows.first()->property(plus ? "plus_item" : "minus_item").value<QQuickItem*>();
    }

    static QJsonObject counters_of(const QJsonObject& file, int seat)
    {
        return player_of(file, seat).value(QStringLiteral("counters")).toObject();
    }
    static QJsonObject last_entry(const QJsonObject& file, int seat)
    {
        return player_of(file, seat).value(QStringLiteral("life_history")).toArray().last().toObject();
    }

private Q_SLOTS:
    void counters_by_taps_and_holds_are_saved_undone_and_put_a_player_out()
    {
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=3,mode=commander,order=manual"));
        GameScene* scene = open_dealt_in(game);
        QVERIFY(scene);
        PlayerGameComponent* panel = panels(scene).at(0);
        QVERIFY(!panel->counters()->badges_visible());

        open_counters(panel);
        tap_named(panel, QStringLiteral("add_poison"));
        // Put in use is saved at once, before any step.
        QCOMPARE(counters_of(saved(game), 0), (QJsonObject{{"poison", 0}}));
        QVERIFY(!ItemLookup::find_named(panel, QStringLiteral("add_poison")));

        // Three taps are one pending amount, committed by the layout's own grace period.
        QQuickItem* plus = row_button(panel, QStringLiteral("poison"), true);
        QVERIFY(plus);
        for (int i = 0; i < 3; ++i)
            ItemLookup::tap(plus);
        CounterComponent* poison = panel->counters()->row(QStringLiteral("poison"));
        QCOMPARE(poison->shown_value(), 3);
        QVERIFY(poison->grace_running());
        QCOMPARE(counters_of(saved(game), 0).value("poison").toInt(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!poison->has_pending_change(), 4000);
        QCOMPARE(counters_of(saved(game), 0).value("poison").toInt(), 3);
        QCOMPARE(last_entry(saved(game), 0).value("counter").toString(), QStringLiteral("poison"));
        QCOMPARE(last_entry(saved(game), 0).value("life_change").toInt(), 0);
        QCOMPARE(panel->life_history()->line_count(), 1);
        QVERIFY(panel->life_history()->text().contains(QStringLiteral("got 3 POISON")));
        QCOMPARE(panel->shown_life(), 40);

        // Holding + repeats after the delay; the release adds no step of its own.
        poison->set_grace_period(100);
        const QPoint at = ItemLookup::window_point(plus);
        QTest::mousePress(_qml->window(), Qt::LeftButton, {}, at);
        _frames->advance_seconds(1.0);
        QTest::mouseRelease(_qml->window(), Qt::LeftButton, {}, at);
        const int held = poison->shown_value();
        QVERIFY2(held >= 3 + 5 && held <= 3 + 8, qPrintable(QString::number(held)));
        QTRY_VERIFY(!poison->has_pending_change());
        QCOMPARE(counters_of(saved(game), 0).value("poison").toInt(), held);
        QCOMPARE(panel->player()->history_size(), 2);

        // Undo by the keys takes the hold back, in the file too.
        key(Qt::Key_Z);
        QCOMPARE(poison->shown_value(), 3);
        QCOMPARE(counters_of(saved(game), 0).value("poison").toInt(), 3);

        // A step still pending is what undo drops first, unsaved.
        poison->set_grace_period(60000);
        ItemLookup::tap(plus);
        QCOMPARE(poison->shown_value(), 4);
        key(Qt::Key_Z);
        QVERIFY(!poison->has_pending_change());
        QCOMPARE(poison->shown_value(), 3);
        QCOMPARE(counters_of(saved(game), 0).value("poison").toInt(), 3);
        poison->set_grace_period(100);

        // Seven more: ten poison, and the player is out with poison named.
        for (int i = 0; i < 7; ++i)
            ItemLookup::tap(plus);
        QVERIFY(poison->lethal());
        QTRY_VERIFY(!poison->has_pending_change());
        QCOMPARE(counters_of(saved(game), 0).value("poison").toInt(), 10);
        QVERIFY(panel->status()->is_out());
        QCOMPARE(panel->status()->out_cause_text(), QStringLiteral("10 poison"));
        key(Qt::Key_Z);
        QVERIFY(!panel->status()->is_out());

        // A named counter, typed; the − button never goes below 0.
        auto* field = qobject_cast<QQuickItem*>(ItemLookup::find_named(panel, QStringLiteral("counters_panel"))->property("name_field").value<QObject*>());
        QVERIFY(field);
        field->setProperty("text", QStringLiteral(" storm "));
        ItemLookup::tap(ItemLookup::find_named(panel, QStringLiteral("counters_panel"))->property("add_named_item").value<QQuickItem*>());
        QVERIFY(panel->player()->has_counter(QStringLiteral("STORM")));
        QCOMPARE(counters_of(saved(game), 0).value("STORM").toInt(), 0);
        _frames->advance_frames(2);
        QQuickItem* storm_minus = row_button(panel, QStringLiteral("STORM"), false);
        QVERIFY(storm_minus);
        ItemLookup::tap(storm_minus);
        QCOMPARE(panel->counters()->row(QStringLiteral("STORM"))->shown_value(), 0);
        QVERIFY(!panel->counters()->has_pending_changes());

        // Closed, the face shows the counters in use.
        tap_named(panel, QStringLiteral("counters_close"));
        QVERIFY(!panel->counters()->is_panel_open());
        QVERIFY(ItemLookup::find_named(panel, QStringLiteral("counter_badges")));
    }

    void a_designation_moves_comes_back_on_undo_and_a_reopened_game_shows_everything()
    {
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=3,mode=commander,order=manual"));
        GameScene* scene = open_dealt_in(game);
        QVERIFY(scene);
        const QList<PlayerGameComponent*> list = panels(scene);
        const int first_id = list.at(0)->player()->id();
        const int second_id = list.at(1)->player()->id();

        open_counters(list.at(0));
        tap_named(list.at(0), QStringLiteral("designation_monarch"));
        tap_named(list.at(0), QStringLiteral("designation_night"));
        tap_named(list.at(0), QStringLiteral("add_tax_1"));
        ItemLookup::tap(row_button(list.at(0), QStringLiteral("tax_1"), true));
        QTRY_VERIFY_WITH_TIMEOUT(!list.at(0)->has_pending_changes(), 4000);
        QCOMPARE(saved(game).value("designations").toObject(),
                 (QJsonObject{{"monarch", first_id}, {"day_night", "night"}}));
        QVERIFY(list.at(0)->life_history()->text().contains(QStringLiteral("Tax for Player 1: 2")));

        // The second player takes the monarch: it leaves the first.
        open_counters(list.at(1));
        tap_named(list.at(1), QStringLiteral("designation_monarch"));
        QCOMPARE(saved(game).value("designations").toObject().value("monarch").toInt(), second_id);
        QVERIFY(list.at(1)->counters()->is_monarch());
        QVERIFY(!list.at(0)->counters()->is_monarch());
        QCOMPARE(last_entry(saved(game), 1).value("counter").toString(), QStringLiteral("monarch"));

        key(Qt::Key_Z);
        QVERIFY(list.at(0)->counters()->is_monarch());
        QCOMPARE(saved(game).value("designations").toObject().value("monarch").toInt(), first_id);
        key(Qt::Key_Y);
        QCOMPARE(saved(game).value("designations").toObject().value("monarch").toInt(), second_id);

        // Reopened in a new run: every counter and holder is back on its panel.
        const QString file = game->file_name();
        _qml->clear_root();
        _data->restart();
        GameDataPtr back;
        for (const GameDataPtr& g : _data->game().games()) {
            if (g->file_name() == file)
                back = g;
        }
        QVERIFY(back);
        scene = open_dealt_in(back);
        QVERIFY(scene);
        const QList<PlayerGameComponent*> reopened = panels(scene);
        QVERIFY(reopened.at(1)->counters()->is_monarch());
        QCOMPARE(reopened.at(0)->counters()->day_night(), int(Designations::Night));
        QVERIFY(reopened.at(0)->counters()->row(QStringLiteral("tax_1")));
        QCOMPARE(reopened.at(0)->counters()->row(QStringLiteral("tax_1"))->shown_value(), 2);
        QVERIFY(ItemLookup::find_named(reopened.at(0), QStringLiteral("counter_badges")));
        QVERIFY(ItemLookup::find_named(reopened.at(1), QStringLiteral("counter_badges")));
        // Undo after the reopen takes the newest line back from the histories: the monarch.
        key(Qt::Key_Z);
        QVERIFY(reopened.at(0)->counters()->is_monarch());
    }

    // A small seat's counters page holds more than it shows: a drag and the wheel bring the rest
    // into view, and neither changes the player's life.
    void a_crowded_counters_page_scrolls_by_drag_and_wheel()
    {
        _qml = std::make_unique<QmlFixture>(QSize(405, 877));
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=6,mode=commander,order=manual"));
        GameScene* scene = open_dealt_in(game);
        QVERIFY(scene);
        PlayerGameComponent* panel = panels(scene).at(0);
        open_counters(panel);
        tap_named(panel, QStringLiteral("add_energy"));
        tap_named(panel, QStringLiteral("add_poison"));
        const QList<QQuickItem*> flicks = ItemLookup::find_all(panel, [](QQuickItem* item) {
            return item->isVisible() && item->inherits("QQuickFlickable") && ItemLookup::is_type(item->parentItem(), "CountersPanel");
        });
        QCOMPARE(flicks.size(), 1);
        QQuickItem* flick = flicks.first();
        QVERIFY(flick->property("contentHeight").toReal() > flick->height());
        const int life = panel->life()->shown_life();

        // Up the page as the player sees it, whichever way the seat faces.
        const QPointF from = flick->mapToScene(QPointF(flick->width() / 2, flick->height() * 0.8));
        const QPointF to = flick->mapToScene(QPointF(flick->width() / 2, flick->height() * 0.2));
        QTest::mousePress(_qml->window(), Qt::LeftButton, {}, from.toPoint());
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(_qml->window(), (from + (to - from) * (i / 10.0)).toPoint(), 16);
            _frames->advance_frames(1);
        }
        QTest::mouseRelease(_qml->window(), Qt::LeftButton, {}, to.toPoint());
        _frames->advance_seconds(1.0);
        QVERIFY2(flick->property("contentY").toReal() > 20, qPrintable(QString::number(flick->property("contentY").toReal())));
        // A finger too, from on top of a chip.
        flick->setProperty("contentY", 0);
        std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        QTest::touchEvent(_qml->window(), finger.get()).press(0, from.toPoint());
        for (int i = 1; i <= 10; ++i) {
            QTest::touchEvent(_qml->window(), finger.get()).move(0, (from + (to - from) * (i / 10.0)).toPoint());
            _frames->advance_frames(1);
        }
        QTest::touchEvent(_qml->window(), finger.get()).release(0, to.toPoint());
        _frames->advance_seconds(1.0);
        QVERIFY2(flick->property("contentY").toReal() > 20, qPrintable(QString::number(flick->property("contentY").toReal())));

        flick->setProperty("contentY", 0);
        const QPoint middle = flick->mapToScene(QPointF(flick->width() / 2, flick->height() / 2)).toPoint();
        for (int i = 0; i < 3; ++i) {
            QWheelEvent wheel(middle, _qml->window()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // The page works out its speed from the time between notches.
            wheel.setTimestamp(ulong(QDateTime::currentMSecsSinceEpoch()) + 50 * i);
            QCoreApplication::sendEvent(_qml->window(), &wheel);
            _frames->advance_frames(2);
        }
        _frames->advance_seconds(1.0);
        QVERIFY(flick->property("contentY").toReal() > 20);
        QCOMPARE(panel->life()->shown_life(), life);
    }

    void designations_are_chosen_from_the_game_menu()
    {
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=4,mode=standard,order=manual"));
        GameScene* scene = open_dealt_in(game);
        QVERIFY(scene);
        ItemLookup::tap(_qml->window(), scene->hub()->mapToScene(QPointF(48, 48)).toPoint());
        _frames->advance_seconds(0.5);
        QVERIFY(scene->game_menu()->is_open());
        QQuickItem* menu = scene->game_menu();

        // The monarch's tile opens the players; the third takes it.
        ItemLookup::tap(ItemLookup::find_named(menu, QStringLiteral("menu_monarch")));
        ItemLookup::settle(_qml->window());
        ItemLookup::tap(ItemLookup::find_named(menu, QStringLiteral("menu_give_2")));
        QCOMPARE(game->monarch(), game->players().at(2)->id());
        QCOMPARE(saved(game).value("designations").toObject().value("monarch").toInt(), game->players().at(2)->id());
        QVERIFY(!ItemLookup::find_named(menu, QStringLiteral("menu_give_2")));
        QVERIFY(panels(scene).at(2)->counters()->is_monarch());
        // Nobody takes it back off; day and night step on with each tap.
        ItemLookup::tap(ItemLookup::find_named(menu, QStringLiteral("menu_monarch")));
        ItemLookup::settle(_qml->window());
        ItemLookup::tap(ItemLookup::find_named(menu, QStringLiteral("menu_give_-1")));
        QCOMPARE(game->monarch(), -1);
        QCOMPARE(last_entry(saved(game), 2).value("counter_value").toInt(), -1);
        ItemLookup::tap(ItemLookup::find_named(menu, QStringLiteral("menu_day_night")));
        QCOMPARE(saved(game).value("designations").toObject().value("day_night").toString(), QStringLiteral("day"));
        ItemLookup::tap(ItemLookup::find_named(menu, QStringLiteral("menu_day_night")));
        QCOMPARE(game->day_night(), int(Designations::Night));

        // A chooser left open closes with the menu.
        ItemLookup::tap(ItemLookup::find_named(menu, QStringLiteral("menu_initiative")));
        QVERIFY(ItemLookup::find_named(menu, QStringLiteral("menu_give_0")));
        scene->game_menu()->close();
        _frames->advance_seconds(0.5);
        scene->game_menu()->open();
        _frames->advance_seconds(0.5);
        QVERIFY(!ItemLookup::find_named(menu, QStringLiteral("menu_give_0")));
    }
};

QTEST_MAIN(TestCountersTable)
#include "test_counters_table.moc"
