/*
 * Answers what platform the app runs on, sizes the desktop window, and ties the screen's wake
 * state to the current scene. One instance exists at a time, shared by C++ and QML through
 * create(). The platform questions all rest on os_name(), so a name set for tests changes their
 * answers together. The constructor subscribes to SceneSwitcher, and from then on each scene
 * change decides again whether the screen stays awake.
 */
#include "application_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <cmath>

#include "scene_switcher.h"

ApplicationEnvironment::ApplicationEnvironment(QObject* parent) : QObject(parent)
{
    Q_ASSERT_X(!_instance, "ApplicationEnvironment", "Only one ApplicationEnvironment may exist at a time.");
    _instance = this;
    // Without this the QML engine could take the singleton as its own and delete it, although C++
    // holds it too.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    connect(SceneSwitcher::instance(), &SceneSwitcher::scene_changed, this,
            &ApplicationEnvironment::_update_screen_awake);
    // The connection reports later changes only, so the scene already current is applied here.
    _update_screen_awake();
}

ApplicationEnvironment::~ApplicationEnvironment()
{
    if (_instance == this)
        _instance = nullptr;
}

ApplicationEnvironment* ApplicationEnvironment::create(QQmlEngine*, QJSEngine*)
{
    // The app makes it before the first screen; a test that loads a screen alone gets one here.
    return _instance ? _instance : new ApplicationEnvironment(qApp);
}

QString ApplicationEnvironment::os_name()
{
    if (!_os_name_override.isEmpty())
        return _os_name_override;
#if defined(Q_OS_ANDROID)
    return QStringLiteral("Android");
#elif defined(Q_OS_IOS)
    return QStringLiteral("iOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::productType();
#endif
}

QUrl ApplicationEnvironment::sound_folder()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // writableLocation may name a folder that does not exist, hence the check on disk before it is
    // offered.
    if (!music.isEmpty() && QFileInfo(music).isDir())
        return QUrl::fromLocalFile(music);
    return QUrl::fromLocalFile(QDir::homePath());
}

bool ApplicationEnvironment::is_desktop()
{
    const QString name = os_name();
    return name == QLatin1String("Windows") || name == QLatin1String("macOS") || name == QLatin1String("Linux");
}

bool ApplicationEnvironment::is_debug_build()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

QSize ApplicationEnvironment::fitted_window_size(const QSizeF& base, const QSizeF& screen)
{
    if (base.isEmpty() || screen.isEmpty())
        return {};
    // The tighter direction sets the scale, so the proportions stay. For 834 × 1194 on 1920 × 1080
    // the ratios are 2.30 and 0.905; 0.905 × 0.92 gives about 0.832, and the window becomes 694 ×
    // 993.
    const double scale = std::min(screen.width() / base.width(), screen.height() / base.height())
        * desktop_window_screen_ratio;
    // A hair of slack so that 834 × 1.61 comes out as 1342, not 1341 by rounding error.
    return QSize(int(std::floor(base.width() * scale + 1e-9)), int(std::floor(base.height() * scale + 1e-9)));
}

void ApplicationEnvironment::fit_window(QWindow* window) const
{
    // Only a window of its own on a desktop; an embedded view belongs to its host.
    if (!window || !is_desktop() || window->parent() || !window->screen())
        return;
    fit_window_to(window, window->screen()->availableGeometry());
}

void ApplicationEnvironment::fit_window_to(QWindow* window, const QRect& available)
{
    const QSize size = fitted_window_size(QSizeF(design_width, design_height), available.size());
    // An empty screen area gives an empty size, and the window then keeps the geometry it has.
    if (size.isEmpty())
        return;
    QRect geometry(QPoint(0, 0), size);
    // The available area need not start at 0, 0 (a second screen, a panel at the top), so the
    // centre is taken from the area itself.
    geometry.moveCenter(available.center());
    window->setGeometry(geometry);
}

void ApplicationEnvironment::_update_screen_awake()
{
    _screen_awake.set_kept_awake(SceneSwitcher::instance()->current_scene()
                                 == QLatin1String(SceneSwitcher::game_scene));
}
