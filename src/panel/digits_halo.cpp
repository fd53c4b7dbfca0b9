/*
 * Draws text as a blurred black alpha image and paints that into the item's texture. Setters and
 * resizes just mark the image dirty and request a polish, so several changes before a frame cost
 * one rendering. updatePolish then calls render, fits the texture to the result and schedules a
 * repaint. paint does no rendering of its own: it copies the finished image.
 */
#include "digits_halo.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>


namespace {

// One pass of a separable Gaussian over the alpha values, along rows or along columns;
// outside the image counts as empty.
void blur_pass(const std::vector<float>& in, std::vector<float>& out, int width, int height, bool along_rows,
               const std::vector<float>& kernel)
{
    // The kernel has an odd length with its centre at index radius: 9 weights give a radius of 4.
    const int radius = int(kernel.size() / 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int sx = along_rows ? x + k : x;
                const int sy = along_rows ? y : y + k;
                // Samples outside are skipped without rescaling the other weights, so the halo
                // thins out towards the image's edges.
                if (sx >= 0 && sx < width && sy >= 0 && sy < height)
                    sum += in[size_t(sy) * width + sx] * kernel[size_t(k + radius)];
            }
            // in and out must be different buffers, as later texels still read the unblurred
            // neighbours.
            out[size_t(y) * width + x] = sum;
        }
    }
}

} // namespace

DigitsHalo::DigitsHalo(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setFillColor(Qt::transparent);
}

void DigitsHalo::set_text(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    changed();
}

void DigitsHalo::set_font(const QFont& font)
{
    if (_font == font)
        return;
    _font = font;
    changed();
}

void DigitsHalo::set_text_y(qreal y)
{
    // The comparison is relative, so against 0 nothing but 0 itself counts as equal.
    if (qFuzzyCompare(_text_y, y))
        return;
    _text_y = y;
    changed();
}

void DigitsHalo::set_texture_size(QSize size)
{
    if (_texture_size == size)
        return;
    _texture_size = size;
    changed();
}

void DigitsHalo::set_gain(qreal gain)
{
    if (qFuzzyCompare(_gain, gain))
        return;
    _gain = gain;
    changed();
}

void DigitsHalo::set_strength(qreal strength)
{
    if (qFuzzyCompare(_strength, strength))
        return;
    _strength = strength;
    changed();
}

void DigitsHalo::changed()
{
    _image_dirty = true;
    polish();
    Q_EMIT appearance_changed();
}

void DigitsHalo::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    // Moving the item keeps its image; a new size changes the scale from item units to texels.
    if (new_geometry.size() != old_geometry.size()) {
        _image_dirty = true;
        polish();
    }
}

QImage DigitsHalo::render(const QString& text, const QFont& font, QSizeF box_size, qreal text_y, QSize texture_size,
                          qreal gain, qreal strength)
{
    // An empty box would mean a division by zero in the scale below. The null image returned is
    // skipped by updatePolish and paint.
    if (texture_size.isEmpty() || box_size.isEmpty())
        return {};
    QImage coverage(texture_size, QImage::Format_Alpha8);
    coverage.fill(0);
    if (!text.isEmpty()) {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Maps item units to texels on each axis: a box 200 wide on a texture 50 wide scales by
        // 0.25.
        painter.scale(texture_size.width() / box_size.width(), texture_size.height() / box_size.height());
        QFont drawn = font;
        // The text is drawn at a fraction of its size: hinting would bend it to that grid.
        drawn.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(drawn);
        painter.setPen(Qt::black);
        // The text hangs from the top edge, so the generous height does not move it and just
        // leaves room for a line taller than the box.
        painter.drawText(QRectF(0, text_y, box_size.width(), box_size.height() * 4), Qt::AlignHCenter | Qt::AlignTop,
                         text);
    }

    const int w = texture_size.width();
    const int h = texture_size.height();
    std::vector<float> kernel;
    // Two sigmas to each side: a sigma of 2 gives a radius of 4 and 9 weights.
    const int radius = int(std::ceil(blur_sigma * 2));
    float total = 0;
    for (int k = -radius; k <= radius; ++k) {
        kernel.push_back(float(std::exp(-k * k / (2 * blur_sigma * blur_sigma))));
        total += kernel.back();
    }
    // With weights that sum to 1, evenly covered areas away from the edges keep their value.
    for (float& weight : kernel)
        weight /= total;
    std::vector<float> a(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        // Image rows may be padded to a multiple of four bytes, so each is fetched by its own
        // pointer.
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < w; ++x)
            a[size_t(y) * w + x] = line[x] / 255.0f;
    }
    std::vector<float> rows(a.size());
    // Two passes of 9 samples replace 81 per texel; the second writes its result back into a.
    blur_pass(a, rows, w, h, true, kernel);
    blur_pass(rows, a, w, h, false, kernel);

    QImage out(texture_size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Clamped before strength is applied, so strength is the ceiling. With gain 2 and
            // strength 0.92, a coverage of 0.3 gives 0.552 (alpha 141) and 0.7 gives 0.92 (alpha
            // 235).
            const float alpha = std::clamp(a[size_t(y) * w + x] * float(gain), 0.0f, 1.0f) * float(strength);
            // Black stays 0 when premultiplied, whatever the alpha.
            line[x] = qRgba(0, 0, 0, int(std::lround(alpha * 255)));
        }
    }
    return out;
}

void DigitsHalo::updatePolish()
{
    if (!_image_dirty)
        return;
    _image = render(_text, _font, size(), _text_y, _texture_size, _gain, _strength);
    _image_dirty = false;
    // The texture is the image's size; the renderer stretches it over the item.
    if (!_image.isNull())
        setTextureSize(_image.size());
    update();
}

void DigitsHalo::paint(QPainter* painter)
{
    if (_image.isNull())
        return;
    // Texel for texel over the whole texture, whatever the item's size.
    painter->resetTransform();
    // Source replaces the texels with their alpha, so the previous number does not show through.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QPaintDevice* texture = painter->device();
    // The device's size is in pixels but the painter works in logical units: 128 pixels at a ratio
    // of 2 are 64 units.
    painter->drawImage(QRectF(QPointF(0, 0), QSizeF(texture->width(), texture->height()) / texture->devicePixelRatio()),
                       _image);
}
