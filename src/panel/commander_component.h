#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "frame_ticker.h"
#include "game_data.h"
#include "player_data.h"
#include "press_zone.h"

// One commander row of a panel: the damage that the panel's player has taken from one
// commander, with − and + buttons, hold-to-repeat and a pending amount that is committed
// after a grace period as one life change.
class CommanderComponent : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int commander_id READ commander_id WRITE set_commander_id NOTIFY commander_id_changed)
    Q_PROPERTY(PlayerData* player READ player NOTIFY player_changed)
    Q_PROPERTY(QColor opponent_color READ get_opponent_color NOTIFY opponent_color_changed)
    Q_PROPERTY(int shown_damage READ get_shown_damage NOTIFY damage_changed)
    Q_PROPERTY(bool stacked READ stacked NOTIFY stacked_changed)
    Q_PROPERTY(int grace_period READ grace_period WRITE set_grace_period NOTIFY grace_period_changed)
    // Children that the row's layout provides.
    Q_PROPERTY(QQuickItem* color_bar MEMBER _color_bar)
    Q_PROPERTY(QQuickItem* opponent_name MEMBER _opponent_name)
    Q_PROPERTY(QQuickItem* stacked_name_margin MEMBER _stacked_name_margin)
    Q_PROPERTY(QQuickItem* stacked_name MEMBER _stacked_name)
    Q_PROPERTY(QQuickItem* value_label MEMBER _value_label)
    Q_PROPERTY(PressZone* minus_button MEMBER _minus_button)
    Q_PROPERTY(PressZone* plus_button MEMBER _plus_button)

public:
    static constexpr int lethal_damage = 21;
    static QColor lethal_color() { return QColor(0xff, 0x3b, 0x54); }

    explicit CommanderComponent(QQuickItem* parent = nullptr);
    ~CommanderComponent() override;

    int commander_id() const { return _commander_id; }
    void set_commander_id(int id);
    PlayerData* player() const { return _player.get(); }
    void set_player(const PlayerDataPtr& player);
    // The game whose running time stamps the commits (the current game when unset).
    void set_game(const GameDataPtr& game) { _game = game; }

    Q_INVOKABLE int get_shown_damage() const;
    Q_INVOKABLE QColor get_opponent_color() const { return _opponent_color; }
    Q_INVOKABLE void set_stacked(bool stacked);
    bool stacked() const { return _stacked; }
    int life_buffer() const { return _life_buffer; }
    double hold_time() const { return _hold_time; }
    bool is_committing() const { return _committing; }

    int grace_period() const { return _grace_timer.interval(); }
    void set_grace_period(int ms);
    QTimer& grace_timer() { return _grace_timer; }
    FrameTicker& ticker() { return _ticker; }

    // Routed from the layout.
    Q_INVOKABLE void _on_minus_pressed();
    Q_INVOKABLE void _on_plus_pressed();
    Q_INVOKABLE void _on_button_released();
    Q_INVOKABLE void _on_minus_clicked();
    Q_INVOKABLE void _on_plus_clicked();
    Q_INVOKABLE void _on_damage_grace_period_timeout();

    void step(int change);

Q_SIGNALS:
    void life_buffer_changed(int commander_id, int life_change);
    void damage_changed();
    // After a commit that wrote an entry.
    void committed();
    void commander_id_changed();
    void player_changed();
    void opponent_color_changed();
    void stacked_changed();
    void grace_period_changed();

protected:
    void componentComplete() override;

private:
    void setup();
    void set_life_buffer(int value);
    void start_hold(int change);
    void on_frame(double dt);
    void update_value_label();

    int _commander_id = -1;
    PlayerDataPtr _player;
    GameDataPtr _game;
    int _life_buffer = 0;
    QColor _opponent_color{Qt::white};
    int _held_change = 0;
    double _hold_time = 0.0;
    double _repeat_time = 0.0;
    bool _has_repeated = false;
    bool _stacked = false;
    bool _committing = false;

    QTimer _grace_timer;
    FrameTicker _ticker;

    QQuickItem* _color_bar = nullptr;
    QQuickItem* _opponent_name = nullptr;
    QQuickItem* _stacked_name_margin = nullptr;
    QQuickItem* _stacked_name = nullptr;
    QQuickItem* _value_label = nullptr;
    PressZone* _minus_button = nullptr;
    PressZone* _plus_button = nullptr;
};
