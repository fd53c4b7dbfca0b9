#include "backdrop_cell.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSGTextureProvider>

namespace {

// Holds the image node and brings the shared texture up to date before each frame is drawn:
// the texture's own item has no size and draws nothing, so no node of its own does it.
class CellNode : public QSGNode
{
public:
    CellNode() { setFlag(UsePreprocess, true); }
    void set_cell(QSGTexture* new_texture, const QRectF& sampled)
    {
        texture = new_texture;
        cell = sampled;
        image->setTexture(texture);
        image->setSourceRect(cell);
        built_for = texture->textureSize();
    }
    void preprocess() override
    {
        if (auto* dynamic = qobject_cast<QSGDynamicTexture*>(texture))
            dynamic->updateTexture();
        // The texture takes a new size only here, after the cell was set: the texture
        // coordinates are fractions of its size and must follow.
        if (texture && texture->textureSize() != built_for) {
            image->setSourceRect(QRectF());
            set_cell(texture, cell);
        }
    }
    QSGTexture* texture = nullptr;
    QSGImageNode* image = nullptr;
    QRectF cell;
    QSize built_for;
};

// The part of the texture that the quad samples: the cell, half a texel inside its edges.
QRectF sampled_rect(const QRectF& cell)
{
    return cell.adjusted(0.5, 0.5, -0.5, -0.5);
}

} // namespace

BackdropCell::BackdropCell(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void BackdropCell::set_source(QQuickItem* source)
{
    if (_source == source)
        return;
    if (_source)
        disconnect(_source, &QObject::destroyed, this, nullptr);
    _source = source;
    // The node holds the source's texture: it goes with the source, at the next sync.
    if (_source)
        connect(_source, &QObject::destroyed, this, [this] { update(); });
    update();
    Q_EMIT source_changed();
}

void BackdropCell::set_source_rect(const QRectF& rect)
{
    if (_source_rect == rect)
        return;
    _source_rect = rect;
    update();
    Q_EMIT source_rect_changed();
}

QSGNode* BackdropCell::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<CellNode*>(old);
    // The software renderer has no texture providers; a panel there draws its own backdrop.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    QSGTextureProvider* provider =
        !software && _source && _source->isTextureProvider() ? _source->textureProvider() : nullptr;
    QSGTexture* texture = provider ? provider->texture() : nullptr;
    if (!texture || width() <= 0 || height() <= 0 || _source_rect.width() <= 1 || _source_rect.height() <= 1) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new CellNode;
        node->image = window()->createImageNode();
        node->image->setOwnsTexture(false);
        node->image->setFiltering(QSGTexture::Linear);
        node->appendChildNode(node->image);
        // A new texture (a new size) comes with the provider's signal, on the render thread.
        connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    node->image->setRect(boundingRect());
    node->set_cell(texture, sampled_rect(_source_rect));
    return node;
}
