/*
 * Follows the focused text field and the keyboard's height frame by frame and animates an offset
 * for the screen. Registered fields report focus changes, which start the ticker; _frame() then
 * reads the height, decides whether the field still counts, works out the wanted offset and starts
 * a slide once it has settled. current_offset is the slide's goal and screen_offset the value on
 * its way there. The ticker stops when no field is in play and the goal is back at zero.
 */
#include "virtual_keyboard_controller.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cmath>

// Set by the public constructor only; instance() prefers it to _fallback.
VirtualKeyboardController* VirtualKeyboardController::_instance = nullptr;
VirtualKeyboardController* VirtualKeyboardController::_fallback = nullptr;

// Made with the application object, so that QML never has to make one inside a binding (which
// Qt reports as a binding loop); the app's own controller takes over from it.
namespace {
void make_fallback_controller()
{
    VirtualKeyboardController::instance_or_fallback();
}
} // namespace
// Qt runs this while the application object is being constructed, before any QML is loaded.
Q_COREAPP_STARTUP_FUNCTION(make_fallback_controller)

VirtualKeyboardController* VirtualKeyboardController::instance_or_fallback()
{
    _make_fallback();
    return instance();
}

void VirtualKeyboardController::_make_fallback()
{
    if (!_fallback && QCoreApplication::instance())
        _fallback = new VirtualKeyboardController(platform_has_on_screen_keyboard(), QCoreApplication::instance(),
                                                  FallbackTag{});
}

namespace {

// Tolerance grows with the values but has a floor: near 0 it is 0.00001, at 400 it is 0.004. The
// floor of 1.0 keeps comparisons with 0 from needing exact equality.
bool same_offset(double a, double b)
{
    return std::abs(a - b) <= 0.00001 * std::max({1.0, std::abs(a), std::abs(b)});
}

} // namespace

VirtualKeyboardController::VirtualKeyboardController(bool supported, QObject* parent)
    : VirtualKeyboardController(supported, parent, FallbackTag{})
{
    // Checked in debug builds only. The fallback does not count, as it never sets _instance.
    Q_ASSERT_X(!_instance, "VirtualKeyboardController", "Only one keyboard controller may exist.");
    _instance = this;
}

// Shared set-up of both kinds. The name "screen_offset" must match the Q_PROPERTY, because the
// animation writes through it. The ticker is not started here; a field gaining focus does that.
VirtualKeyboardController::VirtualKeyboardController(bool supported, QObject* parent, FallbackTag)
    : QObject(parent), _supported(supported), _slide(this, "screen_offset")
{
    _slide.setDuration(slide_duration_ms);
    _slide.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&_ticker, &FrameTicker::frame, this, &VirtualKeyboardController::_frame);
    _keyboard_height_source = [] {
        const QInputMethod* method = QGuiApplication::inputMethod();
        // The rectangle counts only while the keyboard is visible; a hidden one gives 0.
        if (!method || !method->isVisible())
            return 0.0;
        return std::max(0.0, method->keyboardRectangle().height());
    };
}

VirtualKeyboardController::~VirtualKeyboardController()
{
    // Fields can outlive the controller, so their connections are cut before the hash goes.
    for (auto it = _fields.begin(); it != _fields.end(); ++it) {
        disconnect(it->focus);
        disconnect(it->destroyed);
    }
    // Clears only the pointer that names this object: when the app's controller goes, instance()
    // answers with the fallback again.
    if (_instance == this)
        _instance = nullptr;
    if (_fallback == this)
        _fallback = nullptr;
}

bool VirtualKeyboardController::platform_has_on_screen_keyboard()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return platform_uses_qt_virtual_keyboard();
#endif
}

bool VirtualKeyboardController::platform_uses_qt_virtual_keyboard()
{
    // Only this exact value counts.
    return qEnvironmentVariable("QT_IM_MODULE") == QLatin1String("qtvirtualkeyboard");
}

// QML asks for its singleton once per engine and keeps the answer, so the app's own controller has
// to exist before QML first uses this type.
VirtualKeyboardController* VirtualKeyboardController::create(QQmlEngine*, QJSEngine*)
{
    _make_fallback();
    VirtualKeyboardController* controller = instance();
    // Without this the engine would take ownership and delete a controller that C++ still points
    // to.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

void VirtualKeyboardController::register_line_edit(QQuickItem* field)
{
    // A second registration would connect the signals twice, so a known field is left alone.
    if (!_supported || !field || _fields.contains(field))
        return;
    Subscriptions subscriptions;
    // The connection is kept so that deregistering can cut exactly this one.
    subscriptions.focus = connect(field, &QQuickItem::activeFocusChanged, this, [this, field](bool focused) {
        if (focused)
            _focus_gained(field);
        else
            _focus_lost(field);
    });
    // A field destroyed without saying goodbye must not stay behind as a dangling key.
    subscriptions.destroyed = connect(field, &QObject::destroyed, this, [this, field] { deregister_input_label(field); });
    _fields.insert(field, subscriptions);
    // A field that already has the focus will send no change signal, so it is taken up here.
    if (field->hasActiveFocus())
        _focus_gained(field);
}

// Harmless for an unknown or already removed field. The pointer serves as a key only and is not
// dereferenced, since this also runs from the field's destroyed signal.
void VirtualKeyboardController::deregister_input_label(QQuickItem* field)
{
    if (!_supported)
        return;
    const auto it = _fields.find(field);
    if (it == _fields.end())
        return;
    if (it->focus)
        disconnect(it->focus);
    if (it->destroyed)
        disconnect(it->destroyed);
    _fields.erase(it);
    // Compared by address: the field may be half destroyed already.
    if (_remembered_field.data() == field || (!_remembered_field && _field_focused)) {
        // A field under destruction has already emptied the QPointer, which is why "focused but
        // nothing remembered" is also taken to mean this field.
        _remembered_field = nullptr;
        _reset_focus_state();
    }
}

// Leaves the offset and the ticker alone: the following frames slide the screen back and then stop
// the ticker.
void VirtualKeyboardController::_reset_focus_state()
{
    _field_focused = false;
    _keyboard_seen = false;
    _keyboard_gone_frames = 0;
    _quick_exit_time = 0.0;
    _stable_time = 0.0;
}

void VirtualKeyboardController::set_screen(QQuickItem* screen)
{
    if (_screen == screen)
        return;
    _screen = screen;
    Q_EMIT screen_changed();
}

void VirtualKeyboardController::set_keyboard_height_source(std::function<double()> source)
{
    _keyboard_height_source = std::move(source);
}

// An empty source or a negative height reads as 0, the value for a hidden keyboard.
double VirtualKeyboardController::keyboard_height() const
{
    return _keyboard_height_source ? std::max(0.0, _keyboard_height_source()) : 0.0;
}

// Starts the count afresh. Moving from one field to the next cancels the countdown the first one
// began, and frames before the keyboard rises do not count as "keyboard gone".
void VirtualKeyboardController::_focus_gained(QQuickItem* field)
{
    _remembered_field = field;
    _field_focused = true;
    _keyboard_seen = false;
    _keyboard_gone_frames = 0;
    _quick_exit_time = 0.0;
    _stable_time = 0.0;
    _set_active(true);
}

// Once the keyboard has been seen, losing focus changes nothing here; _frame() lets go when the
// height stays at 0.
void VirtualKeyboardController::_focus_lost(QQuickItem*)
{
    // Tapped away before the keyboard came: give it a moment, then let go.
    if (!_keyboard_seen)
        _quick_exit_time = quick_exit_ms;
}

// The remembered field wins even after it lost the focus, as long as it is registered. Otherwise
// the parents of the window's focus item are searched for a registered field.
QQuickItem* VirtualKeyboardController::_target_field() const
{
    if (_remembered_field && _fields.contains(_remembered_field))
        return _remembered_field;
    QQuickWindow* window = _screen ? _screen->window() : nullptr;
    if (!window && _remembered_field)
        window = _remembered_field->window();
    if (!window)
        return nullptr;
    // The field itself is a focus scope; the item holding the focus may be its editor inside it.
    for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem()) {
        if (_fields.contains(item))
            return item;
    }
    return nullptr;
}

// The result is in canvas units and is 0 or negative, so the screen is never pushed down. A
// missing field, screen, canvas or window gives 0.
double VirtualKeyboardController::desired_offset_for(QQuickItem* field, double h) const
{
    if (!field || h <= 0.0 || !_screen || !_screen->parentItem() || !_screen->window())
        return 0.0;
    QQuickItem* canvas = _screen->parentItem();
    // Window pixels per canvas unit; the canvas is scaled uniformly into the window.
    const double scale = canvas->mapToScene(QPointF(0, 1)).y() - canvas->mapToScene(QPointF(0, 0)).y();
    if (scale <= 0.0)
        return 0.0;
    // Brings the height into canvas units: 600 window pixels at scale 2 are 300 units.
    const double k = h / scale;
    // Subtracting the screen's own y takes out the slide in effect. Otherwise each shift would
    // change the next result.
    const double top = field->mapToItem(canvas, QPointF(0, 0)).y() - _screen->y();
    const double height = field->mapToItem(canvas, QPointF(0, field->height())).y() - _screen->y() - top;
    const double overlap = top + height + margin - k;
    return overlap > 0.0 ? -overlap : 0.0;
}

// The order matters: first the state is updated from the keyboard's height, then the target and
// offset follow from it, and last the ticker may stop.
void VirtualKeyboardController::_frame(double dt)
{
    const double h = keyboard_height();

    // Countdown after focus was lost with no keyboard seen. dt is in seconds: at 0.016 per frame,
    // 100 ms run out on the seventh frame. A keyboard appearing meanwhile cancels it.
    if (_quick_exit_time > 0.0) {
        if (h > 0.0) {
            _quick_exit_time = 0.0;
        } else {
            _quick_exit_time -= dt * 1000.0;
            if (_quick_exit_time <= 0.0) {
                _quick_exit_time = 0.0;
                _field_focused = false;
                _remembered_field = nullptr;
            }
        }
    }

    if (h > 0.0) {
        _keyboard_seen = true;
        _keyboard_gone_frames = 0;
    } else if (_keyboard_seen && (_field_focused || _remembered_field)) {
        // Ten frames in a row at height 0 are needed; one frame with a height restarts the count,
        // so a short dip does not drop the field.
        if (++_keyboard_gone_frames >= keyboard_gone_frames) {
            _field_focused = false;
            _remembered_field = nullptr;
            _keyboard_seen = false;
            _keyboard_gone_frames = 0;
        }
    }

    QQuickItem* target = _target_field();
    const double desired = (target && h > 0.0) ? desired_offset_for(target, h) : 0.0;

    // Measures how long the wanted offset has stood still. While the keyboard rises it changes
    // from frame to frame, so the slide waits until 100 ms after the last change.
    if (same_offset(desired, _previous_desired_offset))
        _stable_time += dt * 1000.0;
    else
        _stable_time = 0.0;
    _previous_desired_offset = desired;
    const bool stable = _stable_time >= stable_ms;

    // A keyboard that went brings the screen back at once, even mid-slide; one that is up
    // waits until the offset has settled and the running slide has ended.
    if (!same_offset(desired, _current_offset) && ((!sliding() && stable) || h <= 0.0)) {
        // This is the goal, reached only when the slide ends; screen_offset tells where the screen
        // is now.
        _current_offset = desired;
        Q_EMIT current_offset_changed();
        _slide_to(desired);
    }

    // A registered field that still holds the focus keeps the ticker running, since a keyboard
    // reopened on it brings no focus signal. The closing slide is driven by the animation and
    // needs no ticker.
    if (!_field_focused && !_remembered_field && same_offset(_current_offset, 0.0) && !target)
        _set_active(false);
}

void VirtualKeyboardController::_slide_to(double offset)
{
    if (!_screen)
        return;
    // Stopped and restarted from the present offset, so a slide reversed halfway goes on without a
    // jump.
    _slide.stop();
    _slide.setStartValue(_screen_offset);
    _slide.setEndValue(offset);
    _slide.start();
}

// The animation calls this through the property on its steps, and bindings on the screen's
// position follow the signal.
void VirtualKeyboardController::_set_screen_offset(double offset)
{
    if (_screen_offset == offset)
        return;
    _screen_offset = offset;
    Q_EMIT screen_offset_changed();
}

// The ticker's own state is the flag, so active() cannot disagree with it.
void VirtualKeyboardController::_set_active(bool on)
{
    if (on == _ticker.running())
        return;
    _ticker.set_running(on);
    Q_EMIT active_changed();
}
