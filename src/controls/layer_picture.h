#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQuickWindow;
class QSGTexture;

// A copy of a layer's texture in the window's own pixel order (BGRA), made on the GPU with a
// framebuffer blit whenever the layer was drawn again: Mesa's software rasterizer copies such
// a texture to the screen row by row, where a layer's own RGBA texture goes through its general
// texture sampling, about twice the cost per pixel. Desktop OpenGL 3 or later only. Lives on
// the render thread; the GL objects go when it goes (the context is current then).
class BgraCopy
{
public:
    BgraCopy() = default;
    BgraCopy(const BgraCopy&) = delete;
    BgraCopy& operator=(const BgraCopy&) = delete;
    ~BgraCopy();

    // Brings the copy up to date with `layer` (`drawn`: the layer was drawn again since the last
    // call) and returns it, or null where no copy can be made (then show the layer itself).
    // `opaque`: the layer has no see-through texels, so the copy is drawn without blending.
    QSGTexture* update(QQuickWindow* window, QSGTexture* layer, bool drawn, bool opaque);
    // How many copies were made since the program started (for the tests).
    static int copies();

private:
    void release();

    std::unique_ptr<QSGTexture> _texture;
    QSize _size;
    bool _opaque = false;
    bool _failed = false;
    unsigned _name = 0;
    unsigned _framebuffers[2] = {0, 0};
};

// Shows the texture of `source` (a ShaderEffectSource, which Qt keeps up to date with its item)
// through its BGRA copy: texel for pixel at rest, filtered when `smooth`. Nothing asks for a
// refresh: a change to the item draws the layer again, and the next frame copies it.
class LayerPicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ source WRITE set_source NOTIFY source_changed)
    // Whether the picture has no see-through texels (its item fills it with opaque colour): then
    // it is drawn without blending.
    Q_PROPERTY(bool opaque READ opaque WRITE set_opaque NOTIFY opaque_changed)

public:
    explicit LayerPicture(QQuickItem* parent = nullptr);

    QQuickItem* source() const { return _source; }
    void set_source(QQuickItem* source);
    bool opaque() const { return _opaque; }
    void set_opaque(bool opaque);

Q_SIGNALS:
    void source_changed();
    void opaque_changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QPointer<QQuickItem> _source;
    bool _opaque = false;
};
