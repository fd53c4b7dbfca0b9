#include "layer_picture.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTextureProvider>
#include <atomic>

#if QT_CONFIG(opengl)
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <qsgtexture_platform.h>
#endif

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace {

std::atomic<int> copy_count{0};

} // namespace

BgraCopy::~BgraCopy()
{
    release();
}

int BgraCopy::copies()
{
    return copy_count.load();
}

QSGTexture* BgraCopy::update(QQuickWindow* window, QSGTexture* layer, bool drawn, bool opaque)
{
#if QT_CONFIG(opengl)
    if (_failed || !layer || window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return nullptr;
    auto* native = layer->nativeInterface<QNativeInterface::QSGOpenGLTexture>();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // Desktop OpenGL 3 or later: the framebuffer blit, and BGRA textures without an extension.
    if (!native || !context || context->isOpenGLES() || context->format().majorVersion() < 3) {
        _failed = true;
        return nullptr;
    }
    const QSize size = layer->textureSize();
    const bool remake = !_texture || size != _size || opaque != _opaque;
    if (!drawn && !remake)
        return _texture.get();
    QOpenGLExtraFunctions* gl = context->extraFunctions();
    // Qt's own recorded commands (the layer's drawing among them) run first.
    window->beginExternalCommands();
    if (remake) {
        _texture.reset();
        if (_name)
            gl->glDeleteTextures(1, &_name);
        gl->glGenTextures(1, &_name);
        gl->glBindTexture(GL_TEXTURE_2D, _name);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Unsized, with BGRA data: the driver keeps it in BGRA order.
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                         nullptr);
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        if (!_framebuffers[0])
            gl->glGenFramebuffers(2, _framebuffers);
        _size = size;
    }
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[0]);
    gl->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, native->nativeTexture(), 0);
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffers[1]);
    gl->glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    const bool complete = gl->glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE
                          && gl->glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        gl->glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(),
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The layer's texture is not left attached: it may go before this copy does.
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[0]);
    gl->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
    window->endExternalCommands();
    if (!complete) {
        _failed = true;
        release();
        return nullptr;
    }
    ++copy_count;
    if (remake) {
        _opaque = opaque;
        _texture.reset(QNativeInterface::QSGOpenGLTexture::fromNative(
            _name, window, size, opaque ? QQuickWindow::CreateTextureOptions{} : QQuickWindow::TextureHasAlphaChannel));
    }
    return _texture.get();
#else
    Q_UNUSED(window);
    Q_UNUSED(layer);
    Q_UNUSED(drawn);
    Q_UNUSED(opaque);
    return nullptr;
#endif
}

void BgraCopy::release()
{
    _texture.reset();
#if QT_CONFIG(opengl)
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    QOpenGLExtraFunctions* gl = context->extraFunctions();
    if (_name)
        gl->glDeleteTextures(1, &_name);
    _name = 0;
    if (_framebuffers[0])
        gl->glDeleteFramebuffers(2, _framebuffers);
    _framebuffers[0] = _framebuffers[1] = 0;
#endif
}

namespace {

// Shows the copy, or the layer itself where no copy can be made. The layer is asked to draw
// itself again (when its item changed) in preprocess, as a shader effect asks its sources.
class PictureNode : public QSGSimpleTextureNode
{
public:
    PictureNode(QQuickWindow* window, QSGTextureProvider* provider) : _window(window), _provider(provider)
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
        QSGTexture* shown = _copy.update(_window, layer, drawn, _opaque);
        if (!shown)
            shown = layer;
        if (texture() != shown) {
            setTexture(shown);
            // The copy keeps the layer's rows in their order; the layer's sub-rectangle says
            // whether they run upside down (as they do in OpenGL).
            setTextureCoordinatesTransform(shown != layer && layer->normalizedTextureSubRect().height() < 0
                                               ? QSGSimpleTextureNode::MirrorVertically
                                               : QSGSimpleTextureNode::NoTransform);
        }
    }

private:
    QQuickWindow* _window;
    QPointer<QSGTextureProvider> _provider;
    BgraCopy _copy;
    bool _opaque = false;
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
