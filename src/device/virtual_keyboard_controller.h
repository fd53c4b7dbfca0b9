#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "frame_ticker.h"

class QQmlEngine;
class QJSEngine;

// Keeps the focused text field above the on-screen keyboard: while a registered field has the
// focus and the keyboard is up, the current screen slides up far enough to show the field, and
// slides back when the keyboard goes. Created at start-up, one per process.
//
// The screen is not moved from here: the controller animates its own screen_offset, and the
// root screen binds the shown screen's position to it and hands the screen over (screen).
class VirtualKeyboardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool supported READ is_supported CONSTANT)
    // The keyboard is Qt's own, drawn inside the window: the app shows it as an InputPanel.
    Q_PROPERTY(bool shows_input_panel READ shows_input_panel CONSTANT)
    Q_PROPERTY(double current_offset READ current_offset NOTIFY current_offset_changed)
    Q_PROPERTY(double screen_offset READ screen_offset WRITE _set_screen_offset NOTIFY screen_offset_changed)
    Q_PROPERTY(QQuickItem* screen READ screen WRITE set_screen NOTIFY screen_changed)
    Q_PROPERTY(bool active READ active NOTIFY active_changed)

public:
    static constexpr int keyboard_gone_frames = 10;
    static constexpr double quick_exit_ms = 100.0;
    static constexpr double stable_ms = 100.0;
    static constexpr double margin = 120.0;
    static constexpr int slide_duration_ms = 500;

    // supported: whether the platform has an on-screen keyboard (platform_has_on_screen_keyboard()
    // at start-up; tests choose).
    explicit VirtualKeyboardController(bool supported, QObject* parent = nullptr);
    ~VirtualKeyboardController() override;

    static bool platform_has_on_screen_keyboard();
    static bool platform_uses_qt_virtual_keyboard();
    // The controller made at start-up, or, in a tool or test that made none, the one made with
    // the application object.
    static VirtualKeyboardController* instance() { return _instance ? _instance : _fallback; }
    static VirtualKeyboardController* instance_or_fallback();
    static VirtualKeyboardController* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE bool is_supported() const { return _supported; }
    bool shows_input_panel() const { return _supported && platform_uses_qt_virtual_keyboard(); }
    Q_INVOKABLE void register_line_edit(QQuickItem* field);
    Q_INVOKABLE void deregister_input_label(QQuickItem* field);
    bool is_registered(QQuickItem* field) const { return _fields.contains(field); }

    double current_offset() const { return _current_offset; }
    double screen_offset() const { return _screen_offset; }
    QQuickItem* screen() const { return _screen; }
    void set_screen(QQuickItem* screen);
    // The per-frame work runs.
    bool active() const { return _ticker.running(); }
    bool sliding() const { return _slide.state() == QAbstractAnimation::Running; }
    bool field_focused() const { return _field_focused; }
    QQuickItem* remembered_field() const { return _remembered_field; }

    // Where the keyboard's height comes from, in window pixels (0 while hidden). By default
    // Qt's input method; tests feed heights.
    void set_keyboard_height_source(std::function<double()> source);
    double keyboard_height() const;

    // The offset that keeps field above a keyboard of height h (window pixels), in canvas units.
    double desired_offset_for(QQuickItem* field, double h) const;

Q_SIGNALS:
    void current_offset_changed();
    void screen_offset_changed();
    void screen_changed();
    void active_changed();

private:
    struct Subscriptions
    {
        QMetaObject::Connection focus;
        QMetaObject::Connection destroyed;
    };

    void _focus_gained(QQuickItem* field);
    void _focus_lost(QQuickItem* field);
    void _frame(double dt);
    void _reset_focus_state();
    QQuickItem* _target_field() const;
    void _slide_to(double offset);
    void _set_screen_offset(double offset);
    void _set_active(bool on);

    struct FallbackTag {};
    VirtualKeyboardController(bool supported, QObject* parent, FallbackTag);
    static void _make_fallback();

    static VirtualKeyboardController* _instance;
    static VirtualKeyboardController* _fallback;
    const bool _supported;
    double _current_offset = 0.0;
    double _screen_offset = 0.0;
    QHash<QQuickItem*, Subscriptions> _fields;
    bool _field_focused = false;
    QPointer<QQuickItem> _remembered_field;
    bool _keyboard_seen = false;
    int _keyboard_gone_frames = 0;
    double _quick_exit_time = 0.0;
    double _previous_desired_offset = 0.0;
    double _stable_time = 0.0;
    QPointer<QQuickItem> _screen;
    FrameTicker _ticker;
    QPropertyAnimation _slide;
    std::function<double()> _keyboard_height_source;
};
