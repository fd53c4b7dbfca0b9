/*
 * Keeps what one player's row on the setup screen shows and writes the player's edits back to the
 * game's data. Colour changes of the game's players lead to refresh(), which works out the row's
 * colour, name and swatch states afresh. Dragging is only reported by signals: the listener
 * answers with set_dragged() and follow(), and on release the row glides back to offset 0, its
 * slot.
 */
#include "player_setup_row.h"

#include <QEasingCurve>

#include "input_label.h"
#include "palette.h"

namespace {

// The row's own fill, mixed toward the player's colour.
constexpr QColor fill_color = Palette::tile_fill;

} // namespace

PlayerSetupSwatch::PlayerSetupSwatch(Config::PlayerColor color, QObject* parent) : QObject(parent), _player_color(color) {}

// Takes both flags together, so a swatch that changes in both signals once.
void PlayerSetupSwatch::set_state(bool current, bool taken)
{
    if (_is_current == current && _is_taken == taken)
        return;
    _is_current = current;
    _is_taken = taken;
    Q_EMIT changed();
}

// Each row makes its own swatch for every palette colour, and they must exist before refresh()
// sets their states. Only the players in the game at this moment are watched.
PlayerSetupRow::PlayerSetupRow(PlayerData* player, GameData* game, QObject* parent)
    : QObject(parent), _player(player), _game(game), _slide(this, "visual_offset"), _lift(this, "lift_scale")
{
    Q_ASSERT_X(player && game, "PlayerSetupRow", "A row needs its player and game.");
    _slide.setDuration(_slide_duration_ms);
    _slide.setEasingCurve(QEasingCurve::OutCubic);
    _lift.setDuration(_lift_duration_ms);
    // OutBack runs past its target, so the row grows a little beyond its lifted size before
    // settling.
    _lift.setEasingCurve(QEasingCurve::OutBack);
    for (Config::PlayerColor c : Config::palette())
        _swatches.append(new PlayerSetupSwatch(c, this));
    refresh();
    _subscribe_to_players();
}

// Cuts the colour signals while the row is still whole; QObject would do so only after the row's
// members are gone.
PlayerSetupRow::~PlayerSetupRow()
{
    for (const QMetaObject::Connection& c : std::as_const(_color_subscriptions))
        disconnect(c);
}

void PlayerSetupRow::_subscribe_to_players()
{
    // Every player's colour shows here: its own on the dot, the others' as taken swatches.
    for (const PlayerDataPtr& p : _game->players())
        _color_subscriptions.append(connect(p.get(), &PlayerData::player_color_changed, this, &PlayerSetupRow::refresh));
}

bool PlayerSetupRow::commander_tile_shown() const
{
    return _game && _game->game_mode() == Config::GameMode::Commander;
}

QColor PlayerSetupRow::body_color() const
{
    return Palette::mix(fill_color, _color, _dragged ? 0.1 : 0.05);
}

QColor PlayerSetupRow::border_color() const
{
    return Palette::with_alpha(_color, _dragged ? 0.9 : 0.38);
}

QColor PlayerSetupRow::glow_color() const
{
    return Palette::with_alpha(_color, _dragged ? 0.35 : 0.0);
}

void PlayerSetupRow::set_commanders_count(int count)
{
    count = std::clamp(count, 1, _max_commanders);
    if (_commanders_count == count)
        return;
    _commanders_count = count;
    Q_EMIT commanders_count_changed();
}

void PlayerSetupRow::set_visual_offset(double offset)
{
    if (_visual_offset == offset)
        return;
    _visual_offset = offset;
    Q_EMIT visual_offset_changed();
}

void PlayerSetupRow::_set_lift_scale(double scale)
{
    if (_lift_scale_value == scale)
        return;
    _lift_scale_value = scale;
    Q_EMIT lift_scale_changed();
}

void PlayerSetupRow::set_seat_number(int number)
{
    if (_seat_number == number)
        return;
    _seat_number = number;
    Q_EMIT seat_label_changed();
}

// Compared in upper case, so a text that differs only in case signals nothing.
void PlayerSetupRow::set_placeholder_name(const QString& text)
{
    const QString upper = text.toUpper();
    if (_placeholder_name == upper)
        return;
    _placeholder_name = upper;
    Q_EMIT placeholder_name_changed();
}

// The lift and the slide run even when the state is unchanged; only the signals depend on a
// change.
void PlayerSetupRow::set_dragged(bool is_dragged)
{
    if (_dragged != is_dragged) {
        _dragged = is_dragged;
        Q_EMIT dragged_changed();
        Q_EMIT shown_changed(); // glow and stronger colours while dragged
    }
    // -1 stands for no pointer holding the handle.
    if (!is_dragged)
        _drag_point_id = -1;
    _lift.stop();
    // Starts from the scale shown now, so a drag released halfway through the lift shrinks from
    // there without a jump.
    _lift.setStartValue(_lift_scale_value);
    _lift.setEndValue(is_dragged ? _lift_scale : 1.0);
    _lift.start();
    if (!is_dragged)
        slide_to_slot(_visual_offset);
}

// The slide must stop first, or its next tick would overwrite the pointer's offset.
void PlayerSetupRow::follow(double offset)
{
    _slide.stop();
    set_visual_offset(offset);
}

// The offset is measured from the row's slot: a start of 100 shows the row 100 units away and
// brings it to 0. A start of 0 places it at once with no animation.
void PlayerSetupRow::slide_to_slot(double start_offset)
{
    _slide.stop();
    set_visual_offset(start_offset);
    if (start_offset == 0.0)
        return;
    _slide.setStartValue(start_offset);
    _slide.setEndValue(0.0);
    _slide.start();
}

// With this player red and another blue, red is current, blue is taken and the rest are free. The
// player's own colour is never marked taken, even if another player has it too.
void PlayerSetupRow::refresh()
{
    if (!_player || !_game)
        return;
    const Config::PlayerColor own = _player->player_color();
    _color = Config::get_player_color(own);
    _name_text = _player->player_name();
    for (PlayerSetupSwatch* swatch : std::as_const(_swatches)) {
        const bool current = swatch->player_color() == own;
        bool taken = false;
        if (!current) {
            for (const PlayerDataPtr& p : _game->players())
                taken = taken || (p.get() != _player && p->player_color() == swatch->player_color());
        }
        swatch->set_state(current, taken);
    }
    Q_EMIT shown_changed();
}

void PlayerSetupRow::close_color_picker()
{
    _set_swatches_open(false);
}

void PlayerSetupRow::_set_swatches_open(bool open)
{
    if (_swatches_open == open)
        return;
    _swatches_open = open;
    Q_EMIT swatches_open_changed();
}

void PlayerSetupRow::press_color_dot()
{
    _set_swatches_open(!_swatches_open);
}

// Keeps colours distinct by exchange: if this player is red and picks another's blue, the other
// turns red. Picking the present colour alters no player but still closes the picker and signals;
// Unset is ignored.
void PlayerSetupRow::pick_color(Config::PlayerColor color)
{
    if (!_player || !_game || color == Config::PlayerColor::Unset)
        return;
    // Read before any change, as it is what the other player receives.
    const Config::PlayerColor previous = _player->player_color();
    if (color != previous) {
        // Another player with that colour takes this one's: the two exchange.
        for (const PlayerDataPtr& p : _game->players()) {
            if (p.get() != _player && p->player_color() == color)
                p->set_player_color(previous);
        }
        _player->set_player_color(color);
    }
    close_color_picker();
    refresh();
    Q_EMIT color_changed();
}

void PlayerSetupRow::press_commander_tile()
{
    // Cycles through the counts: at the limit the remainder is 0, so the next press gives 1.
    set_commanders_count((_commanders_count % _max_commanders) + 1);
    refresh();
}

void PlayerSetupRow::set_name(const QString& text)
{
    // Upper case within the limit, as the field shows it ("ß" stays when "SS" would not fit).
    if (!_player)
        return;
    // The name is then read back from the player, so the row shows what was stored, not what was
    // typed.
    _player->set_player_name(InputLabel::normalized(text, true, max_name_length));
    // The field already shows it; what the row shows must not lag behind, or the next refresh
    // of the row would put the old name back into the field.
    if (_name_text != _player->player_name()) {
        _name_text = _player->player_name();
        Q_EMIT shown_changed();
    }
}

void PlayerSetupRow::press_handle(double window_y, int point_id)
{
    // Set before the signal, so a listener already finds the pointer's id.
    _drag_point_id = point_id;
    Q_EMIT drag_started(this, window_y);
}

// Only reports the cancel; the dragged state and the pointer's id stay until set_dragged(false).
void PlayerSetupRow::cancel_handle()
{
    Q_EMIT drag_cancelled(this);
}
