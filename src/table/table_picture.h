#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The covered table's picture: shows the texture of a ShaderEffectSource (`source`, which keeps
// it up to date with the panels) pixel for pixel. Under OpenGL the picture is shown from a copy
// in the window's own pixel order, made whenever the panels were drawn again: Mesa's software
// rasterizer copies such a texture to the screen row by row, where the layer's own texture
// goes through its general texture sampling, three times the cost a frame over the full
// screen. Elsewhere it shows the layer's texture itself.
class TablePicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ source WRITE set_source NOTIFY source_changed)
    // Whether the panels' picture is fully opaque (drawn over the window's colour): then it is
    // drawn without blending.
    Q_PROPERTY(bool opaque READ opaque WRITE set_opaque NOTIFY opaque_changed)

public:
    explicit TablePicture(QQuickItem* parent = nullptr);

    QQuickItem* source() const { return _source; }
    void set_source(QQuickItem* source);
    bool opaque() const { return _opaque; }
    void set_opaque(bool opaque);

    // Times the picture was copied since the program started (for the tests).
    static int copies();

Q_SIGNALS:
    void source_changed();
    void opaque_changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QPointer<QQuickItem> _source;
    bool _opaque = false;
};
