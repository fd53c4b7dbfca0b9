/*
 * Asks the platform to keep the display lit and withdraws that request, with one pair of
 * _inhibit() and _release() picked at compile time. set_kept_awake() stores the wish in _wanted
 * and calls one of the pair; _set_inhibited() then publishes whether a request is held. On the
 * D-Bus path the answer comes later, so _wanted, _call_pending and _cookie together settle a wish
 * that changed in between. _release() has to cope with nothing being held, because the destructor
 * calls it in every case.
 */
#include "screen_awake.h"

#include <QCoreApplication>
#include "log_categories.h"

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
// Qt defines Q_OS_LINUX on Android too, so Android is excluded here; otherwise it would take the
// session-bus branch. The implementation chain below tests this macro first.
#define TABLESIDE_SCREEN_AWAKE_DBUS 1
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#elif defined(Q_OS_ANDROID)
#include <QCoreApplication>
#include <QJniObject>
#elif defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_MACOS)
#include <IOKit/pwr_mgt/IOPMLib.h>
#elif defined(Q_OS_IOS)
#include <objc/message.h>
#include <objc/runtime.h>
#endif

ScreenAwake::ScreenAwake(QObject* parent) : QObject(parent) {}

// Gives back a held request. inhibited_changed may be emitted from here, so a connected slot can
// run while the object is being destroyed.
ScreenAwake::~ScreenAwake()
{
    // Cleared first, so that a slot run by _release() already reads kept_awake() as false.
    _wanted = false;
    _release();
}

// Acts on changes only. After a refused request a second true does nothing, since the wish is
// already true; false and then true asks again.
void ScreenAwake::set_kept_awake(bool awake)
{
    if (_wanted == awake)
        return;
    // Stored before the call, because the late D-Bus answer is checked against it.
    _wanted = awake;
    if (awake)
        _inhibit();
    else
        _release();
}

void ScreenAwake::_set_inhibited(bool inhibited)
{
    if (_inhibited == inhibited)
        return;
    // Set before the signal, so that slots reading inhibited() get the new value.
    _inhibited = inhibited;
    Q_EMIT inhibited_changed();
}

#if defined(TABLESIDE_SCREEN_AWAKE_DBUS)

void ScreenAwake::_inhibit()
{
    // With true, false, true in quick succession, the second true finds the first call still
    // pending and sends nothing; the one answer then serves the latest wish.
    if (_cookie || _call_pending)
        return; // granted already, or the answer is on its way
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Not treated as an error: the wish stays true and inhibited() stays false.
    if (!bus.isConnected()) {
        qCInfo(lc_device, "[ScreenAwake] No session bus: the screen may dim during the game.");
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(dbus_service), QLatin1String(dbus_path),
                                                       QLatin1String(dbus_interface), QStringLiteral("Inhibit"));
    // The Inhibit call takes the application's name first and the reason second.
    call << QCoreApplication::applicationName() << QStringLiteral("A game is being played.");
    _call_pending = true;
    // asyncCall() returns at once. The watcher is a child of this object and goes with it, so no
    // answer is handled after destruction.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        // Deleted later, because the watcher is still emitting the signal that runs this lambda.
        finished->deleteLater();
        // Cleared for a refusal as well as a grant, or _inhibit() would never ask again.
        _call_pending = false;
        // A reply that does not carry one 32-bit unsigned number also counts as an error here.
        const QDBusPendingReply<uint32_t> reply = *finished;
        if (reply.isError()) {
            qCInfo(lc_device, "[ScreenAwake] The screen saver could not be held off: %s", qUtf8Printable(reply.error().message()));
            return;
        }
        // Kept before the signal below, so that a slot calling set_kept_awake(false) finds a
        // cookie to give back. The optional tells "none" from a cookie of value 0.
        _cookie = reply.value();
        _set_inhibited(true);
        // The game screen went while the answer was on its way.
        if (!_wanted)
            _release();
    });
}

void ScreenAwake::_release()
{
    if (!_cookie)
        return; // nothing granted; a pending grant is given back when it arrives
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(dbus_service), QLatin1String(dbus_path),
                                                       QLatin1String(dbus_interface), QStringLiteral("UnInhibit"));
    call << *_cookie;
    // The message holds its own copy by now. Emptying the optional before the signal lets a slot
    // that asks again start a new request.
    _cookie.reset();
    // NoBlock sends without waiting for an answer, so a failed release goes unnoticed.
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
    _set_inhibited(false);
}

#elif defined(Q_OS_ANDROID)

namespace {
constexpr int flag_keep_screen_on = 128; // WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON
// Qt's own thread is not Android's main thread, and window flags may be changed only there, so the
// work is posted with `on` copied into it.
void set_keep_screen_on(bool on)
{
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([on] {
        QJniObject activity = QNativeInterface::QAndroidApplication::context();
        QJniObject window = activity.callObjectMethod("getWindow", "()Landroid/view/Window;");
        if (window.isValid())
            window.callMethod<void>(on ? "addFlags" : "clearFlags", "(I)V", flag_keep_screen_on);
    });
}
} // namespace

// Reports the request as granted at once, without waiting for the posted work.
void ScreenAwake::_inhibit() { set_keep_screen_on(true); _set_inhibited(true); }
void ScreenAwake::_release() { if (_inhibited) { set_keep_screen_on(false); _set_inhibited(false); } }

#elif defined(Q_OS_WIN)

// ES_CONTINUOUS makes the setting last until the next such call. Windows keeps it per thread, so
// both functions must run on the same thread.
void ScreenAwake::_inhibit() { SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED); _set_inhibited(true); }
// ES_CONTINUOUS alone drops the display requirement.
void ScreenAwake::_release() { if (_inhibited) { SetThreadExecutionState(ES_CONTINUOUS); _set_inhibited(false); } }

#elif defined(Q_OS_MACOS)

void ScreenAwake::_inhibit()
{
    // Filled in on success only; after a failure _cookie stays empty and _release() has nothing to
    // give back.
    IOPMAssertionID id = 0;
    if (IOPMAssertionCreateWithName(kIOPMAssertionTypePreventUserIdleDisplaySleep, kIOPMAssertionLevelOn,
                                    CFSTR("A game is being played."), &id) == kIOReturnSuccess) {
        _cookie = id;
        _set_inhibited(true);
    }
}
void ScreenAwake::_release()
{
    if (_cookie)
        IOPMAssertionRelease(IOPMAssertionID(*_cookie));
    _cookie.reset();
    _set_inhibited(false);
}

#elif defined(Q_OS_IOS)

namespace {
void set_idle_timer_disabled(bool disabled)
{
    // [[UIApplication sharedApplication] setIdleTimerDisabled:disabled], without Objective-C.
    id app = reinterpret_cast<id (*)(Class, SEL)>(objc_msgSend)(objc_getClass("UIApplication"),
                                                               sel_registerName("sharedApplication"));
    // objc_msgSend has to be cast to the exact signature of the method called, since arguments are
    // passed by that type.
    reinterpret_cast<void (*)(id, SEL, BOOL)>(objc_msgSend)(app, sel_registerName("setIdleTimerDisabled:"),
                                                            disabled ? YES : NO);
}
} // namespace

void ScreenAwake::_inhibit() { set_idle_timer_disabled(true); _set_inhibited(true); }
void ScreenAwake::_release() { if (_inhibited) { set_idle_timer_disabled(false); _set_inhibited(false); } }

#else

// On any other platform the wish is stored but inhibited() stays false.
void ScreenAwake::_inhibit() {}
void ScreenAwake::_release() {}

#endif
