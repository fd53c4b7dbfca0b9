#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlListProperty>
#include <QRectF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "commander_component.h"
#include "frame_ticker.h"
#include "life_history.h"
#include "player_component.h"
#include "seat_glow.h"

// The player panel of the game screen, as the view-model of PlayerGameView.qml: the life
// counter with its two zones, the pending change and its commit, the life states, the
// commander rows with their strip, chip and panel, the life history, the glow, and the layout
// rules (size tiers, fitting of the digits, screen bleed, hub clearance, deal-in). Everything
// the layout shows is a property here; the layout binds to it and forwards the players' input.
//
// The class is written in four files: this one's .cpp (setup and refresh), _life.cpp (the
// life counter), _commanders.cpp (the commander section) and _layout.cpp (tiers and fitting).
class PlayerGameComponent : public PlayerComponent
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int grace_period READ grace_period WRITE set_grace_period NOTIFY grace_period_changed)
    Q_PROPERTY(int commander_grace_period READ commander_grace_period WRITE set_commander_grace_period NOTIFY
                   grace_period_changed)
    // The font family of the life digits, with which the fitting measures.
    Q_PROPERTY(QString font_family READ font_family WRITE set_font_family NOTIFY font_family_changed)
    // The life zone's rectangle in the upright frame, as the layout places it.
    Q_PROPERTY(QRectF life_zone_rect READ life_zone_rect WRITE set_life_zone_rect NOTIFY life_zone_rect_changed)
    Q_PROPERTY(SeatGlow* seat_glow READ seat_glow WRITE set_seat_glow NOTIFY seat_glow_changed)
    Q_PROPERTY(LifeHistory* life_history READ life_history CONSTANT)

    // Life counter.
    Q_PROPERTY(QString player_name READ player_name NOTIFY player_name_changed)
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

    // Sections.
    Q_PROPERTY(bool commander_panel_open READ is_commander_panel_open NOTIFY sections_changed)
    Q_PROPERTY(bool history_shown READ is_history_shown NOTIFY sections_changed)
    Q_PROPERTY(bool game_section_visible READ game_section_visible NOTIFY sections_changed)
    Q_PROPERTY(bool life_zone_visible READ life_zone_visible NOTIFY sections_changed)
    Q_PROPERTY(bool counter_strip_visible READ counter_strip_visible NOTIFY sections_changed)
    Q_PROPERTY(bool commander_chip_visible READ commander_chip_visible NOTIFY sections_changed)
    Q_PROPERTY(qreal section_opacity READ section_opacity WRITE set_section_opacity NOTIFY section_opacity_changed)

    // Commander section.
    Q_PROPERTY(QQmlListProperty<CommanderComponent> commander_rows READ commander_rows NOTIFY commander_rows_changed)
    Q_PROPERTY(int commander_count READ commander_count NOTIFY commander_rows_changed)
    Q_PROPERTY(QString panel_title READ panel_title NOTIFY panel_title_changed)
    Q_PROPERTY(int chip_value READ chip_value NOTIFY summary_changed)
    Q_PROPERTY(QColor chip_color READ chip_color NOTIFY summary_changed)
    Q_PROPERTY(int counter_label_size READ counter_label_size CONSTANT)
    // Whether the rows put the owner's name on a line of its own (narrow panels).
    Q_PROPERTY(bool rows_stacked READ rows_stacked NOTIFY rows_stacked_changed)

    // Layout and fitting.
    Q_PROPERTY(SizeTier size_tier READ size_tier NOTIFY size_tier_changed)
    Q_PROPERTY(int identity_bar_height READ identity_bar_height NOTIFY size_tier_changed)
    Q_PROPERTY(int player_name_font_size READ player_name_font_size NOTIFY size_tier_changed)
    Q_PROPERTY(int health_font_size READ health_font_size NOTIFY fitted)
    Q_PROPERTY(int health_outline_size READ health_outline_size NOTIFY fitted)
    Q_PROPERTY(int health_shadow_size READ health_shadow_size NOTIFY fitted)
    Q_PROPERTY(int change_font_size READ change_font_size NOTIFY fitted)
    Q_PROPERTY(qreal change_label_y READ change_label_y NOTIFY fitted)
    Q_PROPERTY(qreal change_label_height READ change_label_height NOTIFY fitted)
    Q_PROPERTY(int glyph_font_size READ glyph_font_size NOTIFY fitted)
    Q_PROPERTY(QRectF glow_rect READ glow_rect NOTIFY bleed_changed)
    Q_PROPERTY(QRectF stripe_rect READ stripe_rect NOTIFY bleed_changed)
    Q_PROPERTY(qreal left_pad_width READ left_pad_width NOTIFY pads_changed)
    Q_PROPERTY(qreal right_pad_width READ right_pad_width NOTIFY pads_changed)
    Q_PROPERTY(qreal content_opacity READ content_opacity WRITE set_content_opacity NOTIFY deal_changed)
    Q_PROPERTY(qreal content_scale READ content_scale WRITE set_content_scale NOTIFY deal_changed)
    // The canvas whose coordinates set_hub_clearance takes; found from the ancestors when unset.
    Q_PROPERTY(QQuickItem* canvas_item READ canvas_item WRITE set_canvas_item NOTIFY canvas_item_changed)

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
    // Strong enough for 3:1 against the panel in every seat colour (the pink is the dimmest).
    static constexpr double glyph_idle_alpha = 0.85;
    static constexpr double glyph_pressed_alpha = 1.0;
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
    void set_screen_bleed(qreal left, qreal top, qreal right, qreal bottom) override;
    void set_hub_clearance(QPointF canvas_center, qreal radius) override;
    Q_INVOKABLE void play_deal_in(double delay_seconds);
    Q_INVOKABLE void create_commander_components();
    // Commits every pending change at once, as the grace timers would, so a save loses nothing.
    Q_INVOKABLE void commit_pending_changes();
    bool has_pending_changes() const;
    void update_component() override;

    // The players' input, forwarded by the layout. Positions are in the upright frame.
    Q_INVOKABLE void press_minus(QPointF position);
    Q_INVOKABLE void release_minus();
    Q_INVOKABLE void click_minus(QPointF position);
    Q_INVOKABLE void press_plus(QPointF position);
    Q_INVOKABLE void release_plus();
    Q_INVOKABLE void click_plus(QPointF position);
    Q_INVOKABLE void set_history_shown(bool shown);
    Q_INVOKABLE void open_commander_panel();
    Q_INVOKABLE void close_commander_panel();
    Q_INVOKABLE void submit_name(const QString& text);
    void step(int change);

    int grace_period() const { return _damage_timer.interval(); }
    void set_grace_period(int ms);
    int commander_grace_period() const { return _commander_grace_period; }
    void set_commander_grace_period(int ms);
    bool grace_running() const { return _damage_timer.isActive(); }
    QString font_family() const { return _font_family; }
    void set_font_family(const QString& family);
    QRectF life_zone_rect() const { return _life_zone_rect; }
    void set_life_zone_rect(const QRectF& rect);
    SeatGlow* seat_glow() const { return _seat_glow; }
    void set_seat_glow(SeatGlow* glow);
    LifeHistory* life_history() const { return _life_history; }
    QQuickItem* canvas_item() const { return _canvas_item; }
    void set_canvas_item(QQuickItem* item);

    QString player_name() const { return _player_name; }
    int shown_life() const;
    int pending_total() const;
    int life_buffer() const { return _life_buffer; }
    QString change_text() const { return _change_text; }
    bool change_visible() const { return _change_visible; }
    qreal change_opacity() const { return _change_opacity; }
    void set_change_opacity(qreal opacity);
    qreal health_scale() const { return _health_scale; }
    void set_health_scale(qreal scale);
    qreal minus_glyph_alpha() const { return _is_minus_hp_button_pressed ? glyph_pressed_alpha : glyph_idle_alpha; }
    qreal plus_glyph_alpha() const { return _is_plus_hp_button_pressed ? glyph_pressed_alpha : glyph_idle_alpha; }
    double current_long_press_time() const { return _current_long_press_time; }
    LifeState life_state() const { return _life_state; }
    qreal state_alpha() const { return _life_state == LifeState::Eliminated ? eliminated_alpha : 1.0; }

    bool is_commander_panel_open() const { return _is_commander_panel_open; }
    bool is_history_shown() const { return _history_shown; }
    bool game_section_visible() const { return !_is_commander_panel_open; }
    bool life_zone_visible() const { return !_history_shown; }
    bool counter_strip_visible() const;
    bool commander_chip_visible() const;
    qreal section_opacity() const { return _section_opacity; }
    void set_section_opacity(qreal opacity);

    QQmlListProperty<CommanderComponent> commander_rows();
    int commander_count() const { return int(_commander_components.size()); }
    const QList<CommanderComponent*>& commander_components() const { return _commander_components; }
    QString panel_title() const { return _panel_title; }
    int chip_value() const { return _chip_value; }
    QColor chip_color() const { return _chip_color; }
    int counter_label_size() const { return counter_font_size; }
    bool rows_stacked() const { return _rows_stacked; }

    SizeTier size_tier() const { return _size_tier; }
    int identity_bar_height() const { return identity_bar_height(_size_tier); }
    int player_name_font_size() const { return player_name_font_size(_size_tier); }
    int health_font_size() const { return _health_font_size; }
    int health_outline_size() const { return int(_health_font_size * health_inner_halo_ratio); }
    int health_shadow_size() const { return int(_health_font_size * health_outer_halo_ratio); }
    int change_font_size() const { return _change_font_size; }
    qreal change_label_y() const { return _change_label_y; }
    qreal change_label_height() const { return _change_label_height; }
    int glyph_font_size() const { return _glyph_font_size; }
    QRectF glow_rect() const;
    QRectF stripe_rect() const;
    QList<qreal> screen_bleed() const { return {_bleed[0], _bleed[1], _bleed[2], _bleed[3]}; }
    qreal left_pad_width() const { return _left_pad_width; }
    qreal right_pad_width() const { return _right_pad_width; }
    qreal content_opacity() const { return _content_opacity; }
    void set_content_opacity(qreal opacity);
    qreal content_scale() const { return _content_scale; }
    void set_content_scale(qreal scale);
    bool is_game_set_up() const { return _game_set_up; }
    // The digits' font at the fitted size.
    QFont health_font() const;

Q_SIGNALS:
    void change_committed();
    void grace_period_changed();
    void font_family_changed();
    void life_zone_rect_changed();
    void seat_glow_changed();
    void canvas_item_changed();
    void player_name_changed();
    void shown_life_changed();
    void change_label_changed();
    void health_scale_changed();
    void glyphs_changed();
    void life_state_changed();
    void sections_changed();
    void section_opacity_changed();
    void commander_rows_changed();
    void panel_title_changed();
    void summary_changed();
    void rows_stacked_changed();
    void size_tier_changed();
    void fitted();
    void bleed_changed();
    void pads_changed();
    void deal_changed();

protected:
    void setup() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void try_setup_game();
    // Life counter.
    void commit_life_buffer();
    void update_life_label();
    void update_life_state(int shown_life, bool animated);
    // Gives the glow the colour and intensity of the life state, without a flash.
    void apply_glow_state(bool animated);
    LifeState compute_life_state(int shown_life) const;
    void fade_change_label();
    void punch_health_label();
    void on_frame(double dt);
    void update_hold_ticker();
    // Commander section.
    void update_sections();
    void update_rows_layout();
    void update_summary();
    void fade_in_section();
    void on_commander_life_buffer_changed(int commander_id, int value);
    void on_commander_damage_changed();
    bool any_row_committing() const;
    // Layout.
    void on_local_size_changed(QSizeF size);
    void fit_life_labels();
    void update_glow_geometry();
    QPointF canvas_to_upright(QPointF canvas_point) const;
    QPropertyAnimation* animate(const QByteArray& property, qreal from, qreal to, double seconds,
                                QEasingCurve::Type easing);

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
    QString _player_name;
    QString _change_text;
    bool _change_visible = false;
    qreal _change_opacity = 1.0;
    qreal _health_scale = 1.0;

    QTimer _damage_timer;
    int _commander_grace_period = 1500;
    FrameTicker _hold_ticker;
    QPointer<QPropertyAnimation> _punch;
    QPointer<QPropertyAnimation> _change_fade;
    QPointer<QAbstractAnimation> _deal_in;
    QPointer<QPropertyAnimation> _section_fade;

    // Commander section.
    QList<CommanderComponent*> _commander_components;
    bool _is_commander_panel_open = false;
    bool _history_shown = false;
    qreal _section_opacity = 1.0;
    QString _panel_title;
    int _chip_value = 0;
    bool _rows_stacked = false;
    QColor _chip_color{Qt::white};

    // Layout.
    QString _font_family;
    QRectF _life_zone_rect;
    SizeTier _size_tier = SizeTier::Regular;
    qreal _bleed[4] = {0, 0, 0, 0};
    int _health_font_size = 0;
    int _change_font_size = 28;
    qreal _change_label_y = 0;
    qreal _change_label_height = 0;
    int _glyph_font_size = 40;
    qreal _left_pad_width = header_side_pad;
    qreal _right_pad_width = 0;
    qreal _content_opacity = 1.0;
    qreal _content_scale = 1.0;

    QPointer<SeatGlow> _seat_glow;
    LifeHistory* _life_history;
    QPointer<QQuickItem> _canvas_item;

    // Context of every connection to the records: it goes first when the panel is destroyed,
    // so no record's last signals reach a half-destroyed panel.
    QObject _links;
};
