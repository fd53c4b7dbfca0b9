#pragma once

#include <QList>
#include <QSet>

#include "player_component.h"
#include "player_seats_container.h"

// A stand-in panel: records the bleed it is given and holds a pending value, standing for the
// state that a real panel keeps between layout changes.
class TestPanel : public PlayerComponent
{
    Q_OBJECT

public:
    using PlayerComponent::PlayerComponent;
    Q_INVOKABLE void set_screen_bleed(qreal l, qreal t, qreal r, qreal b)
    {
        bleed = {l, t, r, b};
        ++bleed_calls;
    }
    void complete()
    {
        classBegin();
        componentComplete();
    }

    QList<qreal> bleed;
    int bleed_calls = 0;
    int pending = 0;
};

// Makes TestPanels; can be told to fail for some players (by seat index at creation).
class TestContainer : public PlayerSeatsContainer
{
    Q_OBJECT

public:
    using PlayerSeatsContainer::PlayerSeatsContainer;
    QSet<int> fail_at;
    int made = 0;

protected:
    PlayerComponent* _create_player_component(Config::PlayerComponentOrientation orientation) override
    {
        if (fail_at.contains(made++))
            return nullptr;
        auto* panel = new TestPanel;
        panel->apply_orientation(orientation);
        return panel;
    }
    void _player_component_added(PlayerComponent* panel) override { static_cast<TestPanel*>(panel)->complete(); }
};
