/*
 * Works out the sizes and places of a panel's parts from its upright size, life zone, screen bleed
 * and hub position. The setters store their input, recompute what depends on it and emit the
 * signals on which the view reads the getters again. The life labels are fitted only after
 * set_ready; until then font family and zone are just kept. A new size, bleed or zone position
 * leads to update_glow_geometry, which keeps the glow centred on the life zone. The deal-in runs
 * apart from this and drives the content's opacity and scale through their properties.
 */
#include "panel_fitting.h"

#include <QFontMetricsF>
#include <QParallelAnimationGroup>
#include <QSequentialAnimationGroup>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "player_component.h"

PanelFitting::PanelFitting(QObject* parent) : QObject(parent) {}

PanelFitting::~PanelFitting()
{
    // The animations write to this object's properties, so they stop while it is still whole.
    if (_deal_in)
        _deal_in->stop();
}

int PanelFitting::identity_bar_height(SizeTier tier)
{
    switch (tier) {
    case SizeTier::Regular: return 64;
    case SizeTier::Compact: return 52;
    case SizeTier::Minimal: return 44;
    }
    return 64;
}

int PanelFitting::player_name_font_size(SizeTier tier)
{
    return tier == SizeTier::Regular ? 30 : 24;
}

PanelFitting::SizeTier PanelFitting::tier_for_height(qreal height)
{
    // Both limits are inclusive: 380 is Regular, 379 and 260 are Compact, 259 is Minimal.
    if (height >= regular_tier_min_height)
        return SizeTier::Regular;
    if (height >= compact_tier_min_height)
        return SizeTier::Compact;
    return SizeTier::Minimal;
}

QList<int> PanelFitting::bleed_sides(Config::PlayerComponentOrientation orientation)
{
    // Screen sides: 0 left, 1 top, 2 right, 3 bottom. Each upright side's outward direction,
    // turned with the content, says which screen edge it faces.
    const qreal angle = qDegreesToRadians(PlayerComponent::rotation_for(orientation));
    const qreal c = std::cos(angle);
    const qreal s = std::sin(angle);
    const QPointF outward[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    QList<int> sides;
    for (const QPointF& d : outward) {
        const qreal x = d.x() * c - d.y() * s;
        const qreal y = d.x() * s + d.y() * c;
        // At 90 degrees, upright left (-1, 0) turns to (0, -1), the screen's top, and the whole
        // result is 1, 2, 3, 0. Sine and cosine leave tiny remainders, so the limits are halves
        // instead of exact values.
        sides.append(x < -0.5 ? 0 : x > 0.5 ? 2 : y < -0.5 ? 1 : 3);
    }
    return sides;
}

void PanelFitting::set_local_size(QSizeF size)
{
    _local_size = size;
    const SizeTier tier = tier_for_height(size.height());
    const bool changed = tier != _size_tier;
    _size_tier = tier;
    if (changed)
        Q_EMIT size_tier_changed();
    Q_EMIT local_size_changed();
    // The glow and stripe rectangles depend on the size and notify through this signal, so it is
    // sent although the bleed itself is unchanged.
    Q_EMIT bleed_changed();
    update_glow_geometry();
}

void PanelFitting::set_ready()
{
    _ready = true;
    fit_life_labels();
}

void PanelFitting::set_seat_glow(SeatGlow* glow)
{
    _seat_glow = glow;
    update_glow_geometry();
}

void PanelFitting::set_font_family(const QString& family)
{
    if (_font_family == family)
        return;
    _font_family = family;
    Q_EMIT font_family_changed();
    if (_ready)
        fit_life_labels();
}

QFont PanelFitting::health_font() const
{
    QFont font(_font_family);
    font.setWeight(QFont::Medium);
    // The size is 0 until the first fit, and QFont rejects a pixel size that isn't positive.
    font.setPixelSize(std::max(1, _health_font_size));
    return font;
}

void PanelFitting::set_life_zone_rect(const QRectF& rect)
{
    if (_life_zone_rect == rect)
        return;
    const bool resized = _life_zone_rect.size() != rect.size();
    _life_zone_rect = rect;
    Q_EMIT life_zone_rect_changed();
    // The font size depends on the zone's size alone; a mere move has just the glow to shift.
    if (resized && _ready)
        fit_life_labels();
    else
        update_glow_geometry();
}

int PanelFitting::fit_health_font_size(QFont font, qreal width, qreal height)
{
    const QString widest = widest_health_text();
    // The height gives the starting size, which the width then shrinks in steps of 4. A zone 500
    // high starts at 260 instead of 350, one 60 high at 48 instead of 42.
    int s = std::clamp(int(height * health_zone_ratio), min_health_font_size, max_health_font_size);
    while (s > min_health_font_size) {
        font.setPixelSize(s);
        if (QFontMetricsF(font).horizontalAdvance(widest) <= width * 0.6)
            break;
        s -= 4;
    }
    return s;
}

void PanelFitting::fit_life_labels()
{
    const qreal w = _life_zone_rect.width();
    const qreal h = _life_zone_rect.height();
    if (w <= 0 || h <= 0)
        return;

    QFont font(_font_family);
    font.setWeight(QFont::Medium);
    const int s = fit_health_font_size(font, w, h);
    _health_font_size = s;
    font.setPixelSize(s);

    update_glow_geometry();

    const QFontMetricsF digits(font);
    _change_font_size = std::max(int(s * 0.3), 28);
    QFont change_font = font;
    change_font.setPixelSize(_change_font_size);
    const QFontMetricsF change(change_font);
    const qreal top = (h - digits.height()) * 0.5 + s * digits_top_ratio;
    const qreal gap = s * 0.08;
    const qreal bottom = top - gap + change.descent();
    _change_label_height = change.height();
    _change_label_y = bottom - change.height();
    _glyph_font_size = std::clamp(int(s * 0.4), 40, 96);
    Q_EMIT fitted();
}

QRectF PanelFitting::glow_rect() const
{
    return QRectF(-_bleed[0], -_bleed[1], _local_size.width() + _bleed[0] + _bleed[2],
                  _local_size.height() + _bleed[1] + _bleed[3]);
}

QRectF PanelFitting::stripe_rect() const
{
    return QRectF(-_bleed[0], _local_size.height() + _bleed[3] - border_stripe_height,
                  _local_size.width() + _bleed[0] + _bleed[2], border_stripe_height);
}

void PanelFitting::update_glow_geometry()
{
    if (!_seat_glow)
        return;
    const QSizeF card(_local_size.width() + _bleed[0] + _bleed[2], _local_size.height() + _bleed[1] + _bleed[3]);
    const QPointF focus = _life_zone_rect.isEmpty() ? QPointF(_local_size.width() * 0.5, _local_size.height() * 0.5)
                                                    : _life_zone_rect.center();
    // The glow's origin is the bleed's top-left corner, so the focus is shifted: (200, 150) with a
    // bleed of 10 left and 20 top becomes (210, 170).
    _seat_glow->set_geometry(card, focus + bleed_offset());
}

void PanelFitting::set_screen_bleed(const qreal screen[4], Config::PlayerComponentOrientation orientation)
{
    const QList<int> sides = bleed_sides(orientation);
    qreal upright[4];
    for (int i = 0; i < 4; ++i)
        upright[i] = screen[sides[i]];
    bool same = true;
    for (int i = 0; i < 4; ++i)
        same = same && PlayerComponent::approximately_equal(upright[i], _bleed[i]);
    if (same)
        return;
    std::copy(upright, upright + 4, _bleed);
    Q_EMIT bleed_changed();
    update_glow_geometry();
}

void PanelFitting::set_hub(QPointF p, qreal reach)
{
    // The width comes from set_local_size, which doesn't redo the pads, so a new width needs
    // another call here.
    const qreal width = _local_size.width();
    const bool near_left = std::hypot(p.x(), p.y()) <= reach;
    const bool near_right = std::hypot(p.x() - width, p.y()) <= reach;
    const qreal left = near_left ? header_side_pad + hub_corner_clearance : header_side_pad;
    const qreal right = near_right ? hub_corner_clearance : 0;
    // Between the corners the pads can't help: the hub sits over the middle of the headers.
    qreal gap_start = 0;
    qreal gap_end = 0;
    qreal depth = 0;
    const bool over_band = p.y() - reach < header_band_height && p.y() + reach > 0;
    if (!near_left && !near_right && over_band && p.x() > 0 && p.x() < width) {
        // The gap is the hub circle's chord at its widest within the band. For a centre at (200,
        // -30) and a reach of 50, dy is 30 and half is 40, so the gap runs from 160 to 240 and the
        // depth is 20.
        const qreal dy = p.y() < 0 ? -p.y() : std::max<qreal>(0, p.y() - header_band_height);
        const qreal half = std::sqrt(std::max<qreal>(0, reach * reach - dy * dy));
        gap_start = p.x() - half;
        gap_end = p.x() + half;
        depth = p.y() + reach;
    }
    if (left == _left_pad_width && right == _right_pad_width && gap_start == _hub_gap_start
        && gap_end == _hub_gap_end && depth == _hub_depth)
        return;
    _left_pad_width = left;
    _right_pad_width = right;
    _hub_gap_start = gap_start;
    _hub_gap_end = gap_end;
    _hub_depth = depth;
    Q_EMIT pads_changed();
}

void PanelFitting::set_content_opacity(qreal opacity)
{
    if (qFuzzyCompare(_content_opacity, opacity))
        return;
    _content_opacity = opacity;
    Q_EMIT deal_changed();
}

void PanelFitting::set_content_scale(qreal scale)
{
    if (qFuzzyCompare(_content_scale, scale))
        return;
    _content_scale = scale;
    Q_EMIT deal_changed();
}

QPropertyAnimation* PanelFitting::animate(const QByteArray& property, qreal from, qreal to, double seconds,
                                          QEasingCurve::Type easing)
{
    // The property is found by name, so the name must match a Q_PROPERTY of this class; each write
    // runs its setter.
    auto* animation = new QPropertyAnimation(this, property, this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(int(std::lround(seconds * 1000)));
    animation->setEasingCurve(easing);
    return animation;
}

void PanelFitting::play_deal_in(double delay_seconds)
{
    if (_deal_in)
        _deal_in->stop();
    // The start values are set at once, so the content isn't shown in full before the first
    // animation step.
    set_content_opacity(0.0);
    set_content_scale(deal_start_scale);

    auto* group = new QSequentialAnimationGroup(this);
    if (delay_seconds > 0) {
        // A held value rather than a pause: a pause alone switches Qt's animation clock to a
        // wall-clock timer, which would leave the frame-driven clock of the app's tests behind.
        QPropertyAnimation* hold = animate("content_opacity", 0.0, 0.0, delay_seconds, QEasingCurve::Linear);
        group->addAnimation(hold);
    }
    auto* parallel = new QParallelAnimationGroup;
    QPropertyAnimation* opacity = animate("content_opacity", 0.0, 1.0, deal_duration, QEasingCurve::OutCubic);
    QPropertyAnimation* scale = animate("content_scale", deal_start_scale, 1.0, deal_duration, QEasingCurve::OutCubic);
    parallel->addAnimation(opacity);
    parallel->addAnimation(scale);
    group->addAnimation(parallel);
    _deal_in = group;
    // The group deletes itself when it ends or is stopped; _deal_in then turns null, which the
    // checks before stop rely on.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}
