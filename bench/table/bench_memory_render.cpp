// Resident memory over a long game (1080 x 2340 under Xvfb with Mesa, ./dev bench): a fresh
// 6-player game, every page of the game menu opened once, then 2,000 committed life changes
// played through the real tap path (a press and a release sent to the window on a panel's
// plus or minus half, the panel's grace period shortened so that the commit comes soon; each
// commit saves the game as in play). The resident memory is printed after the pages and every
// 500 changes; the growth over the 2,000 is the figure.
//
// usage: bench_memory_render [CHANGES]
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "app_scene.h"
#include "app_setup.h"
#include "frame_bench.h"
#include "game_menu_overlay.h"
#include "game_scene.h"
#include "player_game_component.h"
#include "player_game_components_grid.h"
#include "scene_switcher.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

constexpr int report_every = 500;
constexpr double aim_mib = 5;

// A point well inside a panel's plus (or minus) half, in the window.
QPointF tap_point(PlayerGameComponent* panel, bool plus)
{
    const QSizeF s = panel->size();
    QPointF local(s.width() * 0.5, s.height() * 0.5);
    const double off = plus ? 0.3 : -0.3;
    const qreal turn = PlayerComponent::rotation_for(panel->orientation()) * M_PI / 180;
    local += QPointF(off * std::cos(turn) * s.width(), off * std::sin(turn) * s.height() * 0.5);
    return panel->mapToScene(local);
}

double mib(long kib)
{
    return kib / 1024.0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication qt_app(argc, argv);
    FrameBench::WallClockAnimationDriver animations;
    AppSetup::install_translations(qt_app);
    AppSetup::load_fonts();
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtInfoMsg && type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    const int changes = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;

    FrameBench::AppScene app;
    auto& [user_data, game, engine, window] = app;
    game.set_current_game(
        FrameBench::started_game(game, QStringLiteral("players=6,mode=commander,order=manual,layout=AroundTheTable")));
    SceneSwitcher::instance()->set_scene_now(QStringLiteral("GameScene"));
    std::unique_ptr<QQuickItem> root = FrameBench::make_app_canvas(engine, window);
    if (!root)
        return 1;
    window.show();
    FrameBench::settle(window, 1.5); // deal-in and hub pop-in
    GameScene* scene = GameScene::active();
    GameMenuOverlay* menu = scene ? scene->game_menu() : nullptr;
    if (!scene || !menu)
        return 1;
    const long start_kib = FrameBench::resident_kib();

    // Every page of the menu once, as a game's first minutes bring them.
    menu->open();
    FrameBench::settle(window, 0.6);
    for (int tab = 0; tab < menu->tab_keys().size(); ++tab) {
        menu->show_tab(tab);
        FrameBench::settle(window, 0.6);
    }
    menu->show_tab(0);
    menu->close();
    FrameBench::settle(window, 0.6);

    QList<PlayerGameComponent*> panels;
    for (PlayerComponent* p : scene->players_grid()->player_components())
        panels.append(qobject_cast<PlayerGameComponent*>(p));
    int committed = 0;
    for (PlayerGameComponent* panel : panels) {
        panel->set_grace_period(20);
        QObject::connect(panel, &PlayerGameComponent::change_committed, [&committed] { ++committed; });
    }
    const long pages_kib = FrameBench::resident_kib();

    std::printf("bench_memory_render: a 6-player game at %dx%d, Mesa software OpenGL; %d committed changes "
                "through taps, load average %.1f\n",
                window.width(), window.height(), changes, FrameBench::load_average());
    std::printf("  resident memory: %.1f MiB with the game shown, %.1f MiB once the menu's pages were opened\n",
                mib(start_kib), mib(pages_kib));
    std::fflush(stdout);

    // Each round taps every panel once (up and down in turn, so that nobody dies), then draws
    // frames until all the taps have committed.
    int round = 0;
    int next_report = report_every;
    long mid_kib = pages_kib;
    while (committed < changes) {
        const int before = committed;
        const int taps = int(std::min<qsizetype>(panels.size(), changes - committed));
        for (int i = 0; i < taps; ++i) {
            const QPointF point = tap_point(panels.at(i), (round + i) % 2 == 0);
            FrameBench::send_mouse(window, QEvent::MouseButtonPress, point);
            FrameBench::render_frame(window);
            FrameBench::send_mouse(window, QEvent::MouseButtonRelease, point);
            FrameBench::render_frame(window);
        }
        for (int frame = 0; committed < before + taps; ++frame) {
            if (frame > 600) {
                std::fprintf(stderr, "bench_memory_render: taps did not commit (%d of %d)\n", committed - before, taps);
                return 1;
            }
            FrameBench::render_frame(window);
        }
        ++round;
        if (committed >= next_report) {
            const long now = FrameBench::resident_kib();
            if (committed >= changes / 2 && mid_kib == pages_kib)
                mid_kib = now;
            std::printf("    after %5d changes: %.1f MiB (%+.1f MiB)\n", committed, mib(now), mib(now - pages_kib));
            std::fflush(stdout);
            next_report += report_every;
        }
    }
    FrameBench::settle(window, 0.5);
    const long end_kib = FrameBench::resident_kib();
    std::printf("  growth over %d committed changes after the pages: %+.1f MiB (second half %+.1f MiB)   (aim: at "
                "most %.0f MiB)\n",
                committed, mib(end_kib - pages_kib), mib(end_kib - mid_kib), aim_mib);
    root.reset();
    return 0;
}
