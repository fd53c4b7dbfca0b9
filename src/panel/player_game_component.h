#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "commander_section.h"
#include "counters_section.h"
#include "life_counter.h"
#include "life_history.h"
#include "panel_fitting.h"
#include "player_component.h"
#include "player_status.h"
#include "seat_glow.h"

// The player panel of the game screen: the item of PlayerGameView.qml, which hands its
// records, its size and its glow to three controllers that the view binds to: the life counter
// (`life`), the commander section (`commanders`) and the layout rules (`fitting`), beside the
// life history. The players' input reaches the panel's invokables, which route it.
class PlayerGameComponent : public PlayerComponent
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(LifeCounter* life READ life CONSTANT)
    Q_PROPERTY(CommanderSection* commanders READ commanders CONSTANT)
    Q_PROPERTY(CountersSection* counters READ counters CONSTANT)
    Q_PROPERTY(PanelFitting* fitting READ fitting CONSTANT)
    Q_PROPERTY(LifeHistory* life_history READ life_history CONSTANT)
    // Out, the winner and the turn, for the marks and the "next turn" control.
    Q_PROPERTY(PlayerStatus* status READ status CONSTANT)
    Q_PROPERTY(SeatGlow* seat_glow READ seat_glow WRITE set_seat_glow NOTIFY seat_glow_changed)
    Q_PROPERTY(QString player_name READ player_name NOTIFY player_name_changed)
    // The canvas whose coordinates set_hub_clearance takes; found from the ancestors when unset.
    Q_PROPERTY(QQuickItem* canvas_item READ canvas_item WRITE set_canvas_item NOTIFY canvas_item_changed)

public:
    explicit PlayerGameComponent(QQuickItem* parent = nullptr);
    ~PlayerGameComponent() override;

    LifeCounter* life() const { return _life; }
    CommanderSection* commanders() const { return _commanders; }
    CountersSection* counters() const { return _counters; }
    PanelFitting* fitting() const { return _fitting; }
    LifeHistory* life_history() const { return _life_history; }
    PlayerStatus* status() const { return _status; }
    SeatGlow* seat_glow() const { return _seat_glow; }
    void set_seat_glow(SeatGlow* glow);
    QQuickItem* canvas_item() const { return _canvas_item; }
    void set_canvas_item(QQuickItem* item);
    QString player_name() const { return _player_name; }
    bool is_game_set_up() const { return _game_set_up; }

    // For the seating container and the game screen.
    void set_screen_bleed(qreal left, qreal top, qreal right, qreal bottom) override;
    void set_hub_clearance(QPointF canvas_center, qreal radius) override;
    Q_INVOKABLE void play_deal_in(double delay_seconds) { _fitting->play_deal_in(delay_seconds); }
    Q_INVOKABLE void create_commander_components();
    // Commits every pending change at once, as the grace timers would, so a save loses nothing.
    Q_INVOKABLE void commit_pending_changes();
    bool has_pending_changes() const;
    // Drops every pending change unsaved: an undo while changes are pending takes them back.
    Q_INVOKABLE void cancel_pending_changes();
    void update_component() override;

    // The players' input, forwarded by the layout. Positions are in the upright frame.
    Q_INVOKABLE void press_minus(QPointF position) { _life->press_minus(position); }
    Q_INVOKABLE void release_minus() { _life->release_minus(); }
    Q_INVOKABLE void click_minus(QPointF position) { _life->click_minus(position); }
    Q_INVOKABLE void press_plus(QPointF position) { _life->press_plus(position); }
    Q_INVOKABLE void release_plus() { _life->release_plus(); }
    Q_INVOKABLE void click_plus(QPointF position) { _life->click_plus(position); }
    Q_INVOKABLE void set_history_shown(bool shown) { _commanders->set_history_shown(shown); }
    Q_INVOKABLE void open_commander_panel()
    {
        _counters->close_panel();
        _commanders->open_panel();
    }
    // The counters panel takes the game section's place as the commander panel does.
    Q_INVOKABLE void open_counters_panel()
    {
        _commanders->close_panel();
        _counters->open_panel();
    }
    Q_INVOKABLE void close_counters_panel() { _counters->close_panel(); }
    Q_INVOKABLE void close_commander_panel() { _commanders->close_panel(); }
    Q_INVOKABLE void submit_name(const QString& text);
    // The "next turn" control: the game screen passes the turn.
    Q_INVOKABLE void request_next_turn() { Q_EMIT next_turn_requested(); }
    void step(int change) { _life->step(change); }

    // Shorthands for the table, its tools and benchmarks.
    int shown_life() const { return _life->shown_life(); }
    void set_grace_period(int ms) { _life->set_grace_period(ms); }
    int commander_count() const { return _commanders->count(); }
    const QList<CommanderComponent*>& commander_components() const { return _commanders->row_list(); }
    QRectF glow_rect() const { return _fitting->glow_rect(); }
    QFont health_font() const { return _fitting->health_font(); }

Q_SIGNALS:
    // After a commit that wrote an entry.
    void change_committed();
    void next_turn_requested();
    void seat_glow_changed();
    void canvas_item_changed();
    void player_name_changed();

protected:
    void setup() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void try_setup_game();
    QPointF canvas_to_upright(QPointF canvas_point) const;

    bool _game_set_up = false;
    QString _player_name;
    PanelFitting* _fitting;
    CommanderSection* _commanders;
    CountersSection* _counters;
    LifeCounter* _life;
    LifeHistory* _life_history;
    PlayerStatus* _status;
    QPointer<SeatGlow> _seat_glow;
    QPointer<QQuickItem> _canvas_item;

    // Context of every connection to the records: it goes first when the panel is destroyed,
    // so no record's last signals reach a half-destroyed panel.
    QObject _links;
};
