/*
 * Draws a round button with a ring that follows the game's duration, and emits pressed when it is
 * clicked. A duration update is rounded to a visible step in update_progress, and only a changed
 * step makes the child face repaint. The appear and press animations both work on the item's
 * scale, so they need no repaint of the face. The mouse handlers share _down, which tells a
 * release or a lost grab whether a press began here.
 */
#include "game_hub.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QQuickPaintedItem>
#include <QSequentialAnimationGroup>
#include <cmath>
#include <numbers>

#include "game.h"
#include "palette.h"

// The hub's drawing, larger than the hub by its halo. Painted into a texture several times the
// item's size, since the canvas above it is scaled up on most screens.
class HubFace : public QQuickPaintedItem
{
public:
    // Also sets how fine the ring's steps are in shown_progress_for.
    static constexpr int texture_factor = 3;

    explicit HubFace(GameHub* hub) : QQuickPaintedItem(hub), _hub(hub)
    {
        setAntialiasing(true);
        const qreal side = GameHub::hub_size + 2 * GameHub::halo_size;
        // Shifted by the halo on both axes, so the centre of the face falls on the centre of the
        // hub.
        setPosition(QPointF(-GameHub::halo_size, -GameHub::halo_size));
        setSize(QSizeF(side, side));
        setTextureSize(QSize(int(side) * texture_factor, int(side) * texture_factor));
        // The face lies over the hub, so presses must pass through it.
        setAcceptedMouseButtons(Qt::NoButton);
    }

    void paint(QPainter* painter) override
    {
        GameHub::draw(painter, QPointF(width() / 2, height() / 2), _hub->progress(), _hub->accent_color());
    }

private:
    GameHub* _hub;
};

GameHub::GameHub(QQuickItem* parent) : QQuickItem(parent)
{
    setImplicitSize(hub_size, hub_size);
    setSize(QSizeF(hub_size, hub_size));
    setTransformOrigin(Center);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(false);
    _face = new HubFace(this);
    connect(this, &GameHub::progress_changed, _face, [this] { _face->update(); });
    connect(this, &GameHub::accent_color_changed, _face, [this] { _face->update(); });
}

GameHub::~GameHub() = default;

void GameHub::componentComplete()
{
    QQuickItem::componentComplete();
    // Undoes a size declared in QML, since the drawing and the hit test are made for hub_size.
    setSize(QSizeF(hub_size, hub_size));
    if (Game* manager = Game::instance())
        _game = manager->current_game();
    if (_game)
        connect(_game.get(), &GameData::game_duration_updated, this, &GameHub::update_progress);
    // Shows the present duration at once instead of waiting for the next signal.
    update_progress();
}

double GameHub::shown_progress_for(int game_duration)
{
    // The ring's end moves by whole pixels of the face's texture: about one step every five
    // seconds, so a table left alone draws a frame that often rather than every second.
    const double ring_radius = hub_size / 2 - ring_inset - ring_width / 2;
    static const double steps = std::round(2 * std::numbers::pi * ring_radius * HubFace::texture_factor);
    // Rounded down, so the ring never runs ahead. With 700 steps, 0.501 is 350.7 steps and shows
    // as 350/700, or 0.5.
    return std::floor(progress_for(game_duration) * steps) / steps;
}

void GameHub::update_progress()
{
    const double progress = _game ? shown_progress_for(_game->game_duration()) : 0.0;
    // An exact comparison is enough, because the same step yields the same double.
    if (progress == _progress)
        return;
    _progress = progress;
    Q_EMIT progress_changed();
}

double GameHub::progress_for(int game_duration)
{
    // The remainder keeps the sign of a negative duration, so a full ring is added and the
    // remainder taken again. For a ring of 100 seconds, -10 becomes 90 and 250 becomes 50.
    const int seconds = ((game_duration % int(seconds_per_ring)) + int(seconds_per_ring)) % int(seconds_per_ring);
    return seconds / seconds_per_ring;
}


void GameHub::set_accent_color(const QColor& color)
{
    if (_accent_color == color)
        return;
    _accent_color = color;
    Q_EMIT accent_color_changed();
}

void GameHub::draw(QPainter* painter, const QPointF& c, double progress, const QColor& accent)
{
    const double r = hub_size / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    painter->setPen(Qt::NoPen);
    // Four discs shrinking by 2.5 each lie on top of one another, so the halo's colour is laid on
    // once at the rim and up to four times further in.
    for (int step = 0; step < 4; ++step) {
        const double radius = r + halo_size - step * 2.5;
        painter->setBrush(Palette::hub_halo);
        painter->drawEllipse(c, radius, radius);
    }

    painter->setBrush(Palette::mix(fill_color(), accent, 0.04));
    painter->drawEllipse(c, r, r);

    painter->setBrush(Qt::NoBrush);
    QColor border = accent;
    border.setAlphaF(float(border_opacity));
    painter->setPen(QPen(border, 3.0));
    // The pen is 3 wide and centred on its path, so drawing 1.5 further in keeps the border's
    // outer edge at r.
    painter->drawEllipse(c, r - 1.5, r - 1.5);

    // The same radius as in shown_progress_for; the two must change together or the steps no
    // longer match the pixels.
    const double ring_radius = r - ring_inset - ring_width / 2;
    painter->setPen(QPen(track_color(), ring_width));
    painter->drawEllipse(c, ring_radius, ring_radius);

    if (progress > 0) {
        QPen pen(accent, ring_width);
        // The default square cap would carry the arc past its true end by half the pen's width.
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        const QRectF box(c.x() - ring_radius, c.y() - ring_radius, 2 * ring_radius, 2 * ring_radius);
        // From the top, clockwise (Qt's angles run counter-clockwise, in sixteenths of a degree).
        painter->drawArc(box, 90 * 16, -int(std::lround(progress * 360.0 * 16)));
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(dot_color());
    // Half the spacing on each side of the centre puts neighbouring dots dot_spacing apart.
    const double d = dot_spacing / 2;
    for (const QPointF& offset : {QPointF(-d, -d), QPointF(d, -d), QPointF(-d, d), QPointF(d, d)})
        painter->drawEllipse(c + offset, dot_radius, dot_radius);
    painter->restore();
}

bool GameHub::contains(const QPointF& point) const
{
    const QPointF centre(width() / 2, height() / 2);
    // Only the disc counts, without the item's corners or the halo. The point is in the item's own
    // coordinates, so the scale does not matter.
    return std::hypot(point.x() - centre.x(), point.y() - centre.y()) <= hub_size / 2;
}

void GameHub::place_at(QPointF center)
{
    // Rounds the top left corner to whole units: with a width of 80, a centre at 100.3 puts the
    // left edge at 60.
    setPosition(QPointF(std::round(center.x() - width() / 2), std::round(center.y() - height() / 2)));
}

void GameHub::play_appear(double delay)
{
    // A repeated call drops the earlier group, or both would write the scale.
    if (_appear_animation)
        _appear_animation->stop();
    delete _appear_animation;
    // Hidden from now on, before the first animation frame.
    setScale(0);
    auto* group = new QSequentialAnimationGroup(this);
    // A held value rather than a pause: Qt times a group that only pauses by the wall clock,
    // not by the animation driver, so frames (and tests) would not step it.
    auto* hold = new QPropertyAnimation(this, "scale", group);
    hold->setStartValue(0.0);
    hold->setEndValue(0.0);
    // A negative delay counts as none.
    hold->setDuration(int(std::lround(std::max(0.0, delay) * 1000)));
    group->addAnimation(hold);
    auto* grow = new QPropertyAnimation(this, "scale", group);
    grow->setStartValue(0.0);
    grow->setEndValue(1.0);
    grow->setDuration(int(appear_duration * 1000));
    // Overshoots full size a little before settling at 1.
    grow->setEasingCurve(QEasingCurve::OutBack);
    group->addAnimation(grow);
    _appear_animation = group;
    group->start();
}

void GameHub::animate_press(bool down)
{
    _down = down;
    if (_press_animation) {
        _press_animation->stop();
        delete _press_animation;
    }
    // With no start value it begins at the current scale, so a quick release turns back from
    // wherever the press had got to.
    auto* animation = new QPropertyAnimation(this, "scale", this);
    animation->setEndValue(down ? pressed_scale : 1.0);
    animation->setDuration(int((down ? press_duration : release_duration) * 1000));
    animation->setEasingCurve(QEasingCurve::OutBack);
    _press_animation = animation;
    animation->start();
}

void GameHub::mousePressEvent(QMouseEvent* event)
{
    // The item's square is larger than the disc; a press in its corners is left to the items
    // beneath.
    if (event->button() != Qt::LeftButton || !contains(event->position())) {
        event->ignore();
        return;
    }
    event->accept();
    animate_press(true);
}

void GameHub::mouseReleaseEvent(QMouseEvent* event)
{
    if (!_down) {
        event->ignore();
        return;
    }
    event->accept();
    // Clears _down before the signal goes out, so an ungrab that follows finds no press to undo.
    animate_press(false);
    // A press counts when it is let go over the hub, as with any button.
    if (contains(event->position()))
        Q_EMIT pressed();
}

void GameHub::mouseUngrabEvent()
{
    // A grab lost in mid-press brings the hub back to full size without emitting pressed.
    if (_down)
        animate_press(false);
}
