#include "dice_panel.h"

#include <algorithm>

#include "config.h"

DicePanel::DicePanel(QQuickItem* parent) : QQuickItem(parent) {}

QList<QColor> DicePanel::dice_colors()
{
    QList<QColor> colors = Config::player_colors();
    std::reverse(colors.begin(), colors.end());
    return colors;
}

QQmlListProperty<DiceComponent> DicePanel::dice_list()
{
    return QQmlListProperty<DiceComponent>(this, &_declared);
}

void DicePanel::componentComplete()
{
    QQuickItem::componentComplete();
    set_up_dice();
}

void DicePanel::set_up_dice()
{
    const QList<QColor> colors = dice_colors();
    for (qsizetype k = 0; k < _declared.size(); ++k) {
        if (!colors.isEmpty())
            _declared.at(k)->set_color(colors.at(k % colors.size()));
    }
    _sorted = _declared;
    std::stable_sort(_sorted.begin(), _sorted.end(),
                     [](const DiceComponent* a, const DiceComponent* b) { return a->sort_size() < b->sort_size(); });
    for (DiceComponent* die : std::as_const(_sorted))
        die->use_tile_style();
    Q_EMIT sorted_dice_changed();
}
