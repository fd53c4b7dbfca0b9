#include "scene_switcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>

namespace {

// Screens that later work replaces, and what stands in for them until then.
const QHash<QString, QString>& stand_ins()
{
    static const QHash<QString, QString> table;
    return table;
}

} // namespace

SceneSwitcher::SceneSwitcher(QObject* parent) : QObject(parent) {}

SceneSwitcher* SceneSwitcher::instance()
{
    static QPointer<SceneSwitcher> switcher;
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
    if (scene.isEmpty())
        return {};
    for (const QString& name : {scene + QStringLiteral("View"), scene}) {
        const QString path = QStringLiteral(":/Tableside/%1.qml").arg(name);
        if (QFile::exists(path))
            return QUrl(QStringLiteral("qrc") + path);
    }
    const auto it = stand_ins().find(scene);
    if (it != stand_ins().end())
        return scene_url(it.value());
    return {};
}

void SceneSwitcher::change_scene(const QString& scene)
{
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
    _pending = false;
    set_scene_now(_pending_scene);
}

void SceneSwitcher::set_scene_now(const QString& scene)
{
    const QUrl url = scene_url(scene);
    if (url.isEmpty()) {
        qWarning("Unknown screen: %s.", qUtf8Printable(scene));
        return;
    }
    _current_scene = scene;
    _current_url = url;
    ++_generation;
    Q_EMIT scene_changed();
}
