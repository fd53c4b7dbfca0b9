#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "game_data.h"
#include "palette.h"

class QPainter;
class QPropertyAnimation;
class QSequentialAnimationGroup;
class HubFace;

// The round button at the hub point where the seats meet. It opens the game menu; its ring
// fills once per hour of play so the table sees how long the game has run.
class GameHub : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor accent_color READ accent_color WRITE set_accent_color NOTIFY accent_color_changed)
    Q_PROPERTY(double progress READ progress NOTIFY progress_changed)
    Q_PROPERTY(qreal hub_size READ get_hub_size CONSTANT)
    Q_PROPERTY(qreal halo_size READ get_halo_size CONSTANT)

public:
    static constexpr qreal hub_size = 96.0;
    static constexpr qreal halo_size = 10.0;
    static constexpr double ring_width = 4.0;
    static constexpr double ring_inset = 6.0;
    static constexpr double dot_radius = 5.0;
    static constexpr double dot_spacing = 17.0;
    static constexpr double seconds_per_ring = 3600.0;
    static constexpr double pressed_scale = 0.9;
    static constexpr double border_opacity = 0.38;
    static constexpr double press_duration = 0.08;
    static constexpr double release_duration = 0.2;
    static constexpr double appear_duration = 0.35;
    static QColor fill_color() { return Palette::hub_fill; }
    static QColor track_color() { return Palette::hub_track; }
    static QColor dot_color() { return Palette::hub_dot; }
    static QColor default_accent_color() { return Palette::accent; }

    explicit GameHub(QQuickItem* parent = nullptr);
    ~GameHub() override;

    // The share of the current hour of play, 0 to below 1.
    static double progress_for(int game_duration);
    // The share the ring shows: `progress_for` in whole steps the ring's drawing can tell apart.
    static double shown_progress_for(int game_duration);
    // Draws the hub (halo, body, border, track, ring, dots) round the centre.
    static void draw(QPainter* painter, const QPointF& center, double progress, const QColor& accent);

    Q_INVOKABLE void play_appear(double delay);
    Q_INVOKABLE void place_at(QPointF center);
    bool contains(const QPointF& point) const override;

    QColor accent_color() const { return _accent_color; }
    void set_accent_color(const QColor& color);
    double progress() const { return _progress; }
    qreal get_hub_size() const { return hub_size; }
    qreal get_halo_size() const { return halo_size; }
    bool is_down() const { return _down; }

Q_SIGNALS:
    void pressed();
    void accent_color_changed();
    void progress_changed();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void animate_press(bool down);
    void update_progress();

    QColor _accent_color = default_accent_color();
    GameDataPtr _game;
    double _progress = 0.0;
    HubFace* _face = nullptr;
    QPointer<QPropertyAnimation> _press_animation;
    QPointer<QSequentialAnimationGroup> _appear_animation;
    bool _down = false;
};
