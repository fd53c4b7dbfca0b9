// What one full-window layer of each kind costs the renderer per frame (1080 x 2340), beside
// the empty window: the floor under the screens' own figures. Under Mesa's software rasterizer
// the cost of a frame is the pixels it fills, and what fills them decides the price: a flat or
// two-colour layer is cheap, a textured one costs from a little more (a BGRA texture through a
// plain texture lookup, even stretched) to several times more (a layer's own RGBA texture, or a
// material that multiplies by the opacity), and a layer cut into many small pieces costs more
// than the same layer whole. Each scenario runs in its own process, interleaved over rounds, as the
// screens' benchmarks do. Run under Xvfb with Mesa (./dev bench).
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <memory>

#include "app_scene.h"
#include "app_setup.h"
#include "frame_bench.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

constexpr int measured_frames = 120;

struct Layer
{
    const char* name;
    const char* label;
    const char* qml; // the item filling the window, inside `Item { anchors.fill: parent; ... }`
};

// A gradient under the pictures, so that their texels are not all alike.
#define GRADIENT "gradient: Gradient { GradientStop { position: 0; color: \"#402030\" } GradientStop { position: 1; color: \"#103040\" } }"

const Layer layers[] = {
    {"flat", "flat opaque colour", "Rectangle { anchors.fill: parent; color: \"#203040\" }"},
    {"blended", "flat see-through colour", "Rectangle { anchors.fill: parent; color: \"#80203040\" }"},
    {"gradient", "two-colour gradient", "Rectangle { anchors.fill: parent; " GRADIENT " }"},
    {"pieces", "800 flat pieces (20 x 40)",
     "Grid { anchors.fill: parent; columns: 20; Repeater { model: 800; Rectangle { width: 54; height: 58.5; "
     "color: index % 2 ? \"#203040\" : \"#304050\" } } }"},
    {"picture", "picture, texel per pixel",
     "Rectangle { id: s; anchors.fill: parent; visible: false; " GRADIENT " } "
     "ShaderEffectSource { anchors.fill: parent; sourceItem: s; smooth: false; live: false }"},
    {"bgra_copy", "opaque picture through its BGRA copy",
     "Rectangle { id: s; anchors.fill: parent; visible: false; " GRADIENT " } "
     "LayerPicture { anchors.fill: parent; source: t; opaque: true; ShaderEffectSource { id: t; width: 0; height: 0; "
     "sourceItem: s; smooth: false; live: false; textureSize: Qt.size(1080, 2340) } }"},
    {"bgra_blended", "see-through picture through its BGRA copy",
     "Rectangle { id: s; anchors.fill: parent; visible: false; " GRADIENT " } "
     "LayerPicture { anchors.fill: parent; source: t; opaque: false; ShaderEffectSource { id: t; width: 0; height: 0; "
     "sourceItem: s; smooth: false; live: false; textureSize: Qt.size(1080, 2340) } }"},
    {"picture_x3", "picture drawn at a third, stretched",
     "Rectangle { id: s; anchors.fill: parent; visible: false; " GRADIENT " } "
     "ShaderEffectSource { anchors.fill: parent; sourceItem: s; smooth: true; live: false; "
     "textureSize: Qt.size(width / 3, height / 3) }"},
    {"backdrop", "opaque picture at a third, stretched",
     "Rectangle { id: s; anchors.fill: parent; visible: false; " GRADIENT " } "
     "ShaderEffectSource { id: t; width: 0; height: 0; sourceItem: s; smooth: true; live: false; "
     "textureSize: Qt.size(360, 780) } "
     "BackdropCell { anchors.fill: parent; source: t; source_rect: Qt.rect(0, 0, 360, 780) }"},
    {"digits", "six life digits (distance-field text)",
     "Grid { anchors.fill: parent; columns: 2; Repeater { model: 6; Item { width: 540; height: 780; "
     "Text { anchors.centerIn: parent; text: \"40\"; color: \"white\"; font.family: Theme.font_family; "
     "font.pixelSize: 200 } } } }"},
};

int run_scenario(const QString& scenario)
{
    FrameBench::AppScene app;
    auto& [user_data, game, engine, window] = app;

    std::unique_ptr<QQuickItem> root;
    for (const Layer& layer : layers) {
        if (scenario != QLatin1String(layer.name))
            continue;
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport Tableside\nItem { ") + layer.qml + " }", QUrl());
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
    }
    window.show();
    FrameBench::settle(window, 0.3);
    const FrameBench::Frames frames = FrameBench::measure(window, measured_frames);
    FrameBench::print_fields(scenario, frames);
    root.reset();
    return 0;
}

void report(const FrameBench::Runs& runs)
{
    FrameBench::print_header("bench_fill_render", runs,
                             QStringLiteral("one full-window layer at %1x%2, Mesa software OpenGL, no vsync")
                                 .arg(FrameBench::phone_width)
                                 .arg(FrameBench::phone_height));
    FrameBench::print_row("empty Qt Quick window", runs, QStringLiteral("empty"));
    for (const Layer& layer : layers)
        FrameBench::print_row(layer.label, runs, QLatin1String(layer.name));
    for (const Layer& layer : layers)
        FrameBench::print_ratio(qPrintable(QStringLiteral("%1 / empty").arg(QLatin1String(layer.label))), runs,
                                QLatin1String(layer.name), QStringLiteral("empty"));
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList scenarios{QStringLiteral("empty")};
    for (const Layer& layer : layers)
        scenarios.append(QLatin1String(layer.name));
    return FrameBench::main(argc, argv, scenarios, run_scenario, report, [](QGuiApplication& app) {
        QGuiApplication::setApplicationName(QStringLiteral("Tableside"));
        AppSetup::install_translations(app);
        AppSetup::load_fonts();
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtInfoMsg && type != QtDebugMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
    });
}
