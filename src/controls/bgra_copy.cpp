/*
 * Keeps a second OpenGL texture in step with a layer's texture and wraps it as a QSGTexture for a
 * node to show. An update returns null when copying is off, the existing copy when nothing
 * changed, and otherwise moves the pixels across through framebuffers, by blit or by readback. The
 * texture is made again only when the size, the opacity or the layer's own texture changes; other
 * updates write into the same one. An unsuitable context or an incomplete framebuffer turns
 * copying off for good, so later calls return null at once.
 */
#include "bgra_copy.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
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
// Shared by all copies; atomic because windows may render on threads of their own.
std::atomic<int> copy_count{0};
}

BgraCopy::BgraCopy(QQuickWindow* window, Method method) : _window(window), _method(method)
{
#if QT_CONFIG(opengl)
    // Nothing sets this to true later: with a null window or another graphics API, update returns
    // null before it touches OpenGL.
    _copying = window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
#endif
}

BgraCopy::~BgraCopy()
{
#if QT_CONFIG(opengl)
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) {
        // The context went first: its textures went with it.
        _copy.reset();
        return;
    }
    release_texture();
    // One call generates both names, so a nonzero first one stands for the pair.
    if (_framebuffers[0])
        context->extraFunctions()->glDeleteFramebuffers(2, _framebuffers);
#endif
}

int BgraCopy::copies()
{
    return copy_count.load();
}

// The returned texture stays owned by this object and dies at the next remake, failure or
// destruction, so the caller must not delete it.
QSGTexture* BgraCopy::update(QSGTexture* layer, bool drawn, bool opaque, QSGTexture::Filtering filtering)
{
#if QT_CONFIG(opengl)
    if (!_copying || !layer)
        return nullptr;
    auto* native = layer->nativeInterface<QNativeInterface::QSGOpenGLTexture>();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // Desktop OpenGL 3 or later: the framebuffer blit, and BGRA textures without an extension.
    if (!native || !context || context->isOpenGLES() || context->format().majorVersion() < 3) {
        _copying = false;
        return nullptr;
    }
    const QSize size = layer->textureSize();
    // A layer that made a new texture of its own is copied again whatever it says.
    const bool remake = !_copy || size != _size || opaque != _copy_opaque || native->nativeTexture() != _copied_from;
    if (!drawn && !remake) {
        // Filtering is set on the wrapper, so it can change without moving any pixels.
        _copy->setFiltering(filtering);
        return _copy.get();
    }
    QOpenGLExtraFunctions* gl = context->extraFunctions();
    // Qt's own recorded commands (the layer's drawing among them) run first.
    _window->beginExternalCommands();
    if (remake) {
        release_texture();
        gl->glGenTextures(1, &_texture);
        gl->glBindTexture(GL_TEXTURE_2D, _texture);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Unsized, with BGRA data: the driver keeps it in BGRA order.
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        if (!_framebuffers[0])
            gl->glGenFramebuffers(2, _framebuffers);
        _size = size;
        _copied_from = native->nativeTexture();
    }
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[0]);
    gl->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, native->nativeTexture(), 0);
    bool complete = gl->glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && _method == Method::Readback) {
        // Read back in the layer's own order and written in again, where the driver turns the
        // rows to BGRA on the CPU: no shader of the driver's own is built for it.
        _pixels.resize(qsizetype(size.width()) * size.height() * 4);
        // With a pixel buffer bound, the pointers below would be taken as offsets into it, and a
        // leftover row length would misplace the rows. Alignment 4 adds no padding, as RGBA rows
        // are multiples of four bytes: 3 pixels take 12.
        gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        gl->glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        gl->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
        gl->glBindTexture(GL_TEXTURE_2D, _texture);
        gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            _pixels.constData());
        gl->glBindTexture(GL_TEXTURE_2D, 0);
    } else if (complete) {
        gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffers[1]);
        gl->glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
        complete = gl->glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (complete) {
            gl->glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(),
                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    // This target sets the read and draw bindings together, so neither of ours is left for Qt's
    // next commands, on failure either.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
    _window->endExternalCommands();
    // Checked only after the external commands are closed, so that failure leaves begin and end
    // paired too.
    if (!complete) {
        _copying = false;
        release_texture();
        return nullptr;
    }
    ++copy_count;
    if (remake) {
        ++_generation;
        _copy_opaque = opaque;
        // The wrapper does not own the texture, which is why release_texture deletes it
        // separately. The alpha option is fixed here, so a change of opacity needs a remake.
        _copy.reset(QNativeInterface::QSGOpenGLTexture::fromNative(
            _texture, _window, size, opaque ? QQuickWindow::CreateTextureOptions{} : QQuickWindow::TextureHasAlphaChannel));
    }
    _copy->setFiltering(filtering);
    return _copy.get();
#else
    Q_UNUSED(layer);
    Q_UNUSED(drawn);
    Q_UNUSED(opaque);
    Q_UNUSED(filtering);
    return nullptr;
#endif
}

// The wrapper goes before the texture it refers to. Zeroing the name makes a second call do
// nothing.
void BgraCopy::release_texture()
{
    _copy.reset();
#if QT_CONFIG(opengl)
    if (_texture) {
        if (QOpenGLContext* context = QOpenGLContext::currentContext())
            context->extraFunctions()->glDeleteTextures(1, &_texture);
    }
#endif
    _texture = 0;
}
