#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "config.h"

// One seat as the preview shows it: its box in preview units and what is drawn in it, in its
// player's turned frame (TablePreviewView.qml draws it).
class TablePreviewSeat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TablePreview")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QRectF box READ box NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QColor fill_color READ fill_color NOTIFY changed)
    Q_PROPERTY(QColor border_color READ border_color NOTIFY changed)
    Q_PROPERTY(QColor glow_color READ glow_color NOTIFY changed)
    Q_PROPERTY(int glow_size READ glow_size NOTIFY changed)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY changed)
    Q_PROPERTY(qreal rotation READ rotation NOTIFY changed)
    Q_PROPERTY(qreal local_width READ local_width NOTIFY changed)
    Q_PROPERTY(qreal local_height READ local_height NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int font_size READ font_size NOTIFY changed)
    Q_PROPERTY(bool underline READ underline NOTIFY changed)
    Q_PROPERTY(qreal underline_thickness READ underline_thickness NOTIFY changed)
    Q_PROPERTY(bool first_player READ first_player NOTIFY changed)
    // Where the first-player star goes in the turned frame (top-left origin).
    Q_PROPERTY(QRectF star_rect READ star_rect NOTIFY changed)

public:
    struct State
    {
        bool shown = false;
        QRectF box;
        qreal radius = 6;
        QColor color;
        QColor fill_color;
        QColor border_color;
        QColor glow_color{Qt::transparent};
        int glow_size = 0;
        qreal opacity = 1;
        qreal rotation = 0;
        qreal local_width = 0;
        qreal local_height = 0;
        QString text;
        int font_size = 16;
        bool underline = false;
        qreal underline_thickness = 2;
        bool first_player = false;
        QRectF star_rect;
        bool operator==(const State&) const = default;
    };

    explicit TablePreviewSeat(QObject* parent = nullptr) : QObject(parent) {}
    void set_state(const State& state);
    const State& state() const { return _state; }

    bool shown() const { return _state.shown; }
    QRectF box() const { return _state.box; }
    qreal radius() const { return _state.radius; }
    QColor color() const { return _state.color; }
    QColor fill_color() const { return _state.fill_color; }
    QColor border_color() const { return _state.border_color; }
    QColor glow_color() const { return _state.glow_color; }
    int glow_size() const { return _state.glow_size; }
    qreal opacity() const { return _state.opacity; }
    qreal rotation() const { return _state.rotation; }
    qreal local_width() const { return _state.local_width; }
    qreal local_height() const { return _state.local_height; }
    QString text() const { return _state.text; }
    int font_size() const { return _state.font_size; }
    bool underline() const { return _state.underline; }
    qreal underline_thickness() const { return _state.underline_thickness; }
    bool first_player() const { return _state.first_player; }
    QRectF star_rect() const { return _state.star_rect; }

Q_SIGNALS:
    void changed();

private:
    State _state;
};

// A miniature of the device lying on the table: a rounded frame with a dark screen on which
// the seats of a layout deal in, show the starting life (or labels) turned to their players,
// and, for the random turn-order rules, a highlight hops from seat to seat until it lands on the
// first player. The item computes everything; TablePreviewView.qml draws the frame and seats.
class TablePreview : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int players_count READ players_count WRITE set_players_count_field NOTIFY players_count_changed)
    Q_PROPERTY(int starting_health READ starting_health WRITE set_starting_health_field NOTIFY starting_health_changed)
    Q_PROPERTY(qreal device_aspect READ device_aspect WRITE set_device_aspect NOTIFY drawing_changed)
    Q_PROPERTY(int seat_layout READ seat_layout WRITE set_seat_layout NOTIFY drawing_changed)
    Q_PROPERTY(QList<QColor> custom_seat_colors READ custom_seat_colors WRITE set_custom_seat_colors NOTIFY drawing_changed)
    Q_PROPERTY(QStringList seat_labels READ seat_labels WRITE set_seat_labels NOTIFY drawing_changed)

    Q_PROPERTY(QRectF device_rect READ device_rect NOTIFY drawing_changed)
    Q_PROPERTY(qreal frame_radius READ frame_radius NOTIFY drawing_changed)
    Q_PROPERTY(QColor frame_color READ frame_color CONSTANT)
    Q_PROPERTY(QColor screen_color READ screen_color CONSTANT)
    Q_PROPERTY(QList<TablePreviewSeat*> seats READ seats NOTIFY seats_changed)
    Q_PROPERTY(int shown_health READ shown_health NOTIFY drawing_changed)
    Q_PROPERTY(int first_player READ first_player NOTIFY drawing_changed)

public:
    static inline const QList<QColor> seat_colors = {QColor(0x32, 0xff, 0xee), QColor(0xe6, 0x31, 0x71),
                                                     QColor(0xef, 0xed, 0x17), QColor(0x0b, 0xf0, 0x3c),
                                                     QColor(0xac, 0x8f, 0xcc), QColor(0xfa, 0x8e, 0x2d)};
    static constexpr qreal bezel = 8.0;
    static constexpr qreal seat_gap = 4.0;
    static constexpr double seat_deal_duration = 0.32;
    static constexpr double seat_deal_stagger = 0.07;
    static constexpr double health_count_duration = 0.5;
    static constexpr double first_hop_pause = 0.06;
    static constexpr double hop_pause_growth = 1.28;
    static constexpr int min_hops = 7;
    static constexpr double pulse_duration = 0.6;

    explicit TablePreview(QQuickItem* parent = nullptr);
    ~TablePreview() override;

    Q_INVOKABLE void set_players_count(int count, bool animated = true);
    Q_INVOKABLE void set_starting_health(int health, bool animated = true);
    Q_INVOKABLE void play_player_order(Config::PlayerOrder order, bool animated = true);

    // Texts that read differently when turned upside down (6, 9, 16, 18, 10 ...).
    static bool reads_differently_upside_down(const QString& text);
    // The star's square in a turned frame of this size whose text (in the preview's font at
    // font_size) is centred: above the digits as the player reads them, or before them where a
    // short seat leaves no room above; shrunk only when neither place has room for its full
    // size (font size x 1.1), and never over the digits or out of the frame.
    static QRectF star_rect_for(const QString& text, int font_size, const QSizeF& frame);
    // The moment the highlight lands after the hops start.
    static double landing_time(int hops);
    // Device rectangle for a preview of the given size and device aspect (width / height).
    static QRectF compute_device_rect(const QSizeF& size, qreal aspect);

    int players_count() const { return _players_count; }
    void set_players_count_field(int count);
    int starting_health() const { return _starting_health; }
    void set_starting_health_field(int health);
    qreal device_aspect() const { return _device_aspect; }
    void set_device_aspect(qreal aspect);
    int seat_layout() const { return _seat_layout; }
    void set_seat_layout(int layout);
    QList<QColor> custom_seat_colors() const { return _custom_seat_colors; }
    void set_custom_seat_colors(const QList<QColor>& colors);
    QStringList seat_labels() const { return _seat_labels; }
    void set_seat_labels(const QStringList& labels);

    QRectF device_rect() const { return _device_rect; }
    qreal frame_radius() const { return _frame_radius; }
    static QColor frame_color() { return QColor::fromRgbF(1, 1, 1, 0.22f); }
    static QColor screen_color() { return QColor::fromRgbF(0.09f, 0.1f, 0.11f); }
    QList<TablePreviewSeat*> seats() const { return _seats; }
    int shown_health() const { return _shown_health; }
    int first_player() const { return _first_player; }

    // For tests and owners that inspect the state.
    const QList<int>& colour_order() const { return _colour_order; }
    const QList<double>& seat_progress() const { return _progress; }
    double pulse() const { return _pulse; }
    int hop_count() const { return _hops; }
    bool hopping() const { return _hop_animation != nullptr; }
    bool dealing() const { return _deal_animation && _deal_animation->state() == QAbstractAnimation::Running; }
    // The random source: any whole number; tests give a fixed sequence.
    void set_random_source(std::function<quint32()> source) { _random = std::move(source); }

Q_SIGNALS:
    void players_count_changed();
    void starting_health_changed();
    void drawing_changed();
    void seats_changed();

protected:
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void redraw();
    void reset_colour_order();
    void shuffle_colours();
    int random_seat();
    qreal visible_screen_aspect() const;
    void hop_step(double seconds);
    void stop_hops();

    int _players_count = Config::default_players_count;
    int _starting_health = int(Config::StartingHealth::Commander);
    qreal _device_aspect = 0.0;
    int _seat_layout = -1;
    QList<QColor> _custom_seat_colors;
    QStringList _seat_labels;

    QList<double> _progress;
    QList<int> _colour_order;
    int _first_player = -1;
    double _pulse = 0.0;
    int _shown_health = int(Config::StartingHealth::Commander);
    int _hops = 0;
    int _hops_done = 0;
    bool _landed = false;
    bool _shuffle_on_hop = false;

    QRectF _device_rect;
    qreal _frame_radius = 0;
    QList<TablePreviewSeat*> _seats;
    QPointer<QVariantAnimation> _deal_animation;
    QPointer<QVariantAnimation> _health_animation;
    QPointer<QVariantAnimation> _hop_animation;
    QMetaObject::Connection _window_width;
    QMetaObject::Connection _window_height;
    std::function<quint32()> _random;
};
