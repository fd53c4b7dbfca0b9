// The counters on the panel's face: the badge line takes its height from the life zone, so the
// digits fit in what is left at every size tier, and it never runs past the panel's sides.
#include <QTest>

#include "item_lookup.h"
#include "panel_fixture.h"

using Orientation = Config::PlayerComponentOrientation;
using SizeTier = PanelFitting::SizeTier;

class TestCountersFace : public QObject
{
    Q_OBJECT

    static QQuickItem* badges_of(PlayerGameComponent* panel)
    {
        const QList<QQuickItem*> found = ItemLookup::find_all(panel, [](QQuickItem* item) {
            return item->objectName() == QLatin1String("counter_badges");
        });
        return found.isEmpty() ? nullptr : found.first();
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::silence_info_lines();
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
    }
    void init() { TestSupport::fail_on_unexpected_warnings(); }

    void badges_leave_the_digits_their_room_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("tier");
        QTest::newRow("regular, upright") << QSizeF(500, 600) << int(Orientation::Vertical) << int(SizeTier::Regular);
        QTest::newRow("compact") << QSizeF(420, 300) << int(Orientation::Vertical) << int(SizeTier::Compact);
        QTest::newRow("minimal") << QSizeF(380, 220) << int(Orientation::Vertical) << int(SizeTier::Minimal);
        // A side seat of a six-player phone: turned, narrow and low.
        QTest::newRow("minimal, turned") << QSizeF(200, 290) << int(Orientation::HorizontalLeft) << int(SizeTier::Minimal);
    }
    void badges_leave_the_digits_their_room()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, orientation);
        QFETCH(int, tier);
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, size, Orientation(orientation));
        QVERIFY(panel);
        const QRectF bare_zone = panel->fitting()->life_zone_rect();
        const int bare_digits = panel->fitting()->health_font_size();

        // Everything at once: the built-ins, the tax, six named counters and both designations.
        PlayerData& me = f.player(0);
        for (const QString& name : PlayerCounters::builtin_names())
            me.change_counter(name, 12, 0);
        me.change_counter(PlayerCounters::tax_name(1), 3, 0);
        for (int i = 1; i <= 6; ++i)
            me.change_counter(QStringLiteral("COUNTER %1").arg(i), 100 + i, 0);
        f.game->give_designation(QLatin1String(PlayerCounters::monarch), 0);
        f.game->give_designation(QLatin1String(PlayerCounters::initiative), 0);
        f.game->set_day_night(Designations::Night, 0);
        ItemLookup::settle(&f.window);

        QCOMPARE(int(panel->fitting()->size_tier()), tier);
        QQuickItem* badges = badges_of(panel);
        QVERIFY(badges && badges->isVisible());
        QCOMPARE(badges->height(), double(CountersSection::badge_heights[tier]));
        const QRectF zone = panel->fitting()->life_zone_rect();
        const QRectF line = badges->mapRectToItem(badges->parentItem(), QRectF(0, 0, badges->width(), badges->height()));
        // The zone ends above the badges and the digits were fitted to the smaller zone.
        QVERIFY2(zone.bottom() <= line.top(), qPrintable(QStringLiteral("%1 > %2").arg(zone.bottom()).arg(line.top())));
        QVERIFY(zone.height() < bare_zone.height());
        QVERIFY(panel->fitting()->health_font_size() <= bare_digits);
        QCOMPARE(panel->fitting()->health_font_size(),
                 PanelFitting::fit_health_font_size(panel->health_font(), zone.width(), zone.height()));
        // The whole line, shrunk as one, stays within the panel's width.
        QQuickItem* row = badges->childItems().constFirst();
        QVERIFY(row->implicitWidth() * row->scale() <= badges->width() + 0.5);
        QVERIFY(line.left() >= 0 && line.right() <= panel->get_local_size().width());
    }
};

QTEST_MAIN(TestCountersFace)
#include "tst_counters_face.moc"
