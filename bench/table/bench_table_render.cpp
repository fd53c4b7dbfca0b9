// Frame cost of the game screen (6 players, 1080 x 2340) while taps and ripples run, beside an
// empty Qt Quick window of the same size; the resident memory of both; and the delay from a
// tap to the frame that shows the new number. Each scenario runs in its own process so the
// memory figures do not mix. Run under Xvfb with Mesa (./dev bench).
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>

#include "app_setup.h"
#include "frame_bench.h"
#include "game.h"
#include "game_launcher.h"
#include "game_scene.h"
#include "player_game_component.h"
#include "scene_switcher.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

constexpr int width = FrameBench::phone_width;
constexpr int height = FrameBench::phone_height;
constexpr int measured_frames = 400;

void send(QQuickWindow& window, QEvent::Type type, const QPointF& p)
{
    QMouseEvent event(type, p, p, window.mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

int run_scenario(const QString& scenario)
{
    QTemporaryDir user_data;
    Game game(user_data.path());
    QQmlEngine engine;
    QQuickWindow window;
    FrameBench::prepare_window(window);

    std::unique_ptr<QQuickItem> root;
    if (scenario == QLatin1String("game")) {
        NewGameOptions options;
        QString error;
        NewGameOptions::parse(QStringLiteral("players=6,mode=commander,order=manual,layout=AroundTheTable"), &options,
                              &error);
        game.set_current_game(GameLauncher::create_started_game(game, options));
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("GameScene"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tableside/AppCanvas.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
    }
    window.show();
    FrameBench::settle(window, 1.5); // deal-in and hub pop-in

    QList<PlayerGameComponent*> panels;
    if (GameScene* scene = GameScene::active()) {
        for (PlayerComponent* p : scene->players_grid()->player_components())
            panels.append(qobject_cast<PlayerGameComponent*>(p));
    }
    auto tap_point = [&](PlayerGameComponent* panel, bool plus) {
        // The zones split the upright content in halves; pick a point well inside one.
        const QSizeF s = panel->size();
        QPointF local(s.width() * 0.5, s.height() * 0.5);
        const QPointF off = plus ? QPointF(0.3, 0) : QPointF(-0.3, 0);
        const qreal turn = PlayerComponent::rotation_for(panel->orientation()) * M_PI / 180;
        local += QPointF((off.x() * std::cos(turn) - off.y() * std::sin(turn)) * s.width(),
                         (off.x() * std::sin(turn) + off.y() * std::cos(turn)) * s.height() * 0.5);
        return panel->mapToScene(local);
    };

    if (scenario == QLatin1String("game") && panels.isEmpty()) {
        std::fprintf(stderr, "the game screen has no panels\n");
        return 1;
    }
    // Frames while taps land: a press or a release on every frame, on panels in turn.
    QRandomGenerator random(7);
    bool down = false;
    QPointF point;
    const FrameBench::Frames frames = FrameBench::measure(window, measured_frames, [&](int) {
        if (panels.isEmpty())
            return;
        if (!down) {
            PlayerGameComponent* panel = panels.at(int(random.bounded(int(panels.size()))));
            point = tap_point(panel, random.bounded(2) == 0);
            send(window, QEvent::MouseButtonPress, point);
        } else {
            send(window, QEvent::MouseButtonRelease, point);
        }
        down = !down;
    });
    const FrameBench::Stats stats = FrameBench::stats_of(frames.wall_ms);
    const FrameBench::Stats cpu = FrameBench::stats_of(frames.cpu_ms);
    double tap_to_frame_ms = 0;
    double tap_frames = 0;

    // Tap to screen: the number must be in the scene before the very next frame is synced.
    if (!panels.isEmpty()) {
        double total_ms = 0;
        int total_frames = 0;
        const int taps = 20;
        for (int k = 0; k < taps; ++k) {
            PlayerGameComponent* panel = panels.at(k % panels.size());
            const int before = panel->shown_life();
            const QPointF p = tap_point(panel, true);
            int frames = 0;
            bool shown = false;
            QMetaObject::Connection sync = QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, [&] {
                if (!shown) {
                    ++frames;
                    shown = panel->shown_life() != before;
                }
            }, Qt::DirectConnection);
            QElapsedTimer tap;
            tap.start();
            send(window, QEvent::MouseButtonPress, p);
            send(window, QEvent::MouseButtonRelease, p);
            while (!shown && frames < 10)
                FrameBench::render_frame(window);
            total_ms += tap.nsecsElapsed() / 1e6;
            total_frames += frames;
            QObject::disconnect(sync);
        }
        tap_to_frame_ms = total_ms / taps;
        tap_frames = double(total_frames) / taps;
    }
    FrameBench::print_fields(scenario, stats, {tap_to_frame_ms, tap_frames, cpu.median_ms, cpu.max_ms});
    if (GameScene* scene = GameScene::active())
        scene->setVisible(false);
    return 0;
}

void report(const QMap<QString, FrameBench::Result>& results)
{
    const FrameBench::Result e = results.value(QStringLiteral("empty"));
    const FrameBench::Result g = results.value(QStringLiteral("game"));
    std::printf("bench_table_render: %d frames at %dx%d, Mesa software OpenGL, no vsync\n", measured_frames, width,
                height);
    FrameBench::print_header();
    FrameBench::print_row("empty Qt Quick window", e);
    FrameBench::print_row("game screen, 6 players, taps", g);
    std::printf("  frame cost ratio (game / empty): mean %.2f, median %.2f, max %.2f   (aim: within 2)\n",
                g.stats.mean_ms / e.stats.mean_ms, g.stats.median_ms / e.stats.median_ms,
                g.stats.max_ms / e.stats.max_ms);
    std::printf("  CPU time per frame, median / max: empty %.3f / %.3f ms, game %.3f / %.3f ms; ratio median %.2f\n",
                e.extra.value(2), e.extra.value(3), g.extra.value(2), g.extra.value(3),
                g.extra.value(2) / std::max(1e-6, e.extra.value(2)));
    std::printf("  resident memory ratio (game / empty): %.2f   (aim: within 1.5)\n", g.rss_mib / e.rss_mib);
    std::printf("  tap to frame showing the new number: %.3f ms, on frame %.2f after the tap (aim: 1)\n",
                g.extra.value(0), g.extra.value(1));
}

} // namespace

int main(int argc, char* argv[])
{
    return FrameBench::main(
        argc, argv, {QStringLiteral("empty"), QStringLiteral("game")}, run_scenario, report, [](QGuiApplication& app) {
            AppSetup::install_translations(app);
            AppSetup::load_fonts();
            // The game's own progress lines would drown the figures.
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type != QtInfoMsg && type != QtDebugMsg)
                    std::fprintf(stderr, "%s\n", qPrintable(message));
            });
        });
}
