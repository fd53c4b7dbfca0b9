#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QRectF>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>

// The paint node of an item that shows one QImage in `rect`: made on first use, the texture
// uploaded again only while `texture_dirty` is set (the node owns it and drops the old one),
// and no node while there is nothing to show. Call it from updatePaintNode.
inline QSGNode* update_image_node(QSGNode* old, QQuickWindow* window, const QImage& image, const QRectF& rect,
                                  bool& texture_dirty)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (image.isNull() || rect.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        texture_dirty = true;
    }
    if (texture_dirty) {
        node->setTexture(window->createTextureFromImage(image));
        texture_dirty = false;
    }
    node->setRect(rect);
    node->setSourceRect(QRectF(QPointF(0, 0), node->texture()->textureSize()));
    return node;
}
