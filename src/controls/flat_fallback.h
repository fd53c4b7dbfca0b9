#pragma once

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGRendererInterface>

// Items that draw with a shader of their own become a flat rectangle where Qt Quick draws
// without shaders (the software renderer): the one place that says when, and the node.
namespace FlatFallback {

inline bool needed(const QQuickWindow* window)
{
    return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

// A rectangle node filling rect with color; old_node is reused when it is one, else deleted.
inline QSGRectangleNode* node(QQuickWindow* window, QSGNode* old_node, const QRectF& rect, const QColor& color)
{
    auto* node = dynamic_cast<QSGRectangleNode*>(old_node);
    if (!node) {
        delete old_node;
        node = window->createRectangleNode();
    }
    node->setRect(rect);
    node->setColor(color);
    return node;
}

} // namespace FlatFallback
