#include "player_order_popup.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "config.h"

PlayerRollComponent::PlayerRollComponent(QQuickItem* parent) : QQuickItem(parent) {}

void PlayerRollComponent::componentComplete()
{
    QQuickItem::componentComplete();
    update();
}

void PlayerRollComponent::set_fields(const QString& name, int roll, const QColor& color)
{
    _player_name = name;
    _roll = roll;
    _color = color;
    Q_EMIT fields_changed();
}

void PlayerRollComponent::update()
{
    _shown_name = _player_name;
    _shown_roll = QString::number(_roll);
    _shown_color = _color;
    Q_EMIT shown_changed();
}

PlayerOrderPopup::PlayerOrderPopup(QQuickItem* parent) : GenericPopup(parent) {}

void PlayerOrderPopup::set_player_rolls(QQuickItem* item)
{
    if (_player_rolls == item)
        return;
    _player_rolls = item;
    Q_EMIT player_rolls_changed();
}

QList<PlayerRollComponent*> PlayerOrderPopup::roll_components() const
{
    QList<PlayerRollComponent*> out;
    if (!_player_rolls)
        return out;
    for (QQuickItem* child : _player_rolls->childItems()) {
        if (auto* roll = qobject_cast<PlayerRollComponent*>(child))
            out.append(roll);
    }
    return out;
}

void PlayerOrderPopup::create_player_rolls(const QList<PlayerData*>& players)
{
    if (!_player_rolls)
        return;
    // Old entries leave at once and are destroyed at the end of the frame.
    const QList<QQuickItem*> old = _player_rolls->childItems();
    for (QQuickItem* child : old) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    QQmlEngine* engine = qmlEngine(this);
    if (!_component && engine)
        _component = new QQmlComponent(engine, _roll_source, QQmlComponent::PreferSynchronous, this);

    for (PlayerData* player : players) {
        if (!player)
            continue;
        QObject* object = _component && _component->isReady() ? _component->beginCreate(qmlContext(this)) : nullptr;
        auto* roll = qobject_cast<PlayerRollComponent*>(object);
        if (!roll) {
            if (object) {
                _component->completeCreate();
                delete object;
            }
            qWarning("Couldn't instantiate player roll component.");
            continue;
        }
        QQmlEngine::setObjectOwnership(roll, QQmlEngine::CppOwnership);
        roll->setParent(_player_rolls);
        roll->set_fields(player->player_name(), player->dice_roll(), Config::get_player_color(player->player_color()));
        roll->setParentItem(_player_rolls);
        _component->completeCreate();
    }
}

void PlayerOrderPopup::create_player_rolls(const QList<PlayerDataPtr>& players)
{
    QList<PlayerData*> raw;
    for (const PlayerDataPtr& p : players)
        raw.append(p.get());
    create_player_rolls(raw);
}
