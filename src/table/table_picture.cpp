#include "table_picture.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTextureProvider>
#include <atomic>
#include <memory>

#if QT_CONFIG(opengl)
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <qsgtexture_platform.h>
#endif

namespace {

std::atomic<int> copy_count{0};

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

// Shows the layer's texture, or under OpenGL a copy of it kept in BGRA order. Lives on the render
// thread; the layer is asked to draw itself again (when its panels changed) in preprocess, as a
// shader effect asks its sources.
class PictureNode : public QSGSimpleTextureNode
{
public:
    PictureNode(QQuickWindow* window, QSGTextureProvider* provider) : _window(window), _provider(provider)
    {
        setFlag(QSGNode::UsePreprocess);
        setOwnsTexture(false);
        setFiltering(QSGTexture::Nearest);
#if QT_CONFIG(opengl)
        _copying = window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
#endif
    }
    ~PictureNode() override { release(); }

    void set_provider(QSGTextureProvider* provider) { _provider = provider; }
    void set_opaque(bool opaque) { _opaque = opaque; }

    void preprocess() override
    {
        QSGTexture* layer = _provider ? _provider->texture() : nullptr;
        auto* dynamic = qobject_cast<QSGDynamicTexture*>(layer);
        const bool drawn = dynamic && dynamic->updateTexture();
        if (!layer) {
            return;
        }
        if (!_copying || !copy(layer, drawn)) {
            if (texture() != layer) {
                setTexture(layer);
                setTextureCoordinatesTransform(QSGSimpleTextureNode::NoTransform);
            }
            return;
        }
        if (texture() != _copy.get()) {
            setTexture(_copy.get());
            // The copy keeps the layer's rows in their order; the layer's sub-rectangle says
            // whether they run upside down (as they do in OpenGL).
            setTextureCoordinatesTransform(layer->normalizedTextureSubRect().height() < 0
                                               ? QSGSimpleTextureNode::MirrorVertically
                                               : QSGSimpleTextureNode::NoTransform);
        }
    }

private:
#if QT_CONFIG(opengl)
    // Copies the layer into the BGRA texture (made or remade at the layer's size); false if
    // that cannot be done here.
    bool copy(QSGTexture* layer, bool drawn)
    {
        auto* native = layer->nativeInterface<QNativeInterface::QSGOpenGLTexture>();
        QOpenGLContext* context = QOpenGLContext::currentContext();
        // Desktop OpenGL 3 or later: the framebuffer blit, and BGRA textures without an extension.
        if (!native || !context || context->isOpenGLES() || context->format().majorVersion() < 3) {
            _copying = false;
            return false;
        }
        const QSize size = layer->textureSize();
        const bool remake = !_copy || size != _size || _opaque != _copy_opaque;
        if (!drawn && !remake)
            return true;
        QOpenGLExtraFunctions* gl = context->extraFunctions();
        // Qt's own recorded commands (the layer's drawing among them) run first.
        _window->beginExternalCommands();
        if (remake) {
            release_texture(gl);
            gl->glGenTextures(1, &_texture);
            gl->glBindTexture(GL_TEXTURE_2D, _texture);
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
        gl->glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
        const bool complete = gl->glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE
                              && gl->glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (complete) {
            gl->glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(),
                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        gl->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
        _window->endExternalCommands();
        if (!complete) {
            _copying = false;
            release_texture(gl);
            return false;
        }
        ++copy_count;
        if (remake) {
            _copy_opaque = _opaque;
            _copy.reset(QNativeInterface::QSGOpenGLTexture::fromNative(
                _texture, _window, size, _opaque ? QQuickWindow::CreateTextureOptions{} : QQuickWindow::TextureHasAlphaChannel));
            _copy->setFiltering(QSGTexture::Nearest);
        }
        return true;
    }
    void release_texture(QOpenGLExtraFunctions* gl)
    {
        if (_copy && texture() == _copy.get() && _provider && _provider->texture())
            setTexture(_provider->texture());
        _copy.reset();
        if (_texture)
            gl->glDeleteTextures(1, &_texture);
        _texture = 0;
    }
    void release()
    {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        if (!context) {
            _copy.reset();
            return;
        }
        QOpenGLExtraFunctions* gl = context->extraFunctions();
        release_texture(gl);
        if (_framebuffers[0])
            gl->glDeleteFramebuffers(2, _framebuffers);
    }
#else
    bool copy(QSGTexture*, bool) { return false; }
    void release() {}
#endif

    QQuickWindow* _window;
    QPointer<QSGTextureProvider> _provider;
    std::unique_ptr<QSGTexture> _copy;
    QSize _size;
    bool _copying = false;
    bool _opaque = false;
    bool _copy_opaque = false;
#if QT_CONFIG(opengl)
    GLuint _texture = 0;
    GLuint _framebuffers[2] = {0, 0};
#endif
};

} // namespace

TablePicture::TablePicture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

int TablePicture::copies()
{
    return copy_count.load();
}

void TablePicture::set_source(QQuickItem* source)
{
    if (_source == source)
        return;
    _source = source;
    update();
    Q_EMIT source_changed();
}

void TablePicture::set_opaque(bool opaque)
{
    if (_opaque == opaque)
        return;
    _opaque = opaque;
    update();
    Q_EMIT opaque_changed();
}

QSGNode* TablePicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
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
    // The layer asks for a frame when its panels change; this item then draws it again.
    connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (!node)
        node = new PictureNode(window(), provider);
    node->set_provider(provider);
    node->set_opaque(_opaque);
    node->setRect(boundingRect());
    // Until its first preprocess the node shows the layer itself.
    if (!node->texture())
        node->setTexture(provider->texture());
    return node;
}
