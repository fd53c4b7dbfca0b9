// The start screen through its real layout: defaults, the last game's choices, the tiles by
// mouse and touch, the preview, the count pop, the order caption, the text scale, the title
// field and start.
#include <QJsonObject>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "item_lookup.h"
#include "main_menu.h"
#include "menu_tile.h"
#include "qml_fixture.h"
#include "scene_switcher.h"
#include "table_preview.h"
#include "test_support.h"

using namespace TestSupport;
using Order = Config::PlayerOrder;
using Mode = Config::GameMode;

class TestMainMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempUserData> _data;
    std::unique_ptr<FrameDriver> _driver;
    std::unique_ptr<QmlFixture> _qml;
    QQuickItem* _screen = nullptr;
    QPointingDevice* _touch = nullptr;

    // Saved games in the games directory, read by a fresh run; the last one is the newest.
    void save_games(const QList<std::tuple<int, Mode, Order>>& games)
    {
        int minute = 0;
        for (const auto& [count, mode, order] : games) {
            GameDataPtr game = _data->game().create_game(QStringLiteral("Friday"), mode, count, order);
            game->start_now();
            QJsonObject start = game->game_start_time();
            start[QStringLiteral("minute")] = minute++;
            game->set_game_start_time(start);
            QVERIFY(_data->game().save_game(game));
        }
        _data->restart();
    }

    // The screen in a window of the given canvas height; before_setup runs before it sets up.
    bool show(int height = 1194, const std::function<void(QQuickItem*)>& before_setup = {})
    {
        _qml->window()->resize(834, height);
        _screen = _qml->load(QStringLiteral("qrc:/Tableside/MainMenuView.qml"), before_setup);
        return _screen && _qml->show();
    }
    MainMenu* menu() const { return _screen->property("menu").value<MainMenu*>(); }
    TablePreview* preview() const { return _screen->property("table_preview").value<TablePreview*>(); }
    QQuickItem* element(const char* name) const { return _screen->property(name).value<QQuickItem*>(); }
    QQuickItem* tile_item(const char* list, int i) const
    {
        return _screen->property(list).value<QVariantList>().at(i).value<QQuickItem*>();
    }
    MenuTile* tile(const char* list, int i) const { return ItemLookup::tile_state(tile_item(list, i)); }
    QList<double> levels(const char* list) const
    {
        QList<double> out;
        const int n = int(_screen->property(list).value<QVariantList>().size());
        for (int i = 0; i < n; ++i)
            out.append(tile(list, i)->selection());
        return out;
    }
    QPoint centre(QQuickItem* item) const { return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint(); }
    void click(QQuickItem* item)
    {
        QTest::mouseClick(_qml->window(), Qt::LeftButton, {}, centre(item));
        _driver->advance_frames(1);
    }
    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(_qml->window(), *c);
    }
    void tap(QQuickItem* item)
    {
        QTest::touchEvent(_qml->window(), _touch).press(0, centre(item));
        _driver->advance_frames(1);
        QTest::touchEvent(_qml->window(), _touch).release(0, centre(item));
        _driver->advance_frames(1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        AppSetup::load_fonts();
        FrameTicker::set_fixed_step(1.0 / 60);
        _touch = QTest::createTouchDevice();
        fail_on_unexpected_warnings();
    }
    void init()
    {
        _data = std::make_unique<TempUserData>();
        _driver = std::make_unique<FrameDriver>();
        _qml = std::make_unique<QmlFixture>();
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::main_menu));
    }
    void cleanup()
    {
        _screen = nullptr;
        _qml.reset();
        _driver.reset();
        _data.reset();
    }

    void defaults_without_saved_games()
    {
        _data->game().set_current_game(_data->game().create_game(QStringLiteral("Old"), Mode::Standard, 3, Order::Manual));
        QVERIFY(show());
        QVERIFY(!_data->game().current_game());
        QCOMPARE(levels("player_tiles"), (QList<double>{1, 0, 0, 0, 0}));
        QCOMPARE(levels("mode_tiles"), (QList<double>{1, 0}));
        QCOMPARE(levels("order_tiles"), (QList<double>{1, 0, 0}));
        QCOMPARE(menu()->game_name(), QStringLiteral("Game Night"));
        QCOMPARE(element("player_count_label")->property("text").toString(), QStringLiteral("2"));
        QCOMPARE(element("player_order_label")->property("text").toString(), QStringLiteral("Manual order"));
        _driver->advance_seconds(1.0);
        QCOMPARE(preview()->seats().size(), 2);
        QCOMPARE(preview()->seats().at(0)->text(), QStringLiteral("40"));
        QCOMPARE(preview()->first_player(), -1);
    }

    // The last known game's count, format and rule, without animation and without its name;
    // games that come in after the screen appeared count until a choice is touched.
    void previous_choices()
    {
        save_games({{3, Mode::Commander, Order::Manual}, {5, Mode::Standard, Order::RandomOrderRandomFirstPlayer}});
        QVERIFY(show());
        QCOMPARE(levels("player_tiles"), (QList<double>{0, 0, 0, 1, 0}));
        QCOMPARE(levels("mode_tiles"), (QList<double>{0, 1}));
        QCOMPARE(levels("order_tiles"), (QList<double>{0, 0, 1}));
        QCOMPARE(tile("player_tiles", 3)->scale(), 1.0);        // no pop
        QCOMPARE(menu()->game_name(), QStringLiteral("Game Night"));
        QCOMPARE(preview()->shown_health(), 20);
        QCOMPARE(element("player_order_label")->property("text").toString(),
                 QStringLiteral("Random order, random first player"));
        // The entrance deals the seats in and lets the highlight land on a first player.
        _driver->advance_seconds(5.0);
        QCOMPARE(preview()->seats().size(), 5);
        QVERIFY(preview()->first_player() >= 0);

        GameDataPtr late = _data->game().create_game(QStringLiteral("Late"), Mode::Commander, 6, Order::Manual);
        _data->game().start_game(late);
        QCOMPARE(levels("player_tiles"), (QList<double>{0, 0, 0, 0, 1}));
        QCOMPARE(levels("mode_tiles"), (QList<double>{1, 0}));
        QCOMPARE(menu()->players_count(), 6);

        tap(tile_item("player_tiles", 1));
        _data->game().start_game(_data->game().create_game(QStringLiteral("Later"), Mode::Standard, 2, Order::Manual));
        QCOMPARE(menu()->players_count(), 3);
        QCOMPARE(menu()->game_mode(), Mode::Commander);
    }

    // A format or rule without a tile reports it and falls back to Commander or Manual.
    void unknown_format_and_rule()
    {
        QVERIFY(show());
        GameDataPtr odd = _data->game().create_game(QStringLiteral("Odd"), Mode::Standard, 4, Order::Manual);
        odd->set_game_mode(Mode(7));
        odd->set_player_order(Order(9));
        expect_error_line(QStringLiteral("[MainMenu] Unknown game mode: 7."));
        expect_error_line(QStringLiteral("[MainMenu] Unknown player order: 9."));
        _data->game().start_game(odd);
        QCOMPARE(levels("mode_tiles"), (QList<double>{1, 0}));
        QCOMPARE(levels("order_tiles"), (QList<double>{1, 0, 0}));
        QCOMPARE(levels("player_tiles"), (QList<double>{0, 0, 1, 0, 0}));
    }

    // Pressing the selected count or format changes nothing and pops nothing; the selected
    // order fades its caption in again. A new count replays the hops unless the rule is Manual.
    void pressing_tiles()
    {
        QVERIFY(show());
        _driver->advance_seconds(1.0);
        click(tile_item("player_tiles", 0));
        QCOMPARE(menu()->count_label_scale(), 1.0);
        QCOMPARE(levels("player_tiles"), (QList<double>{1, 0, 0, 0, 0}));
        click(tile_item("mode_tiles", 0));
        QCOMPARE(preview()->shown_health(), 40);
        click(tile_item("order_tiles", 0));
        QVERIFY(menu()->order_label_opacity() < 0.5);
        _driver->advance_seconds(0.4);
        QCOMPARE(menu()->order_label_opacity(), 1.0);

        // A new count: the label pops, the tiles follow, the preview deals without hops.
        tap(tile_item("player_tiles", 2));
        QCOMPARE(menu()->players_count(), 4);
        QVERIFY(menu()->count_label_scale() > 1.2);
        QVERIFY(element("player_count_label")->scale() > 1.2);
        QVERIFY(!preview()->hopping());
        _driver->advance_seconds(0.8);
        QCOMPARE(menu()->count_label_scale(), 1.0);
        QCOMPARE(levels("player_tiles"), (QList<double>{0, 0, 1, 0, 0}));
        QCOMPARE(element("player_count_label")->property("text").toString(), QStringLiteral("4"));

        // Standard counts the preview down.
        click(tile_item("mode_tiles", 1));
        _driver->advance_seconds(0.1);
        QVERIFY(preview()->shown_health() < 40 && preview()->shown_health() > 20);
        _driver->advance_seconds(0.5);
        QCOMPARE(preview()->shown_health(), 20);

        // A random rule marks a first player at once; a new count then hops; Manual clears it.
        click(tile_item("order_tiles", 1));
        QVERIFY(preview()->first_player() >= 0);
        QVERIFY(!preview()->hopping());
        QCOMPARE(element("player_order_label")->property("text").toString(),
                 QStringLiteral("Keep order, random first player"));
        click(tile_item("player_tiles", 4));
        QVERIFY(preview()->hopping());
        click(tile_item("order_tiles", 0));
        QCOMPARE(preview()->first_player(), -1);
        QVERIFY(!preview()->hopping());
    }

    void text_scale()
    {
        QVERIFY(show(1194));
        auto sizes = [this] {
            return QList<int>{element("app_title")->property("font").value<QFont>().pixelSize(),
                              element("game_title_edit")->property("font").value<QFont>().pixelSize(),
                              element("player_order_label")->property("font").value<QFont>().pixelSize(),
                              tile("player_tiles", 0)->value_font_size(), tile("mode_tiles", 0)->caption_font_size()};
        };
        const QList<int> base = sizes();
        QCOMPARE(base, (QList<int>{76, 34, 26, 44, 30}));
        _screen->setHeight(1800);
        QCOMPARE(sizes(), (QList<int>{99, 44, 34, 57, 39}));
        _screen->setHeight(1500);
        QCOMPARE(sizes(), (QList<int>{88, 39, 30, 51, 35}));   // 1.1515
        _screen->setHeight(1194);
        QCOMPARE(sizes(), base);
    }

    // The typed name is the game's name at start even when the field was neither submitted
    // nor left; an emptied field gives an empty name.
    void title_and_start()
    {
        QVERIFY(show());
        _driver->advance_seconds(1.0);
        QQuickItem* field = element("game_title_edit");
        click(field);
        QVERIFY(field->hasActiveFocus());
        type("Draft");
        tap(tile_item("player_tiles", 1));
        QVERIFY(field->hasActiveFocus());                      // tiles never take the focus
        click(element("start_button"));
        QCoreApplication::processEvents();
        GameDataPtr game = _data->game().current_game();
        QVERIFY(game);
        QCOMPARE(game->game_name(), QStringLiteral("Draft"));
        QCOMPARE(game->players().size(), 3);
        QCOMPARE(game->game_mode(), Mode::Commander);
        QVERIFY(!_data->game().games().contains(game));
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameSetupScene"));
    }

    void history_button_opens_the_history()
    {
        QVERIFY(show());
        _driver->advance_seconds(1.0);
        QVERIFY(element("history_button")->isEnabled());
        tap(element("history_button"));
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("HistoryScene"));
    }

    void emptied_title_gives_an_empty_name()
    {
        QVERIFY(show());
        QQuickItem* field = element("game_title_edit");
        click(field);
        type("Ab");
        QTest::keyClick(_qml->window(), Qt::Key_Backspace);
        QTest::keyClick(_qml->window(), Qt::Key_Backspace);
        click(element("app_title"));                           // leaves the field
        QVERIFY(!field->hasActiveFocus());
        QCOMPARE(menu()->game_name(), QString());
    }

    // The header, then every visible section in turn, then the footer; a hidden section takes
    // no turn.
    void entrance_skips_hidden_sections()
    {
        QVERIFY(show(1194, [](QQuickItem* screen) {
            auto* settings = screen->property("game_settings").value<QQuickItem*>();
            settings->childItems().at(2)->setVisible(false);
        }));
        QQuickItem* footer = element("start_button")->parentItem()->parentItem();
        QQuickItem* settings = element("game_settings");
        QCOMPARE(footer->opacity(), 0.0);
        QCOMPARE(settings->childItems().at(3)->opacity(), 0.0);
        // Four items go before the footer: it starts at 0.2 s, not 0.25 s.
        _driver->advance_seconds(0.233);
        QVERIFY(footer->opacity() > 0.0);
        QCOMPARE(settings->childItems().at(2)->opacity(), 1.0);  // hidden, untouched
        _driver->advance_seconds(0.6);
        QCOMPARE(footer->opacity(), 1.0);
        QCOMPARE(element("app_title")->parentItem()->opacity(), 1.0);
    }
};

QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
