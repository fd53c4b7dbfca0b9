// What a screen reader finds in the app: every control of every screen with a role and a
// translated name, toggles that say whether they are chosen, a player's life as a value with
// − and + as its actions.
#include <QAccessible>
#include <QHash>
#include <QQmlContext>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QTest>

#include "app_window.h"
#include "game.h"
#include "game_menu_overlay.h"
#include "game_scene.h"
#include "game_screen.h"
#include "generic_popup.h"
#include "item_lookup.h"
#include "player_game_component.h"
#include "player_game_components_grid.h"
#include "counters_section.h"
#include "soundboard_panel.h"

using namespace TestSupport;

// Drives the running app in-process and reads its accessibility tree through Qt's QAccessible
// interfaces. The broad check opens one screen per data row, gathers the accessible nodes by the
// object behind them, then walks the visual items separately and matches each interactive one to
// its node or its nearest owner's. The other tests look up single nodes by role and exact English
// name, so they rest on the translations installed in initTestCase. Each test makes its own
// AppWindow, and a game has to be shown before GameScene::active() is used.
class TestAccessibility : public QObject
{
    Q_OBJECT

    struct Node
    {
        // A default Node has no role and an empty name, so an item without any node in the tree
        // fails the same checks as a badly described one.
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        // Kept for two flags: checkable, which toggles have to set, and invisible, which leaves a
        // node out of the capitals check.
        QAccessible::State state;
    };

    // The tree as a screen reader walks it, by the object behind each node.
    static void collect(QAccessibleInterface* node, QHash<QObject*, Node>& out, int depth = 0)
    {
        // Children may be null, and the depth limit ends the recursion if the tree ever loops back
        // on itself.
        if (!node || depth > 64)
            return;
        // A node without an object is not recorded, as nothing could look it up, but its children
        // are still visited below.
        if (QObject* object = node->object())
            out.insert(object, Node{node->role(), node->text(QAccessible::Name), node->state()});
        for (int i = 0; i < node->childCount(); ++i)
            collect(node->child(i), out, depth + 1);
    }

    // Takes input from a pointer or the keyboard: a control, unless it says it is none.
    static bool interactive(QQuickItem* item)
    {
        // Both isVisible() and isEnabled() already take the ancestors into account, so a control
        // on a hidden page drops out here. Opacity is not part of either, which is why faded_out()
        // exists.
        if (!item->isVisible() || !item->isEnabled() || item->width() <= 0 || item->height() <= 0)
            return false;
        // A flickable scrolls what it holds; a label takes a press only for a link in it.
        if (item->inherits("QQuickFlickable") || item->inherits("QQuickWindow") || item->inherits("QQuickText"))
            return false;
        // Any one of the three ways to take input is enough: mouse buttons, touch, or a stop in
        // the Tab order.
        if (!(item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents()
              || item->activeFocusOnTab()))
            return false;
        // The attached property is looked up by name, and the item's own QML context is what
        // resolves "Accessible" there. Where it can't be resolved the property is invalid, and the
        // item still counts as a control.
        const QQmlProperty ignored(item, QStringLiteral("Accessible.ignored"), qmlContext(item));
        return !(ignored.isValid() && ignored.read().toBool());
    }

    // An item's opacity property does not include its parents' opacity, so the whole chain up to
    // the root is looked at. Each value is tested alone, not multiplied: an item at 1.0 inside a
    // page at 0.0 is faded out, one at 0.1 inside a page at 0.05 is not.
    static bool faded_out(QQuickItem* item)
    {
        for (QQuickItem* at = item; at; at = at->parentItem())
            if (at->opacity() <= 0.01)
                return true;
        return false;
    }

    // Every interactive item, or the nearest of its owners in the tree, has a role and a name.
    static QStringList problems(QQuickWindow* window)
    {
        // Keyed by object pointer, so the walk over visual items below can ask directly whether an
        // item has a node. Both are read in one go, with no event loop between them, so they
        // describe the same moment.
        QHash<QObject*, Node> tree;
        collect(QAccessible::queryAccessibleInterface(window), tree);
        QStringList out;
        // The search starts from the visual items and not from the accessible tree: a control that
        // is absent from the tree would otherwise never be noticed.
        const QList<QQuickItem*> items = ItemLookup::find_all(window->contentItem(), [](QQuickItem* item) {
            return interactive(item) && !faded_out(item);
        });
        for (QQuickItem* item : items) {
            QQuickItem* owner = item;
            // A bare input area inside a button often has no node of its own; it is then judged by
            // the first ancestor that has one. Only when the climb runs past the root is there no
            // owner.
            while (owner && !tree.contains(owner))
                owner = owner->parentItem();
            const Node node = owner ? tree.value(owner) : Node{};
            // A name with a dot and no space is taken for an untranslated id, since qtTrId() gives
            // back the id when it finds no text. "ui.confirm" is reported, "Gain 1 life" is not.
            const bool unnamed = node.name.trimmed().isEmpty()
                                 || (node.name.contains(QLatin1Char('.')) && !node.name.contains(QLatin1Char(' ')));
            // Client is treated like NoRole: it tells a listener nothing about what the control
            // does. The message gives the item's class, object name and parent class, as many
            // items have no object name to find them by.
            if (!owner || node.role == QAccessible::NoRole || node.role == QAccessible::Client || unnamed)
                out << QStringLiteral("%1 (%2, under %5): role %3, name \"%4\"")
                           .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName())
                           .arg(int(node.role))
                           .arg(node.name)
                           .arg(QString::fromLatin1(item->parentItem() ? item->parentItem()->metaObject()->className() : "nothing"));
            // Checked apart from the name, so a toggle with a good name is still reported, and one
            // item can add two lines.
            if ((node.role == QAccessible::RadioButton || node.role == QAccessible::CheckBox) && !node.state.checkable)
                out << QStringLiteral("%1 \"%2\" is a toggle that does not say so").arg(item->metaObject()->className(), node.name);
        }
        return out;
    }

    // Depth first, a node before its children, so the first match in tree order wins and null
    // means that nothing matched. The start node itself is tested too, and the depth limit is the
    // one collect() has.
    static QAccessibleInterface* find_node(QAccessibleInterface* node, const std::function<bool(QAccessibleInterface*)>& match,
                                           int depth = 0)
    {
        if (!node || depth > 64)
            return nullptr;
        if (match(node))
            return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* found = find_node(node->child(i), match, depth + 1))
                return found;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The tests compare names with English literals such as "Gain 1 life", so the language is
        // fixed before any window is made.
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        silence_info_lines();
    }

    void every_control_has_a_role_and_a_name_data()
    {
        QTest::addColumn<QString>("screen");
        // Each row's text is also the key that the test branches on. "game" has no branch of its
        // own and ends up on the plain game screen; so would a new row for which no branch is
        // added.
        for (const char* screen : {"start", "setup", "history", "game", "dice", "sounds", "add sound", "cards",
                                   "layout", "reset prompt", "exit prompt", "commander panel", "life history"})
            QTest::newRow(screen) << screen;
    }
    void every_control_has_a_role_and_a_name()
    {
        QFETCH(QString, screen);
        AppWindow app;
        QVERIFY(app.window());
        if (screen == QLatin1String("setup") || screen == QLatin1String("history")) {
            // One saved game, so the history shows a card.
            if (screen == QLatin1String("history"))
                QVERIFY(app.data().game().save_game(GameScreen::started_game(app.data().game(), QStringLiteral("players=3"))));
            // Start and history differ only in which button is fetched from the screen. The
            // clicked signal is invoked by name, so no pointer position is needed.
            QQuickItem* button = app.screen()->property(screen == QLatin1String("setup") ? "start_button" : "history_button")
                                     .value<QQuickItem*>();
            QVERIFY(button);
            QMetaObject::invokeMethod(button, "clicked");
            // Gives the scene change time to finish; items still fading in would be skipped as
            // faded out and go unchecked.
            QTest::qWait(600);
        } else if (screen != QLatin1String("start")) {
            app.show_game(QStringLiteral("players=4,mode=commander"));
            GameScene* scene = GameScene::active();
            auto* panel = qobject_cast<PlayerGameComponent*>(scene->players_grid()->player_components().first());
            // "add sound" shares its page with "sounds", because its dialog is opened from that
            // page further down.
            const QHash<QString, int> pages{{QStringLiteral("dice"), GameMenuOverlay::DicePage},
                                            {QStringLiteral("sounds"), GameMenuOverlay::SoundsPage},
                                            {QStringLiteral("add sound"), GameMenuOverlay::SoundsPage},
                                            {QStringLiteral("cards"), GameMenuOverlay::CardsPage},
                                            {QStringLiteral("layout"), GameMenuOverlay::LayoutPage}};
            // The menu is opened before a tab is chosen or a prompt requested. The last two cases
            // act on the first player's panel instead and leave the menu closed.
            if (pages.contains(screen)) {
                scene->game_menu()->open();
                scene->game_menu()->show_tab(pages.value(screen));
            } else if (screen == QLatin1String("reset prompt")) {
                scene->game_menu()->open();
                scene->game_menu()->request_reset();
            } else if (screen == QLatin1String("exit prompt")) {
                scene->game_menu()->open();
                scene->game_menu()->request_exit();
            } else if (screen == QLatin1String("commander panel")) {
                panel->open_commander_panel();
            } else if (screen == QLatin1String("life history")) {
                panel->set_history_shown(true);
            }
            QTest::qWait(500);
            // Comes after the wait, once the sounds page is up, and needs a shorter wait of its
            // own for what the button opens.
            if (screen == QLatin1String("add sound")) {
                const QList<QQuickItem*> found = ItemLookup::find_all(app.window()->contentItem(), [](QQuickItem* item) {
                    return qobject_cast<SoundboardPanel*>(item) != nullptr;
                });
                QVERIFY(!found.isEmpty());
                auto* sounds = qobject_cast<SoundboardPanel*>(found.first());
                sounds->add_button_pressed();
                QTest::qWait(300);
            }
        }
        ItemLookup::settle(app.window());
        // All problems of a screen are gathered and printed together, one to a line, so one run
        // shows everything there is to mend on it.
        const QStringList found = problems(app.window());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Each panel's buttons name their player; no name on the game screen is written in capitals
    // (some readers spell those letter by letter); an unrolled die says so rather than "–".
    void game_screen_names_read_as_words()
    {
        AppWindow app;
        app.show_game(QStringLiteral("players=4,mode=commander"));
        GameScene* scene = GameScene::active();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(app.window());
        // Three capitals in a row are the limit: "LIFE" fails, while a two-letter short form
        // passes.
        const QRegularExpression capitals(QStringLiteral("[A-Z]{3,}"));
        auto no_capitals = [&] {
            // Read afresh on every call, because opening the counters page changes the tree
            // between the two checks.
            QHash<QObject*, Node> tree;
            collect(root, tree);
            for (const Node& node : std::as_const(tree)) {
                // Nodes marked invisible are passed over, so a hidden page can't fail the check
                // for the one on show.
                if (!node.state.invisible)
                    QVERIFY2(!capitals.match(node.name).hasMatch(), qPrintable(node.name));
            }
        };
        no_capitals();
        // The counters page too, with a counter in use.
        auto* first = qobject_cast<PlayerGameComponent*>(scene->players_grid()->player_components().first());
        // The panel is opened before the counter is added and closed after the check, so the
        // lookups that follow run on the ordinary game screen.
        first->open_counters_panel();
        first->counters()->add(QStringLiteral("poison"));
        QTest::qWait(500);
        no_capitals();
        first->close_counters_panel();
        for (QQuickItem* item : scene->players_grid()->player_components()) {
            const QString name = qobject_cast<PlayerGameComponent*>(item)->player_name();
            // The name has to match in full, player's name included, so a button that only said
            // "Life history" would not do for any panel.
            QVERIFY2(find_node(root, [&](QAccessibleInterface* node) {
                         return node->role() == QAccessible::Button && node->text(QAccessible::Name) == QStringLiteral("Life history of ") + name;
                     }), qPrintable(name));
        }
        scene->game_menu()->open();
        scene->game_menu()->show_tab(GameMenuOverlay::DicePage);
        QTest::qWait(500);
        QVERIFY(find_node(root, [](QAccessibleInterface* node) {
            return node->text(QAccessible::Name) == QStringLiteral("Coin toss: not rolled yet");
        }));
    }

    // The chosen tile of a group says so; the others say they are not.
    void toggles_say_whether_they_are_chosen()
    {
        AppWindow app;
        QVERIFY(app.window());
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(app.window());
        // Counts the ticked tiles among 2 to 6 players. The sum must be exactly 1, which catches a
        // group with nothing chosen as well as one with two tiles ticked.
        int chosen = 0;
        for (int count = 2; count <= 6; ++count) {
            QAccessibleInterface* tile = find_node(root, [&](QAccessibleInterface* node) {
                return node->text(QAccessible::Name) == QStringLiteral("%1 players").arg(count);
            });
            QVERIFY(tile);
            // Either toggle role will do, but the checkable flag is required with it: without that
            // flag a reader gets no chosen or not chosen state.
            QVERIFY(tile->role() == QAccessible::RadioButton || tile->role() == QAccessible::CheckBox);
            QVERIFY(tile->state().checkable);
            chosen += tile->state().checked ? 1 : 0;
        }
        QCOMPARE(chosen, 1);
    }

    // A panel: the player's name, the life as a value, − and + as actions whose change shows in
    // the name at once, and the state when the player is out.
    void a_panel_reads_as_life_with_actions()
    {
        AppWindow app;
        QVERIFY(app.window());
        app.show_game(QStringLiteral("players=2,mode=commander"));
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(app.window());
        const QString first = qobject_cast<PlayerGameComponent*>(GameScene::active()->players_grid()->player_components().first())->player_name();
        // Looks the node up again on each call. The colon is part of the prefix so that "Player 1"
        // does not match "Player 10: 40 life".
        auto life_node = [&] {
            return find_node(root, [&](QAccessibleInterface* node) {
                return node->role() == QAccessible::SpinBox && node->text(QAccessible::Name).startsWith(first + QLatin1Char(':'));
            });
        };
        QAccessibleInterface* life = life_node();
        QVERIFY2(life, qPrintable(first));
        QVERIFY(life->valueInterface());
        // The number is checked through the value interface and through the name, since a reader
        // may use either of them.
        QCOMPARE(life->valueInterface()->currentValue().toInt(), 40);
        QCOMPARE(life->text(QAccessible::Name), first + QStringLiteral(": 40 life"));
        QVERIFY(life->actionInterface());
        const QStringList actions = life->actionInterface()->actionNames();
        QVERIFY(actions.contains(QAccessibleActionInterface::increaseAction()));
        QVERIFY(actions.contains(QAccessibleActionInterface::decreaseAction()));
        // Takes the life from 40 to 41. The name is compared straight after, with no wait, so the
        // change has to reach it within the action itself.
        life->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(life->text(QAccessible::Name), first + QStringLiteral(": 41 life"));
        // 41 steps down from 41 end at exactly 0, where the name gains "out of the game".
        for (int i = 0; i < 41; ++i)
            life->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(life->valueInterface()->currentValue().toInt(), 0);
        QCOMPARE(life->text(QAccessible::Name), first + QStringLiteral(": 0 life, out of the game"));
        // The − and + zones are buttons of their own, with the same path.
        QAccessibleInterface* plus = find_node(root, [](QAccessibleInterface* node) {
            return node->role() == QAccessible::Button && node->text(QAccessible::Name) == QStringLiteral("Gain 1 life");
        });
        QVERIFY(plus && plus->actionInterface());
        // Starts from the 0 left by the loop above, so one press has to give 1. It also shows that
        // a player who is out can gain life again.
        plus->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(life_node()->valueInterface()->currentValue().toInt(), 1);
    }

    // Prompts are dialogs named by their title.
    void prompts_are_dialogs()
    {
        AppWindow app;
        QVERIFY(app.window());
        app.show_game(QStringLiteral("players=2"));
        GameScene::active()->game_menu()->open();
        GameScene::active()->game_menu()->request_reset();
        QTest::qWait(300);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(app.window());
        QAccessibleInterface* dialog = find_node(root, [](QAccessibleInterface* node) {
            // The title comes from the same translation id and not from a literal, so rewording
            // the prompt leaves the test valid.
            return node->role() == QAccessible::Dialog && node->text(QAccessible::Name) == qtTrId("reset_game_popup.title");
        });
        QVERIFY(dialog);
        // Searched from the dialog and not from the root: a confirm button elsewhere in the window
        // must not satisfy this.
        QVERIFY(find_node(dialog, [](QAccessibleInterface* node) {
            return node->role() == QAccessible::Button && node->text(QAccessible::Name) == qtTrId("ui.confirm");
        }));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
