#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "frame_ticker.h"
#include "hold_repeat.h"
#include "game_data.h"
#include "player_data.h"
#include "palette.h"

// One commander row of a panel: the damage that the panel's player has taken from one
// commander, with − and + buttons, hold-to-repeat and a pending amount that is committed
// after a grace period as one life change. A view-model: CommanderRow.qml shows one.
class CommanderComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their panel.")
    Q_PROPERTY(int commander_id READ commander_id CONSTANT)
    Q_PROPERTY(PlayerData* player READ player CONSTANT)
    Q_PROPERTY(QString opponent_name READ opponent_name NOTIFY opponent_changed)
    Q_PROPERTY(QColor opponent_color READ get_opponent_color NOTIFY opponent_changed)
    Q_PROPERTY(int shown_damage READ get_shown_damage NOTIFY damage_changed)
    Q_PROPERTY(bool lethal READ lethal NOTIFY damage_changed)
    // The value label's colour: red from lethal damage on.
    Q_PROPERTY(QColor value_color READ value_color NOTIFY damage_changed)
    Q_PROPERTY(int life_buffer READ life_buffer NOTIFY damage_changed)
    Q_PROPERTY(bool stacked READ stacked NOTIFY stacked_changed)
    Q_PROPERTY(int grace_period READ grace_period WRITE set_grace_period NOTIFY grace_period_changed)

public:
    static constexpr int lethal_damage = 21;
    static QColor lethal_color() { return Palette::panel_lethal; }

    // The row needs its commander and the damaged player before it is set up.
    CommanderComponent(const PlayerDataPtr& player, int commander_id, QObject* parent = nullptr);
    ~CommanderComponent() override;

    // Takes the commander's owner (name, colour); without one the row shows "?".
    void setup(const PlayerData* owner);

    int commander_id() const { return _commander_id; }
    PlayerData* player() const { return _player.get(); }
    // The game whose running time stamps the commits (0 when unset).
    void set_game(const GameDataPtr& game) { _game = game; }

    Q_INVOKABLE int get_shown_damage() const;
    Q_INVOKABLE QColor get_opponent_color() const { return _opponent_color; }
    QString opponent_name() const { return _opponent_name; }
    bool lethal() const { return get_shown_damage() >= lethal_damage; }
    QColor value_color() const { return lethal() ? lethal_color() : QColor(Qt::white); }
    Q_INVOKABLE void set_stacked(bool stacked);
    bool stacked() const { return _stacked; }
    int life_buffer() const { return _life_buffer; }
    double hold_time() const { return _hold.hold_time(); }
    bool is_committing() const { return _committing; }
    bool has_pending_change() const { return _life_buffer != 0 || _grace_timer.isActive(); }

    int grace_period() const { return _grace_timer.interval(); }
    void set_grace_period(int ms);
    bool grace_running() const { return _grace_timer.isActive(); }

    // The row's buttons, routed from its layout.
    Q_INVOKABLE void press_minus() { _hold.press(-1); }
    Q_INVOKABLE void press_plus() { _hold.press(+1); }
    Q_INVOKABLE void release() { _hold.release(); }
    Q_INVOKABLE void click_minus() { _hold.click(-1); }
    Q_INVOKABLE void click_plus() { _hold.click(+1); }
    // Commits the pending damage now, as the grace timer does when it elapses.
    void commit();
    // Drops the pending damage unsaved (an undo).
    void cancel();

    void step(int change);

Q_SIGNALS:
    void life_buffer_changed(int commander_id, int life_change);
    void damage_changed();
    // After a commit that wrote an entry.
    void committed();
    void opponent_changed();
    void stacked_changed();
    void grace_period_changed();

private:
    void set_life_buffer(int value);

    const int _commander_id;
    const PlayerDataPtr _player;
    GameDataPtr _game;
    int _life_buffer = 0;
    QString _opponent_name{QStringLiteral("?")};
    QColor _opponent_color{Qt::white};
    bool _stacked = false;
    bool _committing = false;

    QTimer _grace_timer;
    HoldRepeat _hold{[this](int change) { step(change); }};
};
