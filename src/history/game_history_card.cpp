/*
 * Turns one saved game into the texts, colours and chip maps of a history card, and tells a tap on
 * the card from a drag. The content getters keep no state: they compute from _game_data at each
 * read, have an answer for a missing game too, and are read again on game_data_changed. Mouse and
 * touch events both end in press_at, move_to and release_at, which share _pressed and
 * _press_position, so both kinds of input follow one rule. A lost grab or a delete request clears
 * _pressed, and a release after that opens nothing.
 */
#include "game_history_card.h"

#include <QDate>
#include <QLineF>
#include <algorithm>
#include <QMouseEvent>
#include <QTouchEvent>

#include "app_strings.h"
#include "config.h"
#include "date_time_utilities.h"
#include "player_data.h"
#include "palette.h"

namespace {
// Raised by the constructor and lowered by the destructor, so it counts the cards that exist,
// visible or not. A plain int: cards must be made and destroyed on one thread.
int live_card_count = 0;

} // namespace

GameHistoryCard::GameHistoryCard(QQuickItem* parent) : QQuickItem(parent)
{
    ++live_card_count;
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

GameHistoryCard::~GameHistoryCard()
{
    --live_card_count;
}

int GameHistoryCard::live_cards()
{
    return live_card_count;
}

void GameHistoryCard::set_game_data(GameData* game)
{
    if (_game_data == game)
        return;
    // A QPointer, not an owner: it turns null by itself when the game is destroyed, which is why
    // the getters check it at each read.
    _game_data = game;
    Q_EMIT game_data_changed();
}

void GameHistoryCard::request_delete()
{
    // Ends the card's own press first, so a release that follows cannot open the game the user
    // wants to delete.
    set_pressed(false);
    if (_game_data)
        Q_EMIT delete_pressed(_game_data);
}

// --- Content ------------------------------------------------------------------------------

QString GameHistoryCard::title_text() const
{
    return _game_data ? Config::isolated(_game_data->game_name().toUpper()) : QString();
}

QString GameHistoryCard::icon_source() const
{
    return Config::get_small_icon_for_game_mode(_game_data ? _game_data->game_mode() : Config::default_game_mode);
}

QString GameHistoryCard::date_text() const
{
    return date_text_of(_game_data);
}

// Joins date and time, each only if its fields are there: a start with an hour but no day shows
// just the time. One impossible value replaces the whole text, so 30 February at 20:15 gives the
// unknown-date text and not the time alone. HistoryScene takes an empty result as the sign to name
// a game without its start.
QString GameHistoryCard::date_text_of(const GameData* game)
{
    if (!game)
        return {};
    const QJsonObject& start = game->game_start_time();
    auto has = [&start](const char* key) { return start.contains(QLatin1String(key)); };
    auto field = [&start](const char* key) { return DateTimeUtilities::field(start, key); };
    QStringList parts;
    // Only a file edited by hand lacks the date fields; such a card shows what there is. A date
    // or time no calendar has is not shown as if it were one (the file keeps it as it is).
    if (has("year") && has("month") && has("day")) {
        if (!QDate(field("year"), field("month"), field("day")).isValid())
            return qtTrId(AppStrings::history_date_unknown);
        parts.append(DateTimeUtilities::format_date(start, QStringLiteral(".")));
    }
    if (has("hour")) {
        if (field("hour") < 0 || field("hour") > 23 || field("minute") < 0 || field("minute") > 59)
            return qtTrId(AppStrings::history_date_unknown);
        parts.append(DateTimeUtilities::format_time(start, QStringLiteral(":"), DateTimeUtilities::HHMM));
    }
    return parts.join(QStringLiteral("  \u00b7  "));
}

QString GameHistoryCard::duration_text() const
{
    // A damaged file may hold a negative time: no time was played.
    return DateTimeUtilities::format_time_from_unix_time(_game_data ? std::max(0, _game_data->game_duration()) : 0,
                                                         QStringLiteral(":"));
}

QString GameHistoryCard::turns_text() const
{
    // A game saved before turns were kept has no active player: its count would be a guess.
    if (!_game_data || _game_data->active_player() < 0)
        return {};
    return qtTrId(AppStrings::history_turns) + QLatin1Char(' ') + QString::number(_game_data->turn_number());
}

QVariantList GameHistoryCard::chips() const
{
    QVariantList out;
    if (!_game_data)
        return out;
    for (const PlayerDataPtr& player : _game_data->players()) {
        if (!player)
            continue;
        // Out by commander damage too, with life left: the mark says so, not only the number.
        const bool is_out = player->is_out();
        // A negative winner() matches no player, whatever the ids are.
        const bool is_winner = _game_data->winner() >= 0 && player->id() == _game_data->winner();
        // The winner's mark goes before the out mark: a winner who is also out is marked as the
        // winner in the accent colour, while the chip keeps the out colour.
        out.append(QVariantMap{
            {QStringLiteral("name"), Config::isolated(player->player_name().toUpper())},
            {QStringLiteral("color"), is_out ? _out_chip_color : Config::get_player_color(player->player_color())},
            {QStringLiteral("health"), QString::number(player->health())},
            {QStringLiteral("faded"), is_out},
            {QStringLiteral("opacity"), is_out ? faded_chip_opacity : 1.0},
            {QStringLiteral("mark"), is_winner ? qtTrId(AppStrings::history_winner)
                                     : is_out  ? qtTrId(AppStrings::history_out)
                                               : QString()},
            {QStringLiteral("mark_color"), is_winner ? _accent : _out_chip_color},
        });
    }
    return out;
}

QColor GameHistoryCard::fill_color() const
{
    return Palette::mix(_fill_color, _accent, _pressed ? 0.12f : 0.03f);
}

QColor GameHistoryCard::border_color() const
{
    QColor c = _accent;
    c.setAlphaF(_pressed ? 0.8f : 0.3f);
    return c;
}

// --- Tap or drag --------------------------------------------------------------------------

void GameHistoryCard::set_pressed(bool pressed)
{
    // Signals only a real change, since several handlers may clear the same press.
    if (_pressed == pressed)
        return;
    _pressed = pressed;
    Q_EMIT pressed_changed();
}

void GameHistoryCard::press_at(const QPointF& position)
{
    _press_position = position;
    set_pressed(true);
}

void GameHistoryCard::move_to(const QPointF& position)
{
    // Measured straight from the press, not along the path: 15 across and 20 down make 25, past
    // the slop of 24, and end the press. Exactly 24 is still a tap.
    if (_pressed && QLineF(_press_position, position).length() > _tap_slop)
        set_pressed(false);
}

void GameHistoryCard::release_at(const QPointF& position)
{
    if (!_pressed)
        return;
    // Cleared before the signal, so a slot of open_pressed finds the card at rest. The distance is
    // checked again because the release can land farther out than the last reported move.
    set_pressed(false);
    if (QLineF(_press_position, position).length() <= _tap_slop && _game_data)
        Q_EMIT open_pressed(_game_data);
}

void GameHistoryCard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    press_at(event->position());
    // Accepting the press makes the card the mouse grabber, which brings it the moves and the
    // release.
    event->accept();
}

void GameHistoryCard::mouseMoveEvent(QMouseEvent* event)
{
    move_to(event->position());
}

void GameHistoryCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        release_at(event->position());
}

void GameHistoryCard::mouseUngrabEvent()
{
    // The list took the press over to scroll.
    set_pressed(false);
}

// Follows one finger: _touch_id holds its point id, or -1 while none is followed. A second finger
// can neither shift the press position nor open the game.
void GameHistoryCard::touchEvent(QTouchEvent* event)
{
    for (const QEventPoint& point : event->points()) {
        switch (point.state()) {
        case QEventPoint::Pressed:
            if (_touch_id < 0) {
                _touch_id = point.id();
                press_at(point.position());
            }
            break;
        case QEventPoint::Updated:
            if (point.id() == _touch_id)
                move_to(point.position());
            break;
        case QEventPoint::Released:
            if (point.id() == _touch_id) {
                _touch_id = -1;
                release_at(point.position());
            }
            break;
        default: break;
        }
    }
    // A cancelled touch brings no release, so the finger is forgotten here; a kept id would make
    // each later press look like a second finger.
    if (event->type() == QEvent::TouchCancel) {
        _touch_id = -1;
        set_pressed(false);
    }
    // Accepting keeps the updates coming and stops Qt Quick from sending the same touch again as
    // mouse events.
    event->accept();
}

void GameHistoryCard::touchUngrabEvent()
{
    _touch_id = -1;
    set_pressed(false);
}
