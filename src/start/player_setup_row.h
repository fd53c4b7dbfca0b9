#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "config.h"
#include "game_data.h"

// One colour swatch of a setup row's swatch line.
class PlayerSetupSwatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Swatches belong to their row.")
    Q_PROPERTY(Config::PlayerColor player_color READ player_color CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(bool is_current READ is_current NOTIFY changed)
    Q_PROPERTY(bool is_taken READ is_taken NOTIFY changed)
    // The disc's opacity: taken colours are drawn faded, and can still be picked.
    Q_PROPERTY(double disc_opacity READ disc_opacity NOTIFY changed)

public:
    PlayerSetupSwatch(Config::PlayerColor color, QObject* parent);
    Config::PlayerColor player_color() const { return _player_color; }
    QColor color() const { return Config::get_player_color(_player_color); }
    bool is_current() const { return _is_current; }
    bool is_taken() const { return _is_taken; }
    double disc_opacity() const { return _is_taken ? 0.3 : 1.0; }
    void set_state(bool current, bool taken);

Q_SIGNALS:
    void changed();

private:
    Config::PlayerColor _player_color;
    bool _is_current = false;
    bool _is_taken = false;
};

// One player's row on the setup screen: seat number, colour dot with its swatch line, the name
// field, the commander count and the drag handle. It edits its player directly; the setup
// screen owns the order of the rows and moves them, and the row gives the visual side of a
// drag: the lift, the glide into a slot and the offset that keeps a dragged row under the
// pointer. Its delegate (PlayerSetupRowView.qml) binds to it.
class PlayerSetupRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by the setup screen.")
    Q_PROPERTY(PlayerData* player READ player CONSTANT)
    Q_PROPERTY(GameData* game READ game CONSTANT)
    Q_PROPERTY(int commanders_count READ commanders_count WRITE set_commanders_count NOTIFY commanders_count_changed)
    Q_PROPERTY(double visual_offset READ visual_offset WRITE set_visual_offset NOTIFY visual_offset_changed)
    Q_PROPERTY(double lift_scale READ lift_scale WRITE _set_lift_scale NOTIFY lift_scale_changed)
    Q_PROPERTY(bool dragged READ is_dragged NOTIFY dragged_changed)
    Q_PROPERTY(bool swatches_open READ swatches_open NOTIFY swatches_open_changed)
    Q_PROPERTY(double minimum_height READ minimum_height NOTIFY swatches_open_changed)
    Q_PROPERTY(QString seat_label READ seat_label NOTIFY seat_label_changed)
    Q_PROPERTY(QString placeholder_name READ placeholder_name NOTIFY placeholder_name_changed)
    Q_PROPERTY(QString name_text READ name_text NOTIFY shown_changed)
    Q_PROPERTY(QColor color READ color NOTIFY shown_changed)
    Q_PROPERTY(QColor body_color READ body_color NOTIFY shown_changed)
    Q_PROPERTY(QColor border_color READ border_color NOTIFY shown_changed)
    Q_PROPERTY(QColor glow_color READ glow_color NOTIFY shown_changed)
    Q_PROPERTY(QString commanders_text READ commanders_text NOTIFY shown_changed)
    Q_PROPERTY(bool commander_tile_shown READ commander_tile_shown CONSTANT)
    Q_PROPERTY(QList<PlayerSetupSwatch*> swatches READ swatches CONSTANT)
    Q_PROPERTY(int max_name_length MEMBER max_name_length CONSTANT)
    Q_PROPERTY(double row_height MEMBER row_height CONSTANT)
    Q_PROPERTY(double swatches_height MEMBER swatches_height CONSTANT)

public:
    static constexpr double row_height = 112.0;
    static constexpr double swatches_height = 104.0;
    static constexpr int max_name_length = 24;

    // Set up for a player of game: content, refresh, and the players' colour changes.
    PlayerSetupRow(PlayerData* player, GameData* game, QObject* parent = nullptr);
    ~PlayerSetupRow() override;

    PlayerData* player() const { return _player; }
    GameData* game() const { return _game; }
    int commanders_count() const { return _commanders_count; }
    void set_commanders_count(int count);
    double visual_offset() const { return _visual_offset; }
    void set_visual_offset(double offset);
    double lift_scale() const { return _lift_scale_value; }
    bool is_dragged() const { return _dragged; }
    bool swatches_open() const { return _swatches_open; }
    double minimum_height() const { return _swatches_open ? row_height + swatches_height : row_height; }
    int seat_number() const { return _seat_number; }
    QString seat_label() const { return QString::number(_seat_number); }
    QString placeholder_name() const { return _placeholder_name; }
    QString name_text() const { return _name_text; }
    QColor color() const { return _color; }
    QColor body_color() const;
    QColor border_color() const;
    QColor glow_color() const;
    QString commanders_text() const { return QString::number(_commanders_count); }
    bool commander_tile_shown() const;
    QList<PlayerSetupSwatch*> swatches() const { return _swatches; }
    bool sliding() const { return _slide.state() == QAbstractAnimation::Running; }
    // The touch point that holds the handle (-1: the mouse).
    int drag_point_id() const { return _drag_point_id; }

    Q_INVOKABLE void set_seat_number(int number);
    Q_INVOKABLE void set_placeholder_name(const QString& text);
    Q_INVOKABLE void set_dragged(bool is_dragged);
    Q_INVOKABLE void follow(double offset);
    Q_INVOKABLE void slide_to_slot(double start_offset);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void close_color_picker();

    // Input from the delegate.
    Q_INVOKABLE void press_color_dot();
    Q_INVOKABLE void pick_color(Config::PlayerColor color);
    Q_INVOKABLE void press_commander_tile();
    // The name field's text changed (it is already in upper case and within the limit).
    Q_INVOKABLE void set_name(const QString& text);
    // The handle was pressed at this vertical position in window coordinates.
    Q_INVOKABLE void press_handle(double window_y, int point_id = -1);
    // The handle lost its pointer without a release (cancelled touch, grab taken away).
    Q_INVOKABLE void cancel_handle();

Q_SIGNALS:
    void drag_started(PlayerSetupRow* row, double window_y);
    void drag_cancelled(PlayerSetupRow* row);
    void color_changed();
    void commanders_count_changed();
    void visual_offset_changed();
    void lift_scale_changed();
    void dragged_changed();
    void swatches_open_changed();
    void seat_label_changed();
    void placeholder_name_changed();
    void shown_changed();

private:
    static constexpr int _max_commanders = 2;
    static constexpr double _lift_scale = 1.03;
    static constexpr int _lift_duration_ms = 150;
    static constexpr int _slide_duration_ms = 200;

    void _set_swatches_open(bool open);
    void _set_lift_scale(double scale);
    void _subscribe_to_players();

    QPointer<PlayerData> _player;
    QPointer<GameData> _game;
    int _commanders_count = 1;
    double _visual_offset = 0.0;
    double _lift_scale_value = 1.0;
    bool _dragged = false;
    bool _swatches_open = false;
    int _seat_number = 0;
    QString _placeholder_name;
    QString _name_text;
    QColor _color;
    int _drag_point_id = -1;
    QList<PlayerSetupSwatch*> _swatches;
    QList<QMetaObject::Connection> _color_subscriptions;
    QPropertyAnimation _slide;
    QPropertyAnimation _lift;
};
