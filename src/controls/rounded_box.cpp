#include "rounded_box.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "flat_fallback.h"

namespace {

// Everything a box needs travels in its vertices, so all boxes share one material and the
// renderer merges them into few draw calls.
struct BoxVertex
{
    float x, y;
    float local_x, local_y;
    float half_w, half_h;
    float radius, border, shadow, unused;
    float offset_x, offset_y;
    float fill[4];
    float edge[4];
    float shade[4];
};
static_assert(sizeof(BoxVertex) == 24 * sizeof(float));

const QSGGeometry::AttributeSet& box_attributes()
{
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(3, 2, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(4, 4, QSGGeometry::FloatType, QSGGeometry::ColorAttribute),
        QSGGeometry::Attribute::createWithAttributeType(5, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(6, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet set = {7, int(sizeof(BoxVertex)), attributes};
    return set;
}

class RoundedBoxShader : public QSGMaterialShader
{
public:
    RoundedBoxShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/Tableside/src/controls/rounded_box.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/Tableside/src/controls/rounded_box.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        QByteArray* buffer = state.uniformData();
        Q_ASSERT(buffer->size() >= 68);
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 m = state.combinedMatrix();
            std::memcpy(buffer->data(), m.constData(), 64);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buffer->data() + 64, &opacity, 4);
            changed = true;
        }
        return changed;
    }
};

class RoundedBoxMaterial : public QSGMaterial
{
public:
    RoundedBoxMaterial() { setFlag(Blending); }
    QSGMaterialType* type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override { return new RoundedBoxShader; }
    // No state of its own: every box compares equal, so boxes batch.
    int compare(const QSGMaterial*) const override { return 0; }
};

void put_color(float* out, const QColor& c)
{
    out[0] = float(c.redF());
    out[1] = float(c.greenF());
    out[2] = float(c.blueF());
    out[3] = float(c.alphaF());
}

} // namespace

RoundedBox::RoundedBox(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

#define ROUNDED_BOX_SETTER(setter, member, type, signal)                                                                 \
    void RoundedBox::setter(type value)                                                                                  \
    {                                                                                                                    \
        if (member == value)                                                                                             \
            return;                                                                                                      \
        member = value;                                                                                                  \
        update();                                                                                                        \
        Q_EMIT signal();                                                                                                 \
    }

ROUNDED_BOX_SETTER(set_color, _color, const QColor&, color_changed)
ROUNDED_BOX_SETTER(set_border_color, _border_color, const QColor&, border_color_changed)
ROUNDED_BOX_SETTER(set_border_width, _border_width, qreal, border_width_changed)
ROUNDED_BOX_SETTER(set_radius, _radius, qreal, radius_changed)
ROUNDED_BOX_SETTER(set_circle, _circle, bool, circle_changed)
ROUNDED_BOX_SETTER(set_shadow_size, _shadow_size, qreal, shadow_size_changed)
ROUNDED_BOX_SETTER(set_shadow_color, _shadow_color, const QColor&, shadow_color_changed)
ROUNDED_BOX_SETTER(set_shadow_offset_x, _shadow_offset_x, qreal, shadow_offset_changed)
ROUNDED_BOX_SETTER(set_shadow_offset_y, _shadow_offset_y, qreal, shadow_offset_changed)
#undef ROUNDED_BOX_SETTER

qreal RoundedBox::effective_radius() const
{
    const qreal half_shorter = std::min(width(), height()) / 2.0;
    return _circle ? half_shorter : std::clamp(_radius, 0.0, std::max(half_shorter, 0.0));
}

qreal RoundedBox::spill() const
{
    const bool has_shadow = _shadow_size > 0.0 && _shadow_color.alpha() > 0;
    const qreal shadow = has_shadow ? _shadow_size + std::max(std::abs(_shadow_offset_x), std::abs(_shadow_offset_y)) : 0.0;
    return shadow + 1.0;
}

QSGNode* RoundedBox::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*)
{
    QRectF box = boundingRect();
    if (_circle) {
        const qreal side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    if (box.isEmpty()) {
        delete old_node;
        return nullptr;
    }
    if (FlatFallback::needed(window()))
        return FlatFallback::node(window(), old_node, box, _color.alpha() > 0 ? _color : _border_color);

    auto* node = dynamic_cast<QSGGeometryNode*>(old_node);
    if (!node) {
        delete old_node;
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(box_attributes(), 16, 54, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new RoundedBoxMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    // The shader runs only on the rim: the corners, the border and the edges' smoothing. The
    // rest of the fill is a flat rectangle, unblended when the fill is opaque, which a software
    // rasterizer fills many times faster. The cut lies far enough inside that every pixel
    // within it is pure fill (a corner's arc stays clear of it, with a pixel to spare), and the
    // flat rectangle of an opaque fill reaches a unit past the cut, so no seam can open between
    // the two.
    const qreal radius = effective_radius();
    const float border = float(std::clamp(_border_width, 0.0, std::min(box.width(), box.height()) / 2.0));
    const qreal clear = border + 3.0;
    const qreal cut = std::max(clear, radius - (radius - clear) / std::sqrt(2.0));
    const QRectF inner = box.adjusted(cut, cut, -cut, -cut);
    // A see-through fill leaves the middle empty: nothing is drawn there at all.
    const bool cut_inside = inner.width() > 2.0 && inner.height() > 2.0;
    const bool flat_inside = cut_inside && _color.alpha() > 0;

    const qreal margin = spill();
    const QRectF drawn = box.adjusted(-margin, -margin, margin, margin);
    const QPointF centre = box.center();
    const qreal xs[4] = {drawn.left(), cut_inside ? inner.left() : centre.x(), cut_inside ? inner.right() : centre.x(),
                         drawn.right()};
    const qreal ys[4] = {drawn.top(), cut_inside ? inner.top() : centre.y(), cut_inside ? inner.bottom() : centre.y(),
                         drawn.bottom()};
    QSGGeometry* geometry = node->geometry();
    const int index_count = cut_inside ? 48 : 54;
    if (geometry->indexCount() != index_count)
        geometry->allocate(16, index_count);
    auto* vertices = static_cast<BoxVertex*>(geometry->vertexData());
    for (int i = 0; i < 16; ++i) {
        BoxVertex& v = vertices[i];
        v.x = float(xs[i % 4]);
        v.y = float(ys[i / 4]);
        v.local_x = float(v.x - centre.x());
        v.local_y = float(v.y - centre.y());
        v.half_w = float(box.width() / 2);
        v.half_h = float(box.height() / 2);
        v.radius = float(radius);
        v.border = border;
        v.shadow = float(_shadow_size > 0.0 ? _shadow_size : 0.0);
        v.unused = 0.0f;
        v.offset_x = float(_shadow_offset_x);
        v.offset_y = float(_shadow_offset_y);
        put_color(v.fill, _color);
        put_color(v.edge, _border_color);
        put_color(v.shade, _shadow_color);
    }
    quint16* indices = geometry->indexDataAsUShort();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (cut_inside && row == 1 && column == 1)
                continue;
            const quint16 a = quint16(row * 4 + column);
            const quint16 quad[6] = {a, quint16(a + 1), quint16(a + 4), quint16(a + 4), quint16(a + 1), quint16(a + 5)};
            std::memcpy(indices, quad, sizeof(quad));
            indices += 6;
        }
    }
    geometry->markIndexDataDirty();
    geometry->markVertexDataDirty();

    auto* flat = static_cast<QSGRectangleNode*>(node->firstChild());
    if (flat_inside) {
        if (!flat) {
            flat = window()->createRectangleNode();
            flat->setFlag(QSGNode::OwnedByParent);
            node->appendChildNode(flat);
        }
        // Overlapping the rim would blend a see-through fill twice there; an opaque one may.
        const qreal overlap = _color.alpha() == 255 ? 1.0 : 0.0;
        flat->setRect(inner.adjusted(-overlap, -overlap, overlap, overlap));
        flat->setColor(_color);
    } else if (flat) {
        node->removeChildNode(flat);
        delete flat;
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
