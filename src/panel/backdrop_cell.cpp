#include "backdrop_cell.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <algorithm>
#include <cmath>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <map>
#include <memory>
#include <mutex>

#include "bgra_copy.h"

namespace {

// The cells of one texture share one copy of it, made once per frame in which it was drawn.
std::shared_ptr<BgraCopy> shared_copy(QQuickWindow* window, QSGTexture* texture)
{
    static std::mutex mutex;
    static std::map<QSGTexture*, std::weak_ptr<BgraCopy>> copies;
    const std::lock_guard lock(mutex);
    for (auto it = copies.begin(); it != copies.end();)
        it = it->second.expired() ? copies.erase(it) : std::next(it);
    std::weak_ptr<BgraCopy>& entry = copies[texture];
    std::shared_ptr<BgraCopy> copy = entry.lock();
    if (!copy) {
        copy = std::make_shared<BgraCopy>(window, BgraCopy::Method::Readback);
        entry = copy;
    }
    return copy;
}

// Holds the two parts of the quad (the opaque inside and the corners, which show what lies
// under them) and brings the shared texture up to date before each frame is drawn: the
// texture's own item has no size and draws nothing, so no node of its own does it. Under
// OpenGL the quad samples the texture's BGRA copy, which the software rasterizer stretches
// with linear filtering on its fast path: about half the cost of sampling the texture itself.
class CellNode : public QSGNode
{
public:
    explicit CellNode(QQuickWindow* window) : window(window)
    {
        setFlag(UsePreprocess, true);
        // The inside is drawn without blending: where the cell is opaque (everywhere but its
        // rounded corners) the rasterizer writes each pixel once rather than reading it back.
        inside = make_part(false);
        corners = make_part(true);
    }
    void set_cell(QSGTexture* new_texture, const QRectF& sampled)
    {
        if (texture != new_texture) {
            // The texture itself until the next frame's copy; the old copy may go now.
            show(new_texture);
            copy = window ? shared_copy(window, new_texture) : nullptr;
        }
        texture = new_texture;
        cell = sampled;
        built_for = texture->textureSize();
        build();
    }
    void preprocess() override
    {
        auto* dynamic = qobject_cast<QSGDynamicTexture*>(texture);
        const bool drawn = dynamic && dynamic->updateTexture();
        // The texture takes a new size only here, after the cell was set: the texture
        // coordinates are fractions of its size and must follow.
        if (texture && texture->textureSize() != built_for)
            set_cell(texture, cell);
        QSGTexture* copied =
            copy && texture ? copy->update(texture, drawn, !texture->hasAlphaChannel(), QSGTexture::Linear) : nullptr;
        if (copied && copy->generation() != shown_generation) {
            shown = nullptr; // a new copy, perhaps where the old one was
            shown_generation = copy->generation();
        }
        show(copied ? copied : texture);
    }

    QQuickWindow* window = nullptr;
    QSGTexture* texture = nullptr;
    std::shared_ptr<BgraCopy> copy;
    QSGTexture* shown = nullptr;
    int shown_generation = 0;
    QRectF cell;
    QRectF rect;
    qreal corner = 0;
    int quarters = 0;
    QSize built_for;

private:
    void show(QSGTexture* t)
    {
        if (shown == t)
            return;
        shown = t;
        for (QSGGeometryNode* part : {inside, corners}) {
            static_cast<QSGOpaqueTextureMaterial*>(part->material())->setTexture(t);
            static_cast<QSGOpaqueTextureMaterial*>(part->opaqueMaterial())->setTexture(t);
            part->markDirty(QSGNode::DirtyMaterial);
        }
    }
    // Two materials: at full opacity one that leaves the opacity out, whose plain texture
    // lookup the software rasterizer runs on its fast path; below it one that applies it (the
    // renderer then blends the inside too).
    QSGGeometryNode* make_part(bool blended)
    {
        auto* material = new QSGTextureMaterial;
        auto* opaque = new QSGOpaqueTextureMaterial;
        for (QSGOpaqueTextureMaterial* m : {static_cast<QSGOpaqueTextureMaterial*>(material), opaque}) {
            m->setFlag(QSGMaterial::Blending, blended);
            m->setFiltering(QSGTexture::Linear);
        }
        auto* part = new QSGGeometryNode;
        part->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0,
                                          QSGGeometry::UnsignedShortType));
        part->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
        part->setFlag(QSGNode::OwnsGeometry);
        part->setMaterial(material);
        part->setOpaqueMaterial(opaque);
        part->setFlags(QSGNode::OwnsMaterial | QSGNode::OwnsOpaqueMaterial);
        appendChildNode(part);
        return part;
    }
    // The quad as rectangles: a cross of three inside, four squares at the corners.
    void build()
    {
        const QSizeF size = texture->textureSize();
        if (size.isEmpty() || rect.isEmpty())
            return;
        const qreal c = std::clamp(corner, 0.0, std::min(rect.width(), rect.height()) / 2);
        const qreal xs[4] = {rect.left(), rect.left() + c, rect.right() - c, rect.right()};
        const qreal ys[4] = {rect.top(), rect.top() + c, rect.bottom() - c, rect.bottom()};
        // Where a point of the item lies in the cell, which holds the backdrop turned as the
        // screen shows it.
        auto texel = [&](qreal x, qreal y) {
            const qreal u = (x - rect.left()) / rect.width();
            const qreal v = (y - rect.top()) / rect.height();
            const QPointF seen[4] = {{u, v}, {1 - v, u}, {1 - u, 1 - v}, {v, 1 - u}};
            const QPointF f = seen[quarters];
            return QPointF((cell.left() + f.x() * cell.width()) / size.width(),
                           (cell.top() + f.y() * cell.height()) / size.height());
        };
        struct Span { int x0, y0, x1, y1; };
        const Span inside_spans[3] = {{0, 1, 3, 2}, {1, 0, 2, 1}, {1, 2, 2, 3}};
        const Span corner_spans[4] = {{0, 0, 1, 1}, {2, 0, 3, 1}, {0, 2, 1, 3}, {2, 2, 3, 3}};
        auto fill = [&](QSGGeometryNode* part, const Span* spans, int count) {
            QSGGeometry* g = part->geometry();
            if (g->vertexCount() != count * 4)
                g->allocate(count * 4, count * 6);
            auto* v = g->vertexDataAsTexturedPoint2D();
            quint16* index = g->indexDataAsUShort();
            for (int k = 0; k < count; ++k) {
                const Span& s = spans[k];
                const qreal px[2] = {xs[s.x0], xs[s.x1]};
                const qreal py[2] = {ys[s.y0], ys[s.y1]};
                for (int i = 0; i < 4; ++i) {
                    const QPointF t = texel(px[i & 1], py[i >> 1]);
                    v[k * 4 + i].set(float(px[i & 1]), float(py[i >> 1]), float(t.x()), float(t.y()));
                }
                const quint16 b = quint16(k * 4);
                const quint16 quad[6] = {b, quint16(b + 1), quint16(b + 2), quint16(b + 2), quint16(b + 1), quint16(b + 3)};
                std::copy(quad, quad + 6, index + k * 6);
            }
            part->markDirty(QSGNode::DirtyGeometry);
        };
        fill(inside, inside_spans, 3);
        fill(corners, corner_spans, 4);
    }

    QSGGeometryNode* inside = nullptr;
    QSGGeometryNode* corners = nullptr;
};

// The part of the texture that the quad samples: the cell, half a texel inside its edges.
QRectF sampled_rect(const QRectF& cell)
{
    return cell.adjusted(0.5, 0.5, -0.5, -0.5);
}

} // namespace

BackdropCell::BackdropCell(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void BackdropCell::set_source(QQuickItem* source)
{
    if (_source == source)
        return;
    if (_source)
        disconnect(_source, &QObject::destroyed, this, nullptr);
    _source = source;
    // The node holds the source's texture: it goes with the source, at the next sync.
    if (_source)
        connect(_source, &QObject::destroyed, this, [this] { update(); });
    update();
    Q_EMIT source_changed();
}

void BackdropCell::set_corner_radius(qreal radius)
{
    if (qFuzzyCompare(_corner_radius, radius))
        return;
    _corner_radius = radius;
    update();
    Q_EMIT corner_radius_changed();
}

void BackdropCell::set_turn(qreal turn)
{
    if (_turn == turn)
        return;
    _turn = turn;
    update();
    Q_EMIT turn_changed();
}

void BackdropCell::set_source_rect(const QRectF& rect)
{
    if (_source_rect == rect)
        return;
    _source_rect = rect;
    update();
    Q_EMIT source_rect_changed();
}

QSGNode* BackdropCell::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<CellNode*>(old);
    // The software renderer has no texture providers; a panel there draws its own backdrop.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    QSGTextureProvider* provider =
        !software && _source && _source->isTextureProvider() ? _source->textureProvider() : nullptr;
    QSGTexture* texture = provider ? provider->texture() : nullptr;
    if (!texture || width() <= 0 || height() <= 0 || _source_rect.width() <= 1 || _source_rect.height() <= 1) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new CellNode(window());
        // A new texture (a new size) comes with the provider's signal, on the render thread.
        connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    node->rect = boundingRect();
    // Past the rounded corner and the two texels that linear sampling blends it over.
    node->corner = _corner_radius + 6.0;
    node->quarters = ((int(std::lround(_turn / 90.0)) % 4) + 4) % 4;
    node->set_cell(texture, sampled_rect(_source_rect));
    return node;
}
