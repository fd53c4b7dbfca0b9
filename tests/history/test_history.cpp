// The history screen over saved games, driven through the window: the order of the cards, what
// a card shows, tap versus scroll, deleting (also when the file cannot be removed), going back,
// a year of games, and reopening a game to play on in the same file.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "animation_clock.h"
#include "app_setup.h"
#include "date_time_utilities.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "game_history_card.h"
#include "game_scene.h"
#include "history_samples.h"
#include "history_scene.h"
#include "item_lookup.h"
#include "player_data.h"
#include "player_game_component.h"
#include "qml_fixture.h"
#include "scene_switcher.h"
#include "test_support.h"

using namespace TestSupport;
using namespace ItemLookup;

// Each test gets its own user data and window from init(), while the frame driver and the clock
// keeper serve the whole run. A test first saves games, then opens the screen and moves time on
// through _frames.
class TestHistory : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _frames;
    std::unique_ptr<AnimationClockKeeper> _clock;
    std::unique_ptr<TempUserData> _data;
    std::unique_ptr<QmlFixture> _qml;

    // The whole app's canvas, showing the history screen.
    HistoryScene* open_history(double settle_seconds = 1.0)
    {
        // The scene is set before the canvas loads, so that the canvas comes up on the history
        // screen without a change from another one.
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("HistoryScene"));
        if (!_qml->load(QStringLiteral("qrc:/Tableside/AppCanvas.qml")))
            return nullptr;
        _frames->advance_frames(1);
        // One second lets the entrance of the cards finish. A test that looks at the entrance or
        // at loading passes 0.0 to catch the screen at its start.
        _frames->advance_seconds(settle_seconds);
        settle(_qml->window());
        return HistoryScene::active();
    }

    // Saves games the way the app does, then starts a new run that reads them back.
    void saved_games(int count)
    {
        HistorySamples::add_games(_data->game(), count, 7, true);
        _data->restart();
    }

    QList<GameHistoryCard*> cards()
    {
        // Items are not found in list order, so they are sorted by their index and first() is the
        // top card. A list makes cards just for what is near the view, so there can be fewer cards
        // than games.
        QList<GameHistoryCard*> out = _qml->find_all<GameHistoryCard>();
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->property("index").toInt() < b->property("index").toInt(); });
        return out;
    }
    GameHistoryCard* card_of(const QString& name)
    {
        // Null means that no card with this name exists right now, which is also the case for a
        // game scrolled far out of view. Of two games with the same name, the upper card is
        // returned.
        for (GameHistoryCard* card : cards()) {
            if (card->game_data() && card->game_data()->game_name() == name)
                return card;
        }
        return nullptr;
    }
    // The button whose icon is the named one, inside root.
    static QQuickItem* button_with_icon(QQuickItem* root, const QString& icon)
    {
        // The slash before the name makes the whole file name count: "back" does not match an icon
        // called "playback.svg".
        const QList<QQuickItem*> found = find_all(root, [&](QQuickItem* i) {
            return is_type(i, "TintedImage") && i->property("source").toString().endsWith(QStringLiteral("/%1.svg").arg(icon));
        });
        // The icon sits somewhere inside its button, so the search climbs from it through the
        // parents to the first TintedButtonView. It gives null when the icon is not there or no
        // such button holds it.
        for (QQuickItem* item = found.isEmpty() ? nullptr : found.first(); item; item = item->parentItem()) {
            if (is_type(item, "TintedButtonView"))
                return item;
        }
        return nullptr;
    }
    QQuickItem* trash_of(GameHistoryCard* card) { return button_with_icon(card, QStringLiteral("trash")); }
    QQuickItem* text_item(const QString& text)
    {
        // The whole text must match and the item must be visible, so a null result also serves the
        // tests as proof that a text is not shown.
        const QList<QQuickItem*> found = find_all(_qml->root(), [&](QQuickItem* i) {
            return i->isVisible() && i->inherits("QQuickText") && i->property("text").toString() == text;
        });
        return found.isEmpty() ? nullptr : found.first();
    }
    // Ask this before events are processed. A requested change waits until then, and afterwards
    // current_scene() is the one to check.
    QString pending_scene() { return SceneSwitcher::instance()->change_pending() ? QStringLiteral("pending") : QString(); }

    GameDataPtr add_game(const QString& name, const QJsonObject& start, int duration, const QList<std::pair<QString, int>>& players)
    {
        GameDataPtr game = _data->game().create_game(name, Config::GameMode::Standard, int(players.size()), Config::PlayerOrder::Manual);
        game->set_game_start_time(start);
        game->set_game_duration(duration);
        for (int i = 0; i < players.size(); ++i) {
            game->players().at(i)->set_player_name(players.at(i).first);
            // The pair holds the life the player should end with, while change_life takes a
            // difference from the starting 20: 12 becomes -8, and -3 becomes -23. The -1 stands
            // for no commander as the source.
            game->players().at(i)->change_life(players.at(i).second - 20, -1, 1);
        }
        _data->game().start_game(game);
        return game;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _frames = std::make_unique<FrameDriver>();
        _clock = std::make_unique<AnimationClockKeeper>();
        // Animations move by a fixed sixtieth of a second per frame, so the moments the tests look
        // at do not depend on how fast the machine draws.
        FrameTicker::set_fixed_step(1.0 / 60);
        // The tests compare English texts, so the language of the machine must not decide which
        // table is in use.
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
        // The data comes first, because the canvas that a test loads into the window reads its
        // games from there.
        _data = std::make_unique<TempUserData>();
        _qml = std::make_unique<QmlFixture>(QSize(834, 1194));
        QVERIFY(_qml->show());
        // From here on a test has to announce an error line it provokes, as the test of the failed
        // removal does with expect_error_line.
        fail_on_unexpected_warnings();
    }
    void cleanup()
    {
        // The window goes before the data, so that no card or scene outlives the games it points
        // to.
        _qml.reset();
        _data.reset();
        QCoreApplication::processEvents(); // let a pending screen change go by
    }

    void the_start_screen_leads_here()
    {
        saved_games(2);
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("MainMenu"));
        QVERIFY(_qml->load(QStringLiteral("qrc:/Tableside/AppCanvas.qml")));
        _frames->advance_seconds(1.5);
        // A tile's caption holds the translation key, not the English text on the screen, so the
        // key is what is searched for.
        const QList<QQuickItem*> buttons =
            find_tiles(_qml->root(), [](const MenuTile& tile) { return tile.caption() == u"history.title"; });
        QCOMPARE(buttons.size(), 1);
        QVERIFY(buttons.first()->isEnabled());
        tap(buttons.first());
        // The tap only requests the change, which happens once events are processed; hence the
        // waiting compare.
        QTRY_COMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("HistoryScene"));
        _frames->advance_seconds(1.0);
        QVERIFY(HistoryScene::active());
        QCOMPARE(HistoryScene::active()->games()->count(), 2);
    }

    void no_games_show_the_empty_label()
    {
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        QVERIFY(scene->is_empty());
        QVERIFY(text_item(QStringLiteral("No games played yet")));
        QVERIFY(cards().isEmpty());
    }

    void games_that_load_after_the_first_frame_show_when_they_are_in()
    {
        HistorySamples::add_games(_data->game(), 20, 7, true);
        // Here the games are read while the screen is already up, unlike in saved_games().
        _data->restart(Game::Loading::InBackground);
        HistoryScene* scene = open_history(0.0);
        QVERIFY(scene);
        // On a fast machine the games may be in by now, and then there is no loading state left to
        // look at.
        if (_data->game().loading())
            QVERIFY(!text_item(QStringLiteral("No games played yet"))); // not "empty" while loading
        QTRY_COMPARE(scene->games()->count(), 20);
        _frames->advance_seconds(1.0);
        settle(_qml->window());
        QVERIFY(!cards().isEmpty());
        // Cards made for games that came in late must be in the right order and must finish their
        // entrance too, hence the check for full opacity below.
        QCOMPARE(cards().first()->game_data(), scene->games()->game_at(0));
        QCOMPARE(cards().first()->opacity(), 1.0);
        QVERIFY(!text_item(QStringLiteral("No games played yet")));
    }

    void the_newest_game_comes_first_whatever_the_load_order()
    {
        saved_games(30);
        // A hand-edited file without a start time loads too and sorts last.
        GameDataPtr undated = add_game(QStringLiteral("Undated"), {}, 60, {{"A", 20}, {"B", 20}});
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        // The 30 saved games and the undated one, which was added last but has to end up at the
        // bottom.
        QTRY_COMPARE(scene->games()->count(), 31);
        QVERIFY(!text_item(QStringLiteral("No games played yet")));
        // Starting from the largest value lets the first game pass whatever its key. Equal keys
        // are accepted, so two games with the same start do not fail the test.
        qint64 previous = std::numeric_limits<qint64>::max();
        for (const GameDataPtr& game : scene->games()->games()) {
            const qint64 key = DateTimeUtilities::sort_key(game->game_start_time());
            QVERIFY(key <= previous);
            previous = key;
        }
        QCOMPARE(scene->games()->games().last(), undated);
        QCOMPARE(cards().first()->game_data(), scene->games()->game_at(0));
        QCOMPARE(cards().first()->date_text(), QStringLiteral("29.12.2026  \u00b7  21:30"));
    }

    void a_card_shows_names_as_stored_and_faded_players_out()
    {
        // A date without an hour; names that spell translation keys; a day and more of play.
        add_game(QStringLiteral("history.title"),
                 QJsonObject{{"year", 2026}, {"month", 3}, {"day", 7}}, 26 * 3600 + 2 * 60 + 5,
                 {{"game_menu.reset", 0}, {"Ash", 12}, {"Rowan", -3}});
        // The games were added without a restart, so the screen shows the very objects that
        // add_game made.
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        GameHistoryCard* card = card_of(QStringLiteral("history.title"));
        QVERIFY(card);
        // The name is also a translation key, yet the title must be the name itself in upper case
        // and not the text that the key stands for.
        QCOMPARE(card->title_text(), Config::isolated(QStringLiteral("HISTORY.TITLE")));
        // Without an hour in the record the card shows the day alone, with no time and no dot
        // after it.
        QCOMPARE(card->date_text(), QStringLiteral("07.03.2026"));
        // The duration is 26 h 2 min 5 s, or 93725 s. The hours are shown within a day: 26 - 24 =
        // 2.
        QCOMPARE(card->duration_text(), QStringLiteral("02:02:05"));
        QVERIFY(text_item(Config::isolated(QStringLiteral("HISTORY.TITLE"))));
        QVERIFY(text_item(QStringLiteral("02:02:05")));
        // The chips: each name in upper case beside its life; out players struck through.
        const QList<std::tuple<QString, QString, bool>> expected = {
            {"GAME_MENU.RESET", "0", true}, {"ASH", "12", false}, {"ROWAN", "-3", true}};
        for (const auto& [name, life, out] : expected) {
            QQuickItem* label = text_item(Config::isolated(name));
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->property("font").value<QFont>().strikeOut(), out);
            // The life is looked for beside the name, under the same parent, so that an equal
            // number in another chip cannot satisfy the check.
            QVERIFY(find_by_text(label->parentItem(), "QQuickText", life));
        }
    }

    // The card marks the winner and every player who was out, commander damage as well as life,
    // and counts the turns of a game that kept them.
    void a_card_marks_the_winner_and_the_players_out_and_counts_turns()
    {
        GameDataPtr game = add_game(QStringLiteral("rules"), QJsonObject{{"year", 2026}, {"month", 3}, {"day", 7}}, 60,
                                    {{"Ash", 20}, {"Bo", 20}, {"Cy", 20}});
        game->players().at(0)->initialize_commanders({0});
        game->players().at(1)->initialize_commanders({1});
        game->players().at(2)->initialize_commanders({2});
        // The second value is the one the card shows, as "Turns 7".
        game->set_turn_state({2, 7, 0});
        game->players().at(1)->change_life(-21, 0, 2); // 21 from Ash's commander, life left
        // Cy goes from 20 to -5 and is out through life alone; the -1 names no commander.
        game->players().at(2)->change_life(-25, -1, 3);
        add_game(QStringLiteral("old"), QJsonObject{{"year", 2026}, {"month", 3}, {"day", 6}}, 60, {{"Di", 20}, {"Ed", 0}, {"Fa", 5}});
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        GameHistoryCard* card = card_of(QStringLiteral("rules"));
        QVERIFY(card);
        QCOMPARE(card->turns_text(), QStringLiteral("Turns 7"));
        QVERIFY(text_item(QStringLiteral("Turns 7")));
        // Two of the three are out, which leaves Ash as the winner. A player who is still in is
        // not struck through.
        const QList<std::tuple<QString, QString, bool>> expected = {
            {"ASH", "WINNER", false}, {"BO", "OUT", true}, {"CY", "OUT", true}};
        for (const auto& [name, mark, struck] : expected) {
            QQuickItem* label = text_item(Config::isolated(name));
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->property("font").value<QFont>().strikeOut(), struck);
            QVERIFY2(find_by_text(label->parentItem(), "QQuickText", mark), qPrintable(name));
        }
        // A game from before turns were kept counts none; its player at 0 is out, two are still in.
        GameHistoryCard* old = card_of(QStringLiteral("old"));
        QCOMPARE(old->turns_text(), QString());
        // Chips follow the seats: 1 is Ed, who is at 0.
        QCOMPARE(old->chips().at(1).toMap().value("mark").toString(), QStringLiteral("OUT"));
        // Di at 20 gets no mark, because Fa is still in with 5 and so nobody has won yet.
        QCOMPARE(old->chips().at(0).toMap().value("mark").toString(), QString());
    }

    // What a damaged or edited file holds is shown safely: no time below zero, no date that no
    // calendar has, names cut inside their card, and a name's own direction kept to itself.
    void a_card_of_a_damaged_file_stays_readable()
    {
        // U+202E turns the direction of the text after it until something ends it. Without
        // isolation it would also reverse what the app writes behind the name.
        const QString rlo_name = QStringLiteral("ab\u202Ecd");
        // Ten thousand wide letters fit no card, so the label has to cut them.
        const QString long_name(10000, QLatin1Char('W'));
        GameDataPtr negative = add_game(QStringLiteral("negative"), QJsonObject{{"year", 2026}, {"month", 2}, {"day", 3}},
                                        -5, {{long_name, 20}, {rlo_name, 20}});
        // Each number is within its usual range, but February has no 30th day. The check must look
        // at the date as a whole and not field by field.
        const QJsonObject impossible{{"year", 2026}, {"month", 2}, {"day", 30}, {"hour", 20}, {"minute", 0}};
        GameDataPtr bad_date = add_game(long_name, impossible, 60, {{"A", 20}, {"B", 20}});
        // Here the day is valid and the hour is not; the card then gives up the whole date instead
        // of showing the day alone.
        add_game(QStringLiteral("bad hour"), QJsonObject{{"year", 2026}, {"month", 2}, {"day", 3}, {"hour", 25}, {"minute", 0}},
                 60, {{"A", 20}, {"B", 20}});
        add_game(QStringLiteral("month 13"), QJsonObject{{"year", 2026}, {"month", 13}, {"day", 3}}, 60, {{"A", 20}, {"B", 20}});
        HistoryScene* scene = open_history();
        QVERIFY(scene);

        GameHistoryCard* card = card_of(QStringLiteral("negative"));
        QVERIFY(card);
        // The stored -5 seconds are shown as zero.
        QCOMPARE(card->duration_text(), QStringLiteral("00:00:00"));
        QCOMPARE(card->date_text(), QStringLiteral("03.02.2026"));
        for (const char* name : {"bad hour", "month 13"})
            QCOMPARE(card_of(QString::fromLatin1(name))->date_text(), QStringLiteral("Date unknown"));
        QCOMPARE(card_of(long_name)->date_text(), QStringLiteral("Date unknown"));
        // Showing "Date unknown" must not rewrite the stored start time.
        QCOMPARE(bad_date->game_start_time(), impossible); // the record keeps what it holds

        // Every text of a card stays inside it, the long title and the long chip name too.
        for (GameHistoryCard* c : {card, card_of(long_name)}) {
            // Card and text are both mapped to scene coordinates, since their own rectangles have
            // different origins and could not be compared.
            const QRectF box = c->mapRectToScene(QRectF(0, 0, c->width(), c->height()));
            for (QQuickItem* text : find_all(c, [](QQuickItem* i) { return i->inherits("QQuickText") && i->isVisible(); })) {
                const QRectF r = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
                QVERIFY2(box.contains(r), qPrintable(text->property("text").toString().left(20)));
                // An item can paint wider than its own width, which the box check above would
                // miss. The half pixel allows for rounding.
                QVERIFY(text->property("contentWidth").toReal() <= text->width() + 0.5);
            }
        }
        // The direction override ends with the name: the chip label holds it isolated.
        QVERIFY(text_item(Config::isolated(rlo_name.toUpper())));
        QCOMPARE(card->title_text(), Config::isolated(QStringLiteral("NEGATIVE")));
        // The prompt must isolate the name as well, and it holds the long name in full and in its
        // stored case.
        tap(trash_of(card_of(long_name)));
        QVERIFY(scene->game_deletion_prompt()->shown_copy().contains(Config::isolated(long_name)));
    }

    void a_press_that_strays_past_the_slop_never_opens()
    {
        saved_games(3);
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        GameHistoryCard* card = cards().first();
        // Out past 24 and back again: the highlight goes off at once and stays off.
        const QPoint start = window_point(card);
        QTest::mousePress(_qml->window(), Qt::LeftButton, Qt::NoModifier, start);
        QVERIFY(card->is_pressed());
        // Tinted 12 % toward the accent while pressed.
        QCOMPARE(card->fill_color().name(), QColor::fromRgbF(0.165 + (0.196 - 0.165) * 0.12, 0.176 + (1 - 0.176) * 0.12,
                                                              0.192 + (0.933 - 0.192) * 0.12).name());
        // The moves lie on both sides of the limit of 24: at 20 the press still holds, at 25 it is
        // lost.
        QTest::mouseMove(_qml->window(), start + QPoint(20, 0));
        QVERIFY(card->is_pressed());
        QTest::mouseMove(_qml->window(), start + QPoint(25, 0));
        QVERIFY(!card->is_pressed());
        // Two pixels from the start is well within the limit again, but a press once lost must not
        // come back.
        QTest::mouseMove(_qml->window(), start + QPoint(2, 0));
        QVERIFY(!card->is_pressed());
        // Judged by the distance between press and release alone, this would be a tap. It must not
        // open the game, because the pointer had been too far away in between.
        QTest::mouseRelease(_qml->window(), Qt::LeftButton, Qt::NoModifier, start + QPoint(2, 0));
        QCOMPARE(pending_scene(), QString());
        // A scroll of the list, by touch: no game opens either.
        std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        QTest::touchEvent(_qml->window(), finger.get()).press(0, start, _qml->window());
        // Twelve steps of 10 pixels with a frame after each let the list take over the touch and
        // follow it, as it would under a real finger.
        for (int dy = 10; dy <= 120; dy += 10) {
            QTest::touchEvent(_qml->window(), finger.get()).move(0, start - QPoint(0, dy), _qml->window());
            _frames->advance_frames(1);
        }
        QTest::touchEvent(_qml->window(), finger.get()).release(0, start - QPoint(0, 120), _qml->window());
        // The list may still be gliding after the release, so it gets a second to come to rest
        // before the checks.
        _frames->advance_seconds(1.0);
        QCOMPARE(pending_scene(), QString());
        QVERIFY(!card->is_pressed());
    }

    void a_release_within_the_slop_opens_however_long_the_press()
    {
        saved_games(3);
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        GameData* newest = scene->games()->game_at(0);
        GameHistoryCard* card = cards().first();
        const QPoint start = window_point(card);
        QTest::mousePress(_qml->window(), Qt::LeftButton, Qt::NoModifier, start);
        // Holding for three seconds must not turn the press into something else or cancel it.
        _frames->advance_seconds(3.0);
        // 16 is below the limit of 24, so the release still counts as a tap.
        QTest::mouseMove(_qml->window(), start + QPoint(16, 0));
        QTest::mouseRelease(_qml->window(), Qt::LeftButton, Qt::NoModifier, start + QPoint(16, 0));
        // The game becomes the current one during the release itself, while the scene changes only
        // after the events below are processed.
        QCOMPARE(_data->game().current_game().get(), newest);
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameScene"));
    }

    void delete_asks_first_and_cancel_keeps_the_game()
    {
        saved_games(3);
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        GameHistoryCard* card = cards().first();
        GameData* newest = card->game_data();
        // The name is copied now because it is needed after the deletion, when newest may no
        // longer point to a living game.
        const QString file = newest->file_name();
        // Compared at the end of the test: if the deletion started a new entrance, the number
        // would have changed.
        const int serial = scene->entrance_serial();
        tap(trash_of(card));
        QCOMPARE(pending_scene(), QString()); // the delete button does not open the game
        QVERIFY(scene->game_deletion_prompt()->isVisible());
        // Rematches share a title: the start and the players name the game, and its card is marked.
        QStringList players;
        // The prompt isolates each name separately, so a name's direction cannot spill over into
        // the commas or the names after it.
        for (const PlayerDataPtr& player : newest->players())
            players.append(Config::isolated(player->player_name()));
        QCOMPARE(scene->game_deletion_prompt()->shown_copy(),
                 QStringLiteral("Do you really want to delete %1, started %2, with %3?")
                     .arg(Config::isolated(newest->game_name()), card->date_text(), players.join(QStringLiteral(", "))));
        // The colon shows that the time of day is part of the text. Without it two rematches of
        // one day would read the same in the prompt.
        QVERIFY(card->date_text().contains(QLatin1Char(':')));
        QVERIFY(card->property("chosen").toBool());
        QVERIFY(!cards().at(1)->property("chosen").toBool());
        tap(find_by_text(_qml->root(), "PopupButton", QStringLiteral("Cancel")));
        QVERIFY(!scene->game_deletion_prompt()->isVisible());
        QVERIFY(!card->property("chosen").toBool());
        // Asking and cancelling must leave both the file and the list as they were.
        QVERIFY(_data->game_files().contains(file));
        QCOMPARE(scene->games()->count(), 3);

        // The card is looked up again, which also shows that it is still there after the cancel.
        tap(trash_of(card_of(newest->game_name())));
        // Deleting cannot be undone: its confirm button is not the cyan of a harmless confirm.
        QQuickItem* confirm = find_by_text(_qml->root(), "PopupButton", QStringLiteral("Confirm"));
        QVERIFY(confirm);
        QCOMPARE(confirm->property("accent").value<QColor>(), QColor(QStringLiteral("#fc6b6b")));
        tap(confirm);
        // The file, the list on the screen and the count in the game store must agree right after
        // the tap, without waiting for a frame.
        QVERIFY(!_data->game_files().contains(file));
        QCOMPARE(scene->games()->count(), 2);
        QCOMPARE(_data->game().games_count(), 2);
        QCOMPARE(scene->entrance_serial(), serial); // rebuilt at once, without the entrance
        QVERIFY(scene->notice_text().isEmpty());
    }

    void a_file_that_cannot_be_removed_keeps_its_card_and_says_so()
    {
        saved_games(2);
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        GameHistoryCard* card = cards().first();
        GameData* game = card->game_data();
        // The path is worked out while the file still exists, so that a directory can take over
        // exactly this name.
        const QString path = QDir(_data->games_dir()).filePath(game->file_name());
        // A directory in the file's place cannot be removed as a file.
        QVERIFY(QFile::remove(path));
        // The inner directory also keeps the outer one from being empty, so even a call that
        // removes empty directories would fail on it.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        tap(trash_of(card));
        // Announced before the tap, because the line is written while the confirm is being
        // handled.
        expect_error_line(QStringLiteral("Failed to remove game: %1.").arg(game->game_name()));
        tap(find_by_text(_qml->root(), "PopupButton", QStringLiteral("Confirm")));
        // The game leaves neither the list nor the store when its file stays; otherwise it would
        // seem deleted and come back at the next start.
        QCOMPARE(scene->games()->count(), 2);
        QVERIFY(_data->game().find(game));
        QVERIFY(card_of(game->game_name()));
        QCOMPARE(scene->notice_text(),
                 QStringLiteral("%1 could not be deleted. Its file is still there.").arg(Config::isolated(game->game_name())));
        QVERIFY(text_item(scene->notice_text()));
    }

    void back_and_the_cancel_key_lead_to_the_start_screen()
    {
        saved_games(1);
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        // An open prompt closes first.
        tap(trash_of(cards().first()));
        // Escape undoes one step at a time: this one closes the prompt and must not also leave the
        // screen, and the next one leaves.
        QTest::keyClick(_qml->window(), Qt::Key_Escape);
        QVERIFY(!scene->game_deletion_prompt()->isVisible());
        QCOMPARE(pending_scene(), QString());
        QTest::keyClick(_qml->window(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("MainMenu"));

        // The history screen is opened again in the same window, since the Escape above led away
        // from it.
        QVERIFY(open_history());
        tap(button_with_icon(_qml->root(), QStringLiteral("back")));
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("MainMenu"));
    }

    void cards_enter_one_after_another_and_the_ninth_with_the_rest()
    {
        // A tall window shows a dozen cards at once.
        _qml->window()->resize(834, 4200);
        saved_games(14);
        // With 0.0 the entrance has hardly begun, so the cards are still invisible when they are
        // checked below.
        QVERIFY(open_history(0.0));
        const QList<GameHistoryCard*> list = cards();
        // The checks below need cards after the ninth, or the loop from index 9 would test
        // nothing.
        QVERIFY(list.size() >= 12);
        for (GameHistoryCard* card : list)
            QCOMPARE(card->opacity(), 0.0);
        // Cards start 0.05 s apart, so after 0.2 s the first is well on its way, while index 5
        // waits until 5 x 0.05 = 0.25 s and index 8 until 0.4 s.
        _frames->advance_seconds(0.2);
        QVERIFY(list.at(0)->opacity() > 0.0);
        QCOMPARE(list.at(5)->opacity(), 0.0); // its turn comes at 0.25 s
        QCOMPARE(list.at(8)->opacity(), 0.0);
        // Now 0.5 s have passed. Index 8 has been running for 0.1 s and index 7, which began at
        // 0.35 s, for 0.15 s, so it is further along.
        _frames->advance_seconds(0.3);
        // The ninth card and every later one started together, 0.4 s after the first.
        QVERIFY(list.at(8)->opacity() > 0.0 && list.at(8)->opacity() < 1.0);
        QVERIFY(list.at(7)->opacity() > list.at(8)->opacity());
        // By the 0.05 s step index 9 would start at 0.45 s. Equal opacity shows that the delay
        // stops growing at 0.4 s, so a long list does not keep the user waiting.
        for (int i = 9; i < list.size(); ++i)
            QCOMPARE(list.at(i)->opacity(), list.at(8)->opacity());
        // At 1.0 s the last cards have had 0.6 s, enough for the entrance to end at full opacity
        // and size.
        _frames->advance_seconds(0.5);
        for (GameHistoryCard* card : list) {
            QCOMPARE(card->opacity(), 1.0);
            QCOMPARE(card->scale(), 1.0);
        }
    }

    void a_year_of_games_makes_only_the_cards_on_screen()
    {
        // These games are not read back through a restart; the test is about the number of cards,
        // not about loading.
        HistorySamples::add_games(_data->game(), 5000);
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        QCOMPARE(scene->games()->count(), 5000);
        // This counts living card objects, also those just outside the view. More than 2 shows
        // that the list is filled, and fewer than 12 that cards are not made for all 5000 games.
        const int on_screen = GameHistoryCard::live_cards();
        QVERIFY2(on_screen > 2 && on_screen < 12, qPrintable(QString::number(on_screen)));
        // Dragging through the list keeps it that way.
        const QPoint at(417, 900);
        for (int flick = 0; flick < 5; ++flick) {
            QTest::mousePress(_qml->window(), Qt::LeftButton, Qt::NoModifier, at);
            // Each drag goes up by 600 pixels in 30 steps, with a frame after each so that the
            // list can make and drop cards on the way.
            for (int dy = 20; dy <= 600; dy += 20) {
                QTest::mouseMove(_qml->window(), at - QPoint(0, dy));
                _frames->advance_frames(1);
            }
            QTest::mouseRelease(_qml->window(), Qt::LeftButton, Qt::NoModifier, at - QPoint(0, 600));
            _frames->advance_seconds(0.5);
            // Objects released with deleteLater wait for the event loop, which does not come round
            // inside a test. Without this call, cards already dropped would still be counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(GameHistoryCard::live_cards() < 12, qPrintable(QString::number(GameHistoryCard::live_cards())));
        }
        // Proof that the drags really moved the list; otherwise the limit above would have been
        // tested on the same few cards five times.
        QVERIFY(cards().first()->property("index").toInt() > 5);
        // None of the five drags, each begun with a press on the list, may count as a tap on a
        // card.
        QCOMPARE(pending_scene(), QString());
    }

    void a_reopened_game_plays_on_in_the_same_file()
    {
        saved_games(4);
        HistoryScene* scene = open_history();
        QVERIFY(scene);
        GameHistoryCard* card = cards().first();
        // The card gives a plain pointer and belongs to a screen that is about to go. find() gives
        // the GameDataPtr that the test keeps using afterwards.
        const GameDataPtr game = _data->game().find(card->game_data());
        const QString file = game->file_name();
        // Life and history length are noted before the tap, so that the later checks measure just
        // what this test adds.
        const int seat0_before = game->players().at(0)->health();
        const int entries_before = game->players().at(0)->history_size();
        tap(card);
        // Time for the change of screen and for the game screen to settle before the panel is
        // tapped.
        _frames->advance_seconds(2.0);
        GameScene* screen = GameScene::active();
        QVERIFY(screen);
        QCOMPARE(screen->game_data(), game.get());
        QVERIFY(!screen->player_order_popup()->isVisible()); // it goes on where it was left
        // One tap on a life zone of the first seat, then its grace period runs out.
        auto* panel = qobject_cast<PlayerGameComponent*>(screen->players_grid()->player_components().first());
        QVERIFY(panel);
        // A quarter of the width and half of the height lies in a life zone. Whether that adds or
        // takes life is left open; the next check asks only for a change.
        tap(_qml->window(), window_point(panel, QPointF(panel->width() * 0.25, panel->height() * 0.5)));
        QVERIFY(panel->shown_life() != seat0_before);
        const int shown = panel->shown_life();
        // The panel shows the new life at once, but the history entry is written when the grace
        // period ends. Further taps within it could still change the amount, so the test waits for
        // up to 5 s.
        QTRY_COMPARE_WITH_TIMEOUT(game->players().at(0)->history_size(), entries_before + 1, 5000);
        QCOMPARE(game->file_name(), file);
        // Read from disk, since the object in memory would have the new entry even if saving had
        // failed or gone to another file.
        const QJsonObject saved = QJsonDocument::fromJson(_data->read_game_file(file)).object();
        const QJsonObject seat0 = saved.value(QStringLiteral("players")).toArray().at(0).toObject();
        QCOMPARE(seat0.value(QStringLiteral("life_history")).toArray().size(), entries_before + 1);
        // After the grace period the player's own life has caught up with what the panel showed
        // before it.
        QCOMPARE(game->players().at(0)->health(), shown);
        QCOMPARE(_data->game_files().size(), 4); // no second file
    }
};

// Unlike a test without windows, this one needs the full application object, because it shows a
// window and sends it mouse, touch and key events.
QTEST_MAIN(TestHistory)
#include "test_history.moc"
