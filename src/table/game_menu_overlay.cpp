/*
 * Keeps the game menu's state: fading in and out, the header and undo texts, and telling a
 * backdrop tap from other input. Opening refreshes the texts, marks the menu shown and open, then
 * fades in. Closing drops the open flag at once but leaves the menu shown until the fade-out has
 * finished. The view follows through property signals, which the setters send only on a real
 * change. Mouse and touch share one press flag and one press position, and both end in close()
 * when the press proves to be a tap.
 */
#include "game_menu_overlay.h"

#include <QEasingCurve>
#include <QLineF>

#include "app_strings.h"
#include "date_time_utilities.h"
#include "game.h"

namespace {
// A backdrop press that travels farther than this is a slip, not a tap.
constexpr qreal backdrop_tap_slop = 24.0;
} // namespace

GameMenuOverlay::GameMenuOverlay(QQuickItem* parent) : QQuickItem(parent)
{
    // Hidden and fully transparent until opened.
    _opacity_animation = new QPropertyAnimation(this, "fade", &_fade);
    // Having the group as parent puts both animations in it, so they run together and are deleted
    // with it. The names must match the Q_PROPERTY names, since the values are written through
    // those.
    _scale_animation = new QPropertyAnimation(this, "sheet_scale", &_fade);
    for (QPropertyAnimation* animation : {_opacity_animation, _scale_animation}) {
        animation->setDuration(int(_fade_duration * 1000));
        animation->setEasingCurve(QEasingCurve::OutCubic);
    }
    // A fade cut short by stop() does not emit finished, and a completed fade-in finds the menu
    // open, so only a completed fade-out hides it.
    connect(&_fade, &QAbstractAnimation::finished, this, [this] {
        if (!_open)
            set_shown(false);
    });

    if (Game* manager = Game::instance())
        _game = manager->current_game();
    if (_game) {
        // The clock ticks every second; the text follows only while the menu can be seen.
        connect(_game.get(), &GameData::game_duration_updated, this, [this] {
            if (isVisible())
                update_time_text();
        });
        connect(_game.get(), &GameData::game_name_changed, this, &GameMenuOverlay::header_changed);
        connect(_game.get(), &GameData::undo_changed, this, &GameMenuOverlay::undo_changed);
        connect(_game.get(), &GameData::turn_changed, this, &GameMenuOverlay::update_time_text);
    }
    update_time_text();
}

QString GameMenuOverlay::format_play_time(qint64 seconds)
{
    // The shared formatter reads seconds as a time of day: whole days drop out.
    return DateTimeUtilities::format_time_from_unix_time(seconds, QStringLiteral(":"));
}

QStringList GameMenuOverlay::tab_keys() const
{
    // The order must follow the Page enum, because a tab's position is the index given to
    // show_tab.
    return {QString::fromLatin1(AppStrings::game_menu_dice), QString::fromLatin1(AppStrings::game_menu_sounds),
            QString::fromLatin1(AppStrings::game_menu_cards), QString::fromLatin1(AppStrings::game_menu_layout)};
}

void GameMenuOverlay::open()
{
    // Ticks are skipped while the menu is hidden, so the text may be old and is renewed before
    // anything shows.
    update_time_text();
    Q_EMIT header_changed();
    Q_EMIT opened();
    show_tab(_current_tab);
    set_shown(true);
    set_open(true);
    fade_to(1.0);
}

void GameMenuOverlay::close()
{
    // A second close during the fade-out stops here and does not restart the fade.
    if (!isVisible() || !_open)
        return;
    set_open(false);
    fade_to(0.0);
}

void GameMenuOverlay::show_tab(int index)
{
    if (index < 0 || index >= page_count || index == _current_tab)
        return;
    _current_tab = index;
    Q_EMIT current_tab_changed();
}

void GameMenuOverlay::toggle_flip()
{
    _flipped = !_flipped;
    Q_EMIT flipped_changed();
}

void GameMenuOverlay::layout_picked()
{
    // Announced before closing, so directly connected slots have handled the new layout when the
    // fade-out starts.
    Q_EMIT layout_chosen();
    close();
}

void GameMenuOverlay::set_sheet_scale(qreal scale)
{
    if (qFuzzyCompare(_sheet_scale, scale))
        return;
    _sheet_scale = scale;
    Q_EMIT sheet_scale_changed();
}

void GameMenuOverlay::set_sheet(QQuickItem* sheet)
{
    if (_sheet == sheet)
        return;
    _sheet = sheet;
    Q_EMIT sheet_changed();
}

void GameMenuOverlay::set_open(bool open)
{
    if (_open == open)
        return;
    _open = open;
    _pressing = false;
    // Input is caught exactly while open.
    setAcceptedMouseButtons(open ? Qt::AllButtons : Qt::NoButton);
    setAcceptTouchEvents(open);
    if (!open) {
        // Refusing buttons and touches affects new presses only; a grab already held must be given
        // up too.
        ungrabMouse();
        ungrabTouchPoints();
    }
    Q_EMIT is_open_changed();
}

void GameMenuOverlay::set_shown(bool shown)
{
    if (_shown == shown)
        return;
    _shown = shown;
    Q_EMIT shown_changed();
}

void GameMenuOverlay::set_fade(qreal fade)
{
    // Compared exactly because the fade ends at 0, where the relative qFuzzyCompare allows no
    // tolerance.
    if (_fade_level == fade)
        return;
    _fade_level = fade;
    Q_EMIT fade_changed();
}

void GameMenuOverlay::fade_to(qreal target)
{
    // Restarted, never queued: a fade-in during a fade-out goes on from the opacity reached.
    _fade.stop();
    set_sheet_scale(target > 0.5 ? sheet_rest_scale : 1.0);
    // With no start value set, the opacity starts from its current value. The scale has fixed
    // ends: 0.97 to 1.0 on opening, 1.0 to 0.97 on closing.
    _opacity_animation->setEndValue(target);
    _scale_animation->setStartValue(_sheet_scale);
    _scale_animation->setEndValue(target > 0.5 ? 1.0 : sheet_rest_scale);
    _fade.start();
}

void GameMenuOverlay::update_time_text()
{
    const QString text = format_play_time(_game ? _game->game_duration() : 0);
    const QString turn = _game ? Config::fill(qtTrId(AppStrings::game_menu_turn),
                                              {QString::number(_game->turn_number()),
                                               format_play_time(_game->turn_seconds())})
                               : QString();
    if (text == _time_text && turn == _turn_text)
        return;
    _time_text = text;
    _turn_text = turn;
    Q_EMIT header_changed();
}

QString GameMenuOverlay::undo_caption() const
{
    if (!can_undo())
        return qtTrId(AppStrings::game_menu_nothing_to_undo);
    return Config::fill(qtTrId(AppStrings::game_menu_undo), {_game->undo_text()});
}

QString GameMenuOverlay::redo_caption() const
{
    return can_redo() ? Config::fill(qtTrId(AppStrings::game_menu_redo), {_game->redo_text()})
                      : qtTrId(AppStrings::game_menu_nothing_to_redo);
}

bool GameMenuOverlay::is_backdrop_tap(const QPointF& press, const QPointF& release) const
{
    // A move of 12 across and 16 down is 20 long and still a tap; 18 and 24 make 30, a slip.
    if (QLineF(press, release).length() > backdrop_tap_slop)
        return false;
    // The release point is mapped into the sheet's own coordinates, so the test also holds while
    // the sheet is scaled or rotated.
    if (_sheet && _sheet->isVisible() && _sheet->contains(_sheet->mapFromItem(this, release)))
        return false;
    return true;
}

// --- Input: everything is taken while open; a tap on the backdrop closes ------------------

void GameMenuOverlay::mousePressEvent(QMouseEvent* event)
{
    if (!_open) {
        event->ignore();
        return;
    }
    // Pressing another button while the left one is held clears the flag, so the later left
    // release is no tap.
    _pressing = event->button() == Qt::LeftButton;
    _press_position = event->position();
    event->accept();
}

void GameMenuOverlay::mouseMoveEvent(QMouseEvent* event)
{
    event->setAccepted(_open);
}

void GameMenuOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (!_open) {
        event->ignore();
        return;
    }
    event->accept();
    const bool tap = _pressing && event->button() == Qt::LeftButton
                     && is_backdrop_tap(_press_position, event->position());
    _pressing = false;
    if (tap)
        close();
}

void GameMenuOverlay::touchEvent(QTouchEvent* event)
{
    if (!_open) {
        event->ignore();
        return;
    }
    event->accept();
    // Only a lone finger taps the backdrop; a second finger is simply kept from the table.
    if (event->points().size() != 1) {
        // The flag stays cleared when one of two fingers lifts, so the last finger's release
        // cannot close the menu.
        _pressing = false;
        return;
    }
    const QEventPoint& point = event->points().first();
    switch (point.state()) {
    case QEventPoint::Pressed:
        _pressing = true;
        _press_position = point.position();
        break;
    case QEventPoint::Released: {
        const bool tap = _pressing && is_backdrop_tap(_press_position, point.position());
        _pressing = false;
        if (tap)
            close();
        break;
    }
    default: break;
    }
    if (event->type() == QEvent::TouchCancel)
        _pressing = false;
}

void GameMenuOverlay::wheelEvent(QWheelEvent* event)
{
    event->setAccepted(_open);
}
