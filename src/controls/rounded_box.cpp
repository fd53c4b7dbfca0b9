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
        auto* geometry = new QSGGeometry(box_attributes(), 4, 6, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        quint16* indices = geometry->indexDataAsUShort();
        const quint16 quad[6] = {0, 1, 2, 2, 1, 3};
        std::memcpy(indices, quad, sizeof(quad));
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new RoundedBoxMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    const qreal margin = spill();
    const QRectF drawn = box.adjusted(-margin, -margin, margin, margin);
    const QPointF centre = box.center();
    auto* vertices = static_cast<BoxVertex*>(node->geometry()->vertexData());
    const qreal xs[2] = {drawn.left(), drawn.right()};
    const qreal ys[2] = {drawn.top(), drawn.bottom()};
    const float border = float(std::clamp(_border_width, 0.0, std::min(box.width(), box.height()) / 2.0));
    for (int i = 0; i < 4; ++i) {
        BoxVertex& v = vertices[i];
        v.x = float(xs[i & 1]);
        v.y = float(ys[i >> 1]);
        v.local_x = float(v.x - centre.x());
        v.local_y = float(v.y - centre.y());
        v.half_w = float(box.width() / 2);
        v.half_h = float(box.height() / 2);
        v.radius = float(effective_radius());
        v.border = border;
        v.shadow = float(_shadow_size > 0.0 ? _shadow_size : 0.0);
        v.unused = 0.0f;
        v.offset_x = float(_shadow_offset_x);
        v.offset_y = float(_shadow_offset_y);
        put_color(v.fill, _color);
        put_color(v.edge, _border_color);
        put_color(v.shade, _shadow_color);
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
