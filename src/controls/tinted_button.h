#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "palette.h"

// The state behind an image button that shrinks to Config::button_down_scale of its scale while
// held and springs back at once on release (ButtonAnimatorView.qml). Another control may drive
// it with on_button_down/on_button_up so that it reacts to presses that control receives.
class ButtonAnimator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The scale the button shows; owners set it to change the button's resting scale.
    Q_PROPERTY(qreal scale READ scale WRITE set_scale NOTIFY scale_changed)
    Q_PROPERTY(qreal current_scale READ current_scale NOTIFY scale_changed)
    Q_PROPERTY(bool held READ held NOTIFY held_changed)

public:
    explicit ButtonAnimator(QObject* parent = nullptr);

    qreal scale() const { return _scale; }
    void set_scale(qreal scale);
    qreal current_scale() const { return _current_scale; }
    bool held() const { return _held; }

    Q_INVOKABLE void on_button_down();
    Q_INVOKABLE void on_button_up();

Q_SIGNALS:
    void scale_changed();
    void held_changed();

private:
    qreal _scale = 1.0;
    qreal _current_scale = 1.0;
    bool _held = false;
};

// A ButtonAnimator that draws its own tile (TintedButtonView.qml): a rounded box, a pill or a
// disc in an accent colour, lighter with a stronger border while down.
class TintedButton : public ButtonAnimator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor accent_color READ accent_color WRITE set_accent_color NOTIFY look_changed)
    Q_PROPERTY(int corner_radius READ corner_radius WRITE set_corner_radius NOTIFY look_changed)
    Q_PROPERTY(int border_width READ border_width WRITE set_border_width NOTIFY look_changed)
    // Held without being a toggle button, or a toggle button that is on: the view binds it.
    Q_PROPERTY(bool down READ down WRITE set_down NOTIFY look_changed)
    Q_PROPERTY(qreal width READ width WRITE set_width NOTIFY look_changed)
    Q_PROPERTY(qreal height READ height WRITE set_height NOTIFY look_changed)

    Q_PROPERTY(QColor fill_color READ current_fill_color NOTIFY look_changed)
    Q_PROPERTY(QColor border_color READ border_color NOTIFY look_changed)
    Q_PROPERTY(qreal radius READ radius NOTIFY look_changed)
    Q_PROPERTY(bool disc READ disc NOTIFY look_changed)

public:
    static constexpr QColor fill_color = Palette::tile_fill;
    static constexpr double _idle_fill_tint = 0.04;
    static constexpr double _pressed_fill_tint = 0.16;
    static constexpr double _idle_border_alpha = 0.38;
    static constexpr double _pressed_border_alpha = 0.9;

    explicit TintedButton(QObject* parent = nullptr);

    QColor accent_color() const { return _accent_color; }
    void set_accent_color(const QColor& color);
    int corner_radius() const { return _corner_radius; }
    void set_corner_radius(int radius);
    int border_width() const { return _border_width; }
    void set_border_width(int width);
    bool down() const { return _down; }
    void set_down(bool down);
    qreal width() const { return _width; }
    void set_width(qreal width);
    qreal height() const { return _height; }
    void set_height(qreal height);

    QColor current_fill_color() const;
    QColor border_color() const;
    qreal radius() const;
    bool disc() const;

Q_SIGNALS:
    void look_changed();

private:
    QColor _accent_color{0x32, 0xff, 0xee};
    int _corner_radius = 20;
    int _border_width = 3;
    bool _down = false;
    qreal _width = 0;
    qreal _height = 0;
};
