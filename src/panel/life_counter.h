#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "commander_section.h"
#include "frame_ticker.h"
#include "game_data.h"
#include "panel_fitting.h"
#include "player_data.h"
#include "seat_glow.h"
#include "palette.h"

// The life counter of a game panel: the two zones with hold-to-repeat, the pending change and
// its commit after the grace period, the change label, the punch of the digits and the life
// states with the glow they give. The commander rows' pending damage counts into the shown
// life; the fitting places the ripples.
class LifeCounter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its panel.")

    Q_PROPERTY(int grace_period READ grace_period WRITE set_grace_period NOTIFY grace_period_changed)
    Q_PROPERTY(int shown_life READ shown_life NOTIFY shown_life_changed)
    Q_PROPERTY(int pending_total READ pending_total NOTIFY shown_life_changed)
    Q_PROPERTY(QString change_text READ change_text NOTIFY change_label_changed)
    Q_PROPERTY(bool change_visible READ change_visible NOTIFY change_label_changed)
    Q_PROPERTY(qreal change_opacity READ change_opacity WRITE set_change_opacity NOTIFY change_label_changed)
    Q_PROPERTY(qreal health_scale READ health_scale WRITE set_health_scale NOTIFY health_scale_changed)
    Q_PROPERTY(qreal minus_glyph_alpha READ minus_glyph_alpha NOTIFY glyphs_changed)
    Q_PROPERTY(qreal plus_glyph_alpha READ plus_glyph_alpha NOTIFY glyphs_changed)
    Q_PROPERTY(LifeState life_state READ life_state NOTIFY life_state_changed)
    // Opacity of the life label, the name and the border stripe.
    Q_PROPERTY(qreal state_alpha READ state_alpha NOTIFY life_state_changed)

public:
    enum class LifeState { Healthy, Low, Eliminated };
    Q_ENUM(LifeState)

    static constexpr double low_life_ratio = 0.25;
    static QColor low_life_color() { return Palette::panel_low_life; }
    static QColor eliminated_color() { return Palette::panel_eliminated; }
    static constexpr double low_life_state_mix = 0.75;
    static constexpr double eliminated_intensity = 0.35;
    static constexpr double eliminated_alpha = 0.45;
    static QColor life_gained_color() { return Palette::panel_life_gained; }
    static QColor life_lost_color() { return Palette::panel_life_lost; }
    static constexpr double health_punch_scale = 1.1;
    static constexpr double health_punch_duration = 0.22;
    // Strong enough for 3:1 against the panel in every seat colour (the pink is the dimmest).
    static constexpr double glyph_idle_alpha = 0.85;
    static constexpr double glyph_pressed_alpha = 1.0;
    static constexpr double change_fade_duration = 0.5;

    LifeCounter(const CommanderSection* commanders, const PanelFitting* fitting, QObject* parent = nullptr);
    ~LifeCounter() override;

    // The records it counts for; the state is taken without a flash.
    void set_records(const GameDataPtr& game, const PlayerDataPtr& player);
    // Gives the glow the colour and intensity of the life state, without a flash.
    void set_seat_glow(SeatGlow* glow);
    // Shows the present life again (after the rows are made, or a refresh).
    void refresh();
    void refresh_state();

    // The players' input. Positions are in the upright frame.
    void press_minus(QPointF position);
    void release_minus();
    void click_minus(QPointF position);
    void press_plus(QPointF position);
    void release_plus();
    void click_plus(QPointF position);
    void step(int change);
    // Commits the pending change of life now, as the grace timer does when it elapses.
    void commit();
    // Drops the pending change of life unsaved, as if it had not been tapped (an undo).
    void cancel();
    bool has_pending_change() const { return _life_buffer != 0 || _damage_timer.isActive(); }

    int grace_period() const { return _damage_timer.interval(); }
    void set_grace_period(int ms);
    bool grace_running() const { return _damage_timer.isActive(); }
    int shown_life() const;
    int pending_total() const;
    int life_buffer() const { return _life_buffer; }
    QString change_text() const { return _change_text; }
    bool change_visible() const { return _change_visible; }
    qreal change_opacity() const { return _change_opacity; }
    void set_change_opacity(qreal opacity);
    qreal health_scale() const { return _health_scale; }
    void set_health_scale(qreal scale);
    qreal minus_glyph_alpha() const { return _minus_pressed ? glyph_pressed_alpha : glyph_idle_alpha; }
    qreal plus_glyph_alpha() const { return _plus_pressed ? glyph_pressed_alpha : glyph_idle_alpha; }
    double current_long_press_time() const { return _current_long_press_time; }
    LifeState life_state() const { return _life_state; }
    qreal state_alpha() const { return _life_state == LifeState::Eliminated ? eliminated_alpha : 1.0; }

Q_SIGNALS:
    // After a commit (of the life or of a commander row) that wrote an entry.
    void change_committed();
    void grace_period_changed();
    void shown_life_changed();
    void change_label_changed();
    void health_scale_changed();
    void glyphs_changed();
    void life_state_changed();

private:
    void update_life_label();
    void update_life_state(int shown_life, bool animated);
    void apply_glow_state(bool animated);
    LifeState compute_life_state(int shown_life) const;
    void fade_change_label();
    void punch_health_label();
    void on_frame(double dt);
    void update_hold_ticker();
    QPropertyAnimation* animate(const QByteArray& property, qreal from, qreal to, double seconds,
                                QEasingCurve::Type easing);

    const CommanderSection* _commanders;
    const PanelFitting* _fitting;
    GameDataPtr _game;
    PlayerDataPtr _player;
    int _life_buffer = 0;
    bool _minus_pressed = false;
    bool _plus_pressed = false;
    double _current_long_press_time = 0.0;
    double _current_hp_per_second_time = 0.0;
    LifeState _life_state = LifeState::Healthy;
    QPointF _last_pointer;
    QString _change_text;
    bool _change_visible = false;
    qreal _change_opacity = 1.0;
    qreal _health_scale = 1.0;

    QTimer _damage_timer;
    FrameTicker _hold_ticker;
    QPointer<QPropertyAnimation> _punch;
    QPointer<QPropertyAnimation> _change_fade;
    QPointer<SeatGlow> _seat_glow;
    // Context of every connection to the records and the rows: it goes first when the counter
    // is destroyed, so no record's last signals reach a half-destroyed counter.
    QObject _links;
};
