// Frame cost of the setup screen (6 players, two layout previews, 1080 x 2340) while a row is
// held by its handle and the pointer sweeps from the top edge of the scroll area to the bottom
// and back: every frame follows the pointer, rows swap and glide, and the edges auto-scroll.
// Beside an empty Qt Quick window of the same size; also the first frame of the screen. Each
// scenario runs in its own process. Run under Xvfb with Mesa (./dev bench).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>
#include <cstdio>

#include "app_setup.h"
#include "app_scene.h"
#include "frame_bench.h"
#include "game.h"
#include "game_setup_scene.h"
#include "scene_switcher.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

constexpr int measured_frames = 400;

int run_scenario(const QString& scenario)
{
    FrameBench::AppScene app;
    auto& [user_data, game, engine, window] = app;

    std::unique_ptr<QQuickItem> root;
    double first_frame_ms = 0;
    QElapsedTimer first;
    if (scenario == QLatin1String("setup")) {
        first.start();
        game.set_current_game(game.create_game(QStringLiteral("Bench"), Config::GameMode::Commander, 6,
                                               Config::PlayerOrder::Manual));
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("GameSetupScene"));
        root = FrameBench::make_app_canvas(engine, window);
        if (!root)
            return 1;
    }
    window.show();
    if (root) {
        FrameBench::render_frame(window);
        first_frame_ms = first.nsecsElapsed() / 1e6;
    }
    FrameBench::settle(window, 1.0);

    GameSetupScene* scene = GameSetupScene::active();
    QPointF handle;
    double top = 0, bottom = 0;
    if (scene) {
        QQuickItem* rows = scene->rows_container();
        const double right = scene->mapFromItem(rows, QPointF(rows->width(), 0)).x();
        handle = scene->mapToScene(QPointF(right - 36, scene->slot_top(0) + 56));
        QQuickItem* scroll = scene->scroll();
        top = scroll->mapToScene(QPointF(0, 0)).y();
        bottom = scroll->mapToScene(QPointF(0, scroll->height())).y();
        FrameBench::send_mouse(window, QEvent::MouseButtonPress, handle);
    }
    // The pointer sweeps from inside the top margin to inside the bottom one, 2 s each way.
    const FrameBench::Frames frames = FrameBench::measure(window, measured_frames, [&](int i) {
        if (!scene)
            return;
        const double phase = 0.5 - 0.5 * std::cos(2 * M_PI * i / 240.0);
        const double y = top + 20 + (bottom - top - 40) * phase;
        FrameBench::send_mouse(window, QEvent::MouseMove, QPointF(handle.x(), y));
    });
    const bool held = scene && scene->dragging();
    if (scene)
        FrameBench::send_mouse(window, QEvent::MouseButtonRelease, QPointF(handle.x(), bottom - 20));
    FrameBench::print_fields(scenario, frames, {first_frame_ms, held ? 1.0 : 0.0});
    return 0;
}

void report(const FrameBench::Runs& runs)
{
    FrameBench::print_header("bench_setup_render", runs,
                             QStringLiteral("%1 frames at %2x%3, Mesa software OpenGL, no vsync")
                                 .arg(measured_frames)
                                 .arg(FrameBench::phone_width)
                                 .arg(FrameBench::phone_height));
    FrameBench::print_row("empty Qt Quick window", runs, QStringLiteral("empty"));
    FrameBench::print_row("setup screen, 6 rows, drag + scroll", runs, QStringLiteral("setup"));
    FrameBench::print_ratio("frame cost ratio (setup / empty)", runs, QStringLiteral("setup"), QStringLiteral("empty"),
                            "   (aim: at most 1.5)");
    const FrameBench::Result s = runs.median(QStringLiteral("setup"));
    const FrameBench::Spread held = runs.spread(QStringLiteral("setup"), [](const FrameBench::Result& r) {
        return r.extra.value(1);
    });
    std::printf("  first frame of the setup screen: %.1f ms; row held through every run: %s\n", s.extra.value(0),
                held.min > 0 ? "yes" : "NO");
}

} // namespace

int main(int argc, char* argv[])
{
    return FrameBench::main(
        argc, argv, {QStringLiteral("empty"), QStringLiteral("setup")}, run_scenario, report, [](QGuiApplication& app) {
            AppSetup::install_translations(app);
            AppSetup::load_fonts();
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type != QtInfoMsg && type != QtDebugMsg)
                    std::fprintf(stderr, "%s\n", qPrintable(message));
            });
        });
}
