/*
 * Works out the size, position and rotation that let content laid out upright fill a panel turned
 * towards its player. Completion of the QML item, a new orientation and a resize all lead to
 * fit_content, which stores the three values and then signals; before setup has run, the last two
 * cause no fit. to_upright reads the stored values to map points the other way, so it is only as
 * current as the last fit.
 */
#include "player_component.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include "log_categories.h"

PlayerComponent::PlayerComponent(QQuickItem* parent) : QQuickItem(parent) {}

// The tolerance grows with the larger value but has a floor: at 400 it is 0.004, and for values
// below 1 it stays at 0.00001, so comparisons with zero still work.
bool PlayerComponent::approximately_equal(qreal a, qreal b)
{
    // Layout sums leave tiny differences that are no change of size.
    return std::abs(a - b) <= 1e-5 * std::max<qreal>(1.0, std::max(std::abs(a), std::abs(b)));
}

void PlayerComponent::set_game(const GameDataPtr& game)
{
    if (_game == game)
        return;
    _game = game;
    Q_EMIT game_changed();
}

void PlayerComponent::set_player(const PlayerDataPtr& player)
{
    if (_player == player)
        return;
    _player = player;
    Q_EMIT player_changed();
}

void PlayerComponent::componentComplete()
{
    QQuickItem::componentComplete();
    setup();
}

void PlayerComponent::setup()
{
    // Raised before the fit so that orientation changes and resizes arriving from now on refit the
    // content themselves.
    _set_up = true;
    fit_content();
}

void PlayerComponent::apply_orientation(Config::PlayerComponentOrientation orientation)
{
    const bool changed = _orientation != orientation;
    _orientation = orientation;
    if (changed)
        Q_EMIT orientation_changed();
    if (_set_up)
        fit_content();
}

qreal PlayerComponent::rotation_for(Config::PlayerComponentOrientation orientation)
{
    switch (orientation) {
    case Config::PlayerComponentOrientation::Vertical: return 0;
    case Config::PlayerComponentOrientation::VerticalInverted: return 180;
    case Config::PlayerComponentOrientation::HorizontalLeft: return 90;
    case Config::PlayerComponentOrientation::HorizontalRight: return -90;
    }
    qCWarning(lc_panel, "Unhandled PlayerComponentOrientation: %d.", int(orientation));
    return 0;
}

void PlayerComponent::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (_set_up && new_geometry.size() != old_geometry.size())
        fit_content();
}

void PlayerComponent::fit_content()
{
    const bool sideways = _orientation == Config::PlayerComponentOrientation::HorizontalLeft
        || _orientation == Config::PlayerComponentOrientation::HorizontalRight;
    // A sideways panel swaps its sides: 300 by 500 gives content of 500 by 300, placed at (-100,
    // 100) so that both centres fall on (150, 250).
    const QSizeF upright = sideways ? QSizeF(height(), width()) : QSizeF(width(), height());
    // A default QSizeF is -1 by -1, so the first fit counts as a change even for a panel of size
    // zero.
    const bool changed = !(approximately_equal(_local_size.width(), upright.width())
                           && approximately_equal(_local_size.height(), upright.height()));
    _local_size = upright;
    // Centred in the panel and turned about its own centre, the content covers the panel.
    _content_position = QPointF((width() - upright.width()) * 0.5, (height() - upright.height()) * 0.5);
    _content_rotation = rotation_for(_orientation);
    // Sent on each fit, since position or rotation can change while the upright size stays. The
    // size signal follows last, when all three values are in place.
    Q_EMIT content_geometry_changed();
    if (changed)
        Q_EMIT local_size_changed(upright);
}

// Undoes the content's turn about its centre. In a 300 by 500 panel turned by 90 degrees, the top
// right corner (300, 0) lies (150, -250) from the centre, turns back to (-250, -150), and with the
// pivot (250, 150) added becomes the upright origin.
QPointF PlayerComponent::to_upright(QPointF p) const
{
    const QPointF pivot(_local_size.width() * 0.5, _local_size.height() * 0.5);
    const QPointF rel = p - (_content_position + pivot);
    const qreal angle = qDegreesToRadians(-_content_rotation);
    const qreal c = std::cos(angle);
    const qreal s = std::sin(angle);
    return QPointF(rel.x() * c - rel.y() * s, rel.x() * s + rel.y() * c) + pivot;
}

void PlayerComponent::update_component()
{
    if (!_player)
        return;
    const QColor color = Config::get_player_color(_player->player_color());
    if (_tint_color == color)
        return;
    _tint_color = color;
    Q_EMIT tint_color_changed();
}

void PlayerComponent::set_screen_bleed(qreal, qreal, qreal, qreal) {}

void PlayerComponent::set_hub_clearance(QPointF, qreal) {}
