// The history screen and the game menu at 1080 x 2340 under Xvfb with Mesa (./dev bench):
// - opening the history screen over 5,000 known games beside over 10 (time from creating the
//   screen to its first frame on the screen, median of several openings);
// - frame cost while flicking through the 5,000 games beside an empty Qt Quick window;
// - frame cost of the game menu fading in and out over a 6-player game.
// Each scenario runs in its own process.
#include <QGuiApplication>
#include <QMouseEvent>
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
#include "game_history_card.h"
#include "game_launcher.h"
#include "game_menu_overlay.h"
#include "game_scene.h"
#include "history_samples.h"
#include "scene_switcher.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

constexpr int measured_frames = 400;
constexpr int openings = 7;

int run_scenario(const QString& scenario)
{
    FrameBench::AppScene app(scenario != QLatin1String("empty"));
    auto& [user_data, game, engine, window] = app;
    window.show();
    FrameBench::settle(window, 0.3);

    std::unique_ptr<QQuickItem> root;
    QList<double> extra;
    QList<double> times;

    if (scenario.startsWith(QLatin1String("open_"))) {
        HistorySamples::add_games(game, scenario.mid(5).toInt());
        QList<double> open_ms;
        for (int i = 0; i < openings; ++i) {
            SceneSwitcher::instance()->set_scene_now(QStringLiteral("HistoryScene"));
            QElapsedTimer clock;
            clock.start();
            root = FrameBench::make_app_canvas(engine, window);
            if (!root)
                return 1;
            FrameBench::render_frame(window);
            open_ms.append(clock.nsecsElapsed() / 1e6);
            FrameBench::settle(window, 0.8); // the entrance runs out
            root.reset();
            FrameBench::render_frame(window);
        }
        const FrameBench::Stats open = FrameBench::stats_of(open_ms);
        extra = {open.median_ms, open.max_ms};
        times = FrameBench::measure(window, 10).wall_ms;
    } else if (scenario == QLatin1String("flick_5000")) {
        HistorySamples::add_games(game, 5000);
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("HistoryScene"));
        root = FrameBench::make_app_canvas(engine, window);
        if (!root)
            return 1;
        FrameBench::settle(window, 1.0);
        // A finger dragging up the list, 36 px a frame, lifted and put down again every 40
        // frames so that the list keeps moving under it.
        const QPointF start(window.width() / 2.0, window.height() * 0.8);
        QPointF at = start;
        int max_cards = 0;
        const FrameBench::Frames frames = FrameBench::measure(window, measured_frames, [&](int i) {
            const int step = i % 40;
            if (step == 0) {
                at = start;
                FrameBench::send_mouse(window, QEvent::MouseButtonPress, at);
            } else if (step == 39) {
                FrameBench::send_mouse(window, QEvent::MouseButtonRelease, at);
            } else {
                at.ry() -= 36;
                FrameBench::send_mouse(window, QEvent::MouseMove, at);
            }
            max_cards = std::max(max_cards, GameHistoryCard::live_cards());
        });
        times = frames.wall_ms;
        // The CPU time of this process per frame counts little of what other work on a
        // loaded machine costs the wall clock.
        const FrameBench::Stats cpu = FrameBench::stats_of(frames.cpu_ms);
        extra = {double(max_cards), cpu.median_ms, cpu.max_ms};
    } else if (scenario == QLatin1String("menu_fade") || scenario == QLatin1String("game_idle")) {
        game.set_current_game(FrameBench::started_game(game, QStringLiteral("players=6,mode=commander,order=manual,layout=AroundTheTable")));
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("GameScene"));
        root = FrameBench::make_app_canvas(engine, window);
        if (!root)
            return 1;
        FrameBench::settle(window, 1.5); // deal-in and hub pop-in
        GameMenuOverlay* menu = GameScene::active() ? GameScene::active()->game_menu() : nullptr;
        if (!menu)
            return 1;
        if (scenario == QLatin1String("game_idle")) {
            // The same screen without the menu, for comparison.
            times = FrameBench::measure(window, measured_frames).wall_ms;
            FrameBench::print_fields(scenario, FrameBench::stats_of(times));
            root.reset();
            return 0;
        }
        // Only frames inside a fade count: open, fade in, close, fade out, over and over.
        while (times.size() < measured_frames) {
            if (menu->is_open())
                menu->close();
            else
                menu->open();
            QElapsedTimer clock;
            clock.start();
            qint64 last = clock.nsecsElapsed();
            while (clock.elapsed() < GameMenuOverlay::_fade_duration * 1000 + 20) {
                FrameBench::render_frame(window);
                const qint64 now = clock.nsecsElapsed();
                times.append((now - last) / 1e6);
                last = now;
            }
        }
    } else {
        const FrameBench::Frames frames = FrameBench::measure(window, measured_frames);
        times = frames.wall_ms;
        const FrameBench::Stats cpu = FrameBench::stats_of(frames.cpu_ms);
        extra = {0.0, cpu.median_ms, cpu.max_ms};
    }
    FrameBench::print_fields(scenario, FrameBench::stats_of(times), extra);
    root.reset();
    return 0;
}

void report(const QMap<QString, FrameBench::Result>& results)
{
    const FrameBench::Result e = results.value(QStringLiteral("empty"));
    const FrameBench::Result o10 = results.value(QStringLiteral("open_10"));
    const FrameBench::Result o5k = results.value(QStringLiteral("open_5000"));
    const FrameBench::Result f = results.value(QStringLiteral("flick_5000"));
    const FrameBench::Result m = results.value(QStringLiteral("menu_fade"));
    const FrameBench::Result g = results.value(QStringLiteral("game_idle"));
    std::printf("bench_history_render: %dx%d, Mesa software OpenGL, no vsync\n", FrameBench::phone_width,
                FrameBench::phone_height);
    std::printf("  opening the history screen to its first frame (median of %d, max):\n", openings);
    std::printf("    over 10 games      %8.2f ms  %8.2f ms\n", o10.extra.value(0), o10.extra.value(1));
    std::printf("    over 5,000 games   %8.2f ms  %8.2f ms\n", o5k.extra.value(0), o5k.extra.value(1));
    std::printf("    ratio 5,000 / 10: %.2f   (aim: at most 1.2)\n", o5k.extra.value(0) / o10.extra.value(0));
    FrameBench::print_header();
    FrameBench::print_row("empty Qt Quick window", e);
    FrameBench::print_row("history, 5,000 games, flicking", f);
    FrameBench::print_row("game screen, 6 players, idle", g);
    FrameBench::print_row("game menu fading, 6 players", m);
    FrameBench::print_ratio("flick frame cost ratio (history / empty)", f, e, "   (aim: within 1.5, no frame over 16 ms)");
    FrameBench::print_ratio("menu fade frame cost over the game screen alone", m, g);
    std::printf("  CPU time per frame (median, max): empty %.3f / %.3f ms, flicking %.3f / %.3f ms; ratio of"
                " medians %.2f\n",
                e.extra.value(1), e.extra.value(2), f.extra.value(1), f.extra.value(2),
                e.extra.value(1) > 0 ? f.extra.value(1) / e.extra.value(1) : 0.0);
    std::printf("  cards alive while flicking: at most %.0f\n", f.extra.value(0));
}

} // namespace

int main(int argc, char* argv[])
{
    return FrameBench::main(
        argc, argv,
        {QStringLiteral("empty"), QStringLiteral("open_10"), QStringLiteral("open_5000"), QStringLiteral("flick_5000"),
         QStringLiteral("game_idle"), QStringLiteral("menu_fade")},
        run_scenario, report, [](QGuiApplication& app) {
            AppSetup::install_translations(app);
            AppSetup::load_fonts();
            // The sample games' progress lines would drown the figures.
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type != QtInfoMsg && type != QtDebugMsg)
                    std::fprintf(stderr, "%s\n", qPrintable(message));
            });
        });
}
