#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "frame_ticker.h"
#include "hold_repeat.h"
#include "game_data.h"
#include "player_data.h"

// One counter row of a panel's counters section (poison, a commander's tax, a named counter):
// − and + buttons with hold-to-repeat and a pending amount that is committed after the grace
// period as one history entry, as a commander row does. CounterRow.qml shows one.
class CounterComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their panel.")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString label READ label NOTIFY label_changed)
    // The label as a screen reader hears it ("Poison", not "POISON").
    Q_PROPERTY(QString spoken_label READ spoken_label NOTIFY label_changed)
    Q_PROPERTY(QUrl icon READ icon CONSTANT)
    // A counter the players named: its badge shows its first letters, not an icon.
    Q_PROPERTY(bool named READ named CONSTANT)
    // The value as shown: committed and pending together; a tax shows 2 per cast.
    Q_PROPERTY(int shown_value READ shown_value NOTIFY value_changed)
    Q_PROPERTY(int pending READ pending NOTIFY value_changed)
    Q_PROPERTY(bool lethal READ lethal NOTIFY value_changed)
    Q_PROPERTY(QColor value_color READ value_color NOTIFY value_changed)
    Q_PROPERTY(int grace_period READ grace_period WRITE set_grace_period NOTIFY grace_period_changed)

public:
    CounterComponent(const GameDataPtr& game, const PlayerDataPtr& player, const QString& name, QObject* parent = nullptr);
    ~CounterComponent() override;

    // The icon of a counter or designation by its saved name; named counters share one.
    static QUrl icon_for(const QString& name);
    // The label a counter shows: "POISON", "TAX ASH · 2", a named counter as typed.
    static QString label_for(const PlayerData& player, const QString& name);
    static QString spoken_label_for(const PlayerData& player, const QString& name);

    QString name() const { return _name; }
    QString label() const { return _label; }
    QString spoken_label() const { return _player ? spoken_label_for(*_player, _name) : _name; }
    QUrl icon() const { return icon_for(_name); }
    bool named() const { return !PlayerCounters::is_builtin(_name); }
    int committed_value() const { return _player ? _player->counter(_name) : 0; }
    int shown_value() const;
    int pending() const { return _pending; }
    bool lethal() const;
    QColor value_color() const;
    bool has_pending_change() const { return _pending != 0 || _grace_timer.isActive(); }
    bool grace_running() const { return _grace_timer.isActive(); }
    int grace_period() const { return _grace_timer.interval(); }
    void set_grace_period(int ms);
    void refresh_label();

    Q_INVOKABLE void press_minus() { _hold.press(-1); }
    Q_INVOKABLE void press_plus() { _hold.press(+1); }
    Q_INVOKABLE void release() { _hold.release(); }
    Q_INVOKABLE void click_minus() { _hold.click(-1); }
    Q_INVOKABLE void click_plus() { _hold.click(+1); }
    // One step of the counter (casts for a tax); never below 0.
    void step(int change);
    // Commits the pending amount now, as the grace timer does when it elapses.
    void commit();
    // Drops the pending amount (an undo while it was pending).
    void cancel();

Q_SIGNALS:
    void value_changed();
    void label_changed();
    void grace_period_changed();
    // After a commit that wrote an entry.
    void committed();

private:

    const GameDataPtr _game;
    const PlayerDataPtr _player;
    const QString _name;
    QString _label;
    int _pending = 0;
    bool _committing = false;
    QTimer _grace_timer;
    HoldRepeat _hold{[this](int change) { step(change); }};
};
