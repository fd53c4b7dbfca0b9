// Cost of the panel's hot paths: one step (tap handler to updated labels), one commit, and one
// refit of the life digits, on a panel of a six-player Commander game (six commander rows).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>

#include "app_setup.h"
#include "commander_component.h"
#include "frame_driver.h"
#include "game.h"
#include "player_game_component.h"

namespace {

// Prints the mean of the timed runs in microseconds beside the total in milliseconds: 25,000,000
// ns over 10,000 runs gives 2.50 us and 25.0 ms. Dividing by 1000.0 first keeps the fraction;
// count must not be zero.
void report(const char* what, qint64 total_ns, int count)
{
    std::printf("%-44s %9.2f us  (%d runs, %.1f ms in all)\n", what, total_ns / 1000.0 / count, count,
                total_ns / 1e6);
}

} // namespace

// The sections share one panel and one game and run in order, so each starts from the state the
// previous one left: the steps leave pending changes, the commits lengthen the history, and the
// refits come last because they change the panel's size.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtInfoMsg && type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    });
    AppSetup::install_translations(app);
    AppSetup::load_fonts();
    FrameDriver driver; // animations advance only when told, so they cost nothing between runs

    // Declared before the game manager, so the directory is removed only after the manager is
    // destroyed.
    QTemporaryDir dir;
    Game manager(dir.path());
    GameDataPtr game = manager.create_game(QStringLiteral("Bench"), Config::GameMode::Commander, 6,
                                           Config::PlayerOrder::Manual);
    game->start_now();
    for (int i = 0; i < 6; ++i)
        game->assign_commander_ids(i, 1);
    manager.set_current_game(game);

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(834, 1194);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tableside/PlayerGameView.qml")));
    auto* panel = qobject_cast<PlayerGameComponent*>(component.create());
    // The cast gives null both when the QML fails to load and when its root is of another type.
    if (!panel) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(component.errorString()));
        return 1;
    }
    panel->apply_orientation(Config::PlayerComponentOrientation::HorizontalLeft);
    panel->set_game(game);
    panel->set_player(game->players().first());
    panel->setSize(QSizeF(417, 398));
    panel->setParentItem(window.contentItem());
    panel->create_commander_components();
    std::printf("panel: %d commander rows, upright %gx%g\n", panel->commander_count(), panel->get_local_size().width(),
                panel->get_local_size().height());

    constexpr int steps = 10000;
    QElapsedTimer clock;
    qint64 step_ns = 0;
    for (int i = 0; i < steps; ++i) {
        clock.start();
        // Even runs tap plus and odd runs tap minus, 5,000 each.
        if (i % 2)
            panel->click_minus(QPointF(40, 200));
        else
            panel->click_plus(QPointF(360, 200));
        step_ns += clock.nsecsElapsed();
        // Frames advance outside the timed span, on runs 0, 64, 128 and so on, so animation work
        // is not counted in the step.
        if (i % 64 == 0)
            driver.advance_frames(1);
    }
    report("life step (tap to labels)", step_ns, steps);

    // Needs the rows created above: first() must not be called on an empty list.
    CommanderComponent* row = panel->commander_components().first();
    qint64 row_step_ns = 0;
    for (int i = 0; i < steps; ++i) {
        clock.start();
        if (i % 2)
            row->click_minus();
        else
            row->click_plus();
        row_step_ns += clock.nsecsElapsed();
    }
    report("commander step (tap to labels and chip)", row_step_ns, steps);
    // Flushes what the two step loops left pending, so the first timed commit below covers just
    // its own tap.
    panel->commit_pending_changes();

    qint64 commit_ns = 0;
    qint64 first_commits_ns = 0;
    for (int i = 0; i < steps; ++i) {
        // The tap stays outside the clock; it gives each commit a fresh change to work on.
        panel->click_minus(QPointF(40, 200));
        clock.start();
        panel->commit_pending_changes();
        const qint64 ns = clock.nsecsElapsed();
        commit_ns += ns;
        // These runs count in both totals, so the 10,000-run mean includes the first 200.
        if (i < 200)
            first_commits_ns += ns;
        if (i % 64 == 0)
            driver.advance_frames(1);
    }
    report("life commit (first 200, a long game)", first_commits_ns, 200);
    report("life commit (10,000, history growing)", commit_ns, steps);

    qint64 row_commit_ns = 0;
    for (int i = 0; i < 1000; ++i) {
        row->click_plus();
        clock.start();
        row->commit();
        row_commit_ns += clock.nsecsElapsed();
    }
    report("commander commit", row_commit_ns, 1000);

    const QFont font = panel->health_font();
    qint64 fit_ns = 0;
    qint64 resize_ns = 0;
    for (int i = 0; i < 100; ++i) {
        // Every run uses a new size, from 200 x 150 up to about 1121 x 853, so no fit repeats the
        // one before.
        const qreal w = 200 + i * 9.3;
        const qreal h = 150 + i * 7.1;
        clock.start();
        const int s = PanelFitting::fit_health_font_size(font, w * 0.9, h * 0.6);
        fit_ns += clock.nsecsElapsed();
        Q_UNUSED(s);
        clock.start();
        // The sides go in swapped, for a panel turned to HorizontalLeft: run 10 has w 293 and h
        // 221, and sets 221 wide by 293 high.
        panel->setSize(QSizeF(h, w));
        resize_ns += clock.nsecsElapsed();
    }
    report("digits fit (font size search)", fit_ns, 100);
    report("panel resize with refit of the labels", resize_ns, 100);
    return 0;
}
