#pragma once

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "dice_component.h"

// The dice page of the game menu: the dice and the coin its layout declares (in `dice`), shown as tiles in
// a grid of two to four columns, as few as let every tile fit the page at its full height. Each gets a colour of the reversed player palette by its place in the
// layout; then the coin moves first and the dice follow by number of sides, smallest first,
// each keeping its colour.
class DicePanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<DiceComponent> dice READ dice_list)
    // The tiles in the order shown.
    Q_PROPERTY(QList<DiceComponent*> sorted_dice READ sorted_dice NOTIFY sorted_dice_changed)
    Q_PROPERTY(int columns READ columns NOTIFY grid_changed)
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)
    // Every tile's height, and the share of its full size its texts take.
    Q_PROPERTY(qreal tile_height READ tile_height NOTIFY grid_changed)
    Q_PROPERTY(qreal tile_scale READ tile_scale NOTIFY grid_changed)

public:
    static constexpr int min_columns = 2;
    static constexpr int max_columns = 4;
    static constexpr qreal grid_spacing = 16;
    // A tile narrower than this would cut the coin's name.
    static constexpr qreal min_tile_width = 200;
    // Below this the number no longer reads at a glance; the page scrolls instead.
    static constexpr qreal min_tile_height = 110;

    struct Grid
    {
        int columns = min_columns;
        qreal tile_height = DiceComponent::tile_height;
        bool operator==(const Grid&) const = default;
    };
    // The grid for `count` tiles on a page of this size: the fewest columns that fit every
    // tile at full height, else the columns that leave the tallest tiles (not below
    // min_tile_height).
    static Grid fit_grid(const QSizeF& page, qsizetype count);

    explicit DicePanel(QQuickItem* parent = nullptr);

    // The player palette back to front: Yellow, Teal, Purple, Pink, Orange, Green, Gray.
    static QList<QColor> dice_colors();

    QQmlListProperty<DiceComponent> dice_list();
    const QList<DiceComponent*>& declared_dice() const { return _declared; }
    QList<DiceComponent*> sorted_dice() const { return _sorted; }
    int columns() const { return _grid.columns; }
    qreal spacing() const { return grid_spacing; }
    qreal tile_height() const { return _grid.tile_height; }
    qreal tile_scale() const { return _grid.tile_height / DiceComponent::tile_height; }

    // Colours, order and tile look; run once the layout has declared every die.
    void set_up_dice();

Q_SIGNALS:
    void sorted_dice_changed();
    void grid_changed();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

private:
    QList<DiceComponent*> _declared;
    QList<DiceComponent*> _sorted;
    Grid _grid;

    void _fit();
};
