/*
 * Saves a desktop window's geometry as JSON and puts it back, fitted to a screen that exists.
 * follow() records the last two different places the window had while shown in its normal state,
 * fed by an event filter; save() uses the live geometry if the window is in that state and the
 * recorded one otherwise. Two places are kept because a size that fills the screen can be recorded
 * just before the window reports itself full screen.
 */
#include "window_place.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "atomic_file.h"

WindowPlace::WindowPlace(const QString& user_data_dir)
    : _path(QDir(user_data_dir).filePath(QString::fromLatin1(file_name)))
{
}

// Cuts the size first, then moves the corner. An empty `available` leaves the place as it was.
QRect WindowPlace::clamped(const QRect& saved, const QRect& available)
{
    if (available.isEmpty())
        return saved;
    // Must precede the moves: std::clamp needs its lower bound not to exceed the upper, which
    // holds only once the size fits.
    QRect out(saved.topLeft(), saved.size().boundedTo(available.size()));
    // QRect::right() is left + width - 1, hence the + 1. On a 1920-wide area starting at 0, a
    // window 800 wide may start at 1919 - 800 + 1 = 1120 at most, so a saved 1500 becomes 1120.
    out.moveLeft(std::clamp(out.left(), available.left(), available.right() - out.width() + 1));
    out.moveTop(std::clamp(out.top(), available.top(), available.bottom() - out.height() + 1));
    return out;
}

bool WindowPlace::restore(QWindow* window) const
{
    QFile file(_path);
    if (!window || !file.open(QIODevice::ReadOnly))
        return false;
    // Broken JSON yields an empty object and missing numbers read as 0, so both end at the size
    // check below.
    const QJsonObject place = QJsonDocument::fromJson(file.readAll()).object();
    const QRect saved(place.value(QLatin1String("x")).toInt(), place.value(QLatin1String("y")).toInt(),
                      place.value(QLatin1String("width")).toInt(), place.value(QLatin1String("height")).toInt());
    if (saved.width() < 100 || saved.height() < 100)
        return false;
    // The screen it was on, or the window's own when that screen is gone.
    QScreen* screen = QGuiApplication::screenAt(saved.center());
    // screenAt() gives null when the saved centre lies on no present screen.
    if (!screen)
        screen = window->screen();
    if (!screen)
        return false;
    // geometry() and setGeometry() both leave out the window frame, so a saved place does not
    // drift from launch to launch.
    window->setGeometry(clamped(saved, screen->availableGeometry()));
    return true;
}

namespace {

// Tells the place of every move, resize and close of its window (events reach a window on
// every platform, also where the geometry signals come late or not at all).
class PlaceWatcher : public QObject
{
public:
    // The window is the parent, so the watcher lives exactly as long as there is something to
    // watch.
    PlaceWatcher(QWindow* window, std::function<void()> note) : QObject(window), _note(std::move(note))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Close || type == QEvent::Expose)
            _note();
        // The base class returns false, which lets the event go on to the window.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> _note;
};

} // namespace

// The callbacks keep `this`, so the WindowPlace must outlive the window's events.
void WindowPlace::follow(QWindow* window)
{
    if (!window)
        return;
    // Records only a shown window in its normal state. An unchanged geometry is skipped, so
    // _previous_plain is always a different place and not a copy of the last.
    auto note = [this, window] {
        if (!window->isVisible() || window->visibility() != QWindow::Windowed || window->geometry() == _last_plain)
            return;
        _previous_plain = _last_plain;
        _last_plain = window->geometry();
    };
    note();
    new PlaceWatcher(window, note);
    // The new size of a window going full screen may come before its new state: that size was
    // never a plain place.
    QObject::connect(window, &QWindow::visibilityChanged, window, [this, window](QWindow::Visibility visibility) {
        const QScreen* screen = window->screen();
        const bool screen_sized = screen && (_last_plain == screen->geometry() || _last_plain == screen->availableGeometry());
        // Example: a window of 800x600 gets the size 1920x1080 while still reported as normal, so
        // that becomes _last_plain. When the full-screen state follows, the 800x600 kept in
        // _previous_plain is put back.
        if ((visibility == QWindow::FullScreen || visibility == QWindow::Maximized) && screen_sized
            && _previous_plain.isValid())
            _last_plain = _previous_plain;
    });
}

// False when there is no window, no place was ever recorded, or the write failed.
bool WindowPlace::save(const QWindow* window) const
{
    if (!window)
        return false;
    const bool plain_now = window->isVisible() && window->visibility() == QWindow::Windowed;
    const QRect place = plain_now ? window->geometry() : _last_plain;
    if (!place.isValid())
        return false;
    // The four names must match those restore() reads; a renamed one would read as 0.
    const QJsonObject json{{QLatin1String("x"), place.x()},
                           {QLatin1String("y"), place.y()},
                           {QLatin1String("width"), place.width()},
                           {QLatin1String("height"), place.height()}};
    return write_file_atomically(_path, QJsonDocument(json).toJson());
}
