#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include "config.h"
#include "game_data.h"
#include "player_data.h"

// The frame of a player's panel: lays its content (main_container) out upright in the
// player's own frame and turns it to face the screen edge at which the player sits.
class PlayerComponent : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameData* game READ game NOTIFY game_changed)
    Q_PROPERTY(PlayerData* player READ player NOTIFY player_changed)
    Q_PROPERTY(QQuickItem* main_container READ main_container WRITE set_main_container NOTIFY main_container_changed)
    Q_PROPERTY(Config::PlayerComponentOrientation orientation READ orientation NOTIFY orientation_changed)
    Q_PROPERTY(QSizeF local_size READ get_local_size NOTIFY local_size_changed)
    Q_PROPERTY(QList<QQuickItem*> controls_to_color READ controls_to_color WRITE set_controls_to_color)

public:
    explicit PlayerComponent(QQuickItem* parent = nullptr);

    GameData* game() const { return _game.get(); }
    PlayerData* player() const { return _player.get(); }
    const GameDataPtr& game_ptr() const { return _game; }
    const PlayerDataPtr& player_ptr() const { return _player; }
    void set_game(const GameDataPtr& game);
    void set_player(const PlayerDataPtr& player);

    QQuickItem* main_container() const { return _main_container; }
    void set_main_container(QQuickItem* item);
    QList<QQuickItem*> controls_to_color() const { return _controls_to_color; }
    void set_controls_to_color(const QList<QQuickItem*>& controls) { _controls_to_color = controls; }

    Q_INVOKABLE void apply_orientation(Config::PlayerComponentOrientation orientation);
    Config::PlayerComponentOrientation orientation() const { return _orientation; }
    // The content's turn in degrees (clockwise on screen).
    static qreal rotation_for(Config::PlayerComponentOrientation orientation);
    Q_INVOKABLE QSizeF get_local_size() const;
    Q_INVOKABLE virtual void update_component();
    bool is_set_up() const { return _set_up; }
    static bool approximately_equal(qreal a, qreal b);

Q_SIGNALS:
    void local_size_changed(QSizeF size);
    void game_changed();
    void player_changed();
    void main_container_changed();
    void orientation_changed();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    // Called once the panel is set up (its QML content complete); subclasses extend it.
    virtual void setup();
    void fit_content();

private:
    GameDataPtr _game;
    PlayerDataPtr _player;
    QPointer<QQuickItem> _main_container;
    QList<QQuickItem*> _controls_to_color;
    Config::PlayerComponentOrientation _orientation = Config::PlayerComponentOrientation::Vertical;
    bool _set_up = false;
};
