#include "rounded_box.h"

#include <QQuickWindow>
#include <QSGVertexColorMaterial>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QVarLengthArray>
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

// A node of one quad (two triangles) that owns its geometry and its material.
QSGGeometryNode* quad_node(const QSGGeometry::AttributeSet& attributes, QSGMaterial* material)
{
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(attributes, 4, 6, QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    const quint16 indices[6] = {0, 1, 2, 2, 1, 3};
    std::memcpy(geometry->indexDataAsUShort(), indices, sizeof(indices));
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

// A box's nodes: one per piece of its frame (a band or a corner), then one per piece of its
// flat inside (the middle, and the strips above and below it between the corners), so that
// no node's bounds overlap another's. The renderer merges a draw into an earlier one only
// when nothing drawn between them, merged or not, overlaps its bounds: a frame in one node
// would cover its own inside, and the frames and the insides of a row of boxes would not
// merge across the boxes.
class BoxNode : public QSGNode
{
public:
    void set_counts(int frame_count, int inside_count)
    {
        while (_frames.size() > frame_count)
            drop(_frames);
        while (_frames.size() < frame_count) {
            QSGGeometryNode* frame = quad_node(box_attributes(), new RoundedBoxMaterial);
            if (_insides.isEmpty())
                appendChildNode(frame);
            else
                insertChildNodeBefore(frame, _insides.first());
            _frames.append(frame);
        }
        while (_insides.size() > inside_count)
            drop(_insides);
        while (_insides.size() < inside_count) {
            QSGGeometryNode* inside = quad_node(QSGGeometry::defaultAttributes_ColoredPoint2D(), new QSGVertexColorMaterial);
            appendChildNode(inside);
            _insides.append(inside);
        }
    }

    QSGGeometryNode* frame(int i) const { return _frames.at(i); }
    QSGGeometryNode* inside(int i) const { return _insides.at(i); }

private:
    template<typename Nodes>
    void drop(Nodes& nodes)
    {
        QSGGeometryNode* node = nodes.back();
        nodes.removeLast();
        removeChildNode(node);
        delete node;
    }

    QVarLengthArray<QSGGeometryNode*, 8> _frames;
    QVarLengthArray<QSGGeometryNode*, 3> _insides;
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

    // The frame (edges, corners, border and shadow), drawn by the shader, and the plain inside,
    // drawn flat. A software rasterizer pays for every pixel the shader covers, and most of a
    // large box is only its fill. The inside's colour is in its vertices, so the insides of boxes
    // of every colour share one material and merge into few draw calls.
    auto* node = dynamic_cast<BoxNode*>(old_node);
    if (!node) {
        delete old_node;
        node = new BoxNode;
    }

    const qreal margin = spill();
    const QRectF drawn = box.adjusted(-margin, -margin, margin, margin);
    const QPointF centre = box.center();
    const float border = float(std::clamp(_border_width, 0.0, std::min(box.width(), box.height()) / 2.0));
    const qreal radius = effective_radius();

    // The inside is where the shader gives the fill alone: past the border and the edge's
    // one-pixel smoothing, away from the corners' curves. Two pixels of room, in item units,
    // taken at the scale the box has now, and never under two units (scales pass).
    const QTransform to_scene = itemTransform(nullptr, nullptr);
    const qreal pixels_per_unit =
        std::sqrt(std::abs(to_scene.determinant())) * (window() ? window()->effectiveDevicePixelRatio() : 1.0);
    const qreal room = std::max(2.0, 2.0 / std::max(pixels_per_unit, 0.05));
    const qreal in = border + room;             // inside the straight edges
    const qreal corner = std::max(radius, in); // past the corners' curves
    // A see-through inside shows nothing (the shadow lies outside the box): it is not drawn.
    const bool has_inside = box.width() > 2 * corner && box.height() > 2 * corner;
    const bool fill_inside = has_inside && _color.alpha() > 0;

    // Rectangles in box coordinates: the frame's (the drawn area less the inside) and the inside's.
    QRectF frame_rects[8];
    int frame_count = 0;
    QRectF inside_rects[3];
    int inside_count = 0;
    if (has_inside) {
        const qreal l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
        // The bands round the inner rectangle...
        frame_rects[frame_count++] = QRectF(QPointF(drawn.left(), drawn.top()), QPointF(drawn.right(), t + in));
        frame_rects[frame_count++] = QRectF(QPointF(drawn.left(), b - in), QPointF(drawn.right(), drawn.bottom()));
        frame_rects[frame_count++] = QRectF(QPointF(drawn.left(), t + in), QPointF(l + in, b - in));
        frame_rects[frame_count++] = QRectF(QPointF(r - in, t + in), QPointF(drawn.right(), b - in));
        // ... and its four corners, where the curve lies.
        if (corner > in) {
            frame_rects[frame_count++] = QRectF(QPointF(l + in, t + in), QPointF(l + corner, t + corner));
            frame_rects[frame_count++] = QRectF(QPointF(r - corner, t + in), QPointF(r - in, t + corner));
            frame_rects[frame_count++] = QRectF(QPointF(l + in, b - corner), QPointF(l + corner, b - in));
            frame_rects[frame_count++] = QRectF(QPointF(r - corner, b - corner), QPointF(r - in, b - in));
        }
        if (fill_inside)
            inside_rects[inside_count++] = QRectF(QPointF(l + in, t + corner), QPointF(r - in, b - corner));
        if (fill_inside && corner > in) {
            inside_rects[inside_count++] = QRectF(QPointF(l + corner, t + in), QPointF(r - corner, t + corner));
            inside_rects[inside_count++] = QRectF(QPointF(l + corner, b - corner), QPointF(r - corner, b - in));
        }
    } else {
        frame_rects[frame_count++] = drawn;
    }

    node->set_counts(frame_count, inside_count);
    for (int q = 0; q < frame_count; ++q) {
        QSGGeometryNode* frame = node->frame(q);
        auto* vertices = static_cast<BoxVertex*>(frame->geometry()->vertexData());
        const QRectF& rect = frame_rects[q];
        const qreal xs[2] = {rect.left(), rect.right()};
        const qreal ys[2] = {rect.top(), rect.bottom()};
        for (int i = 0; i < 4; ++i) {
            BoxVertex& v = vertices[i];
            v.x = float(xs[i & 1]);
            v.y = float(ys[i >> 1]);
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
        frame->markDirty(QSGNode::DirtyGeometry);
    }

    // Premultiplied, as the vertex-colour material takes them.
    const uchar a = uchar(_color.alpha());
    const auto pm = [a](int c) { return uchar((c * a + 127) / 255); };
    const uchar cr = pm(_color.red()), cg = pm(_color.green()), cb = pm(_color.blue());
    for (int q = 0; q < inside_count; ++q) {
        QSGGeometryNode* inside = node->inside(q);
        QSGGeometry::ColoredPoint2D* points = inside->geometry()->vertexDataAsColoredPoint2D();
        const QRectF& rect = inside_rects[q];
        points[0].set(float(rect.left()), float(rect.top()), cr, cg, cb, a);
        points[1].set(float(rect.right()), float(rect.top()), cr, cg, cb, a);
        points[2].set(float(rect.left()), float(rect.bottom()), cr, cg, cb, a);
        points[3].set(float(rect.right()), float(rect.bottom()), cr, cg, cb, a);
        inside->markDirty(QSGNode::DirtyGeometry);
    }
    return node;
}
