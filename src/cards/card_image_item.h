#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Draws a decoded card picture, fitted into the item with its aspect kept and centred. The
// picture arrives decoded (off the UI thread); the item only uploads it once as a texture.
class CardImageItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CardImage)

    Q_PROPERTY(QImage image READ image WRITE set_image NOTIFY image_changed)
    Q_PROPERTY(bool has_image READ has_image NOTIFY image_changed)
    // The fitted picture's size in item units (0 x 0 without a picture).
    Q_PROPERTY(QSizeF painted_size READ painted_size NOTIFY painted_size_changed)

public:
    explicit CardImageItem(QQuickItem* parent = nullptr);

    QImage image() const { return _image; }
    void set_image(const QImage& image);
    bool has_image() const { return !_image.isNull(); }
    QSizeF painted_size() const;

Q_SIGNALS:
    void image_changed();
    void painted_size_changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void releaseResources() override;

private:
    QRectF _fitted_rect() const;

    QImage _image;
    bool _texture_dirty = false;
};
