// Undo, who is out, the winner and turns on the game screen, driven as players drive them:
// taps on the panels and the menu, and the keys. The saved file is checked after each step.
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

class TestUndoTurns : public GameScreenTest
{
    Q_OBJECT

    // Dealt in, with short grace periods so that each tap commits at once.
    GameScene* open(const GameDataPtr& game)
    {
        GameScene* scene = open_dealt_in(game);
        if (scene) {
            for (PlayerGameComponent* panel : panels(scene))
                panel->set_grace_period(20);
        }
        return scene;
    }

    // The panel's minus or plus zone: the two press zones that share the life zone.
    static PressZone* life_zone(PlayerGameComponent* panel, bool plus)
    {
        const QList<QQuickItem*> zones = ItemLookup::find_all(panel, [](QQuickItem* item) {
            return qobject_cast<PressZone*>(item) && item->parentItem()
                && qFuzzyCompare(item->width() * 2, item->parentItem()->width());
        });
        for (QQuickItem* zone : zones) {
            if ((zone->x() > 1) == plus)
                return static_cast<PressZone*>(zone);
        }
        return nullptr;
    }

    // A tap on a zone, and the wait for its commit (and the save that follows it).
    void tap_life(PlayerGameComponent* panel, bool plus)
    {
        PressZone* zone = life_zone(panel, plus);
        QVERIFY(zone);
        const qsizetype before = panel->player()->life_history().size();
        ItemLookup::tap(zone);
        QTRY_COMPARE(panel->player()->life_history().size(), before + 1);
        QVERIFY(!panel->has_pending_changes());
    }

    static QList<int> turns_of(const QJsonObject& file, int seat)
    {
        QList<int> out;
        for (const QJsonValue& e : player_of(file, seat).value(QStringLiteral("life_history")).toArray())
            out.append(e.toObject().value(QStringLiteral("turn")).toInt());
        return out;
    }

    // A visible text of the panel, as its player reads it.
    static QQuickItem* panel_text(PlayerGameComponent* panel, const QString& text)
    {
        return ItemLookup::find_by_text(panel, "QQuickText", text);
    }

    // The commander strip on the panel's face, and the first row's + once the panel is open.
    void open_commander_rows(PlayerGameComponent* panel)
    {
        const QList<QQuickItem*> strips = ItemLookup::find_all(panel, [](QQuickItem* item) {
            return qobject_cast<PressZone*>(item) && item->isVisible() && item->parentItem()
                && item->parentItem()->property("empty").isValid();
        });
        QVERIFY(!strips.isEmpty());
        ItemLookup::tap(strips.first());
        QVERIFY(panel->commanders()->is_panel_open());
        _frames->advance_seconds(0.3);
        ItemLookup::settle(_qml->window());
    }
    QQuickItem* first_row_plus(PlayerGameComponent* panel)
    {
        const QList<QQuickItem*> found = ItemLookup::find_all(panel, [](QQuickItem* item) {
            return item->isVisible() && ItemLookup::is_type(item, "StepButton") && item->property("glyph").toString() == "+";
        });
        return found.isEmpty() ? nullptr : found.first();
    }

    QQuickItem* menu_tile(GameScene* scene, const QString& caption)
    {
        return ItemLookup::find_tile(scene, caption);
    }

    void open_menu(GameScene* scene)
    {
        ItemLookup::tap(_qml->window(), scene->hub()->mapToScene(QPointF(48, 48)).toPoint());
        _frames->advance_seconds(0.5);
        QVERIFY(scene->game_menu()->is_open());
    }

private Q_SLOTS:
    void undo_and_redo_by_the_menu_and_the_keys()
    {
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=3,mode=commander,order=manual"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        const QList<PlayerGameComponent*> list = panels(scene);

        // Undo of the only change, by the menu's control, which names it.
        tap_life(list.at(0), false);
        QCOMPARE(changes_of(saved(game), 0), QList<int>{-1});
        QCOMPARE(turns_of(saved(game), 0), QList<int>{1});
        open_menu(scene);
        QQuickItem* undo = menu_tile(scene, QStringLiteral("Undo: Player 1 \u22121"));
        QVERIFY(undo);
        ItemLookup::tap(undo);
        QCOMPARE(changes_of(saved(game), 0), QList<int>{});
        QCOMPARE(player_of(saved(game), 0).value("health").toInt(), 40);
        QCOMPARE(list.at(0)->shown_life(), 40);
        QVERIFY(menu_tile(scene, QStringLiteral("Nothing to undo")));
        QVERIFY(menu_tile(scene, QStringLiteral("Redo: Player 1 \u22121")));
        scene->game_menu()->close();
        _frames->advance_seconds(0.5);

        // Redo by the keys, both forms.
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(changes_of(saved(game), 0), QList<int>{-1});
        key(Qt::Key_Z);
        key(Qt::Key_Y);
        QCOMPARE(changes_of(saved(game), 0), QList<int>{-1});

        // Undo across players, in the order the changes were made.
        tap_life(list.at(1), true);
        tap_life(list.at(2), false);
        key(Qt::Key_Z);
        QCOMPARE(changes_of(saved(game), 2), QList<int>{});
        QCOMPARE(changes_of(saved(game), 1), QList<int>{1});
        key(Qt::Key_Z);
        QCOMPARE(changes_of(saved(game), 1), QList<int>{});
        QCOMPARE(changes_of(saved(game), 0), QList<int>{-1});
        QCOMPARE(list.at(1)->life_history()->line_count(), 0);

        // A new change ends what could be redone.
        tap_life(list.at(0), false);
        key(Qt::Key_Y);
        QCOMPARE(changes_of(saved(game), 0), (QList<int>{-1, -1}));
        QCOMPARE(changes_of(saved(game), 1), QList<int>{});
        QCOMPARE(changes_of(saved(game), 2), QList<int>{});
    }

    // What is still pending is the newest change: undo drops it unsaved, life and commander
    // damage alike, and only the next undo reaches the committed history.
    void undo_while_a_change_is_pending_drops_it_first()
    {
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=3,mode=commander,order=manual"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        const QList<PlayerGameComponent*> list = panels(scene);
        tap_life(list.at(0), false);
        list.at(0)->set_grace_period(60000);
        ItemLookup::tap(life_zone(list.at(0), false));
        ItemLookup::tap(life_zone(list.at(0), false));
        QCOMPARE(list.at(0)->shown_life(), 37);
        key(Qt::Key_Z);
        QVERIFY(!list.at(0)->has_pending_changes());
        QCOMPARE(list.at(0)->shown_life(), 39);
        QCOMPARE(changes_of(saved(game), 0), QList<int>{-1});
        key(Qt::Key_Z);
        QCOMPARE(changes_of(saved(game), 0), QList<int>{});
        QCOMPARE(list.at(0)->shown_life(), 40);

        // Commander damage on another panel, pending in its row.
        PlayerGameComponent* panel = list.at(1);
        panel->commanders()->set_grace_period(60000);
        open_commander_rows(panel);
        QQuickItem* plus = first_row_plus(panel);
        QVERIFY(plus);
        ItemLookup::tap(plus);
        ItemLookup::tap(plus);
        QCOMPARE(panel->shown_life(), 38);
        QVERIFY(panel->has_pending_changes());
        key(Qt::Key_Z);
        QVERIFY(!panel->has_pending_changes());
        QCOMPARE(panel->shown_life(), 40);
        QCOMPARE(panel->commander_components().first()->get_shown_damage(), 0);
        QCOMPARE(changes_of(saved(game), 1), QList<int>{});
        // Nothing was committed behind the undo's back, and nothing is left to undo.
        panel->commanders()->set_grace_period(20);
        _frames->advance_seconds(0.2);
        QTest::qWait(50);
        QCOMPARE(changes_of(saved(game), 1), QList<int>{});
        QVERIFY(!game->can_undo());

        // The menu opened over a pending change names it on its UNDO, and takes it back.
        list.at(2)->set_grace_period(60000);
        ItemLookup::tap(life_zone(list.at(2), false));
        open_menu(scene);
        QCOMPARE(changes_of(saved(game), 2), QList<int>{-1});
        QQuickItem* undo = menu_tile(scene, QStringLiteral("Undo: Player 3 \u22121"));
        QVERIFY(undo);
        ItemLookup::tap(undo);
        QCOMPARE(changes_of(saved(game), 2), QList<int>{});
        QCOMPARE(list.at(2)->shown_life(), 40);
    }

    // The panel says who is out and why, facing its player; the active panel carries the
    // "next turn" control, which passes the turn past the out player.
    void marks_on_the_panels_and_the_next_turn_control()
    {
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=3,mode=commander,order=manual"));
        game->players().at(1)->change_life(-21, game->players().at(0)->commander_ids().first(), 0);
        GameScene* scene = open(game);
        QVERIFY(scene);
        const QList<PlayerGameComponent*> list = panels(scene);
        QVERIFY(panel_text(list.at(1), QStringLiteral("OUT")));
        QVERIFY(panel_text(list.at(1), QStringLiteral("21 from Player 1")));
        QVERIFY(!panel_text(list.at(0), QStringLiteral("OUT")));
        QVERIFY(!panel_text(list.at(2), QStringLiteral("OUT")));

        QVERIFY(!panel_text(list.at(1), QStringLiteral("NEXT TURN")));
        QQuickItem* next = panel_text(list.at(0), QStringLiteral("NEXT TURN"));
        QVERIFY(next);
        ItemLookup::tap(next->parentItem());
        QJsonObject file = saved(game);
        QCOMPARE(file.value("active_player").toInt(), 2);
        QCOMPARE(file.value("turn_number").toInt(), 2);
        QVERIFY(!panel_text(list.at(0), QStringLiteral("NEXT TURN")));
        QVERIFY(panel_text(list.at(2), QStringLiteral("NEXT TURN")));

        // The next turn goes round to the first seat again, still past the out player.
        ItemLookup::tap(panel_text(list.at(2), QStringLiteral("NEXT TURN"))->parentItem());
        QCOMPARE(saved(game).value("active_player").toInt(), 0);
        QCOMPARE(saved(game).value("turn_number").toInt(), 3);
    }

    // After a restart the history is the record: undo takes back the file's last entry.
    void undo_after_reopening()
    {
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=2,mode=standard"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        tap_life(panels(scene).at(1), false);
        tap_life(panels(scene).at(0), true);
        const QString file_name = game->file_name();
        scene->exit_game();
        _qml->clear_root();
        game.reset();
        _data->restart();

        QCOMPARE(_data->game().games().size(), 1);
        GameDataPtr reopened = _data->game().games().first();
        scene = open(reopened);
        QVERIFY(scene);
        key(Qt::Key_Z);
        QJsonObject file = QJsonDocument::fromJson(_data->read_game_file(file_name)).object();
        QCOMPARE(changes_of(file, 0), QList<int>{});
        QCOMPARE(changes_of(file, 1), QList<int>{-1});
        QCOMPARE(panels(scene).at(0)->shown_life(), 20);
        key(Qt::Key_Z);
        file = QJsonDocument::fromJson(_data->read_game_file(file_name)).object();
        QCOMPARE(changes_of(file, 1), QList<int>{});
        QCOMPARE(player_of(file, 1).value("health").toInt(), 20);
    }

    // The tap that puts the last opponent out wins the game; undo takes the win back and
    // brings the player back in.
    void the_win_is_set_and_taken_back()
    {
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=2,mode=standard"));
        game->players().at(0)->change_life(-19, -1, 0);
        GameScene* scene = open(game);
        QVERIFY(scene);
        const QList<PlayerGameComponent*> list = panels(scene);
        tap_life(list.at(0), false);
        QVERIFY(game->players().at(0)->is_out());
        QCOMPARE(saved(game).value("winner").toInt(), game->players().at(1)->id());
        _frames->advance_seconds(1.0); // the change label fades from the mark's place
        QVERIFY(panel_text(list.at(0), QStringLiteral("OUT")));
        QVERIFY(panel_text(list.at(0), QStringLiteral("no life left")));
        QVERIFY(panel_text(list.at(1), QStringLiteral("WINNER")));
        key(Qt::Key_Z);
        QVERIFY(!game->players().at(0)->is_out());
        QVERIFY(!panel_text(list.at(0), QStringLiteral("OUT")));
        QVERIFY(!panel_text(list.at(1), QStringLiteral("WINNER")));
        QCOMPARE(saved(game).value("winner").toInt(), -1);
        QCOMPARE(player_of(saved(game), 0).value("health").toInt(), 1);
    }

    // Ctrl+Enter passes the turn clockwise past an out player; commits record their turn, the
    // history groups them, and undo of the pass goes back to the previous turn.
    void turns_pass_past_an_out_player()
    {
        GameDataPtr game = GameScreen::started_game(_data->game(), QStringLiteral("players=3,mode=standard,order=manual"));
        game->players().at(1)->change_life(-20, -1, 0);
        GameScene* scene = open(game);
        QVERIFY(scene);
        QCOMPARE(game->active_player(), 0);
        const QList<PlayerGameComponent*> list = panels(scene);
        tap_life(list.at(2), false);
        QCOMPARE(saved(game).value("active_player").toInt(), 0);

        key(Qt::Key_Return);
        QJsonObject file = saved(game);
        QCOMPARE(file.value("active_player").toInt(), 2);
        QCOMPARE(file.value("turn_number").toInt(), 2);
        tap_life(list.at(2), true);
        QCOMPARE(turns_of(saved(game), 2), (QList<int>{1, 2}));
        const QString history = list.at(2)->life_history()->text();
        QVERIFY(history.indexOf(QStringLiteral("TURN 1")) < history.indexOf(QStringLiteral("TURN 2")));

        key(Qt::Key_Z); // the change of turn 2
        key(Qt::Key_Z); // the pass
        file = saved(game);
        QCOMPARE(file.value("active_player").toInt(), 0);
        QCOMPARE(file.value("turn_number").toInt(), 1);
        QCOMPARE(turns_of(file, 2), QList<int>{1});
        key(Qt::Key_Enter);
        QCOMPARE(saved(game).value("active_player").toInt(), 2);
    }
};

QTEST_MAIN(TestUndoTurns)
#include "test_undo_turns.moc"
