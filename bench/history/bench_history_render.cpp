// The history screen and the game menu at 1080 x 2340 under Xvfb with Mesa (./dev bench):
// - opening the history screen over 5,000 known games beside over 10 (time from creating the
//   screen to its first frame on the screen, median of several openings);
// - frame cost while flicking through the 5,000 games beside an empty Qt Quick window set up
//   as the app's;
// - resident memory while the list is scrolled through all 5,000 games to the end and back,
//   a screenful a frame (first round only: it makes and drops every card twice);
// - frame cost of the game menu fading in and out over a 6-player game, beside the same empty
//   window and beside the game screen alone.
// Each scenario runs in its own process, interleaved over rounds.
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
    FrameBench::AppScene app;
    auto& [user_data, game, engine, window] = app;
    window.show();
    FrameBench::settle(window, 0.3);

    std::unique_ptr<QQuickItem> root;
    QList<double> extra;
    FrameBench::Frames frames;
    // The history screen over 5,000 saved games, its entrance run out.
    auto show_5000 = [&] {
        HistorySamples::add_games(game, 5000);
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("HistoryScene"));
        root = FrameBench::make_app_canvas(engine, window);
        if (root)
            FrameBench::settle(window, 1.0);
        return root != nullptr;
    };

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
        frames = FrameBench::measure(window, 10);
    } else if (scenario == QLatin1String("flick_5000")) {
        if (!show_5000())
            return 1;
        // A finger dragging up the list, 36 px a frame, lifted and put down again every 40
        // frames so that the list keeps moving under it.
        const QPointF start(window.width() / 2.0, window.height() * 0.8);
        QPointF at = start;
        int max_cards = 0;
        frames = FrameBench::measure(window, measured_frames, [&](int i) {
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
        extra = {double(max_cards)};
    } else if (scenario == QLatin1String("scroll_5000")) {
        // Every card made and dropped twice: the resident memory must come back to where the
        // first pass left it.
        if (FrameBench::round_index() != 0) {
            frames = FrameBench::measure(window, 1);
            extra = {-1, -1, -1, 0, 0};
        } else {
            if (!show_5000())
                return 1;
            QQuickItem* list = nullptr;
            const QList<QQuickItem*> items = root->findChildren<QQuickItem*>();
            for (QQuickItem* item : items) {
                if (qstrcmp(item->metaObject()->className(), "QQuickListView") == 0)
                    list = item;
            }
            if (!list)
                return 1;
            const double start_mib = FrameBench::resident_kib() / 1024.0;
            const double step = list->height();
            int passes_frames = 0;
            int max_cards = 0;
            auto pass = [&](bool down) {
                const char* end = down ? "atYEnd" : "atYBeginning";
                while (!list->property(end).toBool() && passes_frames < 20000) {
                    const double y = list->property("contentY").toDouble();
                    list->setProperty("contentY", down ? y + step : y - step);
                    frames.append(FrameBench::measure(window, 1));
                    max_cards = std::max(max_cards, GameHistoryCard::live_cards());
                    ++passes_frames;
                }
            };
            pass(true);
            const double down_mib = FrameBench::resident_kib() / 1024.0;
            pass(false);
            const double back_mib = FrameBench::resident_kib() / 1024.0;
            extra = {start_mib, down_mib, back_mib, double(passes_frames), double(max_cards)};
        }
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
            frames = FrameBench::measure(window, measured_frames);
            FrameBench::print_fields(scenario, frames);
            root.reset();
            return 0;
        }
        // Only frames inside a fade count: open, fade in, close, fade out, over and over.
        while (frames.wall_ms.size() < measured_frames) {
            if (menu->is_open())
                menu->close();
            else
                menu->open();
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < GameMenuOverlay::_fade_duration * 1000 + 20)
                frames.append(FrameBench::measure(window, 1));
        }
    } else {
        frames = FrameBench::measure(window, measured_frames);
        extra = {0.0};
    }
    FrameBench::print_fields(scenario, frames, extra);
    root.reset();
    return 0;
}

void report(const FrameBench::Runs& runs)
{
    const QString empty = QStringLiteral("empty");
    const QString flick = QStringLiteral("flick_5000");
    const QString menu = QStringLiteral("menu_fade");
    const QString game = QStringLiteral("game_idle");
    const FrameBench::Result o10 = runs.median(QStringLiteral("open_10"));
    const FrameBench::Result o5k = runs.median(QStringLiteral("open_5000"));
    FrameBench::print_header("bench_history_render", runs,
                             QStringLiteral("%1x%2, Mesa software OpenGL, no vsync")
                                 .arg(FrameBench::phone_width)
                                 .arg(FrameBench::phone_height));
    std::printf("  opening the history screen to its first frame (median of %d openings, max; medians of the"
                " rounds):\n", openings);
    std::printf("    over 10 games      %8.2f ms  %8.2f ms\n", o10.extra.value(0), o10.extra.value(1));
    std::printf("    over 5,000 games   %8.2f ms  %8.2f ms\n", o5k.extra.value(0), o5k.extra.value(1));
    const FrameBench::Spread open = runs.ratio(QStringLiteral("open_5000"), QStringLiteral("open_10"),
                                               [](const FrameBench::Result& r) { return r.extra.value(0); });
    std::printf("    ratio 5,000 / 10: %.2f (%.2f to %.2f)   (aim: at most 1.2)\n", open.median, open.min, open.max);
    FrameBench::print_row("empty Qt Quick window", runs, empty);
    FrameBench::print_row("history, 5,000 games, flicking", runs, flick);
    FrameBench::print_row("game screen, 6 players, idle", runs, game);
    FrameBench::print_row("game menu fading, 6 players", runs, menu);
    FrameBench::print_ratio("flick frame cost ratio (history / empty)", runs, flick, empty,
                            "   (aim: at most 1.5, no frame over 16 ms)");
    FrameBench::print_ratio("menu fade frame cost ratio (menu / empty)", runs, menu, empty, "   (aim: at most 2)");
    FrameBench::print_ratio("menu fade frame cost over the game screen alone", runs, menu, game);
    std::printf("  cards alive while flicking: at most %.0f\n",
                runs.spread(flick, [](const FrameBench::Result& r) { return r.extra.value(0); }).max);
    const QList<FrameBench::Result> scroll = runs.results.value(QStringLiteral("scroll_5000"));
    if (!scroll.isEmpty() && scroll.first().extra.value(0) >= 0) {
        const QList<double>& e = scroll.first().extra;
        std::printf("  resident memory scrolling all 5,000 cards to the end and back (%.0f frames): %.1f MiB,"
                    " %.1f at the end, %.1f back at the top (%+.1f on the way back); cards alive: at most %.0f\n",
                    e.value(3), e.value(0), e.value(1), e.value(2), e.value(2) - e.value(1), e.value(4));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    return FrameBench::main(
        argc, argv,
        {QStringLiteral("empty"), QStringLiteral("open_10"), QStringLiteral("open_5000"), QStringLiteral("flick_5000"),
         QStringLiteral("game_idle"), QStringLiteral("menu_fade"), QStringLiteral("scroll_5000")},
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
