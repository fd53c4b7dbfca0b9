#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Shows the texture of `source` (a ShaderEffectSource, which Qt keeps up to date with its item)
// through its BGRA copy (`BgraCopy`): texel for pixel at rest, filtered when `smooth`. Nothing
// asks for a refresh: a change to the item draws the layer again, and the next frame copies it.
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
