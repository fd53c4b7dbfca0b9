/*
 * Maps screen names to QML URLs and keeps the one current screen. Requests are stored and applied
 * by a single queued call through set_scene_now, which updates name, URL and generation before it
 * signals. A separate flag with its own signal covers the hold at launch.
 */
#include "scene_switcher.h"

#include <utility>

#include <QCoreApplication>
#include <QQmlEngine>
#include "log_categories.h"

namespace {

// Every screen by name, and its QML file: the one place that says which file a screen is.
struct Screen
{
    const char* name;
    const char* url;
};
constexpr Screen screens[] = {
    {SceneSwitcher::main_menu, "qrc:/Tableside/MainMenuView.qml"},
    {SceneSwitcher::setup_scene, "qrc:/Tableside/GameSetupSceneView.qml"},
    {SceneSwitcher::game_scene, "qrc:/Tableside/GameSceneView.qml"},
    {SceneSwitcher::history_scene, "qrc:/Tableside/HistorySceneView.qml"},
};

} // namespace

SceneSwitcher::SceneSwitcher(QObject* parent) : QObject(parent) {}

SceneSwitcher* SceneSwitcher::instance()
{
    static QPointer<SceneSwitcher> switcher;
    // Null again once the application object has deleted its child, so no dangling pointer is
    // returned.
    if (!switcher) {
        switcher = new SceneSwitcher(QCoreApplication::instance());
        QQmlEngine::setObjectOwnership(switcher, QQmlEngine::CppOwnership);
    }
    return switcher;
}

SceneSwitcher* SceneSwitcher::create(QQmlEngine*, QJSEngine*)
{
    return instance();
}

QUrl SceneSwitcher::scene_url(const QString& scene)
{
    for (const Screen& screen : screens) {
        if (scene == QLatin1String(screen.name))
            return QUrl(QString::fromLatin1(screen.url));
    }
    return {};
}

void SceneSwitcher::change_scene(const QString& scene)
{
    // Stored before the pending check: setup then game queues one call, which shows game.
    _pending_scene = scene;
    if (_pending)
        return;
    _pending = true;
    QMetaObject::invokeMethod(this, &SceneSwitcher::apply_pending, Qt::QueuedConnection);
}

void SceneSwitcher::reload_current_scene()
{
    change_scene(_current_scene);
}

void SceneSwitcher::apply_pending()
{
    if (!_pending)
        return;
    // Cleared first, so a change requested from a scene_changed handler queues a new call.
    _pending = false;
    set_scene_now(_pending_scene);
}

void SceneSwitcher::set_scene_now(const QString& scene)
{
    const QUrl url = scene_url(scene);
    // An unknown name leaves the current screen as it was.
    if (url.isEmpty()) {
        qCWarning(lc_controls, "Unknown screen: %s.", qUtf8Printable(scene));
        return;
    }
    _current_scene = scene;
    _current_url = url;
    // Tells a reload apart, since name and URL then stay the same.
    ++_generation;
    Q_EMIT scene_changed();
}

void SceneSwitcher::hold_first_screen()
{
    // Holds are not counted: after two, one release is enough.
    if (std::exchange(_first_screen_held, true))
        return;
    Q_EMIT first_screen_held_changed();
}

void SceneSwitcher::release_first_screen()
{
    if (!std::exchange(_first_screen_held, false))
        return;
    Q_EMIT first_screen_held_changed();
}
