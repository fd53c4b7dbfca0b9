/*
 * Computes what a small drawing of the table shows. The setters and three animations (dealing
 * seats, counting health, hopping the first-player mark) change a few shared inputs and call
 * redraw, which works out each seat afresh and hands it over as one complete State. Seat
 * rectangles come from PlayerSeatsContainer's static geometry functions, so the preview divides
 * its screen by the same rules as the container. A seat signals only when its State differs, so
 * frequent redraws cost little for seats that stand still.
 */
#include "table_preview.h"

#include <QEasingCurve>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "player_seats_container.h"

namespace {

QColor with_alpha(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// Blends each channel in a straight line, alpha included: t of 0 gives a and t of 1 gives b. t is
// not clamped here, so callers keep it between 0 and 1.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

qreal turn_degrees(Config::PlayerComponentOrientation orientation)
{
    switch (orientation) {
    case Config::PlayerComponentOrientation::Vertical: return 0;
    case Config::PlayerComponentOrientation::VerticalInverted: return 180;
    case Config::PlayerComponentOrientation::HorizontalLeft: return 90;
    case Config::PlayerComponentOrientation::HorizontalRight: return -90;
    }
    return 0;
}

} // namespace

void TablePreviewSeat::set_state(const State& state)
{
    if (state == _state)
        return;
    _state = state;
    Q_EMIT changed();
}

// The colour order has to be filled before the first redraw, which indexes it with the seat number
// modulo 6.
TablePreview::TablePreview(QQuickItem* parent)
    : QQuickItem(parent), _random([] { return QRandomGenerator::global()->generate(); })
{
    reset_colour_order();
}

TablePreview::~TablePreview() = default;

// Finds a square for the star above the digits or to their left, in the seat's own upright frame
// before rotation. Above wins when it has full size or at least as much room as the left side.
QRectF TablePreview::star_rect_for(const QString& text, int font_size, const QSizeF& frame)
{
    // The digits' own outline, as the view centres the text's line in the frame.
    QFont font(QStringLiteral("Oswald"));
    font.setPixelSize(std::max(1, font_size));
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    // The line is centred by ascent plus descent, not by its ink. The ink rectangle is measured
    // from the baseline with y growing downwards, so its y is negative for digits and baseline +
    // ink.y() is their top.
    const qreal baseline = (frame.height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
    const QRectF digits((frame.width() - metrics.horizontalAdvance(text)) / 2 + ink.x(), baseline + ink.y(),
                        ink.width(), ink.height());
    constexpr qreal margin = 3;
    constexpr qreal gap = 0.12; // of the star's side
    const qreal full = font_size * 1.1;
    // The star and its gap together take 1.12 times its side, hence the division. With
    // digits.top() at 40 and a font of 50 the side is 37 / 1.12, about 33, short of the full 55.
    // If digits.left() is 60, the left side offers about 50.9 and is chosen, provided the frame
    // itself is large enough.
    const qreal above = std::min({full, (digits.top() - margin) / (1 + gap), frame.width() - 2 * margin});
    const qreal before = std::min({full, (digits.left() - margin) / (1 + gap), frame.height() - 2 * margin});
    if (above >= full || above >= before) {
        // The room is negative when the digits reach into the margin; the star then shrinks to an
        // empty rectangle.
        const qreal side = std::max<qreal>(0, above);
        return QRectF((frame.width() - side) / 2, digits.top() - (1 + gap) * side, side, side);
    }
    const qreal side = std::max<qreal>(0, before);
    // Centred on the digits but kept inside the margins. The height limit within before keeps the
    // clamp's lower bound at or below its upper one in frames at least 6 high.
    const qreal y = std::clamp(digits.center().y() - side / 2, margin, frame.height() - margin - side);
    return QRectF(digits.left() - (1 + gap) * side, y, side, side);
}

// Builds the text as read from the opposite side, in reverse order with 6 and 9 swapped, and
// compares. "6" becomes "9" and "16" becomes "91", so both are ambiguous; "69" turns into itself.
// Any other character, as in "26", gives false, since the turned text no longer reads as a number.
bool TablePreview::reads_differently_upside_down(const QString& text)
{
    if (text.isEmpty())
        return false;
    QString turned;
    turned.reserve(text.size());
    for (auto it = text.crbegin(); it != text.crend(); ++it) {
        const QChar c = *it;
        if (c == u'6')
            turned.append(u'9');
        else if (c == u'9')
            turned.append(u'6');
        else if (c == u'0' || c == u'1' || c == u'8')
            turned.append(c);
        else
            return false;
    }
    return turned != text;
}

// Adds up pauses that grow by a constant factor. The result is both the landing moment for all
// hops and, given a smaller count, the start of that hop; zero hops gives 0, so the first one
// starts at once.
double TablePreview::landing_time(int hops)
{
    double total = 0.0, pause = first_hop_pause;
    for (int h = 0; h < hops; ++h) {
        total += pause;
        pause *= hop_pause_growth;
    }
    return total;
}

QRectF TablePreview::compute_device_rect(const QSizeF& size, qreal aspect)
{
    if (size.width() <= 0 || size.height() <= 0 || aspect <= 0)
        return {};
    // Fits by height first and falls back to width. At aspect 0.5, an area of 300 by 400 gives a
    // 200 by 400 device at x 50; an area of 100 by 400 is too narrow, so the device becomes 100 by
    // 200 at y 100.
    qreal h = size.height();
    qreal w = h * aspect;
    if (w > size.width()) {
        w = size.width();
        h = w / aspect;
    }
    return QRectF((size.width() - w) / 2, (size.height() - h) / 2, w, h);
}

void TablePreview::reset_colour_order()
{
    _colour_order = {0, 1, 2, 3, 4, 5};
}

void TablePreview::shuffle_colours()
{
    // A Fisher-Yates shuffle from the end. The modulus i + 1 lets an entry stay where it is, which
    // an even shuffle needs.
    for (int i = int(_colour_order.size()) - 1; i > 0; --i)
        std::swap(_colour_order[i], _colour_order[int(_random() % quint32(i + 1))]);
}

int TablePreview::random_seat()
{
    // The lower bound of 1 avoids a modulo by zero when there are no players; the result is then
    // 0.
    return int(_random() % quint32(std::max(_players_count, 1)));
}

void TablePreview::set_players_count(int count, bool animated)
{
    _players_count = std::max(count, 0);
    reset_colour_order();
    _first_player = -1;
    // A deal still running would go on writing its own timing into the new progress list.
    if (_deal_animation)
        _deal_animation->stop();
    _progress = QList<double>(_players_count, animated ? 0.0 : 1.0);
    if (animated && _players_count > 0) {
        // The last seat starts after count - 1 staggers and then needs one full duration: four
        // players take three staggers plus one duration.
        const int total_ms =
            int(std::lround((seat_deal_stagger * (_players_count - 1) + seat_deal_duration) * 1000.0));
        auto* animation = new QVariantAnimation(this);
        animation->setStartValue(0.0);
        // The end value is the duration in seconds, so with the default linear easing the animated
        // value is simply the elapsed time.
        animation->setEndValue(total_ms / 1000.0);
        animation->setDuration(total_ms);
        connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            const double t = value.toDouble();
            static const QEasingCurve back(QEasingCurve::OutBack);
            for (int i = 0; i < _progress.size(); ++i) {
                const double local = std::clamp((t - i * seat_deal_stagger) / seat_deal_duration, 0.0, 1.0);
                // OutBack runs past 1 before settling, so progress may exceed 1. redraw lets the
                // size follow that overshoot but caps the opacity.
                _progress[i] = local <= 0.0 ? 0.0 : back.valueForProgress(local);
            }
            redraw();
        });
        _deal_animation = animation;
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    Q_EMIT players_count_changed();
    redraw();
}

void TablePreview::set_players_count_field(int count)
{
    if (count == _players_count)
        return;
    // Unlike set_players_count, this leaves the deal, the colour order and the first player alone.
    // Seats beyond the end of _progress are drawn as fully dealt.
    _players_count = std::max(count, 0);
    Q_EMIT players_count_changed();
    redraw();
}

void TablePreview::set_starting_health(int health, bool animated)
{
    const bool changed = health != _starting_health;
    _starting_health = health;
    if (_health_animation)
        _health_animation->stop();
    if (!animated) {
        _shown_health = health;
    } else {
        auto* animation = new QVariantAnimation(this);
        // Starts from the number on show, not the previous target, so a count interrupted halfway
        // carries on without a jump.
        animation->setStartValue(double(_shown_health));
        animation->setEndValue(double(health));
        animation->setDuration(int(health_count_duration * 1000));
        animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            const int shown = int(std::lround(value.toDouble()));
            // Many frames round to the same whole number, and those need no redraw.
            if (shown == _shown_health)
                return;
            _shown_health = shown;
            redraw();
        });
        _health_animation = animation;
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    if (changed)
        Q_EMIT starting_health_changed();
    redraw();
}

void TablePreview::set_starting_health_field(int health)
{
    if (health != _starting_health)
        set_starting_health(health, false);
}

void TablePreview::stop_hops()
{
    if (_hop_animation) {
        QVariantAnimation* running = _hop_animation;
        // Cleared before stopping, so any handler that runs during stop already finds no current
        // hop animation.
        _hop_animation = nullptr;
        running->stop();
    }
}

void TablePreview::play_player_order(Config::PlayerOrder order, bool animated)
{
    stop_hops();
    _pulse = 0.0;
    const bool has_first = order != Config::PlayerOrder::Manual && _players_count > 0;
    if (!animated) {
        if (!has_first)
            _first_player = -1;
        else if (_first_player < 0 || _first_player >= _players_count)
            _first_player = random_seat();
        redraw();
        return;
    }
    _first_player = -1;
    reset_colour_order();
    if (!has_first) {
        redraw();
        return;
    }
    _shuffle_on_hop = order == Config::PlayerOrder::RandomOrderRandomFirstPlayer;
    // The draw varies only the length of the run: with four players it adds 0 to 3 hops. The
    // winning seat is drawn separately on landing.
    _hops = min_hops + random_seat();
    _hops_done = 0;
    _landed = false;
    const double land = landing_time(_hops);
    // Rounded up so that the run is never shorter than the landing time plus the whole pulse.
    const int total_ms = int(std::ceil((land + pulse_duration) * 1000.0));
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(total_ms / 1000.0);
    animation->setDuration(total_ms);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { hop_step(value.toDouble()); });
    connect(animation, &QAbstractAnimation::finished, this, [this, animation] {
        // Compared with the captured pointer, so the end of an old run cannot clear the pointer to
        // a newer one.
        if (_hop_animation == animation)
            _hop_animation = nullptr;
        _pulse = 0.0;
        redraw();
    });
    _hop_animation = animation;
    // Marks seat 0 right away instead of waiting for the animation's first tick.
    hop_step(0.0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TablePreview::hop_step(double seconds)
{
    bool dirty = false;
    // Every hop whose start has passed, in order, so a long frame skips none.
    while (_hops_done < _hops && landing_time(_hops_done) <= seconds + 1e-9) {
        // The mark walks round the seats in order and wraps: with four players, hop 5 counted from
        // 0 falls on seat 1.
        _first_player = _hops_done % std::max(_players_count, 1);
        if (_shuffle_on_hop)
            shuffle_colours();
        ++_hops_done;
        dirty = true;
    }
    const double land = landing_time(_hops);
    // The _landed flag makes the final draw happen once. The small tolerance, as in the loop
    // above, absorbs rounding in the summed pauses.
    if (!_landed && seconds + 1e-9 >= land) {
        _landed = true;
        _first_player = random_seat();
        dirty = true;
    }
    if (_landed) {
        static const QEasingCurve cubic(QEasingCurve::OutCubic);
        const double t = std::clamp((seconds - land) / pulse_duration, 0.0, 1.0);
        // The pulse starts at 1 and falls fast, then slowly: halfway through, OutCubic gives
        // 0.875, leaving 0.125. redraw turns it into glow, from size 28 at landing down to 10.
        _pulse = 1.0 - cubic.valueForProgress(t);
        dirty = true;
    }
    if (dirty)
        redraw();
}

void TablePreview::set_device_aspect(qreal aspect)
{
    if (aspect == _device_aspect)
        return;
    _device_aspect = aspect;
    redraw();
}

void TablePreview::set_seat_layout(int layout)
{
    if (layout == _seat_layout)
        return;
    _seat_layout = layout;
    redraw();
}

void TablePreview::set_custom_seat_colors(const QList<QColor>& colors)
{
    if (colors == _custom_seat_colors)
        return;
    _custom_seat_colors = colors;
    redraw();
}

void TablePreview::set_seat_labels(const QStringList& labels)
{
    if (labels == _seat_labels)
        return;
    _seat_labels = labels;
    redraw();
}

void TablePreview::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size())
        redraw();
}

void TablePreview::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // Without this, a window the item has left would go on triggering redraws. The window's shape
    // matters only while _device_aspect is not positive, but a redraw is run either way.
    disconnect(_window_width);
    disconnect(_window_height);
    if (value.window) {
        _window_width = connect(value.window, &QWindow::widthChanged, this, &TablePreview::redraw);
        _window_height = connect(value.window, &QWindow::heightChanged, this, &TablePreview::redraw);
    }
    redraw();
}

qreal TablePreview::visible_screen_aspect() const
{
    const QQuickWindow* w = window();
    if (!w || w->height() <= 0)
        return 0.5;
    return qreal(w->width()) / w->height();
}

void TablePreview::redraw()
{
    const qreal aspect = _device_aspect > 0 ? _device_aspect : visible_screen_aspect();
    const QRectF device = compute_device_rect(size(), aspect);
    const qreal frame_radius = device.isEmpty() ? 0 : std::floor(device.width() * 0.12);
    // On a very small device the bezel can use up the whole width or height. The size check below
    // then leaves the lists empty, and no seats are made.
    const QRectF screen = device.adjusted(bezel, bezel, -bezel, -bezel);

    // A negative layout means none was set, so the default for the player count is used.
    const Config::SeatLayout layout = _seat_layout >= 0 ? Config::SeatLayout(_seat_layout)
                                                        : Config::get_default_seat_layout(_players_count);
    const bool top = Config::get_seat_layout_has_top_end(layout);
    const bool bottom = Config::get_seat_layout_has_bottom_end(layout);
    const int side_rows = Config::get_seat_layout_side_rows(layout, _players_count);
    QList<QRectF> rects;
    QList<Config::PlayerComponentOrientation> turns;
    if (!device.isEmpty() && screen.width() > 0 && screen.height() > 0) {
        const QList<QRectF> rows = PlayerSeatsContainer::compute_row_rects(screen.size(), top, bottom, side_rows,
                                                                           Config::get_end_weight(layout));
        rects = PlayerSeatsContainer::compute_seat_rects(rows, top, side_rows, true);
        turns = Config::get_seat_orientations(layout, _players_count);
    }
    // Taking the shortest of the three keeps every index below valid for both rects and turns,
    // even if they disagree with the player count.
    const int count = int(std::min<qsizetype>({rects.size(), qsizetype(_players_count), turns.size()}));

    // Seat objects are reused and only the difference is added or taken from the end, so a plain
    // redraw leaves the list itself alone.
    if (_seats.size() != count) {
        // Removed seats go only after the delegates showing them have gone.
        QList<TablePreviewSeat*> removed;
        while (_seats.size() > count)
            removed.append(_seats.takeLast());
        while (_seats.size() < count)
            _seats.append(new TablePreviewSeat(this));
        Q_EMIT seats_changed();
        for (TablePreviewSeat* seat : removed)
            seat->deleteLater();
    }

    // Slightly tighter than the frame's own corner: a device 200 wide has a frame radius of 24 and
    // a seat radius of 16. It never goes below 6.
    const qreal seat_radius = std::max<qreal>(6, std::floor(frame_radius - 8));
    const QColor base = screen_color();
    for (int i = 0; i < count; ++i) {
        TablePreviewSeat::State s;
        const double p = i < _progress.size() ? _progress.at(i) : 1.0;
        if (p <= 0.0) {
            // A seat not yet dealt gets a default State, which also wipes whatever it showed
            // before.
            _seats[i]->set_state(s);
            continue;
        }
        s.shown = true;
        // value returns an invalid colour past the end of the list, so a missing or invalid entry
        // falls back to the palette, taken in the current colour order and wrapping after six
        // seats.
        const QColor custom = _custom_seat_colors.value(i);
        s.color = i < _custom_seat_colors.size() && custom.isValid() ? custom
                                                                      : seat_colors.at(_colour_order.at(i % 6));
        const bool first = i == _first_player;
        s.first_player = first;
        const double size_factor = std::clamp(p, 0.0, 1.2);
        const double a = std::clamp(p, 0.0, 1.0);
        s.opacity = a;
        // Half the gap comes off every side, so two neighbouring seats end up a full seat_gap
        // apart. The rectangles are relative to the screen area and must first be moved to its
        // corner.
        const QRectF seat = rects.at(i).translated(screen.topLeft()).adjusted(seat_gap / 2, seat_gap / 2,
                                                                             -seat_gap / 2, -seat_gap / 2);
        // A seat grows from about 0.55 of its size to 1 as it is dealt; progress of 1.1 during the
        // overshoot gives 1.045.
        const double k = 0.55 + 0.45 * size_factor;
        const QSizeF box_size(seat.width() * k, seat.height() * k);
        s.box = QRectF(seat.center() - QPointF(box_size.width() / 2, box_size.height() / 2), box_size);
        s.radius = seat_radius;
        if (first) {
            s.glow_color = with_alpha(s.color, 0.45 + 0.4 * _pulse);
            s.glow_size = int(10 + 18 * _pulse);
        }
        s.fill_color = with_alpha(mix(base, s.color, first ? 0.2 : 0.1), a);
        s.border_color = with_alpha(s.color, 0.85 * a);
        s.rotation = turn_degrees(turns.at(i));
        // The contents are laid out upright and then rotated, so a quarter turn swaps the sides: a
        // box of 120 by 80 has a local size of 80 by 120. The 0.5 threshold ignores the tiny
        // rounding error of the sine at 180 degrees.
        const bool quarter = std::abs(std::sin(s.rotation * std::numbers::pi / 180.0)) > 0.5;
        s.local_width = quarter ? s.box.height() : s.box.width();
        s.local_height = quarter ? s.box.width() : s.box.height();
        // The tighter of the two limits wins: a local size of 80 by 120 allows 32 by width and 60
        // by height, so the font is 32.
        s.font_size = std::clamp(int(std::min(s.local_height * 0.5, s.local_width * 0.4)), 16, 110);
        s.text = i < _seat_labels.size() ? _seat_labels.at(i) : QString::number(_shown_health);
        s.underline = reads_differently_upside_down(s.text);
        s.underline_thickness = std::max(2.0, s.font_size * 0.07);
        if (first)
            s.star_rect = star_rect_for(s.text, s.font_size, QSizeF(s.local_width, s.local_height));
        _seats[i]->set_state(s);
    }

    if (device != _device_rect || frame_radius != _frame_radius) {
        _device_rect = device;
        _frame_radius = frame_radius;
    }
    // Raised on every redraw, even when neither the device rectangle nor any seat has changed.
    Q_EMIT drawing_changed();
}
