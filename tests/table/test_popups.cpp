// Popups: texts through update(), key lookup, the lone confirm button, the shadow, the screen
// switch of a transition prompt and the turn-order popup's entries.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "app_setup.h"
#include "generic_popup.h"
#include "player_order_popup.h"
#include "scene_switcher.h"
#include "test_support.h"

using namespace TestSupport;

// Checks the popups and the scene switcher through their public calls, and through real mouse
// clicks where the layout matters. A QML popup is built from a small snippet by make(), on an
// engine that init() creates before each test and cleanup() drops after it, while the geometry
// checks use plain items or static functions and need no QML. Two rules recur: a changed setting
// shows after update(), and a scene change asked for now happens when events are processed. The
// scene switcher is one instance shared by the tests, so those that use it first set a known
// scene.
class TestPopups : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> _engine;

    // Builds the snippet's root object and hands its ownership to the caller. The result is null
    // when the QML fails to compile or the root isn't a T, so callers check it with QVERIFY before
    // use. The object depends on _engine and must be gone before cleanup() runs, which holds as
    // long as tests keep it in a local variable.
    template <typename T> std::unique_ptr<T> make(const QByteArray& qml)
    {
        QQmlComponent component(_engine.get());
        component.setData("import QtQuick\nimport Tableside\n" + qml, QUrl());
        QObject* object = component.create();
        // create() gives null on a QML error; printing the error text here tells why the caller's
        // QVERIFY then fails.
        if (!object)
            qWarning("%s", qPrintable(component.errorString()));
        return std::unique_ptr<T>(qobject_cast<T*>(object));
    }

private Q_SLOTS:
    // Runs once, before the first init(). English has to be installed here because the tests
    // compare against literal English texts such as "Cancel".
    void initTestCase()
    {
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        fail_on_unexpected_warnings();
    }
    // Runs before each test and each data row, so no QML state carries over from one to the next.
    void init()
    {
        _engine = std::make_unique<QQmlEngine>();
        // The module's QML files are found through its qmldir under qrc:/Tableside.
        _engine->addImportPath(QStringLiteral("qrc:/"));
    }
    void cleanup() { _engine.reset(); }

    // Follows one text through its stages: the values set in QML are shown on creation, a later
    // setter only stores, and update() brings the stored value to the screen.
    void texts_reach_the_screen_only_through_update()
    {
        auto popup = make<GenericPopup>("GenericPopupView { title_text: \"reset_game_popup.title\"; copy_text: \"Old\" }");
        QVERIFY(popup);
        // Set up: the settings were shown once, keys looked up.
        QCOMPARE(popup->shown_title(), QStringLiteral("Start a rematch?"));
        QCOMPARE(popup->shown_copy(), QStringLiteral("Old"));
        QCOMPARE(popup->shown_cancel_text(), QStringLiteral("Cancel"));
        QCOMPARE(popup->shown_confirm_text(), QStringLiteral("Confirm"));

        popup->set_copy_text(QStringLiteral("reset_game_popup.copy"));
        // The setter alone must leave the old text up; without this check a setter that showed its
        // value at once would pass too.
        QCOMPARE(popup->shown_copy(), QStringLiteral("Old"));
        popup->update();
        QCOMPARE(popup->shown_copy(),
                 QStringLiteral("This game will be saved and a new one starts with the same players."));

        // A finished text with a name in it shows unchanged.
        popup->set_copy_text(QStringLiteral("Do you really want to delete Friday?"));
        // Goes through the same path as a key, so a text that matches no key has to come out as it
        // went in.
        popup->update();
        QCOMPARE(popup->shown_copy(), QStringLiteral("Do you really want to delete Friday?"));
    }

    void confirm_only()
    {
        auto popup = make<GenericPopup>("GenericPopupView {}");
        QVERIFY(popup);
        QVERIFY(popup->cancel_button_shown());
        popup->set_show_confirm_button_only(true);
        // The flag is stored but not yet applied, the same rule as for the texts.
        QVERIFY(popup->cancel_button_shown());
        popup->update();
        QVERIFY(!popup->cancel_button_shown());
    }

    // Both buttons report through real clicks, and only report: the popup stays shown.
    void buttons_only_report()
    {
        QQuickWindow window;
        window.resize(834, 1194);
        auto popup = make<GenericPopup>("GenericPopupView { visible: true }");
        QVERIFY(popup);
        popup->setParentItem(window.contentItem());
        popup->setSize(window.size());
        window.show();
        // Clicks are aimed at scene positions, so the window must be up before the panel is
        // measured and clicked.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy cancel(popup.get(), &GenericPopup::cancel_button_pressed);
        QSignalSpy confirm(popup.get(), &GenericPopup::confirm_button_pressed);
        // The buttons share the bottom row of the panel, inside its 40-unit margins.
        const QRectF panel = popup->panel()->mapRectToScene(QRectF(QPointF(), popup->panel()->size()));
        // Two margins of 40 and a gap of 24 come off the panel's width, and the two buttons share
        // the rest. A panel 504 wide gives (504 - 80 - 24) / 2 = 200, so the click points lie 40 +
        // 100 = 140 in from the left and right edges.
        const qreal button_width = (panel.width() - 80 - 24) / 2;
        const qreal y = panel.bottom() - 40 - 42;
        const QPoint cancel_point(int(panel.left() + 40 + button_width / 2), int(y));
        const QPoint confirm_point(int(panel.right() - 40 - button_width / 2), int(y));
        QTest::mouseClick(&window, Qt::LeftButton, {}, confirm_point);
        // The click is delivered before mouseClick() returns, so the counts can be compared
        // without waiting. Checking both spies also shows that the buttons aren't swapped.
        QCOMPARE(confirm.count(), 1);
        QCOMPARE(cancel.count(), 0);
        QTest::mouseClick(&window, Qt::LeftButton, {}, cancel_point);
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(confirm.count(), 1);
        QVERIFY(popup->isVisible());
        // A tap on the backdrop beside the panel reports nothing.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(cancel.count() + confirm.count(), 2);
        // The parent item is only the visual parent; the popup stays owned by the unique_ptr, so
        // it is taken out of the window before both are destroyed.
        popup->setParentItem(nullptr);
    }

    // The shadow lies 5 units inside the panel on each side and follows the panel's geometry by
    // itself, with no call to update().
    void shadow_follows_the_panel()
    {
        QQuickItem root;
        GenericPopup popup(&root);
        QQuickItem panel(&popup);
        QQuickItem shadow(&popup);
        popup.set_panel_shadow(&shadow);
        popup.set_panel(&panel);
        panel.setPosition(QPointF(100, 200));
        panel.setSize(QSizeF(400, 300));
        // 100 + 5 and 200 + 5 give the corner, 400 - 10 and 300 - 10 the size.
        QCOMPARE(popup.panel_shadow_rect(), QRectF(105, 205, 390, 290));
        // A longer copy makes the panel taller; a narrower screen moves it.
        panel.setHeight(420);
        panel.setX(40);
        QCOMPARE(popup.panel_shadow_rect(), QRectF(45, 205, 390, 410));
        // Without a shadow element a moving panel places nothing.
        GenericPopup bare;
        // The same panel now serves a second popup that has no shadow. Moving it must leave that
        // popup's rectangle null.
        bare.set_panel(&panel);
        panel.setX(80);
        QCOMPARE(bare.panel_shadow_rect(), QRectF());
    }

    // The owner's handler is connected after the prompt has been built, yet it must still see the
    // old scene. That works because confirming only requests the switch, which waits for the event
    // loop, so an owner can finish its work on the old scene first.
    void transition_prompt_switches_after_the_owner()
    {
        SceneSwitcher* switcher = SceneSwitcher::instance();
        // Takes effect at once, unlike change_scene(), and comes before the spy so that it isn't
        // counted as a change.
        switcher->set_scene_now(QStringLiteral("GameScene"));
        auto prompt = make<SceneTransitionPrompt>("SceneTransitionPromptView { scene_path: \"MainMenu\" }");
        QVERIFY(prompt);
        QString scene_seen_by_owner;
        connect(prompt.get(), &GenericPopup::confirm_button_pressed, this,
                [&] { scene_seen_by_owner = switcher->current_scene(); });
        QSignalSpy changed(switcher, &SceneSwitcher::scene_changed);
        Q_EMIT prompt->confirm_button_pressed();
        QCOMPARE(scene_seen_by_owner, QStringLiteral("GameScene"));
        // Still the old scene after all the handlers have run; the switch comes with
        // processEvents() below.
        QCOMPARE(switcher->current_scene(), QStringLiteral("GameScene"));
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(switcher->current_scene(), QStringLiteral("MainMenu"));
        QCOMPARE(switcher->current_scene_url(), QUrl(QStringLiteral("qrc:/Tableside/MainMenuView.qml")));
        // Cancel has no behaviour of its own.
        Q_EMIT prompt->cancel_button_pressed();
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
    }

    // Requests made before events are processed collapse into one: GameScene and then MainMenu
    // give a single scene_changed and a generation one higher, not two. The change counts even
    // though the scene ends up with the name it started with.
    void switcher_takes_the_last_request_of_a_frame()
    {
        SceneSwitcher* switcher = SceneSwitcher::instance();
        switcher->set_scene_now(QStringLiteral("MainMenu"));
        QSignalSpy changed(switcher, &SceneSwitcher::scene_changed);
        const int generation = switcher->scene_generation();
        switcher->change_scene(QStringLiteral("GameScene"));
        switcher->change_scene(QStringLiteral("MainMenu"));
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(switcher->current_scene(), QStringLiteral("MainMenu"));
        QCOMPARE(switcher->scene_generation(), generation + 1);
        // A reload builds the same screen again.
        switcher->reload_current_scene();
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(switcher->current_scene(), QStringLiteral("MainMenu"));

        // The message has to be announced before the request that causes it. An unknown name
        // leaves the current scene in place.
        expect_error_line(QStringLiteral("Unknown screen: Nowhere."));
        switcher->change_scene(QStringLiteral("Nowhere"));
        QCoreApplication::processEvents();
        QCOMPARE(switcher->current_scene(), QStringLiteral("MainMenu"));
    }

    // The rolls are 17, 12 and 7 for seats 0, 1 and 2, all different, so an entry showing the
    // wrong player's roll would be noticed.
    void order_popup_lists_every_roll()
    {
        TempUserData data;
        GameDataPtr game = data.game().create_game(QStringLiteral("G"), Config::GameMode::Standard, 3,
                                                   Config::PlayerOrder::KeepOrderRandomFirstPlayer);
        const QList<Config::PlayerColor> colors{Config::PlayerColor::Pink, Config::PlayerColor::Teal,
                                                Config::PlayerColor::Yellow};
        for (int i = 0; i < 3; ++i) {
            game->players().at(i)->set_player_color(colors.at(i));
            game->players().at(i)->set_dice_roll(17 - i * 5);
        }
        auto popup = make<PlayerOrderPopup>("PlayerOrderPopupView {}");
        QVERIFY(popup);
        // This popup has the lone confirm button from the start, with no setter or update() call.
        QVERIFY(!popup->cancel_button_shown());
        popup->create_player_rolls(game->players());
        QList<PlayerRollComponent*> rolls = popup->roll_components();
        QCOMPARE(rolls.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rolls.at(i)->shown_name(), game->players().at(i)->player_name());
            QCOMPARE(rolls.at(i)->shown_roll(), QString::number(17 - i * 5));
            QCOMPARE(rolls.at(i)->shown_color(), Config::get_player_color(colors.at(i)));
        }
        // A second listing replaces the first.
        QPointer<PlayerRollComponent> old = rolls.first();
        // Lists only the third player, whose roll is 17 - 2 * 5 = 7.
        popup->create_player_rolls(QList<PlayerDataPtr>{game->players().at(2)});
        QCOMPARE(popup->roll_components().size(), 1);
        QCOMPARE(popup->roll_components().first()->shown_roll(), QStringLiteral("7"));
        // Objects released with deleteLater() may outlive an ordinary processEvents(), so their
        // deletion is forced here. The QPointer then turns null only if the old entry was really
        // destroyed and not just hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

    }

    // The rows use as few lines as the maximum allows, differ by at most one entry and put the
    // longer ones first. Seven with at most three need three rows, giving 3, 2, 2 where plain
    // filling would give 3, 3, 1. No rolls give no rows, not one empty row.
    void roll_rows_are_balanced_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("per_row_max");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("four in rows of three: two and two") << 4 << 3 << QList<int>{2, 2};
        QTest::newRow("five in rows of three") << 5 << 3 << QList<int>{3, 2};
        QTest::newRow("six in rows of four") << 6 << 4 << QList<int>{3, 3};
        QTest::newRow("seven in rows of three") << 7 << 3 << QList<int>{3, 2, 2};
        QTest::newRow("three in one row") << 3 << 4 << QList<int>{3};
        QTest::newRow("none") << 0 << 4 << QList<int>{};
    }

    void roll_rows_are_balanced()
    {
        QFETCH(int, count);
        QFETCH(int, per_row_max);
        QFETCH(QList<int>, rows);
        QCOMPARE(PlayerOrderPopup::balanced_rows(count, per_row_max), rows);
    }

    // Each row of rolls is centred in the popup, and a typed name is never markup.
    void rolls_are_centred_and_names_plain()
    {
        TempUserData data;
        GameDataPtr game = data.game().create_game(QStringLiteral("G"), Config::GameMode::Standard, 4,
                                                   Config::PlayerOrder::KeepOrderRandomFirstPlayer);
        // Rolls 4 to 7 are distinct, so each entry can be found again by its text alone.
        for (int i = 0; i < 4; ++i)
            game->players().at(i)->set_dice_roll(4 + i);
        // Would show as a bold name if the text were read as markup.
        game->players().at(0)->set_player_name(QStringLiteral("<b>Zo\u00eb</b>"));
        QQuickWindow window;
        window.resize(834, 1194);
        auto popup = make<PlayerOrderPopup>("PlayerOrderPopupView { visible: true }");
        QVERIFY(popup);
        popup->setParentItem(window.contentItem());
        popup->setSize(window.size());
        popup->create_player_rolls(game->players());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The entries are the popup's only items whose text is a roll.
        QList<QQuickItem*> numbers;
        QQuickItem* name = nullptr;
        // Depth-first search through the visual tree. It is a std::function because the lambda
        // calls itself by name. Matches are appended in child order, which the row check below
        // relies on when it pairs neighbouring entries.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            const QString text = item->property("text").toString();
            // The class is matched by name, since Qt keeps QQuickText in its private headers.
            if (item->inherits("QQuickText") && QStringList{"4", "5", "6", "7"}.contains(text))
                numbers.append(item);
            if (item->inherits("QQuickText") && text == QStringLiteral("<b>Zo\u00eb</b>"))
                name = item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(popup.get());
        QVERIFY(name);
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(numbers.size(), 4);
        // 4 rolls in a popup that holds 3 a row: two rows of two, each centred.
        const qreal middle = popup->panel()->mapToScene(QPointF(popup->panel()->width() / 2, 0)).x();
        QList<qreal> ys;
        for (int row = 0; row < 2; ++row) {
            const QPointF a = numbers[row * 2]->mapToScene(QPointF(numbers[row * 2]->width() / 2, 0));
            const QPointF b = numbers[row * 2 + 1]->mapToScene(QPointF(numbers[row * 2 + 1]->width() / 2, 0));
            // Entries 0 and 1 form the first row, 2 and 3 the second; equal heights show that the
            // pair really shares a row.
            QCOMPARE(a.y(), b.y());
            // The middle between the two entries' centres must be the panel's middle, within one
            // unit for rounding. Centres at 300 and 534 fit a middle of 417.
            QVERIFY(qAbs((a.x() + b.x()) / 2 - middle) < 1.0);
            ys.append(a.y());
        }
        QVERIFY(ys[1] > ys[0]);
        popup->setParentItem(nullptr);
    }

    // Each distinct turn yields one facing, in the order in which it first appears, however many
    // seats share it. With nobody seated there is still one upright facing, so the popup has a
    // face to show.
    void popups_face_the_seated_players_data()
    {
        // The turns of the seated panels, as the seating gives them.
        QTest::addColumn<QList<qreal>>("seat_turns");
        QTest::addColumn<QList<qreal>>("facings");
        QTest::newRow("face to face") << QList<qreal>{0, 180} << QList<qreal>{0, 180};
        QTest::newRow("one end") << QList<qreal>{0} << QList<qreal>{0};
        QTest::newRow("top end only") << QList<qreal>{180} << QList<qreal>{180};
        QTest::newRow("sides: nobody at the ends") << QList<qreal>{90, 90, 90, -90, -90, -90} << QList<qreal>{90, -90};
        QTest::newRow("end and sides") << QList<qreal>{0, 90, -90} << QList<qreal>{0, 90, -90};
        QTest::newRow("sides and top end") << QList<qreal>{90, 180, -90} << QList<qreal>{90, 180, -90};
        QTest::newRow("around the table") << QList<qreal>{0, 90, 90, 180, -90, -90} << QList<qreal>{0, 90, 180, -90};
        QTest::newRow("one side") << QList<qreal>{0, 90} << QList<qreal>{0, 90};
        QTest::newRow("nobody") << QList<qreal>{} << QList<qreal>{0};
    }

    void popups_face_the_seated_players()
    {
        QFETCH(QList<qreal>, seat_turns);
        QFETCH(QList<qreal>, facings);
        QCOMPARE(GenericPopup::facings_for(seat_turns), facings);
    }

    // Seats and turns are parallel lists, and the resulting areas are in the order of the facings:
    // 0, 90, 180, -90. The areas must not overlap, so where an end grows past its seats the side
    // areas shrink.
    void each_face_lies_over_its_own_seats()
    {
        // Six around a 1000 x 1400 table: ends 300 tall, two side rows of 400.
        const QList<qreal> turns{0, 90, 90, 180, -90, -90};
        const QList<QRectF> seats{QRectF(0, 1100, 1000, 300), QRectF(0, 700, 500, 400), QRectF(0, 300, 500, 400),
                                  QRectF(0, 0, 1000, 300),    QRectF(500, 300, 500, 400), QRectF(500, 700, 500, 400)};
        const QList<qreal> facings = GenericPopup::facings_for(turns);
        // 30% of 1400 is 420, so the near end starts at 1400 - 420 = 980 and the sides keep 1400 -
        // 2 * 420 = 560, starting at 420. Their seats cover 800, from 300 to 1100.
        const QList<QRectF> areas = GenericPopup::face_areas_for(facings, turns, seats);
        // The ends (300 of 1400) take 30% each, over their seats and a little of the sides'.
        QCOMPARE(areas, (QList<QRectF>{QRectF(0, 980, 1000, 420), QRectF(0, 420, 500, 560), QRectF(0, 0, 1000, 420),
                                       QRectF(500, 420, 500, 560)}));
        // Thin end bands (a landscape table) grow to a readable share; the sides give way.
        QList<QRectF> flat;
        // Doubling the widths and halving the heights makes a 2000 x 700 table with ends 150 tall.
        // Their 30% is 210, which leaves 700 - 2 * 210 = 280 for the sides.
        for (const QRectF& seat : seats)
            flat.append(QRectF(seat.x() * 2, seat.y() / 2, seat.width() * 2, seat.height() / 2));
        QCOMPARE(GenericPopup::face_areas_for(facings, turns, flat),
                 (QList<QRectF>{QRectF(0, 490, 2000, 210), QRectF(0, 210, 1000, 280), QRectF(0, 0, 2000, 210),
                                QRectF(1000, 210, 1000, 280)}));
        // A facing without seats, or seats without turns, leave the split to the layout.
        QVERIFY(GenericPopup::face_areas_for({0, 180}, {0}, {QRectF(0, 0, 10, 10)}).isEmpty());
        // Two turns for one rectangle: the lists can't be paired, so the result is empty rather
        // than partial.
        QVERIFY(GenericPopup::face_areas_for({0}, {0, 0}, {QRectF(0, 0, 10, 10)}).isEmpty());

        GenericPopup popup;
        popup.set_faces(facings, areas);
        QCOMPARE(popup.face_areas().size(), 4);
        QCOMPARE(popup.face_areas().at(1).toRectF(), QRectF(0, 420, 500, 560));
        // Areas that don't match the facings one for one are not used.
        popup.set_faces({90, -90}, areas);
        // Two facings with four areas: the facings are taken over, and the four areas stored
        // before are dropped as well, so no stale split remains.
        QVERIFY(popup.face_areas().isEmpty());
        QCOMPARE(popup.facings(), (QList<qreal>{90, -90}));
    }
};

// Supplies main(). The class has Q_OBJECT and is defined in a source file, so the moc output must
// be included after it.
QTEST_MAIN(TestPopups)
#include "test_popups.moc"
