#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "palette.h"

// The one drawn box of the app: a rounded rectangle (or a disc) with a fill, a border and a
// soft shadow or glow. Its edges, corners and shadow are drawn by a signed-distance shader, its
// plain inside flat. The item's own rect is the box; the shadow spills outside it. Every box
// shares one material type, so the renderer can draw a screenful of tiles in a single batch.
class RoundedBox : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY color_changed)
    Q_PROPERTY(QColor border_color READ border_color WRITE set_border_color NOTIFY border_color_changed)
    Q_PROPERTY(qreal border_width READ border_width WRITE set_border_width NOTIFY border_width_changed)
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY radius_changed)
    Q_PROPERTY(bool circle READ circle WRITE set_circle NOTIFY circle_changed)
    Q_PROPERTY(qreal shadow_size READ shadow_size WRITE set_shadow_size NOTIFY shadow_size_changed)
    Q_PROPERTY(QColor shadow_color READ shadow_color WRITE set_shadow_color NOTIFY shadow_color_changed)
    Q_PROPERTY(qreal shadow_offset_x READ shadow_offset_x WRITE set_shadow_offset_x NOTIFY shadow_offset_changed)
    Q_PROPERTY(qreal shadow_offset_y READ shadow_offset_y WRITE set_shadow_offset_y NOTIFY shadow_offset_changed)

public:
    explicit RoundedBox(QQuickItem* parent = nullptr);

    QColor color() const { return _color; }
    void set_color(const QColor& color);
    QColor border_color() const { return _border_color; }
    void set_border_color(const QColor& color);
    qreal border_width() const { return _border_width; }
    void set_border_width(qreal width);
    qreal radius() const { return _radius; }
    void set_radius(qreal radius);
    bool circle() const { return _circle; }
    void set_circle(bool circle);
    qreal shadow_size() const { return _shadow_size; }
    void set_shadow_size(qreal size);
    QColor shadow_color() const { return _shadow_color; }
    void set_shadow_color(const QColor& color);
    qreal shadow_offset_x() const { return _shadow_offset_x; }
    void set_shadow_offset_x(qreal offset);
    qreal shadow_offset_y() const { return _shadow_offset_y; }
    void set_shadow_offset_y(qreal offset);

    // The corner radius that is drawn: a disc takes half the shorter side, and no radius
    // exceeds half the shorter side.
    qreal effective_radius() const;
    // How far the drawing reaches past the box on each side (shadow, offset, edge smoothing).
    qreal spill() const;

Q_SIGNALS:
    void color_changed();
    void border_color_changed();
    void border_width_changed();
    void radius_changed();
    void circle_changed();
    void shadow_size_changed();
    void shadow_color_changed();
    void shadow_offset_changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;

private:
    QColor _color = Palette::white;
    QColor _border_color = Palette::transparent;
    qreal _border_width = 0.0;
    qreal _radius = 0.0;
    bool _circle = false;
    qreal _shadow_size = 0.0;
    QColor _shadow_color{0, 0, 0, 0x80};
    qreal _shadow_offset_x = 0.0;
    qreal _shadow_offset_y = 0.0;
};
