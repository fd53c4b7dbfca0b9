/*
 * Draws the app canvas on its main menu. The scene is chosen before the canvas is made, so the
 * canvas comes up already showing it.
 */
#include "scene_switcher.h"
#include "shot_targets.h"

namespace {

const ShotTargets::Registrar root_target(
    QStringLiteral("root"), QStringLiteral("the app's first screen on the scaled canvas"), {},
    [](const QCommandLineParser&, QQmlEngine& engine, QQuickWindow& window, QString* error) {
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::main_menu));
        return ShotTargets::make_from_qml(QStringLiteral("qrc:/Tableside/AppCanvas.qml"), {}, engine, window, error);
    });

} // namespace
