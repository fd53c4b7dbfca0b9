#pragma once

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "player_seats_container.h"

#include <QQmlComponent>
class QRandomGenerator;

// The seating container of the game screen: fills the seats with game panels, decides the turn
// order of a new game by a die roll per player, builds the commander rows and deals the panels
// in one after the other.
class PlayerGameComponentsGrid : public PlayerSeatsContainer
{
    Q_OBJECT
    QML_ELEMENT
    // The panel each seat gets, given by the layout.
    Q_PROPERTY(QQmlComponent* panel_delegate READ panel_delegate WRITE set_panel_delegate NOTIFY panel_delegate_changed)
    Q_PROPERTY(int announced_first_player READ announced_first_player NOTIFY announced_first_player_changed)

public:
    static constexpr double deal_stagger = 0.09;
    static constexpr int die_sides = 20;

    explicit PlayerGameComponentsGrid(QQuickItem* parent = nullptr);
    ~PlayerGameComponentsGrid() override;

    // A roll of 1 to 20 for every player, in list order, no two alike.
    static void roll_dice(const QList<PlayerDataPtr>& players, QRandomGenerator& random);
    // The index of the strictly highest roll, or -1 without players.
    static int get_highest_roll_index(const GameData& game);
    // Highest roll first; the order is fully fixed since the rolls are distinct.
    static QList<PlayerDataPtr> sorted_by_roll(const QList<PlayerDataPtr>& players);

    void setup() override;
    // Commits every panel's pending change at once, before a save.
    Q_INVOKABLE void commit_pending_changes();
    Q_INVOKABLE void cancel_pending_changes();
    bool has_pending_changes() const;

    QQmlComponent* panel_delegate() const { return _component; }
    void set_panel_delegate(QQmlComponent* component);
    // The first player's index as announced by players_shuffled, or -1.
    int announced_first_player() const { return _announced_first_player; }

Q_SIGNALS:
    void panel_delegate_changed();
    void announced_first_player_changed();

protected:
    PlayerComponent* _create_player_component(Config::PlayerComponentOrientation orientation) override;
    void _player_component_added(PlayerComponent* panel) override;

private:
    void decide_turn_order();

    QPointer<QQmlComponent> _component;
    QPointer<PlayerComponent> _being_created;
    int _announced_first_player = -1;
};
