/*
 * Draws a panel's background as one rectangle with a custom shader material. The setters and the
 * animations write into _parameters and call update(); updatePaintNode then copies the whole set
 * into the material, and the shader class packs it into the uniform buffer. Four of the values
 * (ripple_progress, flash, state_mix, intensity) run through animate(), which keeps at most one
 * running animation for each name. Where the shader can't be used, a flat tint mixed from the same
 * parameters takes its place.
 */
#include "seat_glow.h"

#include <QEasingCurve>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <cstring>

#include "flat_fallback.h"
#include "palette.h"

namespace {

class SeatGlowMaterial : public QSGMaterial
{
public:
    // A full matrix keeps the renderer from merging glows, so the plain (not batchable)
    // vertex shader serves.
    SeatGlowMaterial() { setFlag(Blending | RequiresFullMatrix); }
    QSGMaterialType* type() const override
    {
        // One static object serves every glow: the renderer takes its address as the identity of
        // the material and shares the compiled shader between materials of the same type.
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override
    {
        // Every glow has its own parameters; never batch two together.
        return this == other ? 0 : (this < other ? -1 : 1);
    }

    // The material's own copy, filled in updatePaintNode, so that drawing never reads the item
    // itself, which belongs to the GUI thread.
    SeatGlow::Parameters parameters;
};

class SeatGlowShader : public QSGMaterialShader
{
public:
    SeatGlowShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/Tableside/src/panel/seat_glow.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/Tableside/src/panel/seat_glow.frag.qsb"));
    }

    // Writes the uniform block at fixed byte offsets, which must match the block declared in both
    // shader stages. The matrix fills bytes 0 to 63, four floats follow from 64, four colours of
    // 16 bytes from 80, three pairs of 8 bytes from 144 and two floats from 168. The last one ends
    // at 172 + 4 = 176, the size asserted below. A new parameter needs its place here and in the
    // shaders.
    bool updateUniformData(RenderState& state, QSGMaterial* new_material, QSGMaterial*) override
    {
        auto* material = static_cast<SeatGlowMaterial*>(new_material);
        const SeatGlow::Parameters& p = material->parameters;
        QByteArray* buffer = state.uniformData();
        Q_ASSERT(buffer->size() >= 176);
        char* data = buffer->data();
        // The buffer keeps its contents between calls, so the matrix is written only when it
        // changed.
        if (state.isMatrixDirty()) {
            const QMatrix4x4 m = state.combinedMatrix();
            std::memcpy(data, m.constData(), 64);
        }
        // The values are qreal or QColor, while the block holds 32-bit floats; each helper narrows
        // first and then copies the raw bytes.
        auto put_float = [data](int offset, float value) { std::memcpy(data + offset, &value, 4); };
        auto put_color = [data](int offset, const QColor& c) {
            const float v[4] = {float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF())};
            std::memcpy(data + offset, v, 16);
        };
        auto put_vec2 = [data](int offset, qreal x, qreal y) {
            const float v[2] = {float(x), float(y)};
            std::memcpy(data + offset, v, 8);
        };
        put_float(64, state.opacity());
        put_float(68, float(p.ripple_progress));
        put_float(72, float(p.flash));
        put_float(76, float(p.state_mix));
        put_color(80, p.seat_color);
        put_color(96, p.ripple_color);
        put_color(112, p.flash_color);
        put_color(128, p.state_color);
        put_vec2(144, p.card_size.width(), p.card_size.height());
        put_vec2(152, p.focus.x(), p.focus.y());
        put_vec2(160, p.ripple_center.x(), p.ripple_center.y());
        put_float(168, float(p.intensity));
        put_float(172, float(p.corner_radius));
        // True tells the renderer that the buffer changed and has to be uploaded.
        return true;
    }
};

// Defined out of the class because SeatGlowShader must be complete here, and it in turn needs the
// complete material.
QSGMaterialShader* SeatGlowMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new SeatGlowShader;
}

// The flat tint is opaque whatever the colours' alpha.
QColor opaque_mix(const QColor& a, const QColor& b, qreal t)
{
    return Palette::with_alpha(Palette::mix(a, b, t), 1.0);
}

} // namespace

SeatGlow::SeatGlow(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents, true);
}

void SeatGlow::set_seat_color(const QColor& color)
{
    _parameters.seat_color = color;
    update();
}

void SeatGlow::set_geometry(QSizeF card_size, QPointF focus)
{
    _parameters.card_size = card_size;
    _parameters.focus = focus;
    update();
}

// There is one set of ripple parameters, so a new tap takes the ring over: centre and colour
// change at once and the progress starts again from 0.
void SeatGlow::ripple(QPointF center, const QColor& color)
{
    _parameters.ripple_center = center;
    _parameters.ripple_color = color;
    animate(QStringLiteral("ripple_progress"), 0.0, 1.0, ripple_duration);
}

// Jumps to the given strength and fades to 0, so a second flash during the first starts again at
// full strength.
void SeatGlow::flash(const QColor& color, qreal strength)
{
    _parameters.flash_color = color;
    animate(QStringLiteral("flash"), strength, 0.0, flash_duration);
}

// Both animations start from the present values, so a state that changes in the middle of a blend
// goes on from what is on screen. If state_mix has reached 0.4 on its way to 1 and the new target
// is 0, it runs from 0.4 down to 0. The colour itself isn't animated and switches at once.
void SeatGlow::set_state(const QColor& color, qreal state_mix, qreal intensity, bool animated)
{
    _parameters.state_color = color;
    const double seconds = animated ? state_duration : 0.0;
    animate(QStringLiteral("state_mix"), _parameters.state_mix, state_mix, seconds);
    animate(QStringLiteral("intensity"), _parameters.intensity, intensity, seconds);
}

void SeatGlow::set_corner_radius(qreal radius)
{
    if (qFuzzyCompare(_corner_radius, radius))
        return;
    _corner_radius = radius;
    _parameters.corner_radius = radius;
    update();
    Q_EMIT corner_radius_changed();
}

// The names are the ones passed to animate(); a name that matches none changes no value.
void SeatGlow::set_real(const QString& name, qreal value)
{
    if (name == QLatin1String("ripple_progress"))
        _parameters.ripple_progress = value;
    else if (name == QLatin1String("flash"))
        _parameters.flash = value;
    else if (name == QLatin1String("state_mix"))
        _parameters.state_mix = value;
    else if (name == QLatin1String("intensity"))
        _parameters.intensity = value;
    update();
}

void SeatGlow::animate(const QString& name, qreal from, qreal to, double seconds)
{
    // Restart, never queue: the running animation of this parameter stops where it is.
    if (QVariantAnimation* running = _animations.value(name)) {
        running->stop();
        running->deleteLater();
    }
    // No duration means a jump: the stopped animation's entry goes and the end value is set
    // directly.
    if (seconds <= 0) {
        _animations.remove(name);
        set_real(name, to);
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(int(seconds * 1000));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The name is captured by value, since the lambda outlives this call.
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this, name](const QVariant& value) { set_real(name, value.toReal()); });
    set_real(name, from);
    _animations.insert(name, animation);
    // The animation deletes itself at its end. The hash holds QPointers, so its entry then reads
    // as null, which animate() and is_animating() both test for.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool SeatGlow::is_animating(const QString& name) const
{
    const QVariantAnimation* animation = _animations.value(name);
    return animation && animation->state() == QAbstractAnimation::Running;
}

QVariant SeatGlow::parameter(const QString& name) const
{
    const Parameters& p = _parameters;
    if (name == QLatin1String("seat_color")) return p.seat_color;
    if (name == QLatin1String("card_size")) return p.card_size;
    if (name == QLatin1String("focus")) return p.focus;
    if (name == QLatin1String("ripple_center")) return p.ripple_center;
    if (name == QLatin1String("ripple_color")) return p.ripple_color;
    if (name == QLatin1String("ripple_progress")) return p.ripple_progress;
    if (name == QLatin1String("flash_color")) return p.flash_color;
    if (name == QLatin1String("flash")) return p.flash;
    if (name == QLatin1String("state_color")) return p.state_color;
    if (name == QLatin1String("state_mix")) return p.state_mix;
    if (name == QLatin1String("intensity")) return p.intensity;
    return {};
}

// Runs on the render thread while the GUI thread waits, which is what makes reading _parameters
// and the item's size possible here. The node returned replaces the old one, so an old node that
// isn't reused has to be deleted first.
QSGNode* SeatGlow::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*)
{
    const QRectF rect = boundingRect();
    if (rect.isEmpty()) {
        delete old_node;
        return nullptr;
    }
    if (FlatFallback::needed(window())) {
        // A flat tint keeps the panel readable.
        const QColor glow = opaque_mix(_parameters.seat_color, _parameters.state_color, _parameters.state_mix);
        // The intensity scales how far the tint leaves the base colour: the mix factor is 0.16 at
        // intensity 1 and 0.08 at 0.5.
        return FlatFallback::node(window(), old_node, rect,
                                  opaque_mix(Palette::panel_glow_base, glow, 0.16 * _parameters.intensity));
    }

    auto* node = dynamic_cast<QSGGeometryNode*>(old_node);
    // QSGRectangleNode is itself a QSGGeometryNode, so the first cast alone would also accept a
    // flat node, whose material isn't a SeatGlowMaterial. Such a node is thrown away and a glow
    // node built.
    if (!node || dynamic_cast<QSGRectangleNode*>(old_node)) {
        delete old_node;
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        // With this flag and OwnsMaterial below, deleting the node also frees its geometry and
        // material.
        node->setFlag(QSGNode::OwnsGeometry);
        auto* material = new SeatGlowMaterial;
        Q_ASSERT_X(material, "SeatGlow::updatePaintNode", "SeatGlow needs a shader material.");
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    // New geometry makes the renderer re-sort every blended item that overlaps the glow, which
    // is the whole panel: only when the rectangle really moved, not on every animation step.
    const QSGGeometry::Point2D* v = node->geometry()->vertexDataAsPoint2D();
    // Vertices 0 and 3 are the top left and bottom right corners in the order updateRectGeometry
    // writes. The casts matter: the vertices are floats, and a qreal such as 0.1 would never equal
    // its stored float.
    if (v[0].x != float(rect.left()) || v[0].y != float(rect.top()) || v[3].x != float(rect.right())
        || v[3].y != float(rect.bottom())) {
        QSGGeometry::updateRectGeometry(node->geometry(), rect);
        node->markDirty(QSGNode::DirtyGeometry);
    }
    auto* material = static_cast<SeatGlowMaterial*>(node->material());
    Q_ASSERT_X(material, "SeatGlow::updatePaintNode", "SeatGlow needs a shader material.");
    material->parameters = _parameters;
    // The shader works in the glow's own frame; an unset card size means "my own size".
    if (material->parameters.card_size.isEmpty())
        material->parameters.card_size = rect.size();
    // The renderer doesn't notice a changed material by itself; without this mark the new
    // parameters would not be drawn.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}
