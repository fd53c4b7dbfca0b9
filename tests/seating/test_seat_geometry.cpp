// The pure seating rules: rows, seats in both orders, hub point, dividers and bleed.
#include <QTest>

#include "config.h"
#include "player_seats_container.h"

using Seats = PlayerSeatsContainer;
using O = Config::PlayerComponentOrientation;
using L = Config::SeatLayout;

namespace {

// A seat named by its row and its part of the row: the full row, its left or its right half.
struct SeatRef
{
    // Counted from the top, starting at 0.
    int row;
    char part; // 'F', 'L', 'R'
};

// 1540 divides evenly by 7, 11 and 14, so most row fractions below give whole heights: 3/7 is 660,
// 4/11 is 560, 3/14 is 330.
const QSizeF area(840.0, 1540.0);

// Works out the expected rectangle from the table's fractions alone, without the functions under
// test. Example: row 1, part 'L' of {0.3, 0.4, 0.3} starts at y = 0.3 * 1540 = 462 and is 420 wide
// and 616 high.
QRectF seat_rect(const QList<double>& row_fractions, const SeatRef& ref)
{
    double y = 0;
    // Sums the rows above; for row 0 the loop doesn't run and y stays 0.
    for (int i = 0; i < ref.row; ++i)
        y += row_fractions.at(i);
    const double h = row_fractions.at(ref.row);
    const QRectF row(0, y * area.height(), area.width(), h * area.height());
    if (ref.part == 'L')
        return QRectF(row.x(), row.y(), row.width() / 2, row.height());
    if (ref.part == 'R')
        return QRectF(row.x() + row.width() / 2, row.y(), row.width() / 2, row.height());
    // Any part other than 'L' or 'R' counts as the full row.
    return row;
}

// Absolute tolerance in each coordinate, because sums of fractions such as 4/7 and 3/7 carry
// rounding errors that differ with the order of the arithmetic.
bool near(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6 && std::abs(a.width() - b.width()) < 1e-6
        && std::abs(a.height() - b.height()) < 1e-6;
}

QString show(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Lets the lists travel through QTest's data columns. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<SeatRef>)
Q_DECLARE_METATYPE(QList<O>)

class TestSeatGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row for each layout and player count. Entry i of "clockwise" and entry i of "turns"
    // describe the same seat, while "reading" lists the same seats row by row from the top left.
    // "rows" and "hub_y" are fractions of the height.
    void offered_layouts_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<L>("layout");
        QTest::addColumn<QList<double>>("rows");
        QTest::addColumn<QList<SeatRef>>("clockwise");
        QTest::addColumn<QList<O>>("turns");
        QTest::addColumn<QList<SeatRef>>("reading");
        QTest::addColumn<double>("hub_y");

        // The turn follows from the place: bottom end V, top end VI, left side HL, right side HR.
        const O V = O::Vertical, VI = O::VerticalInverted, HL = O::HorizontalLeft, HR = O::HorizontalRight;
        QTest::newRow("2 FaceToFace") << 2 << L::FaceToFace << QList<double>{0.5, 0.5}
                                      << QList<SeatRef>{{1, 'F'}, {0, 'F'}} << QList<O>{V, VI}
                                      << QList<SeatRef>{{0, 'F'}, {1, 'F'}} << 0.5;
        // An end row weighs 0.75 of a side row, so the heights are 1 / 1.75 = 4/7 and 0.75 / 1.75
        // = 3/7. The hub lies in the middle of the side rows, here half of 4/7.
        QTest::newRow("3 SidesAndEnd") << 3 << L::SidesAndEnd << QList<double>{4.0 / 7, 3.0 / 7}
                                       << QList<SeatRef>{{1, 'F'}, {0, 'L'}, {0, 'R'}} << QList<O>{V, HL, HR}
                                       << QList<SeatRef>{{0, 'L'}, {0, 'R'}, {1, 'F'}} << 2.0 / 7;
        // The hub moves down with the side row: 3/7 for the top end plus half of 4/7 gives 5/7.
        QTest::newRow("3 EndAndSides") << 3 << L::EndAndSides << QList<double>{3.0 / 7, 4.0 / 7}
                                       << QList<SeatRef>{{1, 'L'}, {0, 'F'}, {1, 'R'}} << QList<O>{HL, VI, HR}
                                       << QList<SeatRef>{{0, 'F'}, {1, 'L'}, {1, 'R'}} << 5.0 / 7;
        // Without a bottom end the clockwise order starts at the lowest left seat, goes up the
        // left side and comes down the right.
        QTest::newRow("4 Sides") << 4 << L::Sides << QList<double>{0.5, 0.5}
                                 << QList<SeatRef>{{1, 'L'}, {0, 'L'}, {0, 'R'}, {1, 'R'}} << QList<O>{HL, HL, HR, HR}
                                 << QList<SeatRef>{{0, 'L'}, {0, 'R'}, {1, 'L'}, {1, 'R'}} << 0.5;
        // The total weight is 0.75 + 1 + 0.75 = 2.5, which gives 0.3, 0.4 and 0.3. Clockwise runs
        // bottom end, left side, top end, right side.
        QTest::newRow("4 AroundTheTable")
            << 4 << L::AroundTheTable << QList<double>{0.3, 0.4, 0.3}
            << QList<SeatRef>{{2, 'F'}, {1, 'L'}, {0, 'F'}, {1, 'R'}} << QList<O>{V, HL, VI, HR}
            << QList<SeatRef>{{0, 'F'}, {1, 'L'}, {1, 'R'}, {2, 'F'}} << 0.5;
        // With two side rows the total is 2.75, so a side row takes 4/11 and the end 3/11. The hub
        // falls on the border between the two side rows.
        QTest::newRow("5 SidesAndEnd")
            << 5 << L::SidesAndEnd << QList<double>{4.0 / 11, 4.0 / 11, 3.0 / 11}
            << QList<SeatRef>{{2, 'F'}, {1, 'L'}, {0, 'L'}, {0, 'R'}, {1, 'R'}} << QList<O>{V, HL, HL, HR, HR}
            << QList<SeatRef>{{0, 'L'}, {0, 'R'}, {1, 'L'}, {1, 'R'}, {2, 'F'}} << 4.0 / 11;
        QTest::newRow("5 EndAndSides")
            << 5 << L::EndAndSides << QList<double>{3.0 / 11, 4.0 / 11, 4.0 / 11}
            << QList<SeatRef>{{2, 'L'}, {1, 'L'}, {0, 'F'}, {1, 'R'}, {2, 'R'}} << QList<O>{HL, HL, VI, HR, HR}
            << QList<SeatRef>{{0, 'F'}, {1, 'L'}, {1, 'R'}, {2, 'L'}, {2, 'R'}} << 7.0 / 11;
        QTest::newRow("6 Sides") << 6 << L::Sides << QList<double>{1.0 / 3, 1.0 / 3, 1.0 / 3}
                                 << QList<SeatRef>{{2, 'L'}, {1, 'L'}, {0, 'L'}, {0, 'R'}, {1, 'R'}, {2, 'R'}}
                                 << QList<O>{HL, HL, HL, HR, HR, HR}
                                 << QList<SeatRef>{{0, 'L'}, {0, 'R'}, {1, 'L'}, {1, 'R'}, {2, 'L'}, {2, 'R'}} << 0.5;
        // The total is 3.5: 0.75 / 3.5 = 3/14 for an end, 1 / 3.5 = 2/7 for a side row.
        QTest::newRow("6 AroundTheTable")
            << 6 << L::AroundTheTable << QList<double>{3.0 / 14, 2.0 / 7, 2.0 / 7, 3.0 / 14}
            << QList<SeatRef>{{3, 'F'}, {2, 'L'}, {1, 'L'}, {0, 'F'}, {1, 'R'}, {2, 'R'}}
            << QList<O>{V, HL, HL, VI, HR, HR}
            << QList<SeatRef>{{0, 'F'}, {1, 'L'}, {1, 'R'}, {2, 'L'}, {2, 'R'}, {3, 'F'}} << 0.5;
    }

    // Every layout offered for its player count, as the table of the seating rules gives it.
    void offered_layouts()
    {
        QFETCH(int, players);
        QFETCH(L, layout);
        QFETCH(QList<double>, rows);
        QFETCH(QList<SeatRef>, clockwise);
        QFETCH(QList<O>, turns);
        QFETCH(QList<SeatRef>, reading);
        QFETCH(double, hub_y);

        QVERIFY(Config::is_seat_layout_valid(layout, players));
        // The layout is broken down into the same plain values that the geometry functions take:
        // ends present or not, number of side rows, weight of an end.
        const bool top = Config::get_seat_layout_has_top_end(layout);
        const bool bottom = Config::get_seat_layout_has_bottom_end(layout);
        const int side_rows = Config::get_seat_layout_side_rows(layout, players);
        const QList<QRectF> got_rows =
            Seats::compute_row_rects(area, top, bottom, side_rows, Config::get_end_weight(layout));
        // The sizes are compared before the loops, since at(i) on a shorter list would abort the
        // run instead of reporting a failure.
        QCOMPARE(got_rows.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i)
            QVERIFY2(near(got_rows.at(i), seat_rect(rows, {i, 'F'})), qPrintable(show(got_rows.at(i))));
        // The rows cover the area exactly.
        QVERIFY(std::abs(got_rows.last().bottom() - area.height()) < 1e-6);

        // The last argument picks the order: true for clockwise, false for reading order.
        const QList<QRectF> cw = Seats::compute_seat_rects(got_rows, top, side_rows, true);
        QCOMPARE(cw.size(), players);
        for (int i = 0; i < players; ++i)
            QVERIFY2(near(cw.at(i), seat_rect(rows, clockwise.at(i))),
                     qPrintable(QStringLiteral("seat %1: %2").arg(i).arg(show(cw.at(i)))));
        // Orientations come in clockwise order, so they pair with the rectangles of cw and not
        // with those of rd.
        QCOMPARE(Config::get_seat_orientations(layout, players), turns);

        const QList<QRectF> rd = Seats::compute_seat_rects(got_rows, top, side_rows, false);
        QCOMPARE(rd.size(), players);
        for (int i = 0; i < players; ++i)
            QVERIFY2(near(rd.at(i), seat_rect(rows, reading.at(i))),
                     qPrintable(QStringLiteral("reading seat %1: %2").arg(i).arg(show(rd.at(i)))));

        const QPointF hub = Seats::compute_hub_point(area, got_rows, top, side_rows);
        QCOMPARE(hub.x(), area.width() / 2);
        QVERIFY2(std::abs(hub.y() - hub_y * area.height()) < 1e-6, qPrintable(QString::number(hub.y())));
    }

    void no_rows_at_all()
    {
        const QList<QRectF> rows = Seats::compute_row_rects(area, false, false, 0, 0.75);
        QVERIFY(rows.isEmpty());
        QVERIFY(Seats::compute_seat_rects(rows, false, 0, true).isEmpty());
        // With no rows to measure, the hub falls back to the centre of the area: 840 / 2 and 1540
        // / 2.
        QCOMPARE(Seats::compute_hub_point(area, rows, false, 0), QPointF(420, 770));
        QVERIFY(Seats::compute_dividers(rows, false, 0).isEmpty());
        // A zero total weight gives no rows either, and negative side rows count as none.
        QVERIFY(Seats::compute_row_rects(area, true, true, 0, 0.0).isEmpty());
        QVERIFY(Seats::compute_row_rects(area, false, false, -3, 0.75).isEmpty());
    }

    void zero_height_keeps_the_count()
    {
        // A container without height must still yield one seat for each player: top end, two side
        // rows of two seats and bottom end make 6.
        const QList<QRectF> rows = Seats::compute_row_rects(QSizeF(300, 0), true, true, 2, 0.75);
        QCOMPARE(rows.size(), 4);
        for (const QRectF& r : rows) {
            QCOMPARE(r.y(), 0.0);
            QCOMPARE(r.height(), 0.0);
            QCOMPARE(r.width(), 300.0);
        }
        QCOMPARE(Seats::compute_seat_rects(rows, true, 2, true).size(), 6);
    }

    // Rows that are neither side rows nor the top end are all bottom seats, in row order.
    void extra_rows_are_bottom_seats()
    {
        // Rows of unequal height, so that a mix-up in their order shows in the comparison.
        const QList<QRectF> rows{QRectF(0, 0, 100, 10), QRectF(0, 10, 100, 20), QRectF(0, 30, 100, 30)};
        const QList<QRectF> seats = Seats::compute_seat_rects(rows, false, 0, true);
        // No row is split here: with no side rows and no top end, each rectangle comes back whole.
        QCOMPARE(seats, rows);
        // With a top end and one side row, the rest after the side row are bottom seats too.
        const QList<QRectF> mixed = Seats::compute_seat_rects(rows, true, 1, true);
        QCOMPARE(mixed.size(), 4);
        QCOMPARE(mixed.at(0), rows.at(2));                     // bottom end first
        QCOMPARE(mixed.at(1), QRectF(0, 10, 50, 20));          // left
        QCOMPARE(mixed.at(2), rows.at(0));                     // top end
        QCOMPARE(mixed.at(3), QRectF(50, 10, 50, 20));         // right
    }

    void dividers()
    {
        // The weights add up to 3.5 over 1400, so an end is 300 high and a side row 400; the row
        // borders lie at 300, 700 and 1100.
        const QList<QRectF> rows = Seats::compute_row_rects(QSizeF(140, 1400), true, true, 2, 0.75);
        const QList<QLineF> lines = Seats::compute_dividers(rows, true, 2);
        // Three row borders and a centre line through each of the two side rows.
        QCOMPARE(lines.size(), 5);
        int horizontal = 0, vertical = 0;
        for (const QLineF& l : lines) {
            if (l.dy() == 0) {
                ++horizontal;
                QCOMPARE(l.x1(), 0.0);
                QCOMPARE(l.x2(), 140.0);
                // The outer bottom edge gets no line.
                QVERIFY(l.y1() < 1400);
            } else {
                ++vertical;
                QCOMPARE(l.x1(), 70.0);
                // Centre lines stay inside the side rows and don't run through the end rows, whose
                // seats span the full width.
                QVERIFY(l.y1() > 0 && l.y2() < 1400);
            }
        }
        QCOMPARE(horizontal, 3);
        QCOMPARE(vertical, 2);
        QCOMPARE(lines.first(), QLineF(0, 300, 140, 300));
        QCOMPARE(lines.at(1), QLineF(0, 700, 140, 700));
        // A centre line comes straight after the lower border of its own row, so the third
        // horizontal line stands later in the list than this one.
        QCOMPARE(lines.at(2), QLineF(70, 300, 70, 700));
    }

    void bleed_tolerance_data()
    {
        QTest::addColumn<QRectF>("seat");
        QTest::addColumn<QList<qreal>>("expected");
        // Container 400 x 800, insets left 10, top 20, right 30, bottom 40.
        QTest::newRow("end row touches three edges") << QRectF(0, 600, 400, 200) << QList<qreal>{10, 0, 30, 40};
        QTest::newRow("corner side seat touches two") << QRectF(0, 0, 200, 300) << QList<qreal>{10, 20, 0, 0};
        QTest::newRow("middle side seat touches one") << QRectF(200, 300, 200, 300) << QList<qreal>{0, 0, 30, 0};
        // The right and bottom edges end at 399.6 and 799.6, also 0.4 short, so this covers the
        // tolerance on all four sides.
        QTest::newRow("0.4 inside still touches") << QRectF(0.4, 0.4, 399.2, 799.2) << QList<qreal>{10, 20, 30, 40};
        // Together with the row above this puts the limit between 0.4 and 0.6.
        QTest::newRow("0.6 inside does not") << QRectF(0.6, 0.6, 398.8, 798.8) << QList<qreal>{0, 0, 0, 0};
    }

    void bleed_tolerance()
    {
        QFETCH(QRectF, seat);
        QFETCH(QList<qreal>, expected);
        const Seats::Bleed b = Seats::compute_screen_bleed(seat, QSizeF(400, 800), {10, 20, 30, 40});
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE((QList<qreal>{b.left, b.top, b.right, b.bottom}), expected);
    }
};

// Only static functions are called, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestSeatGeometry)
#include "test_seat_geometry.moc"
