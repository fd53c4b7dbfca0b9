// What players read on a panel from around the table: the mark under numbers that read
// differently upside down, and each commander row's name kept beside its buttons.
#include <QTest>

#include "item_lookup.h"
#include "panel_fixture.h"

using Orientation = Config::PlayerComponentOrientation;

namespace {

// Where a label's text is painted, in its parent's coordinates.
QRectF painted(const QQuickItem* text)
{
    const qreal content = text->property("contentWidth").toReal();
    const int align = text->property("horizontalAlignment").toInt();
    const qreal lead = align == Qt::AlignRight ? text->width() - content
                       : align == Qt::AlignHCenter ? (text->width() - content) / 2 : 0;
    return QRectF(text->x() + lead, text->y(), content, text->height());
}

} // namespace

class TestPanelReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void upside_down_numbers_are_underlined_data()
    {
        QTest::addColumn<int>("life");
        QTest::addColumn<bool>("marked");
        QTest::newRow("40") << 40 << false;
        QTest::newRow("9") << 9 << true;
        QTest::newRow("6") << 6 << true;
        QTest::newRow("66 reads 99") << 66 << true;
        QTest::newRow("69 reads 69") << 69 << false;
        QTest::newRow("16 reads 91") << 16 << true;
        QTest::newRow("8") << 8 << false;
    }
    void upside_down_numbers_are_underlined()
    {
        QFETCH(int, life);
        QFETCH(bool, marked);
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {500, 600}, Orientation::VerticalInverted);
        f.player(0).change_life(life - f.player(0).health(), -1, 0);
        f.driver.advance_seconds(1);
        ItemLookup::settle(&f.window);
        auto* digits = panel->property("digits").value<QQuickItem*>();
        QVERIFY(digits);
        QCOMPARE(digits->property("text").toString(), QString::number(life));
        auto* mark = digits->property("upside_down_mark").value<QQuickItem*>();
        QVERIFY(mark);
        QCOMPARE(mark->isVisible(), marked);
        if (!marked)
            return;
        // Under the digits, as wide as they are.
        QVERIFY(mark->y() > digits->property("baselineOffset").toReal());
        QVERIFY(mark->y() + mark->height() < digits->height());
        QVERIFY(mark->width() > 0.5 * digits->width());
        QVERIFY(mark->height() >= 2);
    }

    // On a phone's 2 x 2 grid a turned seat's rows are wide: each row's colour bar, name and
    // buttons stay together instead of standing at the two ends.
    void commander_rows_keep_name_and_buttons_together()
    {
        PanelFixture f(Config::GameMode::Commander, 4);
        PlayerGameComponent* panel = f.make_panel(0, {417, 896}, Orientation::HorizontalLeft);
        panel->open_commander_panel();
        f.driver.advance_seconds(1);
        ItemLookup::settle(&f.window);
        const QList<QQuickItem*> rows = ItemLookup::find_all(panel, [](QQuickItem* item) {
            return item->isVisible() && ItemLookup::is_type(item, "CommanderRow");
        });
        QCOMPARE(rows.size(), 4);
        for (QQuickItem* row : rows) {
            auto* bar = row->property("bar_item").value<QQuickItem*>();
            auto* name = row->property("name_item").value<QQuickItem*>();
            auto* minus = row->property("minus_item").value<QQuickItem*>();
            QVERIFY(bar && name && minus);
            QVERIFY(row->width() > 700);
            const QRectF text = painted(name);
            QVERIFY(text.width() > 0);
            QCOMPARE(name->property("truncated").toBool(), false);
            QVERIFY2(minus->x() - text.right() <= 24, qPrintable(QString::number(minus->x() - text.right())));
            QVERIFY2(text.left() - (bar->x() + bar->width()) <= 24,
                     qPrintable(QString::number(text.left() - (bar->x() + bar->width()))));
        }
    }
};

QTEST_MAIN(TestPanelReading)
#include "tst_panel_reading.moc"
