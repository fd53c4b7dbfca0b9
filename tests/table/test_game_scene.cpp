// The game screen with real panels: turn order, deal-in, hub, layout change, the ways out,
// and the saves that keep every change the players saw.
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "app_setup.h"
#include "frame_driver.h"
#include "game_scene.h"
#include "game_screen.h"
#include "game_screen_test.h"
#include "item_lookup.h"
#include "player_game_component.h"
#include "qml_fixture.h"
#include "scene_switcher.h"
#include "test_support.h"

using namespace TestSupport;
using L = Config::SeatLayout;
using O = Config::PlayerOrder;

// Builds a started game from an option string, opens it in a real QML scene and steps the frame
// clock by hand, then compares panels, popups, hub and saved file with what the game data should
// give. Most tests run the same path: new_game makes the data, open loads the screen and returns
// the active scene, and the test drives it through panel steps, menu calls or emitted popup
// signals. Window size, names, life and duration are set before open wherever the screen has to
// start from them. Pending life changes sit in a panel's buffer until a grace period, a reset, an
// exit, a hide or a quit commits them, and the save tests read the file back to see which changes
// arrived.
class TestGameScene : public GameScreenTest
{
    Q_OBJECT

    GameDataPtr new_game(const QString& options) { return GameScreen::started_game(_data->game(), options); }

    // Opens the game screen on the game, in an 834 x 1194 window (one canvas unit a pixel).
    GameScene* open(const GameDataPtr& game, const QString& url = QStringLiteral("qrc:/Tableside/GameSceneView.qml"))
    {
        GameScreen::open(*_qml, _data->game(), game, url);
        // Without a root item there is no scene to look up. The null goes back to the caller,
        // whose QVERIFY ends the test before the scene is dereferenced.
        if (!_qml->root())
            return nullptr;
        // One frame has already run when a test gets its scene, so tests that count frames measure
        // from after this step.
        _frames->advance_frames(1);
        return GameScene::active();
    }



private Q_SLOTS:
    void manual_order_rolls_nothing()
    {
        GameDataPtr game = new_game(QStringLiteral("players=4,order=manual,layout=Sides"));
        // The list is copied before opening, so a reseating by the screen would show up as a
        // difference from this copy.
        const QList<PlayerDataPtr> order = game->players();
        GameScene* scene = open(game);
        QVERIFY(scene);
        QCOMPARE(scene->game_data(), game.get());
        QVERIFY(_data->game().games().contains(game)); // entering starts the game
        QCOMPARE(game->players(), order);
        for (const PlayerDataPtr& p : order)
            QCOMPARE(p->dice_roll(), -1);
        // Here -1 stands for no announcement, just as -1 in dice_roll above stands for a player
        // who has not rolled.
        QCOMPARE(scene->players_grid()->announced_first_player(), -1);
        // The popup is checked after a full second, so one that opened late, after the deal-in,
        // would be caught too.
        _frames->advance_seconds(1.0);
        QVERIFY(!scene->player_order_popup()->isVisible());
        const QList<PlayerGameComponent*> list = panels(scene);
        QCOMPARE(list.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(list.at(i));
            QCOMPARE(list.at(i)->player(), order.at(i).get());
            QVERIFY(list.at(i)->is_game_set_up());
        }
    }

    void keep_order_announces_the_highest_roll()
    {
        GameDataPtr game = new_game(QStringLiteral("players=6,order=keep,layout=AroundTheTable"));
        const QList<PlayerDataPtr> order = game->players();
        // A typed name goes into the announcement as text, never as markup.
        for (const PlayerDataPtr& p : order)
            p->set_player_name(QStringLiteral("<b>%1</b>").arg(p->player_name()));
        GameScene* scene = open(game);
        QVERIFY(scene);
        QCOMPARE(game->players(), order); // the seats stay
        QSet<int> rolls;
        // Starts below the lowest possible roll of 1, so the first player's roll always replaces
        // it.
        int best = 0;
        for (const PlayerDataPtr& p : order) {
            QVERIFY(p->dice_roll() >= 1 && p->dice_roll() <= 20);
            rolls.insert(p->dice_roll());
            best = std::max(best, p->dice_roll());
        }
        // Six players with six different rolls means there is no tie, so exactly one player can
        // hold the highest roll checked below.
        QCOMPARE(rolls.size(), 6);
        // Around the table the announcement faces every edge.
        QCOMPARE(scene->player_order_popup()->facings(), (QList<qreal>{0, 90, 180, -90}));
        QCOMPARE(scene->exit_prompt()->facings(), (QList<qreal>{0, 90, 180, -90}));
        // This is an index into the game's player list. It can be used on the earlier copy because
        // the seats were just shown not to have moved.
        const int first = scene->players_grid()->announced_first_player();
        QCOMPARE(order.at(first)->dice_roll(), best);

        PlayerOrderPopup* popup = scene->player_order_popup();
        QVERIFY(popup->isVisible());
        // The announcement is compared with the escaped name: a player called <b>X</b> must appear
        // in it as &lt;b&gt;X&lt;/b&gt;. The roll entries below are compared with the raw name
        // instead.
        QCOMPARE(popup->shown_copy(),
                 QStringLiteral("%1 goes first").arg(order.at(first)->player_name().toHtmlEscaped()));
        QCOMPARE(popup->copy_color(), Config::get_player_color(order.at(first)->player_color()));
        const QList<PlayerRollComponent*> entries = popup->roll_components();
        QCOMPARE(entries.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(entries.at(i)->shown_name(), order.at(i)->player_name());
            QCOMPARE(entries.at(i)->shown_roll(), QString::number(order.at(i)->dice_roll()));
        }
        // Emitting the popup's own signal takes the place of a press on its button, and the popup
        // must be closed by the time the emit returns.
        Q_EMIT popup->confirm_button_pressed();
        QVERIFY(!popup->isVisible());
    }

    void prompts_face_every_seated_edge_data()
    {
        // Sizes in canvas units: a phone, a tablet and a desktop window as the app's canvas sees them.
        QTest::addColumn<QString>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<qreal>>("facings");
        // Angles are degrees of clockwise turn, as Qt rotates items. 0 reads from the bottom edge,
        // 180 from the top, 90 from the left and -90 from the right.
        const QList<qreal> all{0, 90, 180, -90};
        // With three players the single end seat is at the bottom, hence 0 and no 180. EndAndSides
        // in the next row has its end seat at the top, hence 180 and no 0.
        QTest::newRow("3 sides and end, tablet") << QStringLiteral("players=3,layout=SidesAndEnd") << QSize(834, 1194)
                                                 << QList<qreal>{0, 90, -90};
        QTest::newRow("5 end and sides, phone") << QStringLiteral("players=5,layout=EndAndSides") << QSize(834, 1807)
                                                << QList<qreal>{90, 180, -90};
        QTest::newRow("6 around, desktop") << QStringLiteral("players=6,layout=AroundTheTable") << QSize(2123, 1194)
                                           << all;
        QTest::newRow("4 around, phone") << QStringLiteral("players=4,layout=AroundTheTable") << QSize(834, 1807)
                                         << all;
        QTest::newRow("2 face to face") << QStringLiteral("players=2,layout=FaceToFace") << QSize(834, 1194)
                                        << QList<qreal>{0, 180};
    }

    // Each player reads the prompts upright from their own edge: one face per seated edge, each
    // turned to that edge, whole on the screen, over its own players, and clear of the others.
    void prompts_face_every_seated_edge()
    {
        QFETCH(QString, options);
        QFETCH(QSize, size);
        QFETCH(QList<qreal>, facings);
        // The window gets its size before the scene is opened, so the seats and prompts are laid
        // out for that size from the start.
        _qml->window()->resize(size);
        // Manual order rolls no dice, so the announcement popup stays closed and cannot lie over
        // the exit prompt being measured.
        GameScene* scene = open(new_game(options + QStringLiteral(",order=manual")));
        QVERIFY(scene);
        _frames->advance_frames(2);
        scene->show_exit_prompt();
        QVERIFY(_qml->show());
        ItemLookup::settle(_qml->window());

        GenericPopup* prompt = scene->exit_prompt();
        // List comparison covers the order of the facings as well as their values.
        QCOMPARE(prompt->facings(), facings);
        QCOMPARE(prompt->face_areas().size(), facings.size());
        const QList<QQuickItem*> faces = ItemLookup::find_all(prompt, [](QQuickItem* item) {
            return ItemLookup::is_type(item, "PopupFace");
        });
        QCOMPARE(faces.size(), facings.size());
        const QList<PlayerGameComponent*> seated = panels(scene);
        QList<QRectF> cards;
        for (QQuickItem* face : faces) {
            const qreal facing = face->property("facing").toReal();
            QVERIFY(facings.contains(facing));
            // The face's panel: its title runs along its readers' edge.
            QQuickItem* title = ItemLookup::find_by_text(face, "QQuickText", prompt->shown_title());
            QVERIFY(title);
            // Two points on the title's own baseline direction are mapped into the scene to find
            // which way it really reads. For a face turned by 90 the title runs down the screen,
            // so along is (0, length) and atan2 gives 90.
            const QPointF start = title->mapToScene(QPointF(0, 0));
            const QPointF along = title->mapToScene(QPointF(title->width(), 0)) - start;
            const qreal angle = qRadiansToDegrees(std::atan2(along.y(), along.x()));
            // The remainder folds the difference into -180 to 180, so a title measured at -180
            // matches a facing of 180: the difference of -360 becomes 0.
            QVERIFY2(qAbs(std::remainder(angle - facing, 360.0)) < 1,
                     qPrintable(QStringLiteral("face %1 reads at %2").arg(facing).arg(angle)));
            // The walk goes from the title up to the face and keeps overwriting card, so the
            // outermost RoundedBox on the way wins. If there is none, the prompt's own panel is
            // measured.
            QQuickItem* card = prompt->panel();
            for (QQuickItem* item = title; item && item != face; item = item->parentItem()) {
                if (ItemLookup::is_type(item, "RoundedBox"))
                    card = item;
            }
            const QRectF rect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(rect));
            // Its shadow lies under it, not where another face's frame would put it.
            auto* shadow = face->property("shadow_item").value<QQuickItem*>();
            QVERIFY(shadow);
            const QRectF shade = shadow->mapRectToScene(QRectF(0, 0, shadow->width(), shadow->height()));
            // Both halves are needed: matching centres alone would accept a shadow larger than its
            // card, and containment alone would accept one pushed off to a side.
            QVERIFY2(QLineF(shade.center(), rect.center()).length() < 1 && rect.contains(shade),
                     qPrintable(QStringLiteral("face %1's shadow away from it").arg(facing)));
            // Over a seat of its own readers.
            bool over_reader = false;
            // A seat counts when its panel has the same rotation as the face and holds the centre
            // of the card. The card may reach beyond that seat, as long as its centre does not.
            for (PlayerGameComponent* panel : seated) {
                const QRectF seat = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
                if (qAbs(PlayerComponent::rotation_for(panel->orientation()) - facing) < 1
                    && seat.contains(rect.center()))
                    over_reader = true;
            }
            QVERIFY2(over_reader, qPrintable(QStringLiteral("face %1 away from its players").arg(facing)));
            // Large enough to read from the seat: shrunk to half its size at most.
            const qreal scale = QLineF(start, title->mapToScene(QPointF(0, 10))).length() / 10;
            QVERIFY2(scale >= 0.5, qPrintable(QStringLiteral("face %1 scaled to %2").arg(facing).arg(scale)));
            cards.append(rect);
        }
        // Each pair is compared once, with j starting after i, so a card is not tested against
        // itself. Cards that merely touch along an edge do not count as intersecting.
        for (int i = 0; i < cards.size(); ++i) {
            for (int j = i + 1; j < cards.size(); ++j)
                QVERIFY2(!cards[i].intersects(cards[j]), qPrintable(QStringLiteral("faces %1 and %2 overlap").arg(i).arg(j)));
        }
    }

    void names_and_headings_keep_clear_of_the_hub_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QSize>("size");
        const QSize phone(834, 1807), tablet(834, 1194), desktop(2123, 1194);
        // The hub over the middle of an edge (ends face to face, side seats of a single or
        // middle side row) and at corners.
        for (const auto& [name, size] : {std::pair{"phone", phone}, {"tablet", tablet}, {"desktop", desktop}}) {
            // Five layouts in each of three windows give fifteen rows, with names such as
            // "players=2,layout=FaceToFace, phone".
            for (const char* layout : {"players=2,layout=FaceToFace", "players=3,layout=SidesAndEnd",
                                       "players=4,layout=AroundTheTable", "players=6,layout=Sides",
                                       "players=5,layout=SidesAndEnd"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(layout), QLatin1String(name))))
                    << QString::fromLatin1(layout) << size;
        }
    }

    // Every seat's name, and with its commander panel open the panel's heading, lies wholly
    // outside the hub and its halo, however long the name.
    void names_and_headings_keep_clear_of_the_hub()
    {
        QFETCH(QString, options);
        QFETCH(QSize, size);
        _qml->window()->resize(size);
        GameDataPtr game = new_game(options + QStringLiteral(",order=manual"));
        // The same long name goes to every player, so the tightest seat is tested whichever one it
        // is. The lookups below search inside one panel at a time, so the shared name is not
        // ambiguous.
        const QString long_name = QStringLiteral("Bartholomew the Magnific");
        for (const PlayerDataPtr& player : game->players())
            player->set_player_name(long_name);
        GameScene* scene = open(game);
        QVERIFY(scene);
        QVERIFY(_qml->show());
        // Runs past the deal-in and the hub's entrance, so that positions are measured at rest and
        // not halfway through an animation.
        _frames->advance_seconds(1.5);
        ItemLookup::settle(_qml->window());
        const QPointF hub = scene->hub()->mapToScene(QPointF(GameHub::hub_size / 2, GameHub::hub_size / 2));
        // The hub and its halo are treated as a circle around the hub's centre, and this is its
        // radius.
        const qreal reach = GameHub::hub_size / 2 + GameHub::halo_size;
        // The text as drawn: from its start, as wide as its laid-out (elided or fitted) line.
        const auto clear = [&](QQuickItem* text, const QString& what, int seat) {
            // A missing text leaves the lambda here, before the pointer is used, and the loop
            // outside goes on to the next seat.
            QVERIFY2(text, qPrintable(QStringLiteral("%1 of seat %2 not shown").arg(what).arg(seat)));
            // An item can be wider than its line of text, and only the drawn part matters. An item
            // 300 wide with a line of 180 is measured as 180.
            const qreal width = std::min(text->width(), text->property("contentWidth").toReal());
            const QRectF drawn = text->mapRectToScene(QRectF(0, 0, width, text->height()));
            // Clamping the hub's centre to the rectangle gives the rectangle's point nearest to
            // it. If the centre lies inside the text, that point is the centre itself, the
            // distance is 0 and the check fails.
            const QPointF nearest(std::clamp(hub.x(), drawn.left(), drawn.right()),
                                  std::clamp(hub.y(), drawn.top(), drawn.bottom()));
            QVERIFY2(QLineF(nearest, hub).length() >= reach,
                     qPrintable(QStringLiteral("%1 of seat %2 under the hub").arg(what).arg(seat)));
        };
        const QList<PlayerGameComponent*> seated = panels(scene);
        for (int i = 0; i < seated.size(); ++i)
            clear(ItemLookup::find_by_text(seated[i], "QQuickText", long_name), QStringLiteral("name"), i);
        // The commander panels are opened together and given half a second to settle, so each
        // heading is measured with its neighbours open as well.
        for (PlayerGameComponent* panel : seated)
            panel->open_commander_panel();
        _frames->advance_seconds(0.5);
        ItemLookup::settle(_qml->window());
        for (int i = 0; i < seated.size(); ++i)
            clear(ItemLookup::find_by_text(seated[i], "QQuickText", seated[i]->commanders()->panel_title()),
                  QStringLiteral("heading"), i);
    }

    void random_order_reseats_by_roll()
    {
        // A single game could pass by luck, with the rolls already falling in seat order, so five
        // fresh games are opened in turn.
        for (int round = 0; round < 5; ++round) {
            GameDataPtr game = new_game(QStringLiteral("players=5,order=random,layout=SidesAndEnd"));
            GameScene* scene = open(game);
            QVERIFY(scene);
            // The players are reseated from highest to lowest roll, so the one who goes first is
            // at index 0.
            QCOMPARE(scene->players_grid()->announced_first_player(), 0);
            const QList<PlayerGameComponent*> list = panels(scene);
            const QList<Config::PlayerComponentOrientation> turns = Config::get_seat_orientations(L::SidesAndEnd, 5);
            for (int i = 0; i < 5; ++i) {
                // The strict comparison checks two things at once: the rolls descend and no two of
                // them are equal.
                if (i > 0)
                    QVERIFY(game->players().at(i - 1)->dice_roll() > game->players().at(i)->dice_roll());
                QCOMPARE(list.at(i)->player(), game->players().at(i).get());
                QCOMPARE(list.at(i)->orientation(), turns.at(i));
                // The grid's child order must follow the new seats too, not just the player and
                // orientation each panel holds.
                QCOMPARE(scene->players_grid()->childItems().indexOf(list.at(i)), i);
            }
            const QList<PlayerRollComponent*> entries = scene->player_order_popup()->roll_components();
            QCOMPARE(entries.first()->shown_roll(), QString::number(game->players().first()->dice_roll()));
            QCOMPARE(scene->player_order_popup()->shown_copy(),
                     QStringLiteral("%1 goes first").arg(game->players().first()->player_name()));
            // The bottom end seat belongs to the highest roll.
            QCOMPARE(list.first()->orientation(), Config::PlayerComponentOrientation::Vertical);
        }
    }

    void a_reopened_game_rolls_nothing()
    {
        GameDataPtr game = new_game(QStringLiteral("players=4,order=random,layout=Sides"));
        // The time already played is what sets this game apart from a new one. Its options ask for
        // random order, so without it the dice would be rolled on opening.
        game->set_game_duration(75);
        const QList<PlayerDataPtr> order = game->players();
        GameScene* scene = open(game);
        QVERIFY(scene);
        QCOMPARE(game->players(), order);
        for (const PlayerDataPtr& p : order)
            QCOMPARE(p->dice_roll(), -1);
        _frames->advance_frames(2);
        QVERIFY(!scene->player_order_popup()->isVisible());
    }

    void panels_deal_in_one_after_another()
    {
        GameDataPtr game = new_game(QStringLiteral("players=4,layout=AroundTheTable"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        const QList<PlayerGameComponent*> list = panels(scene);
        // The frame at which each panel begins to appear.
        QList<int> start(4, -1);
        // The last of four panels is due about 16 frames after the first (3 x 5.4), so 40 frames
        // leave ample room to see each one start.
        for (int frame = 1; frame <= 40; ++frame) {
            _frames->advance_frames(1);
            for (int i = 0; i < 4; ++i) {
                // A start frame is written just while the entry is still -1, so later frames with
                // higher opacity do not overwrite it.
                if (start.at(i) < 0 && list.at(i)->fitting()->content_opacity() > 0)
                    start[i] = frame;
            }
        }
        // Steps of 0.09 s (5.4 frames); the animation clock's first step after a start may
        // carry a little slack, so allow two frames either way.
        for (int i = 1; i < 4; ++i) {
            // Gaps are taken from the first panel's start, so it does not matter how many frames
            // pass before the deal-in begins. The division turns frames at 60 a second into
            // seconds.
            const double gap = (start.at(i) - start.at(0)) / 60.0;
            // For panel 2 the target is 0.18 s, or 10.8 frames, so starting 9 to 12 frames after
            // the first panel passes. The extra 0.01 keeps rounding from failing a gap right at
            // the limit.
            QVERIFY2(std::abs(gap - i * 0.09) <= 2.01 / 60, qPrintable(QStringLiteral("panel %1 after %2 s").arg(i).arg(gap)));
            QVERIFY(start.at(i) > start.at(i - 1));
        }
    }

    void the_hub_sits_at_the_hub_point()
    {
        GameDataPtr game = new_game(QStringLiteral("players=3,layout=SidesAndEnd"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        // One step of 0.09 s for each of the three panels plus 0.25 s gives 0.52 s, so the hub
        // appears after the last panel has begun to.
        QCOMPARE(scene->hub_appear_delay(), 3 * 0.09 + 0.25);
        _frames->advance_frames(1);
        // In SidesAndEnd the hub lies in the middle of the single side row, at 2/7 of the height.
        const QPointF centre(834 / 2.0, 1194 * 2.0 / 7);
        // The position is the hub's top left corner, 48 units up and left of its centre. Here that
        // is 417 - 48 = 369 across and 341.14 - 48, rounded to 293, down.
        QCOMPARE(scene->hub()->position(), QPointF(std::round(centre.x() - 48), std::round(centre.y() - 48)));
        // Few frames have run so far, well short of the 0.52 s delay, so the hub is in place but
        // still scaled to nothing.
        QCOMPARE(scene->hub()->scale(), 0.0);
        _frames->advance_seconds(1.2);
        QCOMPARE(scene->hub()->scale(), 1.0);

        // A new layout chosen in the menu re-seats the same panels and moves the hub.
        const QList<PlayerGameComponent*> before = panels(scene);
        // A pending change is left in the first panel on purpose. If the new layout rebuilt or
        // reset the panels, the buffer compared below would no longer be -2.
        before.first()->step(-2);
        // Sets the layout in the game data; the menu call on the next line is what makes the
        // screen take it up.
        game->set_seat_layout(L::EndAndSides);
        scene->game_menu()->layout_picked(); // what a pick on the layout page calls
        _frames->advance_frames(1);
        QCOMPARE(panels(scene), before);
        QCOMPARE(before.first()->life()->life_buffer(), -2);
        QCOMPARE(before.first()->orientation(), Config::PlayerComponentOrientation::HorizontalLeft);
        // The single side row is now in the lower part, so the centre is at 5/7 of the height:
        // 852.86 - 48, rounded to 805.
        QCOMPARE(scene->hub()->position(), QPointF(std::round(834 / 2.0 - 48), std::round(1194 * 5.0 / 7 - 48)));
    }

    void a_commit_is_saved_at_once_and_leaves_other_grace_periods_alone()
    {
        GameDataPtr game = new_game(QStringLiteral("players=2,mode=standard"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        QSignalSpy saves(scene, &GameScene::game_saved);
        const QList<PlayerGameComponent*> list = panels(scene);
        // The short period runs out while QTRY_COMPARE waits, and the long one does not. Just the
        // first player's change is therefore committed during the test.
        list.at(0)->set_grace_period(50);
        list.at(1)->set_grace_period(60000);
        list.at(0)->step(-1);
        list.at(0)->step(-1);
        list.at(1)->step(+4);
        QTRY_COMPARE(saves.count(), 1);
        const QJsonObject file = saved(game);
        // The two steps of -1 fall within one grace period, so they are stored as a single change
        // of -2.
        QCOMPARE(changes_of(file, 0), QList<int>{-2});
        QCOMPARE(changes_of(file, 1), QList<int>{});
        QCOMPARE(list.at(1)->life()->life_buffer(), 4); // still in its grace period
    }

    void reset_saves_everything_shown_and_starts_a_rematch()
    {
        GameDataPtr game = new_game(QStringLiteral("players=4,mode=commander,order=random,layout=Sides"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        const QList<PlayerGameComponent*> list = panels(scene);
        list.at(0)->set_grace_period(50);
        list.at(0)->step(-5);
        // Waits until -5 is in the history. Without this the +2 below would join it in the buffer,
        // and the file would hold one change of -3 instead of -5 and 2.
        QTRY_COMPARE(list.at(0)->player()->life_history().size(), 1);
        list.at(0)->set_grace_period(60000);
        list.at(0)->step(+2); // still pending
        list.at(3)->step(-1); // still pending

        scene->game_menu()->request_reset(); // what the menu's reset button calls
        QVERIFY(scene->reset_prompt()->isVisible());
        QCOMPARE(scene->reset_prompt()->shown_copy(),
                 QStringLiteral("This game will be saved and a new one starts with the same players."));
        // Read before confirming, so that the check further down can prove the scene was switched
        // exactly once.
        const int generation = SceneSwitcher::instance()->scene_generation();
        Q_EMIT scene->reset_prompt()->confirm_button_pressed();

        // The file is read before events are processed, so the save must be finished within the
        // confirm signal itself, not queued for later.
        const QJsonObject file = saved(game);
        QCOMPARE(changes_of(file, 0), (QList<int>{-5, 2}));
        QCOMPARE(changes_of(file, 3), QList<int>{-1});
        GameDataPtr rematch = _data->game().current_game();
        QVERIFY(rematch != game);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rematch->players().at(i)->player_name(), game->players().at(i)->player_name());
            QCOMPARE(rematch->players().at(i)->player_color(), game->players().at(i)->player_color());
            QCOMPARE(rematch->players().at(i)->health(), 40);
        }
        // The scene switch is completed through the event loop, whereas the save and the new
        // current game were already checked without it.
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->scene_generation(), generation + 1);
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameScene"));
    }

    void the_whole_app_reloads_the_screen_on_reset()
    {
        GameDataPtr game = new_game(QStringLiteral("players=3,order=random,layout=EndAndSides"));
        // Loads the whole app canvas instead of the game screen alone, so that the switch after a
        // reset really builds a second screen.
        GameScene* first = open(game, QStringLiteral("qrc:/Tableside/AppCanvas.qml"));
        QVERIFY(first);
        panels(first).at(1)->step(-7);
        Q_EMIT first->reset_prompt()->confirm_button_pressed();
        _frames->advance_frames(2);
        // Objects given to deleteLater are not removed by ordinary event processing here, so their
        // deletion is forced. From here on first is compared as an address and not dereferenced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameScene* second = GameScene::active();
        QVERIFY(second && second != first);
        QCOMPARE(second->game_data(), _data->game().current_game().get());
        QVERIFY(second->player_order_popup()->isVisible()); // the rematch rolls again
        const QList<PlayerGameComponent*> list = panels(second);
        QCOMPARE(list.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The new screen must show 40, not 33: the pending -7 belongs to the finished game,
            // where the last check finds it in the file.
            QCOMPARE(list.at(i)->shown_life(), 40);
            QCOMPARE(list.at(i)->player(), second->game_data()->players().at(i).get());
        }
        QCOMPARE(changes_of(saved(game), 1), QList<int>{-7});
    }

    void exit_saves_before_the_start_screen_shows()
    {
        GameDataPtr game = new_game(QStringLiteral("players=2,mode=standard"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        panels(scene).at(1)->step(-3);
        scene->game_menu()->request_exit();
        QVERIFY(scene->exit_prompt()->isVisible());
        // Cancelling leaves the game running.
        Q_EMIT scene->exit_prompt()->cancel_button_pressed();
        QVERIFY(!scene->exit_prompt()->isVisible());
        QCOMPARE(panels(scene).at(1)->life()->life_buffer(), -3);

        // Filled from the file at the moment the scene changes. A save made after the switch would
        // leave this list without the -3, even though the file looked right at the end.
        QList<int> in_file_when_switched;
        connect(SceneSwitcher::instance(), &SceneSwitcher::scene_changed, this,
                [&] { in_file_when_switched = changes_of(saved(game), 1); });
        scene->game_menu()->request_exit();
        Q_EMIT scene->exit_prompt()->confirm_button_pressed();
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("MainMenu"));
        QCOMPARE(in_file_when_switched, QList<int>{-3});
        // The lambda holds a reference to the local list, while the connection is tied to the test
        // object, which outlives it. Disconnecting stops later tests from writing to a dead
        // variable.
        disconnect(SceneSwitcher::instance(), nullptr, this, nullptr);
    }

    void suspending_or_hiding_saves_pending_changes()
    {
        GameDataPtr game = new_game(QStringLiteral("players=2,mode=standard"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        panels(scene).at(0)->step(+3);
        // Invoking the signal by name on the application simulates a suspend. On the same thread
        // this runs the connected slots directly, so the file can be read on the next line.
        QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationSuspended));
        QCOMPARE(changes_of(saved(game), 0), QList<int>{3});
        QCOMPARE(panels(scene).at(0)->life()->life_buffer(), 0);

        // The window has to be visible first, since hiding one that is already hidden would cause
        // no change to react to.
        QVERIFY(_qml->show());
        panels(scene).at(1)->step(-2);
        _qml->window()->hide();
        QCOMPARE(changes_of(saved(game), 1), QList<int>{-2});
    }

    // Quitting (the app's event loop ends) commits what is still pending and saves it; the
    // window closing first is the same save, not a second one.
    void quitting_saves_pending_changes_once()
    {
        GameDataPtr game = new_game(QStringLiteral("players=2,mode=standard"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        QVERIFY(_qml->show());
        QSignalSpy saves(scene, &GameScene::game_saved);
        panels(scene).at(0)->step(-4);
        _qml->window()->close();
        // The quit is queued because it has to arrive once exec is running; a quit before that
        // would not end the loop.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QCOMPARE(changes_of(saved(game), 0), QList<int>{-4});
        // Both the closing window and the ending loop are occasions to save, but nothing new was
        // pending at the second, so one save is counted.
        QCOMPARE(saves.count(), 1);
        QCOMPARE(panels(scene).at(0)->life()->life_buffer(), 0);

        // Quitting without closing the window first saves too.
        panels(scene).at(1)->step(+2);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QCOMPARE(changes_of(saved(game), 1), QList<int>{2});
        // The second change adds exactly one save to the count, which shows that the screen still
        // saves after its window was closed.
        QCOMPARE(saves.count(), 2);
    }

    // The panels' glows are drawn together, away from the panels: each panel still drives its
    // own, which follows the seat's shape and starts from how the panel looks.
    void each_panel_drives_its_own_glow()
    {
        GameDataPtr game = new_game(QStringLiteral("players=5,layout=SidesAndEnd"));
        // A reopened game whose first player is low: the glow shows it from the first frame.
        game->players().first()->change_life(-36, -1, 10);
        GameScene* scene = open(game);
        QVERIFY(scene);
        _frames->advance_frames(2);
        const QList<PlayerGameComponent*> list = panels(scene);
        QSet<SeatGlow*> glows;
        for (PlayerGameComponent* panel : list) {
            SeatGlow* glow = panel->seat_glow();
            QVERIFY(glow);
            glows.insert(glow);
            QCOMPARE(glow->parameters().seat_color, Config::get_player_color(panel->player()->player_color()));
            // The state must be set outright at the start. An animation running here would mean
            // the glow was fading into the low-life look instead of beginning with it.
            QVERIFY(!glow->is_animating(QStringLiteral("state_mix")));
            QCOMPARE(glow->parameters().state_mix, panel == list.first() ? LifeCounter::low_life_state_mix : 0.0);
        }
        // The set drops duplicates, so five entries prove that no two panels share a glow.
        QCOMPARE(glows.size(), 5);

        list.at(2)->click_plus(QPointF(100, 100));
        // The tap on the third panel must start a ripple in that panel's glow and leave the other
        // four still.
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(list.at(i)->seat_glow()->is_animating(QStringLiteral("ripple_progress")), i == 2);

        // A new layout keeps the glows (a ripple runs on) and reshapes them.
        game->set_seat_layout(L::EndAndSides);
        scene->game_menu()->layout_picked();
        _frames->advance_frames(2);
        QCOMPARE(panels(scene), list);
        for (PlayerGameComponent* panel : list) {
            // The glow must be one of those collected before the change. A glow created anew would
            // have lost the ripple that is still running.
            QVERIFY(glows.contains(panel->seat_glow()));
            QCOMPARE(panel->seat_glow()->parameters().card_size, panel->glow_rect().size());
        }
    }

    // A tap on the hub, through the window, opens the game menu.
    void tapping_the_hub_opens_the_menu()
    {
        GameDataPtr game = new_game(QStringLiteral("players=4,layout=Sides"));
        GameScene* scene = open(game);
        QVERIFY(scene);
        QVERIFY(_qml->show());
        _frames->advance_seconds(1.5);
        // The hub must have reached full size before the click, since it starts at scale 0 and
        // would offer no area to hit.
        QCOMPARE(scene->hub()->scale(), 1.0);
        QVERIFY(!scene->game_menu()->is_open());
        const QPointF centre = scene->hub()->mapToScene(QPointF(48, 48));
        // The click goes to the window and not to the hub, so it also proves that no other item
        // lies over the hub and takes the press.
        QTest::mouseClick(_qml->window(), Qt::LeftButton, {}, centre.toPoint());
        QVERIFY(scene->game_menu()->is_open());
    }
};

// Supplies main with an application object. The moc include after it is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestGameScene)
#include "test_game_scene.moc"
