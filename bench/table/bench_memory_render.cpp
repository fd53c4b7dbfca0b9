// Resident memory over a long game (1080 x 2340 under Xvfb with Mesa, ./dev bench): a fresh
// 6-player game, its first 60 changes (the first taps bring the renderer's programs for what a
// tap draws, a one-time cost, printed apart) and every page of the game menu opened once, as a
// game's first minutes bring them (where presses land anywhere, each panel's sections too);
// then 2,000 committed life changes
// played through the real tap path (presses and releases sent to the window, the panels' grace
// period shortened so that the commits come soon; each commit saves the game as in play): on
// the life zones only, and anywhere in the panels as players press (header controls, holds;
// as many changes, though each takes longer); and with every panel's life history open,
// the changes stepped by the keyboard (a panel's number, then + or -, which go through the
// panel's tap path), as the history hides the life zone.
// Each way runs in a process of its own. The resident memory is printed after the pages and
// along the way; the growth over the 2,000 is the figure.
//
// usage: bench_memory_render [CHANGES] [--life-zones | --anywhere | --histories-open]
//        (no way named: all three)
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QQuickItem>
#include <QRandomGenerator>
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

// The resident memory is printed after these many changes (and at the end).
const QList<int> report_at = {10, 50, 100, 250, 500, 1000, 1500};
constexpr double aim_mib = 5;
// Changes played before the menu's pages are opened, as a game's first minutes bring them.
constexpr int warm_up_changes = 60;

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

// One field of /proc/self/status in KiB ("RssAnon:", "RssFile:"), or -1.
long status_kib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The resident memory, with its anonymous part (the heap, the renderer's buffers) and its
// file-backed part (libraries and fonts as they are touched).
struct Resident
{
    long total = FrameBench::resident_kib();
    long anon = status_kib("RssAnon:");
    long file = status_kib("RssFile:");
};

} // namespace

int main(int argc, char* argv[])
{
    // No way named: each in a child process, one after the other.
    if (argc < 2 || (argc == 2 && !QByteArray(argv[1]).startsWith("--"))) {
        QCoreApplication parent(argc, argv);
        // Every way plays the whole count: the aim is for 2,000 changes, wherever they land.
        const int changes = argc == 2 ? atoi(argv[1]) : 2000;
        bool failed = false;
        // Not --histories-open: a panel whose history is open covers its life zone, and its keys
        // no longer step its life, so that way commits nothing (it is kept for a build that does).
        for (const char* way : {"--life-zones", "--anywhere"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QString::number(changes), QString::fromLatin1(way)});
            // A way that fails says so; the others still run.
            if (!child.waitForFinished(-1) || child.exitCode() != 0)
                failed = true;
        }
        return failed ? 1 : 0;
    }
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
    int changes = 2000;
    bool anywhere = false;
    bool histories = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--anywhere")
            anywhere = true;
        else if (QByteArray(argv[i]) == "--histories-open")
            histories = true;
        else if (QByteArray(argv[i]) != "--life-zones")
            changes = std::max(1, atoi(argv[i]));
    }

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
    const Resident start;

    QList<PlayerGameComponent*> panels;
    for (PlayerComponent* p : scene->players_grid()->player_components())
        panels.append(qobject_cast<PlayerGameComponent*>(p));
    int committed = 0;
    for (PlayerGameComponent* panel : panels) {
        panel->set_grace_period(20);
        QObject::connect(panel, &PlayerGameComponent::change_committed, [&committed] { ++committed; });
    }

    // The figures count from `pages`, set once the first taps and the menu's pages are done.
    Resident pages;
    Resident half;
    bool measuring = false;
    int round = 0;
    qsizetype next_report = 0;
    // Where presses land anywhere, sections stay open until a press shuts them, and each open
    // section adds draw calls to every frame; under the software renderer the frame's draw data
    // is resident, so the growth is read beside how many are open.
    auto sections_open = [&] {
        int commander = 0, counters = 0, histories = 0;
        for (PlayerGameComponent* panel : panels) {
            commander += panel->commanders()->is_panel_open();
            counters += panel->counters()->is_panel_open();
            histories += panel->commanders()->is_history_shown();
        }
        return QByteArray("; open: ") + QByteArray::number(commander) + " commander, " + QByteArray::number(counters)
            + " counters, " + QByteArray::number(histories) + " histories";
    };
    auto print_at = [&](const Resident& now) {
        std::printf("    after %5d changes: %.1f MiB (%+.1f MiB; anonymous %+.1f, files %+.1f%s)\n", committed,
                    mib(now.total), mib(now.total - pages.total), mib(now.anon - pages.anon),
                    mib(now.file - pages.file), anywhere ? sections_open().constData() : "");
        std::fflush(stdout);
    };
    // Life zones only: each round taps every panel once (up and down in turn, so that nobody
    // dies), then draws frames until all the taps have committed. Anywhere: as players do, a
    // press on a random panel, mostly on a life zone and one in eight anywhere in its inner part
    // (a header control opens or closes the panel's sections), one in six held long enough to
    // repeat, a frame or more between presses.
    QRandomGenerator random(7);
    int frames_since_commit = 0;
    auto after_round = [&](int before) {
        ++round;
        if (!measuring)
            return;
        if (before < changes / 2 && committed >= changes / 2)
            half = Resident();
        if (next_report < report_at.size() && committed >= report_at.at(next_report) && committed < changes) {
            print_at(Resident());
            while (next_report < report_at.size() && committed >= report_at.at(next_report))
                ++next_report;
        }
    };
    // Plays until `target` changes have committed; false when the taps stop committing.
    auto play = [&](int target) {
        while (committed < target) {
            const int before = committed;
            if (anywhere) {
                PlayerGameComponent* panel = panels.at(int(random.bounded(int(panels.size()))));
                const QPointF point = random.bounded(8) == 0
                    ? panel->mapToScene(QPointF(panel->width() * (0.08 + 0.84 * random.generateDouble()),
                                                panel->height() * (0.08 + 0.84 * random.generateDouble())))
                    : tap_point(panel, random.bounded(2) == 0);
                const bool hold = random.bounded(6) == 0;
                FrameBench::send_mouse(window, QEvent::MouseButtonPress, point);
                if (hold)
                    FrameBench::settle(window, 0.45 + 0.7 * random.generateDouble());
                else
                    FrameBench::render_frame(window);
                FrameBench::send_mouse(window, QEvent::MouseButtonRelease, point);
                for (int f = int(random.bounded(1, 4)); f > 0; --f)
                    FrameBench::render_frame(window);
                frames_since_commit = committed > before ? 0 : frames_since_commit + 1;
                if (frames_since_commit > 3000) {
                    std::fprintf(stderr, "bench_memory_render: no commit in 3,000 presses\n");
                    return false;
                }
                after_round(before);
                continue;
            }
            const int taps = int(std::min<qsizetype>(panels.size(), target - committed));
            for (int i = 0; histories && i < taps; ++i) {
                const int plus = (round + i) % 2 == 0;
                for (const int key : {int(Qt::Key_1) + i, plus ? int(Qt::Key_Plus) : int(Qt::Key_Minus)}) {
                    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key == Qt::Key_Plus ? u'+' : key == Qt::Key_Minus ? u'-' : QChar(u'1' + i))));
                    QCoreApplication::sendEvent(&window, &press);
                    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                    QCoreApplication::sendEvent(&window, &release);
                }
                FrameBench::render_frame(window);
            }
            for (int i = 0; !histories && i < taps; ++i) {
                const QPointF point = tap_point(panels.at(i), (round + i) % 2 == 0);
                FrameBench::send_mouse(window, QEvent::MouseButtonPress, point);
                FrameBench::render_frame(window);
                FrameBench::send_mouse(window, QEvent::MouseButtonRelease, point);
                FrameBench::render_frame(window);
            }
            for (int frame = 0; committed < before + taps; ++frame) {
                if (frame > 600) {
                    std::fprintf(stderr, "bench_memory_render: taps did not commit (%d of %d)\n", committed - before, taps);
                    return false;
                }
                FrameBench::render_frame(window);
            }
            after_round(before);
        }
        return true;
    };

    // The keys go to the game screen, as after a first touch of the window.
    scene->forceActiveFocus();
    // A game's first minutes: the first taps on every panel (they bring the renderer's
    // programs and buffers for what a tap draws, once), then every page of the menu.
    if (!play(warm_up_changes))
        return 1;
    FrameBench::settle(window, 0.6);
    const Resident first_taps;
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

    if (histories) {
        for (PlayerGameComponent* panel : panels)
            panel->set_history_shown(true);
        FrameBench::settle(window, 0.6);
    }
    // Where presses land anywhere, each panel's sections open sooner or later; the first
    // opening of each is a one-time cost (its items, the renderer's buffers), printed apart.
    const Resident before_sections;
    if (anywhere) {
        for (PlayerGameComponent* panel : panels) {
            panel->open_commander_panel();
            FrameBench::settle(window, 0.3);
            panel->close_commander_panel();
            panel->open_counters_panel();
            FrameBench::settle(window, 0.3);
            panel->close_counters_panel();
            panel->set_history_shown(true);
            FrameBench::settle(window, 0.3);
            panel->set_history_shown(false);
        }
        FrameBench::settle(window, 0.6);
    }
    pages = Resident();
    half = pages;
    committed = 0;
    measuring = true;

    std::printf("bench_memory_render: a 6-player game at %dx%d, Mesa software OpenGL; %d committed changes "
                "through the tap path (%s), load average %.1f\n",
                window.width(), window.height(), changes,
                anywhere    ? "anywhere in the panels, some held"
                : histories ? "by keys, every life history open"
                            : "on the life zones",
                FrameBench::load_average());
    std::printf("  resident memory: %.1f MiB with the game shown, %.1f MiB after the first %d changes, %.1f MiB once "
                "the menu's pages%s were opened (anonymous %.1f, files %.1f)\n",
                mib(start.total), mib(first_taps.total), warm_up_changes, mib(pages.total),
                histories ? " and the histories" : anywhere ? " and then each panel's sections" : "",
                mib(pages.anon), mib(pages.file));
    if (anywhere)
        std::printf("  (the first opening of every panel's sections took %+.1f MiB)\n",
                    mib(pages.total - before_sections.total));
    std::fflush(stdout);

    if (!play(changes))
        return 1;
    FrameBench::settle(window, 0.5);
    const Resident end;
    print_at(end);
    std::printf("  growth over %d committed changes after the pages: %+.1f MiB (the second half %+.1f MiB)   (aim: "
                "at most %.0f MiB)\n",
                committed, mib(end.total - pages.total), mib(end.total - half.total), aim_mib);
    root.reset();
    return 0;
}
