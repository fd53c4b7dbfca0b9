/*
 * Keeps a row of layout tiles in step with one game. build makes a tile per layout on offer,
 * refresh pushes colours, labels and the selection into the tiles, and pick writes the chosen
 * layout back to the game. The tiles hold no game pointer: they take what the picker hands them
 * and signal only when a value differs. The preview shape travels separately, from the window's
 * size signals through _update_device_aspect to each tile.
 */
#include "seat_layout_picker.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

SeatLayoutChoice::SeatLayoutChoice(Config::SeatLayout layout, int index, int players_count, int starting_health,
                                   double device_aspect, QObject* parent)
    : QObject(parent), _seat_layout(layout), _index(index), _players_count(players_count),
      _starting_health(starting_health), _device_aspect(device_aspect)
{
}

void SeatLayoutChoice::set_device_aspect(double device_aspect)
{
    if (_device_aspect == device_aspect)
        return;
    _device_aspect = device_aspect;
    Q_EMIT geometry_changed();
}

void SeatLayoutChoice::set_preview(const QList<QColor>& colors, const QStringList& labels)
{
    if (_seat_colors == colors && _seat_labels == labels)
        return;
    _seat_colors = colors;
    _seat_labels = labels;
    Q_EMIT preview_changed();
}

void SeatLayoutChoice::set_selected(bool selected, bool animated)
{
    // Both values count, so the same selection with another animated flag still signals. Both are
    // stored before the signal, which serves the two properties together.
    if (_selected == selected && _animate_selection == animated)
        return;
    _selected = selected;
    _animate_selection = animated;
    Q_EMIT selected_changed();
}

SeatLayoutPicker::SeatLayoutPicker(QQuickItem* parent) : QQuickItem(parent) {}

void SeatLayoutPicker::set_choice_size(const QSizeF& size)
{
    if (_choice_size == size)
        return;
    _choice_size = size;
    Q_EMIT choice_size_changed();
}

void SeatLayoutPicker::set_show_seat_numbers(bool show)
{
    if (_show_seat_numbers == show)
        return;
    _show_seat_numbers = show;
    Q_EMIT show_seat_numbers_changed();
    // Labels reach the tiles only through refresh, so without this call they would keep the old
    // setting.
    refresh();
}

QList<Config::SeatLayout> SeatLayoutPicker::layouts() const
{
    QList<Config::SeatLayout> out;
    for (const SeatLayoutChoice* choice : _choices)
        out.append(choice->seat_layout());
    return out;
}

void SeatLayoutPicker::build(GameData* game)
{
    // A rebuild for the same game would otherwise leave two connections and forward each layout
    // change twice.
    if (_layout_connection)
        disconnect(_layout_connection);
    _game = game;
    const QList<SeatLayoutChoice*> old = _choices;
    // Emptied before any signal goes out, so a view that reads choices again never finds a tile
    // awaiting deletion.
    _choices.clear();
    // The old tiles go at the end of the frame: their delegates may still be handling a press.
    for (SeatLayoutChoice* choice : old)
        choice->deleteLater();
    if (!_game) {
        Q_EMIT choices_changed();
        Q_EMIT current_layout_changed();
        return;
    }
    // This forwards the signal for current_layout only. The tiles' selected flags move in refresh
    // and pick, so a layout set elsewhere needs a refresh to show on them.
    _layout_connection =
        connect(_game, &GameData::seat_layout_changed, this, &SeatLayoutPicker::current_layout_changed);
    const int count = int(_game->players().size());
    // The previews take the device's own shape.
    const double aspect = _device_aspect();
    const int health = Config::get_starting_health(_game->game_mode());
    const QList<Config::SeatLayout> offered = Config::get_seat_layouts(count);
    for (int i = 0; i < offered.size(); ++i)
        _choices.append(new SeatLayoutChoice(offered.at(i), i, count, health, aspect, this));
    Q_EMIT choices_changed();
    Q_EMIT current_layout_changed();
    refresh();
}

void SeatLayoutPicker::refresh()
{
    if (!_game)
        return;
    QList<QColor> colors;
    QStringList labels;
    const QList<PlayerDataPtr>& players = _game->players();
    for (int i = 0; i < players.size(); ++i) {
        colors.append(Config::get_player_color(players.at(i)->player_color()));
        labels.append(QString::number(i + 1));
    }
    for (SeatLayoutChoice* choice : std::as_const(_choices)) {
        choice->set_preview(colors, _show_seat_numbers ? labels : QStringList());
        // Not animated, because this catches up with the game's state rather than answering a
        // press.
        choice->set_selected(choice->seat_layout() == _game->seat_layout(), false);
    }
}

void SeatLayoutPicker::pick(int index)
{
    if (!_game || index < 0 || index >= _choices.size())
        return;
    // Copied out first, so the loop and the final signal do not depend on the tile after the
    // game's own change signal has run its handlers. layout_chosen comes last, when the tiles
    // already show the choice.
    const Config::SeatLayout layout = _choices.at(index)->seat_layout();
    _game->set_seat_layout(layout);
    for (SeatLayoutChoice* choice : std::as_const(_choices))
        choice->set_selected(choice->seat_layout() == layout, true);
    Q_EMIT layout_chosen(layout);
}

double SeatLayoutPicker::_device_aspect() const
{
    QSizeF size;
    if (window())
        size = window()->size();
    else if (QGuiApplication::primaryScreen())
        size = QGuiApplication::primaryScreen()->size();
    // With neither window nor screen the size keeps QSizeF's default height of -1, so the test
    // fails and 0.5 is used. A window of 400 by 800 also gives 0.5.
    return size.height() > 0 ? size.width() / size.height() : 0.5;
}

void SeatLayoutPicker::_update_device_aspect()
{
    const double aspect = _device_aspect();
    for (SeatLayoutChoice* choice : std::as_const(_choices))
        choice->set_device_aspect(aspect);
}

void SeatLayoutPicker::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The old window must let go first, or its resizes would still reach this picker after a move.
    // When the item leaves its scene, value.window is null and nothing is connected.
    disconnect(_window_width_connection);
    disconnect(_window_height_connection);
    if (value.window) {
        // Built before it was shown, or the window was resized: the previews follow its shape.
        _window_width_connection = connect(value.window, &QWindow::widthChanged, this, &SeatLayoutPicker::_update_device_aspect);
        _window_height_connection = connect(value.window, &QWindow::heightChanged, this, &SeatLayoutPicker::_update_device_aspect);
    }
    _update_device_aspect();
}
