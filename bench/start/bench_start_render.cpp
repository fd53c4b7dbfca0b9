// Frame cost of the start screen (1080 x 2340) from the moment it is shown, through its
// entrance, the preview's deal-in and the first-player hops (6 players, random order, taken
// from the last saved game), beside an empty Qt Quick window of the same size. Each scenario
// runs in its own process. Run under Xvfb with Mesa (./dev bench).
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
    FrameBench::AppScene app(scenario != QLatin1String("empty"));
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
    const QList<double> times = FrameBench::measure(window, measured_frames).wall_ms;
    FrameBench::print_fields(scenario, FrameBench::stats_of(times));
    root.reset();
    return 0;
}

void report(const QMap<QString, FrameBench::Result>& results)
{
    const FrameBench::Result e = results.value(QStringLiteral("empty"));
    const FrameBench::Result s = results.value(QStringLiteral("start"));
    std::printf("bench_start_render: first %d frames at %dx%d, Mesa software OpenGL, no vsync\n", measured_frames,
                FrameBench::phone_width, FrameBench::phone_height);
    FrameBench::print_header();
    FrameBench::print_row("empty Qt Quick window", e);
    FrameBench::print_row("start screen, entrance and preview", s);
    FrameBench::print_ratio("frame cost ratio (start / empty)", s, e, "   (aim: within 1.5)");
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
