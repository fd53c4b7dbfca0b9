#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "frame_ticker.h"
#include "player_component.h"

#include "life_history.h"
#include "press_zone.h"
#include "seat_glow.h"

class CommanderComponent;

// The player panel of the game screen: the life counter with its two zones, the pending change
// and its commit, the life states, the commander rows with their strip, chip and panel, the
// life history, the glow, and the layout rules (size tiers, fitting of the digits, screen
// bleed, hub clearance, deal-in). The layout (PlayerGameView.qml) provides the children.
class PlayerGameComponent : public PlayerComponent
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int grace_period READ grace_period WRITE set_grace_period NOTIFY grace_period_changed)
    Q_PROPERTY(int shown_life READ shown_life NOTIFY shown_life_changed)
    Q_PROPERTY(int pending_total READ pending_total NOTIFY shown_life_changed)
    Q_PROPERTY(LifeState life_state READ life_state NOTIFY life_state_changed)
    Q_PROPERTY(SizeTier size_tier READ size_tier NOTIFY size_tier_changed)
    Q_PROPERTY(bool commander_panel_open READ is_commander_panel_open NOTIFY sections_changed)
    Q_PROPERTY(bool history_shown READ is_history_shown NOTIFY sections_changed)
    Q_PROPERTY(int commander_count READ commander_count NOTIFY sections_changed)
    Q_PROPERTY(int health_font_size READ health_font_size NOTIFY fitted)

    // Children that the layout provides, by role.
    Q_PROPERTY(QQuickItem* life_zone MEMBER _life_zone WRITE set_life_zone)
    Q_PROPERTY(PressZone* minus_zone MEMBER _minus_zone)
    Q_PROPERTY(PressZone* plus_zone MEMBER _plus_zone)
    Q_PROPERTY(QQuickItem* health_label MEMBER _health_label)
    Q_PROPERTY(QQuickItem* health_change_label MEMBER _health_change_label)
    Q_PROPERTY(QQuickItem* minus_glyph MEMBER _minus_glyph)
    Q_PROPERTY(QQuickItem* plus_glyph MEMBER _plus_glyph)
    Q_PROPERTY(QQuickItem* player_name MEMBER _player_name)
    Q_PROPERTY(QQuickItem* border_stripe MEMBER _border_stripe)
    Q_PROPERTY(QQuickItem* panel_life MEMBER _panel_life)
    Q_PROPERTY(SeatGlow* seat_glow MEMBER _seat_glow)
    Q_PROPERTY(LifeHistory* life_history MEMBER _life_history)
    Q_PROPERTY(QQuickItem* history_button MEMBER _history_button)
    Q_PROPERTY(QQuickItem* identity_bar MEMBER _identity_bar)
    Q_PROPERTY(QQuickItem* identity_left_pad MEMBER _identity_left_pad)
    Q_PROPERTY(QQuickItem* identity_right_pad MEMBER _identity_right_pad)
    Q_PROPERTY(QQuickItem* header_left_pad MEMBER _header_left_pad)
    Q_PROPERTY(QQuickItem* header_right_pad MEMBER _header_right_pad)
    Q_PROPERTY(QQuickItem* game_container MEMBER _game_container)
    Q_PROPERTY(QQuickItem* life_history_container MEMBER _life_history_container)
    Q_PROPERTY(QQuickItem* counter_strip MEMBER _counter_strip)
    Q_PROPERTY(QQuickItem* counter_summary MEMBER _counter_summary)
    Q_PROPERTY(QQuickItem* commander_chip MEMBER _commander_chip)
    Q_PROPERTY(QQuickItem* chip_value MEMBER _chip_value)
    Q_PROPERTY(QQuickItem* commander_damage_panel MEMBER _commander_damage_panel)
    Q_PROPERTY(QQuickItem* panel_title MEMBER _panel_title)
    Q_PROPERTY(QQuickItem* commander_rows MEMBER _commander_rows)
    // The canvas whose coordinates set_hub_clearance takes; found from the ancestors when unset.
    Q_PROPERTY(QQuickItem* canvas_item MEMBER _canvas_item)

public:
    enum class LifeState { Healthy, Low, Eliminated };
    Q_ENUM(LifeState)
    enum class SizeTier { Regular, Compact, Minimal };
    Q_ENUM(SizeTier)

    // Life counter.
    static constexpr double low_life_ratio = 0.25;
    static QColor low_life_color() { return QColor(0xff, 0x2a, 0x3c); }
    static QColor eliminated_color() { return QColor(0x5b, 0x60, 0x68); }
    static constexpr double low_life_state_mix = 0.75;
    static constexpr double eliminated_intensity = 0.35;
    static constexpr double eliminated_alpha = 0.45;
    static QColor life_gained_color() { return QColor(0x7d, 0xff, 0xb0); }
    static QColor life_lost_color() { return QColor(0xff, 0x3b, 0x54); }
    static constexpr double health_punch_scale = 1.1;
    static constexpr double health_punch_duration = 0.22;
    static constexpr double glyph_idle_alpha = 0.35;
    static constexpr double glyph_pressed_alpha = 0.8;
    static constexpr double change_fade_duration = 0.5;
    // Commander section.
    static constexpr int counter_font_size = 34;
    static constexpr double stacked_rows_max_width = 400;
    static constexpr double panel_fade_duration = 0.15;
    // Layout and fitting.
    static constexpr double regular_tier_min_height = 380;
    static constexpr double compact_tier_min_height = 260;
    static constexpr double health_zone_ratio = 0.7;
    static constexpr int min_health_font_size = 48;
    static constexpr int max_health_font_size = 260;
    static constexpr double digits_top_ratio = 0.37;
    static constexpr double health_inner_halo_ratio = 0.05;
    static constexpr double health_outer_halo_ratio = 0.11;
    static constexpr double header_side_pad = 20;
    static constexpr double hub_corner_clearance = 48;
    static constexpr double _border_stripe_height = 6;
    static constexpr double deal_duration = 0.45;
    static constexpr double deal_start_scale = 0.9;
    static QString widest_health_text() { return QStringLiteral("-188"); }
    static int identity_bar_height(SizeTier tier);
    static int player_name_font_size(SizeTier tier);
    static SizeTier tier_for_height(qreal height);
    // Which screen side's bleed each upright side (left, top, right, bottom) takes.
    static QList<int> bleed_sides(Config::PlayerComponentOrientation orientation);
    // The life digits' font size for a life zone of this size, measured with the given font.
    static int fit_health_font_size(QFont font, qreal width, qreal height);

    explicit PlayerGameComponent(QQuickItem* parent = nullptr);
    ~PlayerGameComponent() override;

    // For the seating container and the game screen.
    Q_INVOKABLE void set_screen_bleed(qreal left, qreal top, qreal right, qreal bottom);
    Q_INVOKABLE void set_hub_clearance(QPointF canvas_center, qreal radius);
    Q_INVOKABLE void play_deal_in(double delay_seconds);
    Q_INVOKABLE void create_commander_components();
    // Commits every pending change at once, as the grace timers would, so a save loses nothing.
    Q_INVOKABLE void commit_pending_changes();
    void update_component() override;

    int grace_period() const { return _damage_timer.interval(); }
    void set_grace_period(int ms);
    QTimer& damage_timer() { return _damage_timer; }

    int shown_life() const;
    int pending_total() const;
    int life_buffer() const { return _life_buffer; }
    double current_long_press_time() const { return _current_long_press_time; }
    LifeState life_state() const { return _life_state; }
    SizeTier size_tier() const { return _size_tier; }
    bool is_commander_panel_open() const { return _is_commander_panel_open; }
    bool is_history_shown() const { return _history_shown; }
    int commander_count() const { return int(_commander_components.size()); }
    const QList<CommanderComponent*>& commander_components() const { return _commander_components; }
    QList<QQuickItem*> counter_labels() const;
    int health_font_size() const { return _health_font_size; }
    QList<qreal> screen_bleed() const { return {_bleed[0], _bleed[1], _bleed[2], _bleed[3]}; }
    bool is_game_set_up() const { return _game_set_up; }

    // Routed from the layout. Positions are in the upright frame (the content's coordinates).
    Q_INVOKABLE void _on_minus_pressed(QPointF position);
    Q_INVOKABLE void _on_minus_released();
    Q_INVOKABLE void _on_minus_clicked(QPointF position);
    Q_INVOKABLE void _on_plus_pressed(QPointF position);
    Q_INVOKABLE void _on_plus_released();
    Q_INVOKABLE void _on_plus_clicked(QPointF position);
    Q_INVOKABLE void _on_damage_timer_timeout();
    Q_INVOKABLE void _on_history_toggled(bool pressed);
    Q_INVOKABLE void _on_commander_panel_opened();
    Q_INVOKABLE void _on_commander_panel_closed();
    Q_INVOKABLE void _on_name_text_submitted(const QString& text);

    void step(int change);
    void set_life_zone(QQuickItem* zone);

Q_SIGNALS:
    void change_committed();
    void grace_period_changed();
    void shown_life_changed();
    void life_state_changed();
    void size_tier_changed();
    void sections_changed();
    void fitted();

protected:
    void setup() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void try_setup_game();
    void update_life_label();
    void update_life_state(int shown_life, bool animated);
    LifeState compute_life_state(int shown_life) const;
    void fade_change_label();
    void punch_health_label();
    void on_frame(double dt);
    void update_hold_ticker();
    void on_local_size_changed(QSizeF size);
    void update_sections();
    void update_rows_layout();
    void update_summary();
    void fit_life_labels();
    void update_glow_geometry();
    void apply_bleed_geometry();
    void fade_in(QQuickItem* section);
    void _on_commander_life_buffer_changed(int commander_id, int value);
    void _on_commander_damage_changed();
    bool any_row_committing() const;
    QPointF canvas_to_upright(QPointF canvas_point) const;

    // State of the life counter.
    int _life_buffer = 0;
    QMap<int, int> _commander_life_buffer;
    bool _is_minus_hp_button_pressed = false;
    bool _is_plus_hp_button_pressed = false;
    double _current_long_press_time = 0.0;
    double _current_hp_per_second_time = 0.0;
    LifeState _life_state = LifeState::Healthy;
    QPointF _last_pointer;
    bool _game_set_up = false;

    QTimer _damage_timer;
    FrameTicker _hold_ticker;
    QPointer<QPropertyAnimation> _punch;
    QPointer<QPropertyAnimation> _change_fade;
    QPointer<QAbstractAnimation> _deal_in;
    QPointer<QPropertyAnimation> _section_fade;

    // Commander section.
    QList<CommanderComponent*> _commander_components;
    QList<QPointer<QQuickItem>> _counter_labels;
    bool _is_commander_panel_open = false;
    bool _history_shown = false;

    // Layout.
    SizeTier _size_tier = SizeTier::Regular;
    qreal _bleed[4] = {0, 0, 0, 0};
    int _health_font_size = 0;

    QQuickItem* _life_zone = nullptr;
    PressZone* _minus_zone = nullptr;
    PressZone* _plus_zone = nullptr;
    QQuickItem* _health_label = nullptr;
    QQuickItem* _health_change_label = nullptr;
    QQuickItem* _minus_glyph = nullptr;
    QQuickItem* _plus_glyph = nullptr;
    QQuickItem* _player_name = nullptr;
    QQuickItem* _border_stripe = nullptr;
    QQuickItem* _panel_life = nullptr;
    SeatGlow* _seat_glow = nullptr;
    LifeHistory* _life_history = nullptr;
    QQuickItem* _history_button = nullptr;
    QQuickItem* _identity_bar = nullptr;
    QQuickItem* _identity_left_pad = nullptr;
    QQuickItem* _identity_right_pad = nullptr;
    QQuickItem* _header_left_pad = nullptr;
    QQuickItem* _header_right_pad = nullptr;
    QQuickItem* _game_container = nullptr;
    QQuickItem* _life_history_container = nullptr;
    QQuickItem* _counter_strip = nullptr;
    QQuickItem* _counter_summary = nullptr;
    QQuickItem* _commander_chip = nullptr;
    QQuickItem* _chip_value = nullptr;
    QQuickItem* _commander_damage_panel = nullptr;
    QQuickItem* _panel_title = nullptr;
    QQuickItem* _commander_rows = nullptr;
    QQuickItem* _canvas_item = nullptr;

    // Context of every connection to the records and the layout's children: it goes first
    // when the panel is destroyed, so no child's last signals reach a half-destroyed panel.
    QObject _links;
};
