#include "player_component.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

PlayerComponent::PlayerComponent(QQuickItem* parent) : QQuickItem(parent) {}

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

void PlayerComponent::set_main_container(QQuickItem* item)
{
    if (_main_container == item)
        return;
    _main_container = item;
    Q_EMIT main_container_changed();
    if (_set_up)
        fit_content();
}

void PlayerComponent::componentComplete()
{
    QQuickItem::componentComplete();
    setup();
}

void PlayerComponent::setup()
{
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
    qWarning("Unhandled PlayerComponentOrientation: %d.", int(orientation));
    return 0;
}

QSizeF PlayerComponent::get_local_size() const
{
    if (_main_container)
        return _main_container->size();
    return size();
}

void PlayerComponent::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (_set_up && new_geometry.size() != old_geometry.size())
        fit_content();
}

void PlayerComponent::fit_content()
{
    if (!_main_container)
        return;
    const bool sideways = _orientation == Config::PlayerComponentOrientation::HorizontalLeft
        || _orientation == Config::PlayerComponentOrientation::HorizontalRight;
    const QSizeF upright = sideways ? QSizeF(height(), width()) : QSizeF(width(), height());
    const QSizeF present = _main_container->size();
    const bool changed = !(approximately_equal(present.width(), upright.width())
                           && approximately_equal(present.height(), upright.height()));
    _main_container->setSize(upright);
    _main_container->setPosition(QPointF((width() - upright.width()) * 0.5, (height() - upright.height()) * 0.5));
    _main_container->setTransformOrigin(QQuickItem::Center);
    _main_container->setRotation(rotation_for(_orientation));
    if (changed)
        Q_EMIT local_size_changed(upright);
}

void PlayerComponent::update_component()
{
    if (!_player)
        return;
    const QColor color = Config::get_player_color(_player->player_color());
    // Each control takes the colour as the tint of its own drawing, through its "color".
    for (QQuickItem* control : _controls_to_color) {
        if (control)
            control->setProperty("color", color);
    }
}
