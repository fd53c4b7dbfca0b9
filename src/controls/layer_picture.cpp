#include "layer_picture.h"

#include "bgra_copy.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTextureProvider>

namespace {

// Shows the copy, or the layer itself where no copy can be made. The layer is asked to draw
// itself again (when its item changed) in preprocess, as a shader effect asks its sources.
class PictureNode : public QSGSimpleTextureNode
{
public:
    PictureNode(QQuickWindow* window, QSGTextureProvider* provider) : _provider(provider), _copy(window)
    {
        setFlag(QSGNode::UsePreprocess);
        setOwnsTexture(false);
    }
    void set_provider(QSGTextureProvider* provider) { _provider = provider; }
    void set_opaque(bool opaque) { _opaque = opaque; }

    void preprocess() override
    {
        QSGTexture* layer = _provider ? _provider->texture() : nullptr;
        auto* dynamic = qobject_cast<QSGDynamicTexture*>(layer);
        const bool drawn = dynamic && dynamic->updateTexture();
        if (!layer)
            return;
        QSGTexture* shown = _copy.update(layer, drawn, _opaque, filtering());
        if (!shown)
            shown = layer;
        // A copy made anew may sit where the old one was: it is taken again all the same.
        if (texture() != shown || _copy.generation() != _shown_generation) {
            _shown_generation = _copy.generation();
            setTexture(shown);
            markDirty(QSGNode::DirtyMaterial);
            // The copy keeps the layer's rows in their order; the layer's sub-rectangle says
            // whether they run upside down (as they do in OpenGL).
            setTextureCoordinatesTransform(shown != layer && layer->normalizedTextureSubRect().height() < 0
                                               ? QSGSimpleTextureNode::MirrorVertically
                                               : QSGSimpleTextureNode::NoTransform);
        }
    }

private:
    QPointer<QSGTextureProvider> _provider;
    BgraCopy _copy;
    bool _opaque = false;
    int _shown_generation = 0;
};

} // namespace

LayerPicture::LayerPicture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // Texel for pixel unless asked otherwise (a picture drawn scaled).
    setSmooth(false);
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::update);
}

void LayerPicture::set_source(QQuickItem* source)
{
    if (_source == source)
        return;
    _source = source;
    update();
    Q_EMIT source_changed();
}

void LayerPicture::set_opaque(bool opaque)
{
    if (_opaque == opaque)
        return;
    _opaque = opaque;
    update();
    Q_EMIT opaque_changed();
}

QSGNode* LayerPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<PictureNode*>(old);
    QSGTextureProvider* provider = _source && _source->isTextureProvider() ? _source->textureProvider() : nullptr;
    if (!provider || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!provider->texture()) {
        delete node;
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        return nullptr;
    }
    // The layer asks for a frame when its item changes; this item then draws it again.
    connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (!node)
        node = new PictureNode(window(), provider);
    node->set_provider(provider);
    node->set_opaque(_opaque);
    node->setRect(boundingRect());
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    // Until its first preprocess the node shows the layer itself.
    if (!node->texture())
        node->setTexture(provider->texture());
    return node;
}
