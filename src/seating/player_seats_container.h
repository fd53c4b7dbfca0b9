#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include "config.h"
#include "game_data.h"

class PlayerComponent;

// What a child of the container says about itself (PlayerSeatsContainer.seat_independent: true):
// an independent child keeps its own place and gets no seat.
class PlayerSeatsContainerAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool seat_independent READ seat_independent WRITE set_seat_independent NOTIFY seat_independent_changed)

public:
    using QObject::QObject;
    bool seat_independent() const { return _seat_independent; }
    void set_seat_independent(bool independent);

Q_SIGNALS:
    void seat_independent_changed();

private:
    bool _seat_independent = false;
};

// Seats one panel per player round the table: divides its area into rows and seats for the
// game's layout, turns each panel towards its player's edge, draws the dividers and tells each
// panel how far it may bleed towards the physical screen edges. Subclasses make the panels.
class PlayerSeatsContainer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(PlayerSeatsContainerAttached)
    Q_PROPERTY(bool clockwise_seat_order READ clockwise_seat_order WRITE set_clockwise_seat_order NOTIFY
                   clockwise_seat_order_changed)
    Q_PROPERTY(QColor divider_color READ divider_color WRITE set_divider_color NOTIFY divider_color_changed)
    Q_PROPERTY(qreal divider_width READ divider_width WRITE set_divider_width NOTIFY divider_width_changed)
    Q_PROPERTY(GameData* game READ game NOTIFY game_changed)
    Q_PROPERTY(QList<PlayerComponent*> player_components READ player_components NOTIFY player_components_changed)

public:
    // How close a seat edge must come to the container edge to count as touching it.
    static constexpr qreal bleed_edge_tolerance = 0.5;

    explicit PlayerSeatsContainer(QQuickItem* parent = nullptr);
    ~PlayerSeatsContainer() override;

    static PlayerSeatsContainerAttached* qmlAttachedProperties(QObject* object);
    // Whether a child keeps its own place (set in QML: PlayerSeatsContainer.seat_independent).
    static bool is_seat_independent(const QQuickItem* child);

    // Seat geometry: pure rules, in the area's own coordinates.
    static QList<QRectF> compute_row_rects(const QSizeF& area, bool has_top_end, bool has_bottom_end, int side_rows,
                                           double end_weight);
    static QList<QRectF> compute_seat_rects(const QList<QRectF>& rows, bool has_top_end, int side_rows,
                                            bool clockwise);
    static QPointF compute_hub_point(const QSizeF& area, const QList<QRectF>& rows, bool has_top_end,
                                     int side_rows);
    static QList<QLineF> compute_dividers(const QList<QRectF>& rows, bool has_top_end, int side_rows);
    // How far a seat may draw past each container edge, in screen directions.
    struct Bleed
    {
        qreal left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Bleed&) const = default;
    };
    static Bleed compute_screen_bleed(const QRectF& seat, const QSizeF& container, const Bleed& insets);

    bool clockwise_seat_order() const { return _clockwise_seat_order; }
    void set_clockwise_seat_order(bool clockwise);
    QColor divider_color() const { return _divider_color; }
    void set_divider_color(const QColor& color);
    qreal divider_width() const { return _divider_width; }
    void set_divider_width(qreal width);

    GameData* game() const { return _game.get(); }
    const GameDataPtr& game_ptr() const { return _game; }
    QList<PlayerComponent*> player_components() const;

    // Takes the current game of Game and builds the panels. Runs once, when the container is
    // complete; containers made from C++ call it themselves.
    virtual void setup();
    Q_INVOKABLE void update_grid();
    Q_INVOKABLE void reseat_players();
    Q_INVOKABLE void update_players();
    Q_INVOKABLE QPointF get_hub_position() const;
    // Runs a pending layout pass now (it otherwise runs at the end of the current event).
    Q_INVOKABLE void sort_children();
    // Distance from each container edge to the visible screen's edge, in container units.
    Bleed screen_insets() const;
    const QList<QRectF>& row_rects() const { return _row_rects; }
    int current_layout() const { return _current_layout; }

Q_SIGNALS:
    void players_shuffled(int first_player_index);
    void seats_sorted();
    void clockwise_seat_order_changed();
    void divider_color_changed();
    void divider_width_changed();
    void game_changed();
    void player_components_changed();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;

    // The panel factory: a new panel turned to the orientation, or null.
    virtual PlayerComponent* _create_player_component(Config::PlayerComponentOrientation orientation);
    // Called after a new panel has its game, its player and its place among the children.
    virtual void _player_component_added(PlayerComponent* panel);
    void set_game(const GameDataPtr& game);
    void queue_sort();

private:
    QList<Config::PlayerComponentOrientation> orientations() const;
    void clear_panels();
    void move_child_to(QQuickItem* child, int index);
    void layout_pass();

    GameDataPtr _game;
    QList<QPointer<PlayerComponent>> _player_components;
    bool _clockwise_seat_order = true;
    QColor _divider_color = QColor::fromRgbF(0.549f, 0.553f, 0.557f, 0.35f);
    qreal _divider_width = 2.0;
    int _current_layout = -1;
    QList<QRectF> _row_rects;
    bool _sort_queued = false;
    bool _dividers_dirty = true;
};
