// Frame cost of the game screen (6 players, 1080 x 2340) while taps and ripples run, beside an
// empty Qt Quick window set up as the app's; the resident memory of both; and the delay from a
// tap to the drawn frame (its pixels) that shows the new number. Each scenario runs in its own
// process so the memory figures do not mix, interleaved over rounds. Run under Xvfb with Mesa
// (./dev bench).
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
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
#include "app_scene.h"
#include "frame_bench.h"
#include "game.h"
#include "game_launcher.h"
#include "game_scene.h"
#include "player_game_component.h"
#include "scene_switcher.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

// The pixels of an area bright enough to be text in a seat colour rather than glow, as a
// one-bit picture.
QImage bright_mask(const QImage& frame, const QRect& area)
{
    const QImage part = frame.copy(area).convertToFormat(QImage::Format_RGB32);
    QImage mask(part.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < part.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < part.width(); ++x)
            out[x] = std::max({qRed(in[x]), qGreen(in[x]), qBlue(in[x])}) > 180 ? 255 : 0;
    }
    return mask;
}

int differing_pixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            count += pa[x] != pb[x];
    }
    return count;
}

constexpr int width = FrameBench::phone_width;
constexpr int height = FrameBench::phone_height;
constexpr int measured_frames = 400;

int run_scenario(const QString& scenario)
{
    FrameBench::AppScene app;
    auto& [user_data, game, engine, window] = app;

    std::unique_ptr<QQuickItem> root;
    if (scenario == QLatin1String("game")) {
        game.set_current_game(FrameBench::started_game(game, QStringLiteral("players=6,mode=commander,order=manual,layout=AroundTheTable")));
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("GameScene"));
        root = FrameBench::make_app_canvas(engine, window);
        if (!root)
            return 1;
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
            FrameBench::send_mouse(window, QEvent::MouseButtonPress, point);
        } else {
            FrameBench::send_mouse(window, QEvent::MouseButtonRelease, point);
        }
        down = !down;
    });
    // The screen's memory while it plays, before the grabs below add their images.
    const long rss_kib = FrameBench::resident_kib();
    double tap_to_frame_ms = 0;
    double tap_frames = 0;

    // Tap to screen, read off the drawn pixels: the panel's bright pixels (its digits and
    // labels; the glow stays below the threshold) are compared frame by frame with how they
    // look once the change has settled. Each grab renders the next frame and reads it back.
    // Once, in the first round: it takes long and does not vary with the machine's load.
    if (!panels.isEmpty() && FrameBench::round_index() == 0) {
        double total_ms = 0;
        int total_frames = 0;
        const int taps = 12;
        for (int k = 0; k < taps; ++k) {
            PlayerGameComponent* panel = panels.at(k % panels.size());
            const QRect area = panel->mapRectToScene(panel->boundingRect()).toAlignedRect().intersected(
                QRect(0, 0, width, height));
            const QImage before = bright_mask(window.grabWindow(), area);
            const QPointF p = tap_point(panel, true);
            QElapsedTimer tap;
            tap.start();
            FrameBench::send_mouse(window, QEvent::MouseButtonPress, p);
            FrameBench::send_mouse(window, QEvent::MouseButtonRelease, p);
            QList<QImage> drawn;
            QList<double> drawn_ms;
            for (int f = 0; f < 20; ++f) {
                drawn.append(bright_mask(window.grabWindow(), area));
                drawn_ms.append(tap.nsecsElapsed() / 1e6);
            }
            const int settled = differing_pixels(before, drawn.last());
            int shown_on = int(drawn.size());
            for (int f = 0; f < drawn.size(); ++f) {
                if (settled > 0 && differing_pixels(drawn.at(f), drawn.last()) * 4 <= settled) {
                    shown_on = f;
                    break;
                }
            }
            total_frames += shown_on + 1;
            total_ms += drawn_ms.value(shown_on, drawn_ms.last());
            FrameBench::settle(window, 1.8); // let the change commit before the next tap
        }
        tap_to_frame_ms = total_ms / taps;
        tap_frames = double(total_frames) / taps;
    }
    FrameBench::print_fields(scenario, frames, {tap_to_frame_ms, tap_frames}, rss_kib);
    if (GameScene* scene = GameScene::active())
        scene->setVisible(false);
    return 0;
}

void report(const FrameBench::Runs& runs)
{
    const QString empty = QStringLiteral("empty");
    const QString game = QStringLiteral("game");
    FrameBench::print_header("bench_table_render", runs,
                             QStringLiteral("%1 frames at %2x%3, Mesa software OpenGL, no vsync")
                                 .arg(measured_frames)
                                 .arg(width)
                                 .arg(height));
    FrameBench::print_row("empty Qt Quick window", runs, empty);
    FrameBench::print_row("game screen, 6 players, taps", runs, game);
    FrameBench::print_ratio("frame cost ratio (game / empty)", runs, game, empty, "   (aim: at most 2)");
    FrameBench::print_memory_ratio("resident memory ratio (game / empty)", runs, game, empty, "   (aim: at most 1.5)");
    const FrameBench::Result first = runs.results.value(game).value(0);
    std::printf("  tap to the drawn frame showing it (pixels, first round): %.3f ms, on frame %.2f after the tap"
                "   (aim: 1)\n",
                first.extra.value(0), first.extra.value(1));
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
