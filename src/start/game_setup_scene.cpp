/*
 * Runs the setup of a new game: one row per player, rows that change seats by dragging or
 * stepping, and a start that writes the result into the game. The model's row order and the game's
 * player order must stay equal; _swap changes both, and start() turns positions into ids. During a
 * drag childMouseEventFilter records the pointer and calls _follow, which moves the row and makes
 * the swaps. The ticker scrolls near the edges and calls _follow too, because the slots then move
 * under a resting pointer.
 */
#include "game_setup_scene.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <cmath>

#include "game.h"
#include "scene_switcher.h"

QVariant PlayerSetupRowList::data(const QModelIndex& index, int role) const
{
    if (role != RowRole || !index.isValid() || index.row() >= _rows.size())
        return {};
    return QVariant::fromValue(_rows.at(index.row()));
}

void PlayerSetupRowList::reset(const QList<PlayerSetupRow*>& rows)
{
    beginResetModel();
    _rows = rows;
    endResetModel();
}

void PlayerSetupRowList::swap_neighbours(int a, int b)
{
    Q_ASSERT_X(std::abs(a - b) == 1, "PlayerSetupRowList::swap_neighbours", "Only neighbours swap.");
    // Qt counts the destination before the move and inserts in front of it. Moving row 2 down to 3
    // therefore needs 4, while moving 3 up to 2 needs 2; a destination of 3 for the first would
    // name the row's own place, which Qt refuses. A move, unlike a reset, lets a view keep its
    // delegates, and with them the handle that holds the pointer.
    beginMoveRows(QModelIndex(), a, a, QModelIndex(), b > a ? b + 1 : b);
    _rows.swapItemsAt(a, b);
    endMoveRows();
}

GameSetupScene* GameSetupScene::_active = nullptr;

GameSetupScene::GameSetupScene(QQuickItem* parent) : QQuickItem(parent)
{
    _active = this;
    setFlag(ItemIsFocusScope);
    setFocus(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Lets childMouseEventFilter see the events of the drag handles before the handles do.
    setFiltersChildMouseEvents(true);
    // A filter that takes no touch sees touch only as synthesized mouse events.
    setAcceptTouchEvents(true);
    connect(&_ticker, &FrameTicker::frame, this, &GameSetupScene::_frame);
    // A drag never outlives the app's time in front: suspended or hidden, the row is put down.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            _drag_end();
    });
}

GameSetupScene::~GameSetupScene()
{
    // A newer screen may have registered before this one is destroyed; its entry must stay.
    if (_active == this)
        _active = nullptr;
    // The rows are children of this item and die later, in the base destructor, so the model lets
    // go of them first.
    _rows.reset({});
}

GameSetupScene* GameSetupScene::active()
{
    return _active;
}

void GameSetupScene::componentComplete()
{
    QQuickItem::componentComplete();
    _set_up();
}

QString GameSetupScene::default_name(int k)
{
    return Config::fill(Config::default_player_name(), {QString::number(k)});
}

void GameSetupScene::_set_up()
{
    if (_set_up_done)
        return;
    _set_up_done = true;
    Game* manager = Game::instance();
    Q_ASSERT_X(manager && manager->current_game(), "GameSetupScene", "The setup screen needs a current game.");
    _game = manager->current_game();

    _game->auto_assign_player_colors(_game->calculate_missing_player_colors());
    for (const PlayerDataPtr& p : _game->players()) {
        // A default name shows as the placeholder, not as a typed name.
        if (p->is_initialized() && p->player_name() == default_name(p->id()))
            p->set_player_name(QString());
    }
    _ticker.set_running(false);
    _build_rows();
    if (_seat_picker)
        _seat_picker->build(_game.get());

    // Only the last known game is considered, and only with the same number of players, so its
    // setup can be copied seat by seat.
    const QList<GameDataPtr>& games = manager->games();
    if (_popup && !games.isEmpty() && games.last()->players_count() == _game->players_count())
        _set_previous_setup_offered(true);
}

void GameSetupScene::_set_previous_setup_offered(bool offered)
{
    if (_previous_setup_offered == offered)
        return;
    _previous_setup_offered = offered;
    Q_EMIT previous_setup_offered_changed();
}

void GameSetupScene::_build_rows()
{
    // This has to be a copy, since the reset below empties the model's own list. The model is
    // emptied before the rows are deleted so that no view reads a deleted row.
    const QList<PlayerSetupRow*> old = _rows.rows();
    _rows.reset({});
    qDeleteAll(old);
    QList<PlayerSetupRow*> rows;
    for (const PlayerDataPtr& p : _game->players()) {
        auto* row = new PlayerSetupRow(p.get(), _game.get(), this);
        connect(row, &PlayerSetupRow::drag_started, this, &GameSetupScene::_drag_start);
        // A second row pressed during a drag is refused by _drag_start, and its later cancel must
        // not end the first row's drag.
        connect(row, &PlayerSetupRow::drag_cancelled, this, [this](PlayerSetupRow* r) {
            if (r == _dragged_row)
                _drag_end();
        });
        connect(row, &PlayerSetupRow::color_changed, this, [this] {
            if (_seat_picker)
                _seat_picker->refresh();
        });
        rows.append(row);
    }
    _rows.reset(rows);
    _update_seat_numbers();
}

// Placeholders belong to the seat, not to the player: an unnamed player moved from the first seat
// to the third shows the default name for 3.
void GameSetupScene::_update_seat_numbers()
{
    const QList<PlayerSetupRow*>& rows = _rows.rows();
    for (int i = 0; i < rows.size(); ++i) {
        rows.at(i)->set_seat_number(i + 1);
        rows.at(i)->set_placeholder_name(default_name(i + 1));
    }
}

// Gives the slot's top in this screen's coordinates, the same ones _pointer_y uses. It is measured
// afresh on each call because scrolling moves the container: with its top at 100 and a step of 80,
// slot 2 lies at 260, and after the container has moved up by 30 at 230.
double GameSetupScene::slot_top(int index) const
{
    const double top = _rows_container ? mapFromItem(_rows_container, QPointF(0, 0)).y() : 0.0;
    return top + index * slot_step();
}

void GameSetupScene::_drag_start(PlayerSetupRow* row, double window_y)
{
    if (_dragged_row || !row)
        return;
    for (PlayerSetupRow* r : _rows.rows())
        r->close_color_picker();
    _dragged_row = row;
    _pointer_y = _to_local_y(window_y);
    _ticker.set_running(true);
    // Keeps the row from jumping under the pointer. A press at 190 on a row whose slot starts at
    // 180 gives 10, so with the pointer at 230 the row's top is at 220.
    _grab_offset = _pointer_y - slot_top(int(_rows.rows().indexOf(row)));
    row->set_dragged(true);
    Q_EMIT dragging_changed();
}

// Serves release and cancel alike: the swaps were made during the drag, so the order reached by
// then stays.
void GameSetupScene::_drag_end()
{
    if (!_dragged_row)
        return;
    PlayerSetupRow* row = _dragged_row;
    // Cleared first, so a call that comes back in during the lines below finds no drag and
    // returns.
    _dragged_row = nullptr;
    _ticker.set_running(false);
    row->set_dragged(false);
    Q_EMIT dragging_changed();
}

void GameSetupScene::_follow(double pointer_y)
{
    const QList<PlayerSetupRow*>& rows = _rows.rows();
    const int n = int(rows.size());
    if (!_dragged_row || n == 0)
        return;
    const double s = slot_step();
    const double h = PlayerSetupRow::row_height;
    // The row cannot leave the list: its top stays between the first and the last slot. The check
    // for no rows above keeps these bounds in order.
    const double top = std::clamp(pointer_y - _grab_offset, slot_top(0), slot_top(n - 1));
    const double centre = top + h / 2;
    int i = int(rows.indexOf(_dragged_row));
    // A row changes places with a neighbour once its centre passes the midpoint of the two
    // slots' centres; one motion may pass several slots, one swap each.
    while (i > 0 && centre < slot_top(i - 1) + h / 2 + s / 2) {
        // With slots at 0, 80 and 160, the row in slot 0 passes the first midpoint when its top is
        // beyond 40 and the second beyond 120, so a jump to 130 makes two swaps. Exactly on a
        // midpoint neither loop swaps, which keeps the row from flipping back and forth.
        _swap(i, i - 1);
        PlayerSetupRow* neighbour = _rows.rows().at(i);
        // The neighbour now belongs one slot lower, so an offset smaller by one step draws it
        // where it just stood. Adding to its present offset lets a slide still under way go on
        // without a jump.
        neighbour->slide_to_slot(neighbour->visual_offset() - s);
        --i;
    }
    while (i < n - 1 && centre > slot_top(i + 1) + h / 2 - s / 2) {
        _swap(i, i + 1);
        PlayerSetupRow* neighbour = _rows.rows().at(i);
        neighbour->slide_to_slot(neighbour->visual_offset() + s);
        ++i;
    }
    // The offset is taken from the slot the row has now reached: a top of 130 in the slot at 160
    // gives -30.
    _dragged_row->follow(top - slot_top(i));
}

// Only the sign of step counts, so 5 moves the row one place down. Returns false and changes
// nothing during a drag, for an unknown row, for a step of 0 and at either end of the list.
bool GameSetupScene::move_row(PlayerSetupRow* row, int step)
{
    const int i = int(_rows.rows().indexOf(row));
    const int j = i + (step < 0 ? -1 : 1);
    if (_dragged_row || i < 0 || step == 0 || j < 0 || j >= int(_rows.rows().size()))
        return false;
    const double s = slot_step();
    _swap(i, j);
    // Each glides from where it stood to its new slot.
    row->slide_to_slot(j > i ? -s : s);
    PlayerSetupRow* neighbour = _rows.rows().at(i);
    neighbour->slide_to_slot(j > i ? s : -s);
    return true;
}

// Swaps the same pair in the model and in the game, so row i stays the row of player i; start()
// relies on this for the commander counts. a and b must be neighbours.
void GameSetupScene::_swap(int a, int b)
{
    _rows.swap_neighbours(a, b);
    QList<PlayerDataPtr> players = _game->players();
    players.swapItemsAt(a, b);
    _game->set_players(players);
    _update_seat_numbers();
    if (_seat_picker)
        _seat_picker->refresh();
}

// The push grows from 0 at the inner edge of the margin to 1 at the edge of the scroll area and
// stays at 1 beyond it. With a margin of 100, a speed of 1000 and the area's top at 0, a pointer
// at 25 gives -0.75, which over 0.01 s is -7.5. Truncation makes that -7, and a step shorter than
// 1 becomes no step.
double GameSetupScene::auto_scroll_step(double pointer_y, double dt) const
{
    if (!_scroll)
        return 0.0;
    const double t = mapFromItem(_scroll, QPointF(0, 0)).y();
    const double b = mapFromItem(_scroll, QPointF(0, _scroll->height())).y();
    double push = 0.0;
    if (pointer_y < t + _auto_scroll_margin)
        push = -(1.0 - (pointer_y - t) / _auto_scroll_margin);
    else if (pointer_y > b - _auto_scroll_margin)
        push = 1.0 - (b - pointer_y) / _auto_scroll_margin;
    if (std::abs(push) < 1e-9)
        return 0.0;
    return std::trunc(std::clamp(push, -1.0, 1.0) * _auto_scroll_speed * dt);
}

void GameSetupScene::_frame(double dt)
{
    if (!_dragged_row) {
        _ticker.set_running(false);
        return;
    }
    const double step = auto_scroll_step(_pointer_y, dt);
    if (step == 0.0)
        return;
    const double before = _scroll_position;
    set_scroll_position(std::clamp(_scroll_position + step, 0.0, _scroll_max));
    // At either end of the scroll range the position does not change, and there is nothing to
    // follow.
    if (_scroll_position != before)
        _follow(_pointer_y);
}

// Returning true takes the event from the handle, false lets it go on. A point id of -1 marks a
// mouse drag, so mouse events pass by untouched while a finger drags.
bool GameSetupScene::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (!_dragged_row)
        return false;
    const int point_id = _dragged_row->drag_point_id();
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the drag's own pointer, on its way to the handle that holds it; taking an event
        // meant for another item would hand the grab to this screen.
        if (point_id != -1 || mouse->points().isEmpty() || mouse->exclusiveGrabber(mouse->points().first()) != item)
            return false;
        _pointer_y = _to_local_y(mouse->scenePosition().y());
        _follow(_pointer_y);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (point_id != -1 || mouse->button() != Qt::LeftButton || mouse->points().isEmpty()
            || mouse->exclusiveGrabber(mouse->points().first()) != item)
            return false;
        // A drag_cancelled that the handle sends after this finds no dragged row and changes
        // nothing.
        _drag_end();
        return true;
    }
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        // Touch is read here but left to the handle, which holds the point and takes it: a
        // parent that takes a touch event from its child also takes the child's grab.
        auto* touch = static_cast<QTouchEvent*>(event);
        if (event->type() == QEvent::TouchCancel) {
            _drag_end();
            return false;
        }
        // Other fingers are skipped by id and grabber, so they neither move the row nor end the
        // drag.
        for (const QEventPoint& point : touch->points()) {
            if (point.id() != point_id || touch->exclusiveGrabber(point) != item)
                continue;
            if (point.state() == QEventPoint::Released) {
                _drag_end();
            } else if (point.state() == QEventPoint::Updated) {
                _pointer_y = _to_local_y(point.scenePosition().y());
                _follow(_pointer_y);
            }
        }
        return false;
    }
    default:
        return false;
    }
}

void GameSetupScene::keyPressEvent(QKeyEvent* event)
{
    // Reaches here only when no control used the key.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        event->accept();
        back();
        return;
    }
    QQuickItem::keyPressEvent(event);
}

// The current game is cleared only while it is still the one this screen set up.
void GameSetupScene::back()
{
    _drag_end();
    // The new game is dropped: never saved, never among the known games.
    if (Game* manager = Game::instance(); manager && manager->current_game() == _game)
        manager->set_current_game(nullptr);
    SceneSwitcher::instance()->change_scene(QString::fromLatin1(SceneSwitcher::main_menu));
}

void GameSetupScene::start()
{
    _drag_end();
    _game->start_now();
    const QList<PlayerDataPtr>& players = _game->players();
    for (int i = 0; i < players.size(); ++i) {
        // Ids count from 0 and default names from 1: the player in the third seat gets id 2 and
        // the default name for 3. A name made of spaces counts as empty.
        players.at(i)->set_id(i);
        if (players.at(i)->player_name().trimmed().isEmpty())
            players.at(i)->set_player_name(default_name(i + 1));
    }
    if (_game->game_mode() == Config::GameMode::Commander) {
        const QList<PlayerSetupRow*>& rows = _rows.rows();
        for (int i = 0; i < rows.size(); ++i)
            _game->assign_commander_ids(i, rows.at(i)->commanders_count());
    }
    SceneSwitcher::instance()->change_scene(QString::fromLatin1(SceneSwitcher::game_scene));
}

void GameSetupScene::cancel_previous_setup()
{
    _set_previous_setup_offered(false);
}

// Copies the last game's setup seat by seat, over the shorter of the two player lists. The offer
// is withdrawn even when there was no game to copy from.
void GameSetupScene::confirm_previous_setup()
{
    Game* manager = Game::instance();
    if (manager && !manager->games().isEmpty()) {
        const GameDataPtr previous = manager->games().last();
        const QList<PlayerDataPtr>& now = _game->players();
        const QList<PlayerDataPtr>& before = previous->players();
        const int n = int(std::min(now.size(), before.size()));
        for (int i = 0; i < n; ++i) {
            now.at(i)->set_player_name(before.at(i)->player_name());
            now.at(i)->set_player_color(before.at(i)->player_color());
            // A player who had no commander ids gets a count of 1, and one with more than two gets
            // 2.
            if (i < _rows.rows().size())
                _rows.rows().at(i)->set_commanders_count(
                    std::clamp(int(before.at(i)->commander_ids().size()), 1, 2));
        }
        if (Config::is_seat_layout_valid(previous->seat_layout(), _game->players_count()))
            _game->set_seat_layout(previous->seat_layout());
    }
    // The names and colours were written straight to the players, so the rows and the picker have
    // to be told to read them again.
    for (PlayerSetupRow* row : _rows.rows())
        row->refresh();
    if (_seat_picker)
        _seat_picker->refresh();
    _set_previous_setup_offered(false);
}

void GameSetupScene::set_scroll_position(double position)
{
    if (_scroll_position == position)
        return;
    _scroll_position = position;
    Q_EMIT scroll_position_changed();
}

void GameSetupScene::set_scroll_max(double max)
{
    // Content shorter than the view can give a negative maximum. Left so, std::clamp in _frame
    // would get an upper bound below its lower one, which is undefined.
    max = std::max(0.0, max);
    if (_scroll_max == max)
        return;
    _scroll_max = max;
    Q_EMIT scroll_max_changed();
}

void GameSetupScene::set_seat_picker(SeatLayoutPicker* picker)
{
    if (_seat_picker == picker)
        return;
    // Just stores the item; _set_up builds the picker once the component is complete and QML has
    // assigned it.
    _seat_picker = picker;
    Q_EMIT elements_changed();
}

void GameSetupScene::set_rows_container(QQuickItem* container)
{
    if (_rows_container == container)
        return;
    _rows_container = container;
    Q_EMIT elements_changed();
}

void GameSetupScene::set_scroll(QQuickItem* scroll)
{
    if (_scroll == scroll)
        return;
    _scroll = scroll;
    Q_EMIT elements_changed();
}

void GameSetupScene::set_use_same_player_setup_popup(GenericPopup* popup)
{
    if (_popup == popup)
        return;
    _popup = popup;
    Q_EMIT elements_changed();
}

// Works out the physical pixels per local unit: the window's pixel ratio times the height one
// local unit takes in the scene. A ratio of 2 on content scaled by 0.75 gives 1.5. Without a
// window or a height it is 1, and a result of 0 or less keeps the former scale.
void GameSetupScene::_update_pixel_scale()
{
    double scale = 1.0;
    if (window() && height() > 0)
        scale = window()->devicePixelRatio() * (mapToScene(QPointF(0, 1)).y() - mapToScene(QPointF(0, 0)).y());
    if (scale <= 0 || qFuzzyCompare(scale, _pixel_scale))
        return;
    _pixel_scale = scale;
    Q_EMIT pixel_scale_changed();
}

void GameSetupScene::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    _update_pixel_scale();
}

void GameSetupScene::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // Otherwise a window this item has left would go on driving its scale.
    disconnect(_window_connection);
    // Scaling an ancestor does not change this item's own geometry, so geometryChange alone would
    // miss a scale that follows the window's height.
    if (value.window)
        _window_connection = connect(value.window, &QWindow::heightChanged, this, &GameSetupScene::_update_pixel_scale);
    _update_pixel_scale();
}
