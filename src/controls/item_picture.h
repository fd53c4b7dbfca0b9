#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSharedPointer>
#include <QSize>
#include <QtQml/qqmlregistration.h>

class QQuickItemGrabResult;

// Shows a still item as a picture of itself. The source is drawn once into an image, and the
// frame then draws that image over the picture's own rect instead of the source's boxes and
// text. A software rasterizer samples an uploaded image at about half the cost per pixel of a
// layer's render texture, and a distance-field glyph costs several times either.
//
// Whenever the source is live (`live`, or just after refresh() until a new image is ready) it
// draws itself and the picture draws nothing, so a change shows in the very next frame. The
// picture hides the source by its opacity, never its visibility, so the source keeps taking
// input. Its owner calls refresh() when the source's look changes at rest; a new window, size
// or texture size refreshes by itself.
class ItemPicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ source WRITE set_source NOTIFY source_changed)
    // The image's size in device pixels: the picture's size times device pixels per unit keeps
    // it texel for pixel.
    Q_PROPERTY(QSize texture_size READ texture_size WRITE set_texture_size NOTIFY texture_size_changed)
    Q_PROPERTY(bool live READ live WRITE set_live NOTIFY live_changed)
    // True while the picture, not the source, is drawn.
    Q_PROPERTY(bool showing READ showing NOTIFY showing_changed)

public:
    explicit ItemPicture(QQuickItem* parent = nullptr);
    ~ItemPicture() override;

    QQuickItem* source() const { return _source; }
    void set_source(QQuickItem* source);
    QSize texture_size() const { return _texture_size; }
    void set_texture_size(const QSize& size);
    bool live() const { return _live; }
    void set_live(bool live);
    bool showing() const { return _showing; }

    // The source's look changed: it draws itself until a new picture of it is ready.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void source_changed();
    void texture_size_changed();
    void live_changed();
    void showing_changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

private:
    void grab();
    void take(QQuickItemGrabResult* result);
    void set_showing(bool showing);

    QPointer<QQuickItem> _source;
    QSize _texture_size;
    bool _live = false;
    bool _showing = false;
    // A change came while a grab was under way: its image may be old.
    bool _stale = false;
    QImage _image;
    bool _image_new = false;
    QSharedPointer<QQuickItemGrabResult> _pending;
};
