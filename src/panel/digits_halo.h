#pragma once

#include <QFont>
#include <QImage>
#include <QQuickPaintedItem>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The soft dark halo under the life digits: their coverage drawn small with QPainter and
// blurred on the CPU, shown as one texture. The image is made again only when the number, its
// font or the texture size changes; a tap then costs a few thousand pixels on the CPU instead
// of two render passes of the scene graph on every change. A painted item, so that a new number
// is uploaded into the texture it has: a new texture for each number would leave the renderer
// one more cached binding set and pipeline each time, for as long as the game lasts.
class DigitsHalo : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY appearance_changed)
    Q_PROPERTY(QFont font READ font WRITE set_font NOTIFY appearance_changed)
    // Top of the text's line box, in item units; the text is centred across the item.
    Q_PROPERTY(qreal text_y READ text_y WRITE set_text_y NOTIFY appearance_changed)
    Q_PROPERTY(QSize texture_size READ texture_size WRITE set_texture_size NOTIFY appearance_changed)
    // gain > 1 darkens the rim close to the strokes; strength is the darkest the halo gets.
    Q_PROPERTY(qreal gain READ gain WRITE set_gain NOTIFY appearance_changed)
    Q_PROPERTY(qreal strength READ strength WRITE set_strength NOTIFY appearance_changed)

public:
    // The blur's sigma, in texels.
    static constexpr double blur_sigma = 2.0;

    explicit DigitsHalo(QQuickItem* parent = nullptr);

    QString text() const { return _text; }
    void set_text(const QString& text);
    QFont font() const { return _font; }
    void set_font(const QFont& font);
    qreal text_y() const { return _text_y; }
    void set_text_y(qreal y);
    QSize texture_size() const { return _texture_size; }
    void set_texture_size(QSize size);
    qreal gain() const { return _gain; }
    void set_gain(qreal gain);
    qreal strength() const { return _strength; }
    void set_strength(qreal strength);

    // The halo for these settings: premultiplied black with the halo's alpha, texture_size
    // pixels (box_size in item units).
    static QImage render(const QString& text, const QFont& font, QSizeF box_size, qreal text_y, QSize texture_size,
                         qreal gain, qreal strength);

Q_SIGNALS:
    void appearance_changed();

protected:
    void updatePolish() override;
    void paint(QPainter* painter) override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

private:
    void changed();

    QString _text;
    QFont _font;
    qreal _text_y = 0;
    QSize _texture_size;
    qreal _gain = 2;
    qreal _strength = 0.92;
    QImage _image;
    bool _image_dirty = true;
};
