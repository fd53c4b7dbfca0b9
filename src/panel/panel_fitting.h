#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include "config.h"
#include "seat_glow.h"

// The layout rules of a game panel: the size tier, the fitting of the life digits and the
// labels round them, the screen bleed with the glow and the border stripe, the clearance of
// the hub and the deal-in. Its panel hands it the upright size, the bleed and the hub's place;
// the view binds the sizes and rectangles.
class PanelFitting : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its panel.")

    // The font family of the life digits, with which the fitting measures.
    Q_PROPERTY(QString font_family READ font_family WRITE set_font_family NOTIFY font_family_changed)
    // The life zone's rectangle in the upright frame, as the layout places it.
    Q_PROPERTY(QRectF life_zone_rect READ life_zone_rect WRITE set_life_zone_rect NOTIFY life_zone_rect_changed)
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
    // A hub on the top edge between the corners (the middle of a side seat's inner edge, the
    // line between two ends): the stretch of the header band it covers, and how far down it
    // reaches. Headers keep their texts left of the gap, or drop below it where they don't fit.
    Q_PROPERTY(bool hub_over_edge READ hub_over_edge NOTIFY pads_changed)
    Q_PROPERTY(qreal hub_gap_start READ hub_gap_start NOTIFY pads_changed)
    Q_PROPERTY(qreal hub_gap_end READ hub_gap_end NOTIFY pads_changed)
    Q_PROPERTY(qreal hub_depth READ hub_depth NOTIFY pads_changed)
    Q_PROPERTY(qreal content_opacity READ content_opacity WRITE set_content_opacity NOTIFY deal_changed)
    Q_PROPERTY(qreal content_scale READ content_scale WRITE set_content_scale NOTIFY deal_changed)

public:
    enum class SizeTier { Regular, Compact, Minimal };
    Q_ENUM(SizeTier)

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
    // The headers' band below the top edge: the commander panel's header, the taller one.
    static constexpr double header_band_height = 72;
    static constexpr double border_stripe_height = 6;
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

    explicit PanelFitting(QObject* parent = nullptr);
    ~PanelFitting() override;

    // From the panel: its upright size, and that its layout is complete (fitting measures
    // only from then on).
    void set_local_size(QSizeF size);
    QSizeF local_size() const { return _local_size; }
    void set_ready();
    // The bleed in screen directions, turned into the upright frame with the orientation.
    void set_screen_bleed(const qreal screen[4], Config::PlayerComponentOrientation orientation);
    // Where the hub's centre lies in the upright frame, and how far it reaches.
    void set_hub(QPointF upright_center, qreal reach);
    void set_seat_glow(SeatGlow* glow);
    void play_deal_in(double delay_seconds);

    QString font_family() const { return _font_family; }
    void set_font_family(const QString& family);
    QRectF life_zone_rect() const { return _life_zone_rect; }
    void set_life_zone_rect(const QRectF& rect);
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
    // The glow's origin in the upright frame: the top-left bleed.
    QPointF bleed_offset() const { return {_bleed[0], _bleed[1]}; }
    qreal left_pad_width() const { return _left_pad_width; }
    qreal right_pad_width() const { return _right_pad_width; }
    bool hub_over_edge() const { return _hub_gap_end > _hub_gap_start; }
    qreal hub_gap_start() const { return _hub_gap_start; }
    qreal hub_gap_end() const { return _hub_gap_end; }
    qreal hub_depth() const { return _hub_depth; }
    qreal content_opacity() const { return _content_opacity; }
    void set_content_opacity(qreal opacity);
    qreal content_scale() const { return _content_scale; }
    void set_content_scale(qreal scale);
    // The digits' font at the fitted size.
    QFont health_font() const;

Q_SIGNALS:
    void font_family_changed();
    void life_zone_rect_changed();
    void size_tier_changed();
    // Every change of the upright size, after the tier is updated.
    void local_size_changed();
    void fitted();
    void bleed_changed();
    void pads_changed();
    void deal_changed();

private:
    void fit_life_labels();
    void update_glow_geometry();
    QPropertyAnimation* animate(const QByteArray& property, qreal from, qreal to, double seconds,
                                QEasingCurve::Type easing);

    bool _ready = false;
    QSizeF _local_size;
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
    qreal _hub_gap_start = 0;
    qreal _hub_gap_end = 0;
    qreal _hub_depth = 0;
    qreal _content_opacity = 1.0;
    qreal _content_scale = 1.0;
    QPointer<SeatGlow> _seat_glow;
    QPointer<QAbstractAnimation> _deal_in;
};
