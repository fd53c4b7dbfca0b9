#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "screen_awake.h"

class QQmlEngine;
class QJSEngine;
class QWindow;

// The device the app runs on: which platform, where Android's shared storage starts, the
// desktop window fitted to its screen at start-up, and the screen kept awake while a game is
// on the game screen.
class ApplicationEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString os_name READ os_name CONSTANT)

public:
    // The share of the screen's usable area that the desktop window may take.
    static constexpr double desktop_window_screen_ratio = 0.92;
    // The canvas the screens are designed for (see AppCanvas.qml).
    static constexpr double design_width = 834.0;
    static constexpr double design_height = 1194.0;

    // No default: QML must reach the one instance through create().
    explicit ApplicationEnvironment(QObject* parent);
    ~ApplicationEnvironment() override;

    static ApplicationEnvironment* instance() { return _instance; }
    static ApplicationEnvironment* create(QQmlEngine*, QJSEngine*);

    // "Windows", "macOS", "Linux", "Android", "iOS" (or what a test pretends).
    static QString os_name();
    static void set_os_name_for_tests(const QString& name) { _os_name_override = name; }
    Q_INVOKABLE static bool is_ios() { return os_name() == QLatin1String("iOS"); }
    Q_INVOKABLE static bool is_android() { return os_name() == QLatin1String("Android"); }
    // The Linux desktop is a desktop too: it gets the sources of a sound and the window fit.
    Q_INVOKABLE static bool is_desktop();
    Q_INVOKABLE static QString android_root_file_path() { return QStringLiteral("/storage/emulated/0"); }
    // Linux has no file dialog of the platform's own (Qt's stand-in is a small desktop
    // dialog): the app draws its own picker there.
    Q_INVOKABLE static bool has_own_file_picker() { return os_name() == QLatin1String("Linux"); }
    // Where that picker opens: the music folder if there is one, else the home folder.
    Q_INVOKABLE static QUrl sound_folder();
    static bool is_debug_build();

    // The window size that fits the design canvas into the usable screen area, at every scale
    // (a screen with a large scale factor has few logical pixels: the window shrinks to fit).
    static QSize fitted_window_size(const QSizeF& base, const QSizeF& screen);
    // On a desktop, fits a top-level window to its screen and centres it there.
    void fit_window(QWindow* window) const;
    static void fit_window_to(QWindow* window, const QRect& available);

    ScreenAwake& screen_awake() { return _screen_awake; }

private:
    void _update_screen_awake();

    static inline ApplicationEnvironment* _instance = nullptr;
    static inline QString _os_name_override;
    ScreenAwake _screen_awake;
};
