// Frame cost of the start screen (1080 x 2340) from the moment it is shown, through its
// entrance, the preview's deal-in and the first-player hops (6 players, random order, taken
// from the last saved game), then the breathing alone, beside an empty Qt Quick window set up
// as the app's. Each scenario runs in its own process, interleaved over rounds. Run under Xvfb
// with Mesa (./dev bench).
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <memory>

#include "app_setup.h"
#include "app_scene.h"
#include "frame_bench.h"
#include "game.h"
#include "game_launcher.h"
#include "scene_switcher.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

constexpr int measured_frames = 300;

int run_scenario(const QString& scenario)
{
    FrameBench::AppScene app;
    auto& [user_data, game, engine, window] = app;

    std::unique_ptr<QQuickItem> root;
    if (scenario == QLatin1String("start")) {
        game.start_game(FrameBench::started_game(game, QStringLiteral("players=6,mode=commander,order=random")));
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::main_menu));
        root = FrameBench::make_app_canvas(engine, window);
        if (!root)
            return 1;
    }
    window.show();
    // From the first frame on: the entrance (0.6 s), the deal-in from 0.25 s and the hops.
    const FrameBench::Frames frames = FrameBench::measure(window, measured_frames);
    FrameBench::print_fields(scenario, frames);
    root.reset();
    return 0;
}

void report(const FrameBench::Runs& runs)
{
    FrameBench::print_header("bench_start_render", runs,
                             QStringLiteral("first %1 frames at %2x%3, Mesa software OpenGL, no vsync")
                                 .arg(measured_frames)
                                 .arg(FrameBench::phone_width)
                                 .arg(FrameBench::phone_height));
    FrameBench::print_row("empty Qt Quick window", runs, QStringLiteral("empty"));
    FrameBench::print_row("start screen, entrance and preview", runs, QStringLiteral("start"));
    FrameBench::print_ratio("frame cost ratio (start / empty)", runs, QStringLiteral("start"), QStringLiteral("empty"),
                            "   (aim: at most 1.5)");
}

} // namespace

int main(int argc, char* argv[])
{
    return FrameBench::main(
        argc, argv, {QStringLiteral("empty"), QStringLiteral("start")}, run_scenario, report, [](QGuiApplication& app) {
            QGuiApplication::setApplicationName(QStringLiteral("Tableside"));
            AppSetup::install_translations(app);
            AppSetup::load_fonts();
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type != QtInfoMsg && type != QtDebugMsg)
                    std::fprintf(stderr, "%s\n", qPrintable(message));
            });
        });
}
