/*
 * Seats the player panels of a game in rows: an optional top end, side rows split into a left and
 * a right seat, and an optional bottom end. update_grid builds or turns the panels, and any change
 * that affects the seating calls queue_sort, which leads to one layout_pass from the event loop.
 * That pass computes the rows, hands the seats to the visible children in child order and marks
 * the dividers for redrawing. The compute functions work from their arguments alone, while
 * _row_rects carries the last pass's rows to the hub position and the painting.
 */
#include "player_seats_container.h"

#include <QQuickWindow>
#include <QtQml/qqml.h>
#include <QSGNode>
#include <QSGRectangleNode>
#include <cmath>

#include "game.h"
#include "player_component.h"

void PlayerSeatsContainerAttached::set_seat_independent(bool independent)
{
    if (_seat_independent == independent)
        return;
    _seat_independent = independent;
    Q_EMIT seat_independent_changed();
}

// Called by the QML engine when a child first uses the attached property; the child becomes the
// parent and so owns the object.
PlayerSeatsContainerAttached* PlayerSeatsContainer::qmlAttachedProperties(QObject* object)
{
    return new PlayerSeatsContainerAttached(object);
}

bool PlayerSeatsContainer::is_seat_independent(const QQuickItem* child)
{
    // Looked up on every call, not cached: a container can lay out before the module's types
    // are registered (tests without an engine), and a function cached then stays null.
    const QQmlAttachedPropertiesFunc attach = qmlAttachedPropertiesFunction(nullptr, &staticMetaObject);
    if (!attach)
        return false;
    // Passing false keeps the lookup from creating an attached object, so a child that never set
    // the property simply counts as seated.
    const auto* attached = qobject_cast<PlayerSeatsContainerAttached*>(
        qmlAttachedPropertiesObject(const_cast<QQuickItem*>(child), attach, false));
    return attached && attached->seat_independent();
}

PlayerSeatsContainer::PlayerSeatsContainer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

PlayerSeatsContainer::~PlayerSeatsContainer() = default;

// --- Seat geometry ------------------------------------------------------------------------

QList<QRectF> PlayerSeatsContainer::compute_row_rects(const QSizeF& area, bool has_top_end, bool has_bottom_end,
                                                      int side_rows, double end_weight)
{
    // A negative count would lower the total and distort the share of the end rows.
    side_rows = std::max(side_rows, 0);
    double total = side_rows * Config::seat_side_row_weight;
    if (has_top_end)
        total += end_weight;
    if (has_bottom_end)
        total += end_weight;
    // With no rows there is nothing to share out, and the division by total below would fail.
    if (total <= 0)
        return {};

    QList<double> weights;
    weights.reserve(side_rows + 2);
    if (has_top_end)
        weights.append(end_weight);
    for (int i = 0; i < side_rows; ++i)
        weights.append(Config::seat_side_row_weight);
    if (has_bottom_end)
        weights.append(end_weight);

    QList<QRectF> rows;
    rows.reserve(weights.size());
    double y = 0;
    for (double w : weights) {
        // Each row gets its weight's share of the height. With an end weight of 0.5, a side weight
        // of 1, both ends and two side rows, the total is 3, so a height of 600 gives rows of 100,
        // 200, 200 and 100.
        const double h = area.height() * w / total;
        rows.append(QRectF(0, y, area.width(), h));
        y += h;
    }
    return rows;
}

// Returns the seats in the order in which the children take them. With a top end, side rows 1 and
// 2 and a bottom end, clockwise gives bottom, left 2, left 1, top, right 1, right 2: once round
// the table from the bottom. Otherwise they are read like text: top, left 1, right 1, left 2,
// right 2, bottom. The row list and the two row arguments must describe the same layout.
QList<QRectF> PlayerSeatsContainer::compute_seat_rects(const QList<QRectF>& rows, bool has_top_end, int side_rows,
                                                       bool clockwise)
{
    const int first_side = has_top_end ? 1 : 0;
    QList<QRectF> left, right, bottom;
    QRectF top;
    bool has_top_seat = false;
    for (int i = 0; i < rows.size(); ++i) {
        const QRectF& row = rows.at(i);
        if (i >= first_side && i < first_side + side_rows) {
            const double half = row.width() * 0.5;
            left.append(QRectF(row.x(), row.y(), half, row.height()));
            right.append(QRectF(row.x() + half, row.y(), half, row.height()));
        } else if (i == 0 && has_top_end) {
            top = row;
            has_top_seat = true;
        } else {
            // A row that is neither a side row nor the top end lies below the side rows. With no
            // top end and no side rows, row 0 lands here too.
            bottom.append(row);
        }
    }

    QList<QRectF> seats;
    seats.reserve(rows.size() * 2);
    if (clockwise) {
        seats.append(bottom);
        // The left column is walked upwards, from the bottom end to the top; the right column is
        // then appended downwards.
        for (qsizetype i = left.size() - 1; i >= 0; --i)
            seats.append(left.at(i));
        if (has_top_seat)
            seats.append(top);
        seats.append(right);
    } else {
        if (has_top_seat)
            seats.append(top);
        for (qsizetype i = 0; i < left.size(); ++i) {
            seats.append(left.at(i));
            seats.append(right.at(i));
        }
        seats.append(bottom);
    }
    return seats;
}

// Finds the point where the seats meet, always at half the width. Without side rows it lies under
// the first row, which is the border between two end rows.
QPointF PlayerSeatsContainer::compute_hub_point(const QSizeF& area, const QList<QRectF>& rows, bool has_top_end,
                                                int side_rows)
{
    if (rows.isEmpty())
        return QPointF(area.width() * 0.5, area.height() * 0.5);
    const double x = area.width() * 0.5;
    if (side_rows <= 0)
        return QPointF(x, rows.first().bottom());
    // Index of the row at or just below the middle of the side rows. With a top end and two side
    // rows, m is 1 + 1 = 2, the second side row, whose top edge is the middle. With three side
    // rows m is again 2, now the middle row itself, so its centre is taken.
    const int m = (has_top_end ? 1 : 0) + side_rows / 2;
    // Guards against a row list that is shorter than the counts say, such as rows left from an
    // earlier layout.
    if (m >= rows.size())
        return QPointF(x, rows.last().bottom());
    const QRectF& row = rows.at(m);
    return QPointF(x, side_rows % 2 == 0 ? row.top() : row.center().y());
}

// Gives a horizontal line under every row but the last and a vertical one through each side row. A
// top end, two side rows and a bottom end make three horizontal and two vertical lines.
QList<QLineF> PlayerSeatsContainer::compute_dividers(const QList<QRectF>& rows, bool has_top_end, int side_rows)
{
    QList<QLineF> lines;
    const int first_side = has_top_end ? 1 : 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QRectF& row = rows.at(i);
        if (i + 1 < rows.size())
            lines.append(QLineF(row.left(), row.bottom(), row.right(), row.bottom()));
        if (i >= first_side && i < first_side + side_rows) {
            const double cx = row.center().x();
            lines.append(QLineF(cx, row.top(), cx, row.bottom()));
        }
    }
    return lines;
}

// A seat on the container's edge takes over the inset of that side, so its panel can paint on to
// the edge of the screen; the inner sides get none of it. A seat that fills a whole row can bleed
// to the left and the right at once.
PlayerSeatsContainer::Bleed PlayerSeatsContainer::compute_screen_bleed(const QRectF& seat, const QSizeF& container,
                                                                       const Bleed& insets)
{
    Bleed out;
    // The row positions are running sums of fractions, so an outer edge may miss the container's
    // edge by a rounding error; the tolerance absorbs that.
    if (seat.left() <= bleed_edge_tolerance)
        out.left = insets.left;
    if (seat.top() <= bleed_edge_tolerance)
        out.top = insets.top;
    if (seat.right() >= container.width() - bleed_edge_tolerance)
        out.right = insets.right;
    if (seat.bottom() >= container.height() - bleed_edge_tolerance)
        out.bottom = insets.bottom;
    return out;
}

// --- Settings -----------------------------------------------------------------------------

void PlayerSeatsContainer::set_clockwise_seat_order(bool clockwise)
{
    if (_clockwise_seat_order == clockwise)
        return;
    _clockwise_seat_order = clockwise;
    Q_EMIT clockwise_seat_order_changed();
    // The order decides which child gets which seat, so the children have to be placed again. The
    // pass is queued, not run here.
    queue_sort();
}

void PlayerSeatsContainer::set_divider_color(const QColor& color)
{
    if (_divider_color == color)
        return;
    _divider_color = color;
    // update() alone isn't enough: updatePaintNode keeps its old nodes unless this flag is set.
    _dividers_dirty = true;
    Q_EMIT divider_color_changed();
    update();
}

void PlayerSeatsContainer::set_divider_width(qreal width)
{
    if (qFuzzyCompare(_divider_width, width))
        return;
    _divider_width = width;
    _dividers_dirty = true;
    Q_EMIT divider_width_changed();
    update();
}

// The list holds QPointers, so an entry is null where a panel was deleted elsewhere.
QList<PlayerComponent*> PlayerSeatsContainer::player_components() const
{
    QList<PlayerComponent*> out;
    out.reserve(_player_components.size());
    for (const QPointer<PlayerComponent>& p : _player_components)
        out.append(p.data());
    return out;
}

// Only stores the game; the panels follow when update_grid runs, as setup does right after this.
void PlayerSeatsContainer::set_game(const GameDataPtr& game)
{
    if (_game == game)
        return;
    _game = game;
    Q_EMIT game_changed();
}

// --- Panels -------------------------------------------------------------------------------

void PlayerSeatsContainer::componentComplete()
{
    QQuickItem::componentComplete();
    // The panels are built once the item is complete. During the base constructor a subclass's
    // _create_player_component could not be reached yet.
    setup();
}

void PlayerSeatsContainer::setup()
{
    if (Game* manager = Game::instance())
        set_game(manager->current_game());
    update_grid();
}

QList<Config::PlayerComponentOrientation> PlayerSeatsContainer::orientations() const
{
    if (!_game)
        return {};
    return Config::get_seat_orientations(_game->seat_layout(), int(_game->players().size()));
}

// Stands in for a subclass's factory. The null makes update_grid warn and leave that player
// without a panel.
PlayerComponent* PlayerSeatsContainer::_create_player_component(Config::PlayerComponentOrientation)
{
    qWarning("PlayerSeatsContainer doesn't create cards on its own, use a subclass.");
    return nullptr;
}

void PlayerSeatsContainer::_player_component_added(PlayerComponent*) {}

void PlayerSeatsContainer::clear_panels()
{
    for (const QPointer<PlayerComponent>& panel : std::as_const(_player_components)) {
        if (panel) {
            // Taking the panel out of the tree first lets itemChange see the removal while the
            // panel is still a whole object.
            panel->setParentItem(nullptr);
            delete panel.data();
        }
    }
    _player_components.clear();
}

// Brings the panels in line with the game's seat layout. It acts only when the layout differs from
// the last one handled; a new order of players within the same layout is the work of
// reseat_players.
void PlayerSeatsContainer::update_grid()
{
    if (!_game)
        return;
    if (_current_layout == int(_game->seat_layout()))
        return;
    _current_layout = int(_game->seat_layout());

    const QList<PlayerDataPtr>& players = _game->players();
    const QList<Config::PlayerComponentOrientation> turns = orientations();
    Q_ASSERT_X(turns.size() >= players.size(), "PlayerSeatsContainer::update_grid",
               "The seat layout has fewer seats than the game has players.");
    // The assertion is gone in release builds, and turns.at(i) below would then read past the end.
    if (turns.size() < players.size())
        return;

    // With one panel for each player already there, the panels are only turned to their new
    // orientation. They keep their state, and nothing is deleted or created.
    if (_player_components.size() == players.size()) {
        for (int i = 0; i < _player_components.size(); ++i) {
            if (_player_components.at(i))
                _player_components.at(i)->apply_orientation(turns.at(i));
        }
        queue_sort();
        return;
    }

    clear_panels();
    for (int i = 0; i < players.size(); ++i) {
        const PlayerDataPtr& player = players.at(i);
        PlayerComponent* panel = _create_player_component(turns.at(i));
        if (!panel) {
            qWarning("Couldn't instantiate player component for player id: %s.",
                     qUtf8Printable(QString::number(player->is_initialized() ? player->id() : -1)));
            // The player is skipped and the others are still seated. The list is then shorter than
            // the player list, so the next change of layout builds all panels anew.
            continue;
        }
        // Game and player are set before the panel enters the item tree, so it doesn't join the
        // scene without its records.
        panel->set_game(_game);
        panel->set_player(player);
        panel->setParentItem(this);
        _player_components.append(panel);
        _player_component_added(panel);
    }
    Q_EMIT player_components_changed();
    queue_sort();
}

// Moves a child to a place in childItems(), whose order layout_pass follows when it hands out
// seats. Qt has no call for an index, so the child is stacked next to the sibling at that place.
// This also changes the drawing order.
void PlayerSeatsContainer::move_child_to(QQuickItem* child, int index)
{
    QList<QQuickItem*> kids = childItems();
    if (kids.indexOf(child) == index)
        return;
    // The index counts the siblings without the child. Of A, B, C, moving C to 0 leaves A, B and
    // stacks C before A. Moving A to 2 leaves B, C, where 2 is past the end, so A goes after C.
    kids.removeOne(child);
    if (kids.isEmpty())
        return;
    if (index < kids.size())
        child->stackBefore(kids.at(index));
    else
        child->stackAfter(kids.last());
}

// Puts the existing panels into the game's present player order, without creating any. The panel
// of each player is found by its record, moved to the next free place and turned to that player's
// orientation.
void PlayerSeatsContainer::reseat_players()
{
    if (!_game)
        return;
    const QList<Config::PlayerComponentOrientation> turns = orientations();
    const QList<PlayerDataPtr>& players = _game->players();
    QList<QPointer<PlayerComponent>> seated;
    for (int i = 0; i < players.size(); ++i) {
        for (const QPointer<PlayerComponent>& panel : std::as_const(_player_components)) {
            if (!panel || panel->player() != players.at(i).get())
                continue;
            // The place is the number of panels seated so far, not i, so a player without a panel
            // leaves no gap. Children that aren't panels end up behind the panels.
            move_child_to(panel, int(seated.size()));
            if (i < turns.size())
                panel->apply_orientation(turns.at(i));
            seated.append(panel);
            break;
        }
    }
    _player_components = seated;
    Q_EMIT player_components_changed();
    queue_sort();
}

void PlayerSeatsContainer::update_players()
{
    for (const QPointer<PlayerComponent>& panel : std::as_const(_player_components)) {
        if (panel)
            panel->update_component();
    }
}

// --- Layout pass --------------------------------------------------------------------------

void PlayerSeatsContainer::queue_sort()
{
    // Many changes in one go, such as adding several panels, share a single layout pass.
    if (_sort_queued)
        return;
    _sort_queued = true;
    QMetaObject::invokeMethod(this, &PlayerSeatsContainer::sort_children, Qt::QueuedConnection);
}

void PlayerSeatsContainer::sort_children()
{
    // A queued call that finds the flag already cleared has nothing left to do.
    if (!_sort_queued)
        return;
    // Cleared before the pass, so that a change made during it can queue another one.
    _sort_queued = false;
    layout_pass();
}

PlayerSeatsContainer::Bleed PlayerSeatsContainer::screen_insets() const
{
    Bleed insets;
    QQuickWindow* w = window();
    if (!w || !w->contentItem())
        return insets;
    // The window's rectangle in the container's own coordinates. For a container 700 high that
    // starts 40 below the top of an 800 high window, the top is -40 and the bottom 760, so the
    // insets are 40 and 60.
    const QRectF screen = mapRectFromItem(w->contentItem(), QRectF(QPointF(0, 0), w->size()));
    // A container that reaches past the window on a side gets 0 there, not a negative inset.
    insets.left = std::max<qreal>(0, -screen.left());
    insets.top = std::max<qreal>(0, -screen.top());
    insets.right = std::max<qreal>(0, screen.right() - width());
    insets.bottom = std::max<qreal>(0, screen.bottom() - height());
    return insets;
}


void PlayerSeatsContainer::layout_pass()
{
    if (!_game)
        return;
    const Config::SeatLayout layout = _game->seat_layout();
    const int count = int(_game->players().size());
    const bool top = Config::get_seat_layout_has_top_end(layout);
    const bool bottom = Config::get_seat_layout_has_bottom_end(layout);
    const int side_rows = Config::get_seat_layout_side_rows(layout, count);
    const QSizeF area = size();
    // Kept for get_hub_position and updatePaintNode, so the hub and the dividers match the seats
    // last handed out.
    _row_rects = compute_row_rects(area, top, bottom, side_rows, Config::get_end_weight(layout));
    const QList<QRectF> seats = compute_seat_rects(_row_rects, top, side_rows, _clockwise_seat_order);
    const Bleed insets = screen_insets();

    int k = 0;
    const QList<QQuickItem*> kids = childItems();
    for (QQuickItem* child : kids) {
        // A hidden or independent child uses up no seat: k stays where it is and the next child
        // moves up.
        if (!child->isVisible() || is_seat_independent(child))
            continue;
        if (k >= seats.size()) {
            qWarning("No seat available for child: %s.", qUtf8Printable(child->objectName()));
            break;
        }
        const QRectF& seat = seats.at(k++);
        child->setPosition(seat.topLeft());
        child->setSize(seat.size());
        // Other children can take a seat too, but only a panel is told about the bleed.
        if (auto* panel = qobject_cast<PlayerComponent*>(child)) {
            const Bleed bleed = compute_screen_bleed(seat, area, insets);
            panel->set_screen_bleed(bleed.left, bleed.top, bleed.right, bleed.bottom);
        }
    }
    _dividers_dirty = true;
    update();
    // Sent after every child has its place, so a handler can read the new positions and the new
    // hub.
    Q_EMIT seats_sorted();
}

// Uses the rows of the last pass, so after a resize the height is current once seats_sorted is
// sent. Before the first pass there are no rows, and compute_hub_point falls back to the middle.
QPointF PlayerSeatsContainer::get_hub_position() const
{
    if (!_game)
        return QPointF(width() * 0.5, height() * 0.5);
    const Config::SeatLayout layout = _game->seat_layout();
    return compute_hub_point(size(), _row_rects, Config::get_seat_layout_has_top_end(layout),
                             Config::get_seat_layout_side_rows(layout, int(_game->players().size())));
}

void PlayerSeatsContainer::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    // The seats are in the container's own coordinates, so a mere move leaves them as they are.
    if (new_geometry.size() != old_geometry.size())
        queue_sort();
}

void PlayerSeatsContainer::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    switch (change) {
    case ItemChildAddedChange:
        // Showing or hiding a child takes or frees a seat and shifts the ones after it.
        connect(value.item, &QQuickItem::visibleChanged, this, &PlayerSeatsContainer::queue_sort);
        queue_sort();
        break;
    case ItemChildRemovedChange:
        // A child that moved to another parent must no longer start passes here.
        disconnect(value.item, &QQuickItem::visibleChanged, this, &PlayerSeatsContainer::queue_sort);
        queue_sort();
        break;
    case ItemSceneChange:
        // The screen insets depend on where the container lies in its window.
        queue_sort();
        break;
    default:
        break;
    }
}

QSGNode* PlayerSeatsContainer::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*)
{
    if (!window())
        return old_node;
    QSGNode* root = old_node ? old_node : new QSGNode;
    // Nothing about the dividers changed, so the nodes already drawn are kept.
    if (!_dividers_dirty && old_node)
        return root;
    _dividers_dirty = false;
    while (QSGNode* child = root->firstChild()) {
        root->removeChildNode(child);
        // A node taken out of its parent belongs to nobody, so it has to be deleted by hand.
        delete child;
    }
    if (!_game)
        return root;
    const Config::SeatLayout layout = _game->seat_layout();
    const QList<QLineF> lines = compute_dividers(
        _row_rects, Config::get_seat_layout_has_top_end(layout),
        Config::get_seat_layout_side_rows(layout, int(_game->players().size())));
    const qreal half = _divider_width * 0.5;
    for (const QLineF& line : lines) {
        QRectF rect;
        // Equal heights at both ends mark a horizontal line; the rest are vertical. The line runs
        // along the middle of its rectangle: a vertical one at x 200 with a width of 4 covers 198
        // to 202.
        if (qFuzzyCompare(line.y1(), line.y2()))
            rect = QRectF(std::min(line.x1(), line.x2()), line.y1() - half, std::abs(line.dx()), _divider_width);
        else
            rect = QRectF(line.x1() - half, std::min(line.y1(), line.y2()), _divider_width, std::abs(line.dy()));
        // The window creates the node so that it suits the active renderer; once appended, it
        // belongs to root.
        QSGRectangleNode* node = window()->createRectangleNode();
        node->setRect(rect);
        node->setColor(_divider_color);
        root->appendChildNode(node);
    }
    return root;
}
