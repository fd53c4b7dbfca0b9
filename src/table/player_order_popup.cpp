/*
 * Holds the entries of the turn-order popup and works out how they split into rows. An entry keeps
 * two sets of values: set_fields() stores the new ones and update() copies them to the shown ones,
 * each with its own signal, so what is shown stays as it was until update() runs.
 */
#include "player_order_popup.h"

#include <algorithm>

#include "config.h"

PlayerRollComponent::PlayerRollComponent(QObject* parent) : QObject(parent) {}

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

QQmlListProperty<PlayerRollComponent> PlayerOrderPopup::player_rolls()
{
    return QQmlListProperty<PlayerRollComponent>(this, &_rolls);
}

QList<int> PlayerOrderPopup::balanced_rows(int count, int per_row_max)
{
    QList<int> rows;
    if (count <= 0)
        return rows;
    // At least one entry per row, so the division below cannot be by zero.
    per_row_max = std::max(1, per_row_max);
    // Rounds up: 5 entries at 4 per row give (5 + 3) / 4 = 2 rows, filled with 3 and 2.
    const int row_count = (count + per_row_max - 1) / per_row_max;
    for (int r = 0; r < row_count; ++r)
        rows.append(count / row_count + (r < count % row_count ? 1 : 0));
    return rows;
}

void PlayerOrderPopup::create_player_rolls(const QList<PlayerData*>& players)
{
    // Old entries leave at once and are destroyed at the end of the frame.
    const QList<PlayerRollComponent*> old = _rolls;
    _rolls.clear();
    // Null players get no entry, so roll_count() can be smaller than the list passed in.
    for (PlayerData* player : players) {
        if (!player)
            continue;
        auto* roll = new PlayerRollComponent(this);
        roll->set_fields(player->player_name(), player->dice_roll(), Config::get_player_color(player->player_color()));
        // Shown as soon as it is listed, as an entry does when it first appears.
        roll->update();
        _rolls.append(roll);
    }
    // Emitted once the new list is complete and before the old entries are deleted, so that views
    // can let go of them first.
    Q_EMIT player_rolls_changed();
    for (PlayerRollComponent* roll : old)
        roll->deleteLater();
}

void PlayerOrderPopup::create_player_rolls(const QList<PlayerDataPtr>& players)
{
    QList<PlayerData*> raw;
    for (const PlayerDataPtr& p : players)
        raw.append(p.get());
    create_player_rolls(raw);
}
