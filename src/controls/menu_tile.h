/*
 * Offers a tile's settings, and the look worked out from them, to QML as properties. Computed
 * values are not stored: their getters read the settings, the level and the breath clock each
 * time, and bindings read them again on content_changed, look_changed or scale_changed. The view
 * sets the settings, binds size and on_screen, then calls setup() once; from then on it forwards
 * button events and follows the signals.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>


// The state behind the one selectable tile (MenuTileView.qml): a selection level from 0 (idle)
// to 1 (selected) that drives glow, fill, border and content colour, the pop on selecting, the
// shrink while held and the slow breathing of the glow. The view owns the button behaviour
// (press, toggle, exclusive groups) and binds its box, content and scale to these properties.
class MenuTile : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // Settings.
    Q_PROPERTY(QUrl icon READ icon WRITE set_icon NOTIFY content_changed)
    Q_PROPERTY(QString value_text READ value_text WRITE set_value_text NOTIFY content_changed)
    Q_PROPERTY(QString caption READ caption WRITE set_caption NOTIFY content_changed)
    Q_PROPERTY(qreal icon_size READ icon_size WRITE set_icon_size NOTIFY content_changed)
    Q_PROPERTY(int value_font_size READ value_font_size WRITE set_value_font_size NOTIFY content_changed)
    Q_PROPERTY(bool horizontal READ horizontal WRITE set_horizontal NOTIFY content_changed)
    Q_PROPERTY(int caption_font_size READ caption_font_size WRITE set_caption_font_size NOTIFY content_changed)
    Q_PROPERTY(bool round_shape READ round_shape WRITE set_round_shape NOTIFY look_changed)
    Q_PROPERTY(int corner_radius READ corner_radius WRITE set_corner_radius NOTIFY look_changed)
    Q_PROPERTY(QColor accent_color READ accent_color WRITE set_accent_color NOTIFY look_changed)
    Q_PROPERTY(bool always_lit READ always_lit WRITE set_always_lit NOTIFY look_changed)
    Q_PROPERTY(int border_width READ border_width WRITE set_border_width NOTIFY look_changed)
    Q_PROPERTY(bool filled READ filled WRITE set_filled NOTIFY look_changed)
    Q_PROPERTY(bool breathing READ breathing WRITE set_breathing NOTIFY look_changed)
    // The tile's size and whether it is on a screen; the view binds them.
    Q_PROPERTY(qreal width READ width WRITE set_width NOTIFY look_changed)
    Q_PROPERTY(qreal height READ height WRITE set_height NOTIFY look_changed)
    Q_PROPERTY(bool on_screen READ on_screen WRITE set_on_screen NOTIFY on_screen_changed)

    // What the view shows.
    Q_PROPERTY(qreal selection READ selection NOTIFY look_changed)
    Q_PROPERTY(qreal scale READ scale NOTIFY scale_changed)
    Q_PROPERTY(QColor content_color READ content_color NOTIFY look_changed)
    Q_PROPERTY(QColor fill_color READ fill_color NOTIFY look_changed)
    Q_PROPERTY(QColor border_color READ border_color NOTIFY look_changed)
    Q_PROPERTY(QColor glow_color READ glow_color NOTIFY look_changed)
    Q_PROPERTY(int glow_size READ glow_size NOTIFY look_changed)
    Q_PROPERTY(qreal radius READ radius NOTIFY look_changed)
    Q_PROPERTY(bool disc READ disc NOTIFY look_changed)
    Q_PROPERTY(qreal glow_strength READ get_glow_strength NOTIFY look_changed)
    Q_PROPERTY(int spacing READ spacing NOTIFY content_changed)
    Q_PROPERTY(bool trims_caption READ trims_caption NOTIFY content_changed)

public:
    static inline const QColor _idle_content_color = QColor::fromRgbF(1, 1, 1, 0.82f);
    // The border's alpha at level 0; it rises in a straight line to 1.0, so half selected gives
    // 0.69.
    static constexpr double _idle_border_alpha = 0.38;
    // The share of accent in the idle fill. With the default accent, whose green is full, the
    // fill's green goes from 0.176 to about 0.209.
    static constexpr double _idle_fill_tint = 0.04;
    static inline const QColor _idle_fill_color = QColor::fromRgbF(0.165f, 0.176f, 0.192f);
    static inline const QColor _selected_fill_color = QColor::fromRgbF(0.11f, 0.2f, 0.207f);
    // Dark, because a filled tile lies on its accent colour; the level does not change it.
    static inline const QColor _filled_content_color = QColor::fromRgbF(0.07f, 0.09f, 0.1f);
    // The scale while held: a tile 200 wide is drawn 188 wide.
    static constexpr double _pressed_scale = 0.94;
    // One full swing of the glow, in the unit of BreathClock::time().
    static constexpr double _breath_period = 2.6;
    static constexpr double pop_scale = 1.06;
    // Durations from here down are in milliseconds. The pop outlasts the level's move by 120, so
    // is_animating() stays true after the level has reached 1.
    static constexpr int select_ms = 280;
    static constexpr int deselect_ms = 200;
    static constexpr int pop_ms = 400;
    static constexpr int press_down_ms = 80;
    static constexpr int press_up_ms = 200;

    explicit MenuTile(QObject* parent = nullptr);
    ~MenuTile() override;

    // Colour arithmetic shared by the tiles and buttons.
    static QColor mix(const QColor& a, const QColor& b, double t);
    static QColor with_alpha(const QColor& color, double alpha);
    static QColor darkened(const QColor& color, double amount);

    // Once, when the tile is on its screen: the level from its pressed state, breathing decided.
    Q_INVOKABLE void setup(bool checked);
    // Sets the pressed state (checked_requested) without a toggle event, then moves the level.
    Q_INVOKABLE void set_selected(bool selected, bool animated = true);
    // The view forwards the button's toggle, press-down and release.
    Q_INVOKABLE void toggled(bool checked);
    Q_INVOKABLE void press_changed(bool down);

    QUrl icon() const { return _icon; }
    void set_icon(const QUrl& icon);
    QString value_text() const { return _value_text; }
    void set_value_text(const QString& text);
    QString caption() const { return _caption; }
    void set_caption(const QString& text);
    qreal icon_size() const { return _icon_size; }
    void set_icon_size(qreal size);
    int value_font_size() const { return _value_font_size; }
    void set_value_font_size(int size);
    bool horizontal() const { return _horizontal; }
    void set_horizontal(bool on);
    int caption_font_size() const { return _caption_font_size; }
    void set_caption_font_size(int size);
    bool round_shape() const { return _round_shape; }
    void set_round_shape(bool on);
    int corner_radius() const { return _corner_radius; }
    void set_corner_radius(int radius);
    QColor accent_color() const { return _accent_color; }
    void set_accent_color(const QColor& color);
    bool always_lit() const { return _always_lit; }
    void set_always_lit(bool on);
    int border_width() const { return _border_width; }
    void set_border_width(int width);
    bool filled() const { return _filled; }
    void set_filled(bool on);
    bool breathing() const { return _breathing; }
    void set_breathing(bool on);
    qreal width() const { return _width; }
    void set_width(qreal width);
    qreal height() const { return _height; }
    void set_height(qreal height);
    bool on_screen() const { return _on_screen; }
    void set_on_screen(bool on);

    qreal selection() const { return _selection; }
    qreal scale() const { return _scale; }
    QColor content_color() const;
    QColor fill_color() const;
    QColor border_color() const;
    QColor glow_color() const;
    int glow_size() const;
    qreal radius() const;
    bool disc() const;
    // 1.0 for a tile that does not breathe, 1.2 while the clock rests, and otherwise between 0.7
    // and 1.2.
    double get_glow_strength() const;
    int spacing() const { return _horizontal ? 20 : 8; }
    bool trims_caption() const { return !_horizontal; }
    // Clock time since setup(); 0 before it and for a tile that does not breathe.
    double breath_time() const;
    bool is_animating() const;

Q_SIGNALS:
    // Sent by set_selected() alone. The tile keeps no pressed state, so the receiver has to apply
    // it to the button.
    void checked_requested(bool checked);
    void content_changed();
    // Comes on each animation tick that moves the level and, for a breathing tile, on each step of
    // the breath clock, so its handlers run often.
    void look_changed();
    void scale_changed();
    void on_screen_changed();

private:
    // Moves the level to 0 or 1, by jump or by animation; only an animated move to 1 also starts
    // the pop.
    void _animate_selection(bool selected, bool animated);
    // The one place that writes `_selection`, as _set_scale() is for `_scale`; writing past them
    // would leave bindings without their signal.
    void _set_selection(qreal level);
    void _set_scale(qreal scale);

    QUrl _icon;
    QString _value_text;
    QString _caption;
    qreal _icon_size = 72.0;
    int _value_font_size = 48;
    bool _horizontal = false;
    int _caption_font_size = 30;
    bool _round_shape = false;
    int _corner_radius = 24;
    QColor _accent_color{0x32, 0xff, 0xee};
    // Read by setup() and toggled(). Setting it later does not move the level by itself, so it
    // belongs before setup().
    bool _always_lit = false;
    int _border_width = 3;
    bool _filled = false;
    bool _breathing = false;
    qreal _width = 0;
    qreal _height = 0;
    // The view has to set this before changes animate; until then level and scale jump.
    bool _on_screen = false;
    // Set by the first setup() and not cleared again, so a second call neither resets the level
    // nor joins the clock twice.
    bool _set_up = false;
    // True only while set_selected() emits its request; toggled() does nothing in that time.
    bool _requesting = false;

    // Stays within 0 to 1: it takes either an end value or a step of an OutCubic curve, which does
    // not overshoot.
    qreal _selection = 0.0;
    // 1.0 at rest, moving towards 0.94 while held and starting from 1.06 in a pop.
    qreal _scale = 1.0;
    double _breath_start = 0.0;
    // Weak pointers, because each animation deletes itself when it stops and a plain pointer would
    // dangle. Three of them, so that a new press stops only the last press and leaves level and
    // pop running.
    QPointer<QVariantAnimation> _selection_animation;
    QPointer<QVariantAnimation> _pop_animation;
    QPointer<QVariantAnimation> _press_animation;
};
