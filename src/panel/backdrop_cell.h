#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// One panel's cell of a texture that several panels share (the game screen's backdrops),
// drawn over the item as a textured quad, as a texture of the panel's own would be.
// `source` is an item that provides the texture (a ShaderEffectSource); `source_rect` is the
// cell, in texels. The quad samples from half a texel inside the cell's edges, so that the
// neighbouring cells never blend in. The cell holds the backdrop as the screen shows it: `turn`
// is how far the item is turned on the screen (clockwise, in degrees; a quarter turn at a
// time), so that the quad samples the texture along the screen's own axes, the way the
// software rasterizer draws a stretched texture cheaply.
class BackdropCell : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ source WRITE set_source NOTIFY source_changed)
    Q_PROPERTY(QRectF source_rect READ source_rect WRITE set_source_rect NOTIFY source_rect_changed)
    // The rounded corners' radius, in item units: only the corners are drawn blended.
    Q_PROPERTY(qreal corner_radius READ corner_radius WRITE set_corner_radius NOTIFY corner_radius_changed)
    Q_PROPERTY(qreal turn READ turn WRITE set_turn NOTIFY turn_changed)

public:
    explicit BackdropCell(QQuickItem* parent = nullptr);

    QQuickItem* source() const { return _source; }
    void set_source(QQuickItem* source);
    QRectF source_rect() const { return _source_rect; }
    void set_source_rect(const QRectF& rect);
    qreal corner_radius() const { return _corner_radius; }
    void set_corner_radius(qreal radius);
    qreal turn() const { return _turn; }
    void set_turn(qreal turn);

Q_SIGNALS:
    void source_changed();
    void source_rect_changed();
    void corner_radius_changed();
    void turn_changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QPointer<QQuickItem> _source;
    QRectF _source_rect;
    qreal _corner_radius = 0.0;
    qreal _turn = 0.0;
};
