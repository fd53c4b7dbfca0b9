// Starting a game from one line of options, as the setup screen will start it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include "app_setup.h"
#include "game_launcher.h"
#include "scene_switcher.h"
#include "test_support.h"

using namespace TestSupport;
using L = Config::SeatLayout;
using O = Config::PlayerOrder;
using M = Config::GameMode;

// Checks the path from a line of options such as "players=3" to a running game.
// NewGameOptions::parse turns the text into options or an error, GameLauncher::create_started_game
// builds a game from those options, and start_new_game does the whole job and moves SceneSwitcher
// to the game screen. The tests take these stages in that order, with a separate check that emoji
// are drawn in colour. The scene switcher and the launcher are shared instances, so the last test
// sets its own starting scene.
class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots, so the English texts and the warning check
    // are in place for all of them.
    void initTestCase()
    {
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        fail_on_unexpected_warnings();
    }

    // A typed emoji is drawn in colour from the fallback font, not as an empty box in the app's font.
    void an_emoji_is_drawn_in_colour()
    {
        AppSetup::load_fonts();
        QFont font(QStringLiteral("Oswald"));
        font.setPixelSize(64);
        QImage image(160, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            // The inner block destroys the painter, which ends painting before the pixels are
            // read.
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("\U0001F642"));
        }
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // White, black and the grey edges between them have saturation 0, so plain text
                // counts nothing, while a yellow such as (255, 204, 0) has 255 for both values.
                // The brightness test is needed too, because a nearly black (2, 0, 0) is also
                // fully saturated.
                if (pixel.hsvSaturation() > 128 && pixel.value() > 128)
                    ++coloured;
            }
        }
        // A box or a glyph of one colour drawn with the white pen has no saturated pixels.
        QVERIFY2(coloured > 500, qPrintable(QString::number(coloured)));
    }

    // Each row feeds one run of parse(). In rows with ok false the last four columns are only
    // fillers, since parse() returns before it fetches them.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("players");
        QTest::addColumn<M>("mode");
        QTest::addColumn<O>("order");
        QTest::addColumn<L>("layout");
        QTest::newRow("defaults") << "" << true << 2 << M::Commander << O::Manual << L::FaceToFace;
        QTest::newRow("full") << "players=6,mode=standard,order=random,layout=AroundTheTable" << true << 6
                              << M::Standard << O::RandomOrderRandomFirstPlayer << L::AroundTheTable;
        // Spaces around keys and values are ignored and case doesn't matter, so KEEP and
        // endandsides still match.
        QTest::newRow("any case, spaces") << " players = 5 , order=KEEP, layout=endandsides" << true << 5
                                          << M::Commander << O::KeepOrderRandomFirstPlayer << L::EndAndSides;
        // The layout left out depends on the player count: Sides for 4, but FaceToFace for the 2
        // players of the defaults row.
        QTest::newRow("count's first layout") << "players=4" << true << 4 << M::Commander << O::Manual << L::Sides;
        QTest::newRow("too many") << "players=7" << false << 0 << M::Commander << O::Manual << L::Sides;
        QTest::newRow("not a number") << "players=four" << false << 0 << M::Commander << O::Manual << L::Sides;
        // Sides is a real layout, accepted for 4 players, yet the line fails because 3 players
        // can't use it.
        QTest::newRow("layout of another count") << "players=3,layout=Sides" << false << 0 << M::Commander
                                                 << O::Manual << L::Sides;
        QTest::newRow("unknown mode") << "mode=draft" << false << 0 << M::Commander << O::Manual << L::Sides;
        QTest::newRow("unknown key") << "colour=red" << false << 0 << M::Commander << O::Manual << L::Sides;
        QTest::newRow("no value") << "players" << false << 0 << M::Commander << O::Manual << L::Sides;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        NewGameOptions options;
        QString error;
        QCOMPARE(NewGameOptions::parse(text, &options, &error), ok);
        // A refused line must also say why, and its options are not looked at.
        if (!ok) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QFETCH(int, players);
        QFETCH(M, mode);
        QFETCH(O, order);
        QFETCH(L, layout);
        QCOMPARE(options.players, players);
        QCOMPARE(options.mode, mode);
        QCOMPARE(options.order, order);
        QCOMPARE(options.layout, layout);
        // The normal form reads back the same.
        NewGameOptions again;
        // Options written out by to_string() must parse again and give the same text, so a stored
        // line can be used to start the same kind of game.
        QVERIFY(NewGameOptions::parse(options.to_string(), &again, &error));
        QCOMPARE(again.to_string(), options.to_string());
    }

    void a_started_game_is_ready_to_play()
    {
        TempUserData data;
        NewGameOptions options;
        QString error;
        QVERIFY(NewGameOptions::parse(QStringLiteral("players=5,mode=commander,layout=EndAndSides"), &options, &error));
        GameDataPtr game = GameLauncher::create_started_game(data.game(), options);
        QVERIFY(game->has_start_time());
        QVERIFY(game->is_started());
        QCOMPARE(game->seat_layout(), L::EndAndSides);
        QCOMPARE(game->players().size(), 5);
        // Sets drop duplicates, so a size of 5 after the loop proves that no two players share a
        // colour or a commander id.
        QSet<Config::PlayerColor> colors;
        QSet<int> commanders;
        for (int i = 0; i < 5; ++i) {
            const PlayerDataPtr& p = game->players().at(i);
            QCOMPARE(p->id(), i);
            // Ids count from 0 but names from 1: the player with id 0 is "Player 1".
            QCOMPARE(p->player_name(), QStringLiteral("Player %1").arg(i + 1));
            QCOMPARE(p->health(), 40);
            QVERIFY(p->player_color() != Config::PlayerColor::Unset);
            colors.insert(p->player_color());
            QCOMPARE(p->commander_ids().size(), 1);
            commanders.insert(p->commander_ids().first());
            QCOMPARE(p->commander_damage().size(), 5); // one entry per commander id of the run
        }
        QCOMPARE(colors.size(), 5);
        QCOMPARE(commanders.size(), 5);
        QVERIFY(!data.game().games().contains(game)); // the game screen adds it when entered

        QVERIFY(NewGameOptions::parse(QStringLiteral("players=2,mode=standard"), &options, &error));
        // Standard mode starts at 20 life instead of 40 and gives the players no commander ids.
        GameDataPtr standard = GameLauncher::create_started_game(data.game(), options);
        QCOMPARE(standard->players().at(0)->health(), 20);
        QVERIFY(standard->players().at(0)->commander_ids().isEmpty());
    }

    void starting_opens_the_game_screen()
    {
        TempUserData data;
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("MainMenu"));
        QVERIFY(GameLauncher::instance()->start_new_game(QStringLiteral("players=3")));
        QVERIFY(data.game().current_game());
        // The current game is set at once, but the scene changes only when events are processed,
        // so the menu is still the current scene here.
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("MainMenu"));
        QCoreApplication::processEvents();
        QCOMPARE(SceneSwitcher::instance()->current_scene(), QStringLiteral("GameScene"));
        QCOMPARE(SceneSwitcher::instance()->current_scene_url(), QUrl(QStringLiteral("qrc:/Tableside/GameSceneView.qml")));
        // The stored options are the full normal form, not the typed text: "players=3" comes back
        // with its mode, order and layout filled in.
        QCOMPARE(GameLauncher::instance()->last_options(), QStringLiteral("players=3,mode=commander,order=manual,layout=SidesAndEnd"));

        // The expected line is announced before the call that logs it.
        expect_error_line(QStringLiteral("Can't start the game \"players=9\": players must be 2 to 6, got \"9\"."));
        GameDataPtr before = data.game().current_game();
        QVERIFY(!GameLauncher::instance()->start_new_game(QStringLiteral("players=9")));
        // A refused start leaves the running game in place.
        QCOMPARE(data.game().current_game(), before);
    }
};

// Supplies main() and the application object that initTestCase() reaches through
// QCoreApplication::instance().
QTEST_MAIN(TestApp)
#include "test_app.moc"
