#pragma once

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "dice_component.h"

// The dice page of the game menu: the dice and the coin its layout declares (in `dice`), shown as tiles in
// a grid of two columns. Each gets a colour of the reversed player palette by its place in the
// layout; then the coin moves first and the dice follow by number of sides, smallest first,
// each keeping its colour.
class DicePanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<DiceComponent> dice READ dice_list)
    // The tiles in the order shown.
    Q_PROPERTY(QList<DiceComponent*> sorted_dice READ sorted_dice NOTIFY sorted_dice_changed)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)

public:
    static constexpr int grid_columns = 2;
    static constexpr qreal grid_spacing = 16;

    explicit DicePanel(QQuickItem* parent = nullptr);

    // The player palette back to front: Yellow, Teal, Purple, Pink, Orange, Green, Gray.
    static QList<QColor> dice_colors();

    QQmlListProperty<DiceComponent> dice_list();
    const QList<DiceComponent*>& declared_dice() const { return _declared; }
    QList<DiceComponent*> sorted_dice() const { return _sorted; }
    int columns() const { return grid_columns; }
    qreal spacing() const { return grid_spacing; }

    // Colours, order and tile look; run once the layout has declared every die.
    void set_up_dice();

Q_SIGNALS:
    void sorted_dice_changed();

protected:
    void componentComplete() override;

private:
    QList<DiceComponent*> _declared;
    QList<DiceComponent*> _sorted;
};
