/*
 * Draws one QImage through the scene graph. A new picture or a new size just schedules a repaint
 * and emits the change signals; updatePaintNode() later hands the picture, its fitted rectangle
 * and the dirty flag to update_image_node().
 */
#include "card_image_item.h"

#include "image_node.h"

CardImageItem::CardImageItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void CardImageItem::set_image(const QImage& image)
{
    // Copies of a QImage share their cache key, so setting the same picture again costs no upload
    // and emits nothing.
    if (image.cacheKey() == _image.cacheKey() && image.isNull() == _image.isNull())
        return;
    _image = image;
    _texture_dirty = true;
    update();
    Q_EMIT image_changed();
    Q_EMIT painted_size_changed();
}

QRectF CardImageItem::_fitted_rect() const
{
    if (_image.isNull() || width() <= 0 || height() <= 0)
        return {};
    // A 100 x 140 picture in a 200 x 100 item becomes about 71.4 x 100, starting at x = 64.3.
    const QSizeF fitted = QSizeF(_image.size()).scaled(size(), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QSizeF CardImageItem::painted_size() const
{
    return _fitted_rect().size();
}

void CardImageItem::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) {
        update();
        Q_EMIT painted_size_changed();
    }
}

void CardImageItem::releaseResources()
{
    // The node (and its texture) goes with the scene graph; a new one uploads again.
    _texture_dirty = true;
}

QSGNode* CardImageItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    return update_image_node(old, window(), _image, _fitted_rect(), _texture_dirty);
}
