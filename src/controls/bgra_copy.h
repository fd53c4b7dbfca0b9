#pragma once

#include <QByteArray>
#include <QSGTexture>
#include <QSize>
#include <memory>

class QQuickWindow;

// A copy of a layer's texture kept in the window's own pixel order (BGRA), made by the graphics
// driver. Mesa's software rasterizer draws a BGRA texture on its fast path, pixel for pixel or
// stretched with linear filtering alike, where a layer's own RGBA texture goes through its
// general texture sampling at two to three times the cost. Only desktop OpenGL 3 or later
// copies (see `Method`); elsewhere `update` gives nothing and the layer is shown itself.
// Lives on the render thread, with the window's context current when it is used or destroyed.
class BgraCopy
{
public:
    enum class Method {
        // A framebuffer blit: fast for a large layer, but the software rasterizer builds
        // shaders of its own for it the first time, several MB of code and data kept resident.
        Blit,
        // Read back and written in again through the CPU: for a small layer copied often, at
        // no memory beyond the copy and its pixels.
        Readback,
    };
    explicit BgraCopy(QQuickWindow* window, Method method = Method::Blit);
    ~BgraCopy();
    BgraCopy(const BgraCopy&) = delete;
    BgraCopy& operator=(const BgraCopy&) = delete;

    // Brings the copy up to date with `layer` (`drawn`: the layer was drawn again since the
    // last call) and gives it, or null where no copy can be made. The copy keeps the layer's
    // rows in their order, so it is sampled as the layer would be.
    QSGTexture* update(QSGTexture* layer, bool drawn, bool opaque, QSGTexture::Filtering filtering);
    // Copies made since the program started (for the tests).
    static int copies();
    // Goes up each time the copy is a new texture (a new size, say): a node showing the copy
    // must take it again even where the new one sits at the old one's address.
    int generation() const { return _generation; }

private:
    void release_texture();

    QQuickWindow* _window;
    Method _method;
    QByteArray _pixels;
    std::unique_ptr<QSGTexture> _copy;
    QSize _size;
    bool _copying = false;
    bool _copy_opaque = false;
    int _generation = 0;
    unsigned int _texture = 0;
    unsigned int _copied_from = 0; // the layer's own texture
    unsigned int _framebuffers[2] = {0, 0};
};
