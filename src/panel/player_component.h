#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "config.h"
#include "game_data.h"
#include "player_data.h"

// The frame of a player's panel: lays its content out upright in the player's own frame and
// turns it to face the screen edge at which the player sits. The layout binds its content item
// to content_position, local_size and content_rotation, and its tinted controls to tint_color.
class PlayerComponent : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameData* game READ game NOTIFY game_changed)
    Q_PROPERTY(PlayerData* player READ player NOTIFY player_changed)
    Q_PROPERTY(Config::PlayerComponentOrientation orientation READ orientation NOTIFY orientation_changed)
    Q_PROPERTY(QSizeF local_size READ get_local_size NOTIFY local_size_changed)
    Q_PROPERTY(QPointF content_position READ content_position NOTIFY content_geometry_changed)
    Q_PROPERTY(qreal content_rotation READ content_rotation NOTIFY content_geometry_changed)
    // The player's colour: the tint of the controls that take it (controls_to_color).
    Q_PROPERTY(QColor tint_color READ tint_color NOTIFY tint_color_changed)

public:
    explicit PlayerComponent(QQuickItem* parent = nullptr);

    GameData* game() const { return _game.get(); }
    PlayerData* player() const { return _player.get(); }
    const GameDataPtr& game_ptr() const { return _game; }
    const PlayerDataPtr& player_ptr() const { return _player; }
    void set_game(const GameDataPtr& game);
    void set_player(const PlayerDataPtr& player);

    Q_INVOKABLE void apply_orientation(Config::PlayerComponentOrientation orientation);
    Config::PlayerComponentOrientation orientation() const { return _orientation; }
    // The content's turn in degrees (clockwise on screen).
    static qreal rotation_for(Config::PlayerComponentOrientation orientation);
    Q_INVOKABLE QSizeF get_local_size() const { return _local_size; }
    QPointF content_position() const { return _content_position; }
    qreal content_rotation() const { return _content_rotation; }
    QColor tint_color() const { return _tint_color; }
    // Maps a point of this item into the upright frame of the content.
    QPointF to_upright(QPointF panel_point) const;

    Q_INVOKABLE virtual void update_component();
    // How far the panel may draw past its seat towards the screen edges, in screen directions.
    // Panels that bleed override it.
    Q_INVOKABLE virtual void set_screen_bleed(qreal left, qreal top, qreal right, qreal bottom);
    // Where the hub lies (canvas coordinates) and its radius; panels that keep clear override it.
    Q_INVOKABLE virtual void set_hub_clearance(QPointF canvas_center, qreal radius);
    bool is_set_up() const { return _set_up; }
    static bool approximately_equal(qreal a, qreal b);

Q_SIGNALS:
    void local_size_changed(QSizeF size);
    void content_geometry_changed();
    void game_changed();
    void player_changed();
    void orientation_changed();
    void tint_color_changed();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    // Called once the panel is set up (its QML content complete); subclasses extend it.
    virtual void setup();
    void fit_content();

private:
    GameDataPtr _game;
    PlayerDataPtr _player;
    QSizeF _local_size;
    QPointF _content_position;
    qreal _content_rotation = 0;
    QColor _tint_color{Qt::white};
    Config::PlayerComponentOrientation _orientation = Config::PlayerComponentOrientation::Vertical;
    bool _set_up = false;
};
