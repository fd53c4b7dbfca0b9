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
#include "game.h"
#include "game_launcher.h"
#include "game_scene.h"
#include "player_game_component.h"
#include "scene_switcher.h"

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

constexpr int width = 1080;
constexpr int height = 2340;
constexpr int measured_frames = 400;

long resident_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Renders one frame and waits until it is on the screen.
void render_frame(QQuickWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    window.update();
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
}

void settle(QQuickWindow& window, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000)
        render_frame(window);
}

void send(QQuickWindow& window, QEvent::Type type, const QPointF& p)
{
    QMouseEvent event(type, p, p, window.mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

struct Figures
{
    double mean_ms = 0, median_ms = 0, p95_ms = 0;
    long rss_kib = 0;
    double tap_to_frame_ms = 0;
    double tap_frames = 0;
};

int run_scenario(const QString& scenario)
{
    QTemporaryDir user_data;
    Game game(user_data.path());
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(width, height);
    window.setColor(QColor(0x0e, 0x0f, 0x11));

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
    settle(window, 1.5); // deal-in and hub pop-in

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

    // Frames while taps land: a press or a release on every frame, on panels in turn.
    QList<double> times;
    QElapsedTimer clock;
    QRandomGenerator random(7);
    bool down = false;
    QPointF point;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    for (int i = 0; i < measured_frames; ++i) {
        if (!panels.isEmpty()) {
            if (!down) {
                PlayerGameComponent* panel = panels.at(int(random.bounded(int(panels.size()))));
                point = tap_point(panel, random.bounded(2) == 0);
                send(window, QEvent::MouseButtonPress, point);
            } else {
                send(window, QEvent::MouseButtonRelease, point);
            }
            down = !down;
        }
        render_frame(window);
        const qint64 now = clock.nsecsElapsed();
        times.append((now - last) / 1e6);
        last = now;
    }
    std::sort(times.begin(), times.end());
    Figures f;
    for (double t : times)
        f.mean_ms += t;
    f.mean_ms /= times.size();
    f.median_ms = times.at(times.size() / 2);
    f.p95_ms = times.at(int(times.size() * 0.95));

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
                render_frame(window);
            total_ms += tap.nsecsElapsed() / 1e6;
            total_frames += frames;
            QObject::disconnect(sync);
        }
        f.tap_to_frame_ms = total_ms / taps;
        f.tap_frames = double(total_frames) / taps;
    }
    f.rss_kib = resident_kib();
    std::printf("%s %.3f %.3f %.3f %ld %.3f %.2f\n", qPrintable(scenario), f.mean_ms, f.median_ms, f.p95_ms, f.rss_kib,
                f.tap_to_frame_ms, f.tap_frames);
    std::fflush(stdout);
    if (GameScene* scene = GameScene::active())
        scene->setProperty("visible", false);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Frames are measured, not paced: no vsync, rendering on this thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);

    if (argc == 3 && QByteArray(argv[1]) == "--scenario") {
        QGuiApplication app(argc, argv);
        AppSetup::install_translations(app);
        AppSetup::load_fonts();
        // The game's own progress lines would drown the figures.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtInfoMsg && type != QtDebugMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        return run_scenario(QString::fromLatin1(argv[2]));
    }

    QCoreApplication app(argc, argv);
    QMap<QString, QStringList> results;
    for (const QString scenario : {QStringLiteral("empty"), QStringLiteral("game")}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), scenario});
        child.waitForFinished(300000);
        const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u' ');
        if (child.exitCode() != 0 || fields.size() != 7) {
            std::fprintf(stderr, "scenario %s failed\n", qPrintable(scenario));
            return 1;
        }
        results[scenario] = fields;
    }
    const QStringList e = results.value(QStringLiteral("empty"));
    const QStringList g = results.value(QStringLiteral("game"));
    std::printf("bench_table_render: %d frames at %dx%d, Mesa software OpenGL, no vsync\n", measured_frames, width,
                height);
    std::printf("  %-30s %10s %10s %10s %12s\n", "", "mean ms", "median ms", "p95 ms", "RSS MiB");
    std::printf("  %-30s %10s %10s %10s %12.1f\n", "empty Qt Quick window", qPrintable(e[1]), qPrintable(e[2]),
                qPrintable(e[3]), e[4].toDouble() / 1024);
    std::printf("  %-30s %10s %10s %10s %12.1f\n", "game screen, 6 players, taps", qPrintable(g[1]), qPrintable(g[2]),
                qPrintable(g[3]), g[4].toDouble() / 1024);
    std::printf("  frame cost ratio (game / empty): mean %.2f, median %.2f   (aim: within 2)\n",
                g[1].toDouble() / e[1].toDouble(), g[2].toDouble() / e[2].toDouble());
    std::printf("  resident memory ratio (game / empty): %.2f\n", g[4].toDouble() / e[4].toDouble());
    std::printf("  tap to frame showing the new number: %s ms, on frame %s after the tap (aim: 1)\n", qPrintable(g[5]),
                qPrintable(g[6]));
    return 0;
}
