/*
 * Colours and orders the declared dice and picks the grid that shows them. QML fills _declared
 * through dice_list, and set_up_dice runs on completion to build _sorted from it; after that, a
 * change of size only fits the grid again.
 */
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

DicePanel::Grid DicePanel::fit_grid(const QSizeF& page, qsizetype count)
{
    Grid best;
    // Without tiles or room the default grid stands: two columns at full height.
    if (count <= 0 || page.width() <= 0 || page.height() <= 0)
        return best;
    bool found = false;
    for (int columns = min_columns; columns <= max_columns; ++columns) {
        const qreal width = (page.width() - grid_spacing * (columns - 1)) / columns;
        // More columns only get narrower, so the search ends here; the minimum count is kept even
        // on a narrow page.
        if (width < min_tile_width && columns > min_columns)
            break;
        // Rounds up: 7 tiles in 3 columns make 3 rows.
        const qsizetype rows = (count + columns - 1) / columns;
        const qreal room = (page.height() - grid_spacing * qreal(rows - 1)) / qreal(rows);
        const qreal height = std::clamp(room, min_tile_height, DiceComponent::tile_height);
        // Only a strictly taller tile wins, so a tie keeps fewer columns. For 7 tiles on 1000 by
        // 700, two columns give 163 and three give 220.
        if (!found || height > best.tile_height) {
            best = Grid{columns, height};
            found = true;
        }
        if (height >= DiceComponent::tile_height)
            break;
    }
    return best;
}

void DicePanel::_fit()
{
    const Grid grid = fit_grid(size(), _sorted.size());
    if (grid == _grid)
        return;
    _grid = grid;
    Q_EMIT grid_changed();
}

void DicePanel::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size())
        _fit();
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
        // Colours go by declared place, before sorting, and start over when they run out.
        if (!colors.isEmpty())
            _declared.at(k)->set_color(colors.at(k % colors.size()));
    }
    _sorted = _declared;
    // Stable, so dice of equal size stay in declared order.
    std::stable_sort(_sorted.begin(), _sorted.end(),
                     [](const DiceComponent* a, const DiceComponent* b) { return a->sort_size() < b->sort_size(); });
    for (DiceComponent* die : std::as_const(_sorted))
        die->use_tile_style();
    Q_EMIT sorted_dice_changed();
    _fit();
}
