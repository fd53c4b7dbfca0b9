/*
 * Checks the game's fixed rules and lookups: starting health, player colours, which seat layouts a
 * player count allows, how seats are turned, text scale and display texts. Each is a static
 * function of its arguments, so the tests share no state apart from the translations installed at
 * the start. Much of the attention goes to values outside the enums and counts outside the
 * supported range, which must end in a defined fallback.
 */
#include <QFile>
#include <QUrl>
#include <QtTest>

#include "app_setup.h"
#include "app_strings.h"
#include "config.h"
#include "test_support.h"

using GM = Config::GameMode;
using L = Config::SeatLayout;
using O = Config::PlayerComponentOrientation;

class TestConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // English is installed explicitly, so the texts compared below do not depend on the machine's
    // language.
    void initTestCase() { AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en")); }
    void init() { TestSupport::fail_on_unexpected_warnings(); }

    void starting_health()
    {
        QCOMPARE(Config::get_starting_health(GM::Commander), 40);
        QCOMPARE(Config::get_starting_health(GM::Standard), 20);
        // A value outside the enum counts as a standard game, not as Commander.
        QCOMPARE(Config::get_starting_health(GM(7)), 20);
    }

    void player_colors()
    {
        QCOMPARE(Config::get_player_color(Config::PlayerColor::Unset), QColor("#c0c0c0"));
        QCOMPARE(Config::get_player_color(Config::PlayerColor::Teal), QColor("#32ffee"));
        // The expected error line is announced before the call that logs it; otherwise init()'s
        // rule would fail the test.
        TestSupport::expect_error_line(QStringLiteral("Unknown player color: 9."));
        QCOMPARE(Config::get_player_color(Config::PlayerColor(9)), QColor("#c0c0c0"));
        // The order matters as well as the colours. Entries are in lower case because
        // QColor::name() writes them so.
        const QStringList palette{"#c0c0c0", "#0bf03c", "#fa8e2d", "#e63171", "#ac8fcc", "#32ffee", "#efed17"};
        QStringList got;
        for (const QColor& c : Config::player_colors())
            got.append(c.name());
        QCOMPARE(got, palette);
    }

    void seat_layouts_by_count()
    {
        QCOMPARE(Config::get_seat_layouts(2), QList<L>{L::FaceToFace});
        QCOMPARE(Config::get_seat_layouts(3), (QList<L>{L::SidesAndEnd, L::EndAndSides}));
        QCOMPARE(Config::get_seat_layouts(6), (QList<L>{L::Sides, L::AroundTheTable}));
        // Counts just outside 2 to 6 give an empty list without an error line. Only asking for a
        // default layout logs one, and it still returns a usable value.
        QVERIFY(Config::get_seat_layouts(1).isEmpty());
        QVERIFY(Config::get_seat_layouts(7).isEmpty());
        TestSupport::expect_error_line(QStringLiteral("No seat layouts for player count: 7."));
        QCOMPARE(Config::get_default_seat_layout(7), L::Sides);
        QVERIFY(Config::is_seat_layout_valid(L::AroundTheTable, 4));
        // AroundTheTable seats a player at both ends and the rest in pairs along the sides, so an
        // odd count does not fit.
        QVERIFY(!Config::is_seat_layout_valid(L::AroundTheTable, 5));
    }

    // A text is accepted only if it is an exact enum key and that layout is offered for the player
    // count. Anything else becomes the default for that count: SidesAndEnd for 3 and 5, Sides for
    // 4.
    void seat_layout_from_string_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("players");
        QTest::addColumn<L>("expected");
        QTest::newRow("exact") << "EndAndSides" << 5 << L::EndAndSides;
        QTest::newRow("not offered for count") << "AroundTheTable" << 5 << L::SidesAndEnd;
        QTest::newRow("case matters") << "aroundthetable" << 4 << L::Sides;
        QTest::newRow("empty") << "" << 3 << L::SidesAndEnd;
        // A real layout name, but not in the list for 3 players, so it is replaced just like an
        // unknown one.
        QTest::newRow("sides for 3") << "Sides" << 3 << L::SidesAndEnd;
    }
    void seat_layout_from_string()
    {
        QFETCH(QString, text);
        QFETCH(int, players);
        QFETCH(L, expected);
        QCOMPARE(Config::seat_layout_from_string(text, players), expected);
        // The text form is the enum key itself, so renaming an enumerator changes what is written
        // and what can be read.
        QCOMPARE(Config::seat_layout_to_string(expected), QMetaEnum::fromType<L>().valueToKey(int(expected)));
    }

    void seat_orientations_data()
    {
        QTest::addColumn<L>("layout");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("side_rows");
        QTest::addColumn<QList<O>>("expected");
        // The lists below go round the table: the V seat at the bottom end, the HL side, the VI
        // seat at the top end, then the HR side. A layout without an end leaves that seat out.
        const O V = O::Vertical, VI = O::VerticalInverted, HL = O::HorizontalLeft, HR = O::HorizontalRight;
        QTest::newRow("2 FaceToFace") << L::FaceToFace << 2 << 0 << QList<O>{V, VI};
        QTest::newRow("3 SidesAndEnd") << L::SidesAndEnd << 3 << 1 << QList<O>{V, HL, HR};
        QTest::newRow("3 EndAndSides") << L::EndAndSides << 3 << 1 << QList<O>{HL, VI, HR};
        QTest::newRow("4 Sides") << L::Sides << 4 << 2 << QList<O>{HL, HL, HR, HR};
        QTest::newRow("4 AroundTheTable") << L::AroundTheTable << 4 << 1 << QList<O>{V, HL, VI, HR};
        // Side rows are the players not at an end, halved: (5 - 1) / 2 = 2 here, and (6 - 2) / 2 =
        // 2 for six around the table.
        QTest::newRow("5 SidesAndEnd") << L::SidesAndEnd << 5 << 2 << QList<O>{V, HL, HL, HR, HR};
        QTest::newRow("5 EndAndSides") << L::EndAndSides << 5 << 2 << QList<O>{HL, HL, VI, HR, HR};
        QTest::newRow("6 Sides") << L::Sides << 6 << 3 << QList<O>{HL, HL, HL, HR, HR, HR};
        QTest::newRow("6 AroundTheTable") << L::AroundTheTable << 6 << 2 << QList<O>{V, HL, HL, VI, HR, HR};
        // The orientations follow the layout and do not check the count: three players get two
        // seats. Callers need a valid pair, see is_seat_layout_valid().
        QTest::newRow("FaceToFace with 3 is short") << L::FaceToFace << 3 << 0 << QList<O>{V, VI};
    }
    void seat_orientations()
    {
        QFETCH(L, layout);
        QFETCH(int, players);
        QFETCH(int, side_rows);
        QFETCH(QList<O>, expected);
        QCOMPARE(Config::get_seat_layout_side_rows(layout, players), side_rows);
        QCOMPARE(Config::get_seat_orientations(layout, players), expected);
    }

    void end_weight_and_shapes()
    {
        QCOMPARE(Config::get_end_weight(L::FaceToFace), 1.0);
        QCOMPARE(Config::get_end_weight(L::AroundTheTable), 0.75);
        // SidesAndEnd has its single end at the bottom and EndAndSides at the top; Sides has none
        // at the bottom.
        QVERIFY(!Config::get_seat_layout_has_top_end(L::SidesAndEnd));
        QVERIFY(Config::get_seat_layout_has_bottom_end(L::SidesAndEnd));
        QVERIFY(Config::get_seat_layout_has_top_end(L::EndAndSides));
        QVERIFY(!Config::get_seat_layout_has_bottom_end(L::Sides));
    }

    void text_scale()
    {
        QCOMPARE(Config::get_text_scale(0), 1.0);
        QCOMPARE(Config::get_text_scale(1194), 1.0);
        // Between 1194 and 1800 the scale rises evenly from 1.0 to 1.3. 1497 is halfway, 303 of
        // 606, and gives 1.15. Outside that range it is held at the nearer limit, also for 0.
        QCOMPARE(Config::get_text_scale(1497), 1.15);
        QCOMPARE(Config::get_text_scale(1800), 1.3);
        QCOMPARE(Config::get_text_scale(5000), 1.3);
    }

    void texts_and_placeholders()
    {
        QCOMPARE(Config::default_game_name(), QStringLiteral("Game Night"));
        QCOMPARE(Config::fill(Config::default_player_name(), {QStringLiteral("3")}), QStringLiteral("Player 3"));
        QCOMPARE(Config::get_player_order_name(Config::PlayerOrder(42)),
                 Config::get_player_order_name(Config::PlayerOrder::Manual));
        // Each %s takes the next argument in turn, and %% becomes a single percent sign without
        // using one up.
        QCOMPARE(Config::fill(QStringLiteral("%s kB of %s kB (%s%%)"), {"1", "2", "50"}),
                 QStringLiteral("1 kB of 2 kB (50%)"));
        // Each format has its own icon, and it is a file the app ships; an unknown mode shows Commander's.
        const QString commander = Config::get_small_icon_for_game_mode(GM::Commander);
        const QString standard = Config::get_small_icon_for_game_mode(GM::Standard);
        QCOMPARE(Config::get_small_icon_for_game_mode(GM(5)), commander);
        QVERIFY(commander != standard);
        // The path of a qrc URL starts with a slash; a colon in front turns it into the resource
        // path QFile opens.
        for (const QString& url : {commander, standard})
            QVERIFY2(QFile::exists(QUrl(url).path().prepend(u':')), qPrintable(url));
    }
};

// Nothing here opens a window, and QColor works without a GUI application, so the test runs
// without a display.
QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
