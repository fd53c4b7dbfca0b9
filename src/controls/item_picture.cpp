/*
 * Trades an item for a grabbed image of itself while it is at rest. A new source, texture size,
 * live state or window leads to refresh(), which lets the source draw itself and asks for a grab;
 * take() receives the image, hides the source and schedules a repaint, and updatePaintNode()
 * uploads the image as a texture. One grab runs at a time, held in `_pending`.
 */
#include "item_picture.h"

#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTimer>

ItemPicture::ItemPicture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::update);
}

ItemPicture::~ItemPicture() = default;

void ItemPicture::set_source(QQuickItem* source)
{
    if (_source == source)
        return;
    // The old source may stand at opacity 0, and set_showing() reaches only the current one, so it
    // is given back visible before the pointer moves on.
    if (_source)
        _source->setOpacity(1.0);
    _source = source;
    set_showing(false);
    refresh();
    Q_EMIT source_changed();
}

void ItemPicture::set_texture_size(const QSize& size)
{
    if (_texture_size == size)
        return;
    _texture_size = size;
    refresh();
    Q_EMIT texture_size_changed();
}

void ItemPicture::set_live(bool live)
{
    if (_live == live)
        return;
    _live = live;
    refresh();
    Q_EMIT live_changed();
}

void ItemPicture::refresh()
{
    set_showing(false);
    // No second grab starts beside a running one. take() sees the mark, drops the late image and
    // grabs again, so five changes during one grab cost one more grab.
    if (_pending) {
        _stale = true;
        return;
    }
    grab();
}

void ItemPicture::grab()
{
    _stale = false;
    if (_live || !_source || !window() || _texture_size.isEmpty())
        return;
    // Nothing is drawn before the window shows.
    if (!window()->isVisible()) {
        connect(window(), &QWindow::visibleChanged, this, &ItemPicture::refresh, Qt::UniqueConnection);
        return;
    }
    _pending = _source->grabToImage(_texture_size);
    if (!_pending)
        return;
    QQuickItemGrabResult* result = _pending.data();
    // The lambda holds the raw pointer: a shared one, kept in a connection of the result itself,
    // would keep the result alive.
    connect(result, &QQuickItemGrabResult::ready, this, [this, result] { take(result); });
}

void ItemPicture::take(QQuickItemGrabResult* result)
{
    if (_pending.data() != result)
        return;
    const QImage image = result->image();
    // Let go of the result once its signal has returned, not inside it.
    QTimer::singleShot(0, this, [done = std::move(_pending)] {});
    // `_pending` is empty since the move above, so grab() can store a new result there.
    if (_stale) {
        grab();
        return;
    }
    if (_live || image.isNull())
        return;
    // In the byte order of the window's pixels: a software rasterizer copies those straight,
    // and swizzles every other order per pixel drawn, at twice the cost.
    _image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    _image_new = true;
    set_showing(true);
}

void ItemPicture::set_showing(bool showing)
{
    // Done even when `_showing` stays the same, so that a newly set source gets its opacity as
    // well.
    if (_source)
        _source->setOpacity(showing ? 0.0 : 1.0);
    update();
    if (_showing == showing)
        return;
    _showing = showing;
    Q_EMIT showing_changed();
}

void ItemPicture::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        refresh();
}

void ItemPicture::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    // A move alone needs no new node: its rectangle is in the item's own coordinates.
    if (new_geometry.size() != old_geometry.size())
        update();
}

QSGNode* ItemPicture::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old_node);
    if (!_showing || width() <= 0 || height() <= 0 || (!node && _image.isNull())) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        _image_new = true;
    }
    if (_image_new) {
        node->setTexture(window()->createTextureFromImage(_image));
        // The texture has its copy; the picture keeps none.
        _image = QImage();
        _image_new = false;
    }
    node->setRect(boundingRect());
    node->setSourceRect(QRectF(QPointF(0, 0), node->texture()->textureSize()));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}
