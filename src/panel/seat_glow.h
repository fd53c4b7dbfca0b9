#pragma once

#include <QColor>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// The lit background of a player panel, drawn by a fragment shader: a glow in the seat colour
// round the focus, a ring spreading from each tap, a passing flash, a blend toward the colour
// of the life state and an overall intensity. The item only feeds the shader's named
// parameters and animates four of them.
class SeatGlow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal corner_radius READ corner_radius WRITE set_corner_radius NOTIFY corner_radius_changed)

public:
    static constexpr double ripple_duration = 0.55;
    static constexpr double flash_duration = 0.4;
    static constexpr double state_duration = 0.6;

    explicit SeatGlow(QQuickItem* parent = nullptr);

    Q_INVOKABLE void set_seat_color(const QColor& color);
    Q_INVOKABLE void set_geometry(QSizeF card_size, QPointF focus);
    Q_INVOKABLE void ripple(QPointF center, const QColor& color);
    Q_INVOKABLE void flash(const QColor& color, qreal strength = 1.0);
    // Blends toward the state's colour and intensity, at once where not animated.
    Q_INVOKABLE void set_state(const QColor& color, qreal state_mix, qreal intensity, bool animated = true);

    // The present value of a named shader parameter ("seat_color", "focus", "state_mix", ...).
    Q_INVOKABLE QVariant parameter(const QString& name) const;
    bool is_animating(const QString& name) const;

    qreal corner_radius() const { return _corner_radius; }
    void set_corner_radius(qreal radius);

    struct Parameters
    {
        QColor seat_color{0xc0, 0xc0, 0xc0};
        QSizeF card_size;
        QPointF focus;
        QPointF ripple_center;
        QColor ripple_color{Qt::white};
        qreal ripple_progress = 1.0; // a finished ripple: nothing shows before the first tap
        QColor flash_color{0xff, 0x2a, 0x3c};
        qreal flash = 0.0;
        QColor state_color{0xff, 0x2a, 0x3c};
        qreal state_mix = 0.0;
        qreal intensity = 1.0;
        qreal corner_radius = 0.0;
    };
    const Parameters& parameters() const { return _parameters; }

Q_SIGNALS:
    void corner_radius_changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;

private:
    void set_real(const QString& name, qreal value);
    void animate(const QString& name, qreal from, qreal to, double seconds);

    Parameters _parameters;
    qreal _corner_radius = 0.0;
    QHash<QString, QPointer<QVariantAnimation>> _animations;
};
