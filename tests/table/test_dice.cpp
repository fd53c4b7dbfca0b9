// The dice page through taps on its tiles: the dash before a roll, numbers in range, the coin's
// two faces, the pulse that restarts, and the order and colours the panel gives the tiles.
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <memory>

#include "animation_clock.h"
#include "app_setup.h"
#include "dice_panel.h"
#include "frame_driver.h"
#include "item_lookup.h"
#include "qml_fixture.h"
#include "test_support.h"

using namespace TestSupport;
using namespace ItemLookup;

namespace {
// The en dash a die shows until it is first rolled. Tests compare value_text() with it and also
// use it to find the number item inside a tile.
const QString dash = QStringLiteral("\u2013");
}

// Drives the dice page in an offscreen-style cycle: init() builds a new window, load() puts a
// panel in it, and the tests then tap tiles or call roll() and read the results back from the
// DiceComponent objects. tile_of() and die_with() link the two sides, from a die to its tile and
// from a number of sides to a die. Time passes for the pulse when the shared frame driver is
// advanced, so the tests state how far an animation has run.
class TestDice : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _frames;
    // Made after the frame driver and released before it, in initTestCase() and cleanupTestCase()
    // alike.
    std::unique_ptr<AnimationClockKeeper> _clock;
    std::unique_ptr<QmlFixture> _qml;

    // Gives null when the QML does not yield a DicePanel. QVERIFY cannot be used in here, since it
    // leaves with a bare return, so each caller checks the pointer itself.
    DicePanel* load(const QByteArray& qml)
    {
        auto* panel = _qml->load_inline<DicePanel>(qml, QUrl(QStringLiteral("qrc:/Tableside/DiceFixture.qml")));
        if (!panel)
            return nullptr;
        // One frame and a settle come before the panel is handed out, because callers go straight
        // on to read tile sizes and positions.
        _frames->advance_frames(1);
        settle(_qml->window());
        return panel;
    }
    DicePanel* load_page()
    {
        return load("import QtQuick\nimport Tableside\nDicePanelView {}\n");
    }

    // Matches on the die pointer held in the tile's "die" property, not on the text shown, so it
    // works before and after a roll. Null when no tile shows that die.
    QQuickItem* tile_of(const DiceComponent* die)
    {
        const QList<QQuickItem*> tiles = find_all(_qml->root(), [die](QQuickItem* item) {
            return is_type(item, "DiceTileView") && item->property("die").value<DiceComponent*>() == die;
        });
        return tiles.isEmpty() ? nullptr : tiles.first();
    }
    // The coin has two sides as well, so the size alone would not tell it from a plain two-sided
    // die. The class must agree with the coin flag too; null when nothing matches.
    DiceComponent* die_with(DicePanel* panel, int sides, bool coin = false)
    {
        for (DiceComponent* die : panel->sorted_dice()) {
            if (die->dice_size() == sides && bool(qobject_cast<CoinTossComponent*>(die)) == coin)
                return die;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _frames = std::make_unique<FrameDriver>();
        _clock = std::make_unique<AnimationClockKeeper>();
        // English is fixed here because the tests compare shown words such as "Coin toss" and
        // "Heads".
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
    }
    void cleanupTestCase()
    {
        _clock.reset();
        _frames.reset();
    }
    void init()
    {
        _qml = std::make_unique<QmlFixture>(QSize(760, 1100));
        QVERIFY(_qml->show());
        fail_on_unexpected_warnings();
    }
    void cleanup()
    {
        _qml.reset();
    }

    void the_page_shows_the_coin_then_the_dice_each_with_a_dash()
    {
        DicePanel* panel = load_page();
        QVERIFY(panel);
        QStringList names;
        for (DiceComponent* die : panel->sorted_dice()) {
            names.append(die->name_text());
            QCOMPARE(die->value_text(), dash);
            QVERIFY(!die->glow_visible());
            QVERIFY(die->tile_style());
            QVERIFY(tile_of(die));
            QCOMPARE(tile_of(die)->height(), 220.0);
        }
        QCOMPARE(names, (QStringList{"Coin toss", "D4", "D6", "D8", "D10", "D12", "D20"}));
    }

    // The dice are declared out of order on purpose: 20, 1, 6, coin, 4, 8, 10, 12. Sorting must
    // put the coin ahead of the one-sided die although 1 is less than 2, while each colour still
    // follows the declared place.
    void the_coin_comes_first_and_colours_keep_their_place()
    {
        DicePanel* panel = load(R"(
            import QtQuick
            import Tableside
            DicePanel {
                dice: [
                    DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 20 },
                    DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 1 },
                    DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 6 },
                    CoinTossComponent {},
                    DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 4 },
                    DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 8 },
                    DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 10 },
                    DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 12 }
                ]
            })");
        QVERIFY(panel);
        QList<int> sides;
        QStringList colours;
        // Sizes and colours are gathered in sorted order, so the colour list looks shuffled. The
        // D20 is declared first and gets the first colour, #efed17. The D12 is eighth, past the
        // seven colours, and gets the same one again.
        for (DiceComponent* die : panel->sorted_dice()) {
            sides.append(die->dice_size());
            colours.append(die->color().name());
        }
        QCOMPARE(sides, (QList<int>{2, 1, 4, 6, 8, 10, 12, 20}));
        QVERIFY(qobject_cast<CoinTossComponent*>(panel->sorted_dice().first()));
        // Yellow, Teal, Purple, Pink, Orange, Green, Gray by place in the layout, then round again.
        QCOMPARE(colours, (QStringList{"#e63171", "#32ffee", "#fa8e2d", "#ac8fcc", "#0bf03c", "#c0c0c0", "#efed17",
                                       "#efed17"}));
        // A die of one side always shows 1.
        DiceComponent* d1 = panel->sorted_dice().at(1);
        for (int i = 0; i < 5; ++i) {
            d1->roll();
            QCOMPARE(d1->value_text(), QStringLiteral("1"));
        }
    }

    void taps_roll_numbers_in_range_and_both_coin_faces()
    {
        DicePanel* panel = load_page();
        QVERIFY(panel);
        DiceComponent* d20 = die_with(panel, 20);
        DiceComponent* coin = die_with(panel, 2, true);
        QVERIFY(d20 && coin);
        settle(_qml->window());
        // Both points are worked out once and reused for every tap, so the test relies on tiles
        // staying put while their numbers change.
        const QPoint d20_at = window_point(tile_of(d20));
        const QPoint coin_at = window_point(tile_of(coin));
        QSet<int> seen;
        for (int i = 0; i < 300; ++i) {
            tap(_qml->window(), d20_at);
            bool ok = false;
            // A tap that misses leaves the dash, which does not parse as a number, so ok catches
            // it on the first pass.
            const int value = d20->value_text().toInt(&ok);
            QVERIFY2(ok && value >= 1 && value <= 20, qPrintable(d20->value_text()));
            seen.insert(value);
        }
        QVERIFY(d20->glow_visible());
        // Every face shows up: a die that never shows its top face is caught (missing one of
        // 20 faces in 300 rolls happens about once in 200,000 runs).
        QCOMPARE(seen.size(), 20);
        // The other dice the same way, rolled directly (70 rolls a face).
        for (DiceComponent* die : panel->sorted_dice()) {
            // The coin shows words, which toInt() would turn into 0; its faces are checked by taps
            // below.
            if (qobject_cast<CoinTossComponent*>(die))
                continue;
            QSet<int> faces_seen;
            QSet<int> all_faces;
            // The expected set is built in the same loop: for a D4, i % 4 + 1 runs through 1, 2,
            // 3, 4. Comparing whole sets catches a missing face and a number out of range alike.
            for (int i = 0; i < 70 * die->dice_size(); ++i) {
                die->roll();
                faces_seen.insert(die->value_text().toInt());
                all_faces.insert(i % die->dice_size() + 1);
            }
            QCOMPARE(faces_seen, all_faces);
        }
        QSet<QString> faces;
        for (int i = 0; i < 100; ++i) {
            tap(_qml->window(), coin_at);
            faces.insert(coin->value_text());
        }
        // The set must match exactly, so a dash left by a missed first tap would fail as a third
        // entry.
        QCOMPARE(faces, (QSet<QString>{"Heads", "Tails"}));
    }

    // Each row runs the test once, with init() and cleanup() around it, so no size inherits a
    // panel from the row before.
    void all_tiles_fit_the_page_data()
    {
        // Page sizes as the game menu leaves them (canvas units) at each screen size.
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("full_height");
        QTest::newRow("phone portrait") << QSize(720, 1400) << 2 << true;
        QTest::newRow("tablet portrait") << QSize(780, 800) << 3 << true;
        QTest::newRow("tablet landscape") << QSize(1540, 520) << 4 << true;
        QTest::newRow("desktop") << QSize(1800, 740) << 3 << true;
        // Seven tiles in two columns need four rows, and four rows of 220 are 880, far over 500,
        // so here the tiles have to shrink. In the desktop row, three rows take 660 of 740 and
        // keep their full height.
        QTest::newRow("narrow and short") << QSize(430, 500) << 2 << false;
    }

    // The seven tiles fit the page at every size: no die is found only by scrolling.
    void all_tiles_fit_the_page()
    {
        QFETCH(QSize, page);
        QFETCH(int, columns);
        QFETCH(bool, full_height);
        DicePanel* panel = load_page();
        QVERIFY(panel);
        // Only the panel is resized, not the window, so the checks below measure against the
        // panel's own rectangle. The desktop page is wider than the window.
        panel->setSize(page);
        settle(_qml->window());
        QCOMPARE(panel->columns(), columns);
        QCOMPARE(panel->tile_height() == DiceComponent::tile_height, full_height);
        const QRectF bounds = panel->mapRectToScene(QRectF(QPointF(0, 0), panel->size()));
        for (DiceComponent* die : panel->sorted_dice()) {
            QQuickItem* tile = tile_of(die);
            QVERIFY(tile);
            const QRectF rect = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
            // Half a unit of slack on each side absorbs rounding in the layout and the mapping.
            QVERIFY2(bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect),
                     qPrintable(QStringLiteral("%1 off the page").arg(die->name_text())));
            QVERIFY(rect.width() >= DicePanel::min_tile_width);
            // Shrunk tiles shrink their number with them, so it stays inside.
            QQuickItem* value = find_by_text(tile, "QQuickText", dash);
            QVERIFY(value);
            // Mapping to the scene takes in any scaling of the number, which its own height would
            // not show.
            QVERIFY(value->mapRectToScene(QRectF(0, 0, value->width(), value->height())).bottom() <= rect.bottom());
        }
    }

    void a_roll_during_the_pulse_restarts_it_from_the_scale_reached()
    {
        DicePanel* panel = load_page();
        QVERIFY(panel);
        DiceComponent* d6 = die_with(panel, 6);
        tap(tile_of(d6));
        _frames->advance_seconds(0.15);
        // Read partway through the growth. The bounds make sure the pulse is neither at rest nor
        // at its peak, otherwise the restart below would prove nothing.
        const qreal reached = d6->value_scale();
        QVERIFY2(reached > 1.0 && reached < 2.0, qPrintable(QString::number(reached)));
        tap(tile_of(d6));
        QVERIFY(!d6->value_text().isEmpty() && d6->value_text() != dash);
        _frames->advance_frames(1);
        QVERIFY(d6->value_scale() >= reached); // no jump back to rest
        _frames->advance_seconds(0.24);
        QVERIFY(d6->value_scale() > 1.9); // a whole new grow after the restart
        // Long enough for the way back down: the scale must end at exactly 1.
        _frames->advance_seconds(0.3);
        QCOMPARE(d6->value_scale(), 1.0);
    }
};

QTEST_MAIN(TestDice)
#include "test_dice.moc"
