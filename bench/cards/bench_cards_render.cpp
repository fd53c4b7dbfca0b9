// The card page's figures at 1080 x 2340 under Xvfb with Mesa: a 175-card result page from
// the search to the filled grid and its first visible pictures, then the frame cost while
// flicking through the grid as pictures arrive from the local card server (in its own thread),
// beside an empty Qt Quick window set up as the app's. Each scenario runs in its own process,
// interleaved over rounds.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTest>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app_setup.h"
#include "frame_bench.h"
#include "http_test_server.h"
#include "scryfall_api.h"
#include "scryfall_search_panel.h"

// The page's QML comes from a statically linked plugin. Without this import its types would not be
// linked in and registered, and the view could not be created.
Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

constexpr int width = 1080;
constexpr int height = 2340;
constexpr int page_cards = 175;
constexpr int fill_runs = 5;
constexpr int flick_frames = 600;

// Renders one frame and waits until it is on the screen; events (answers, decoded pictures)
// are handled meanwhile, so their cost lands in the frame.
using FrameBench::render_frame;

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(values.size() * p)));
}

// The recorded page made 175 cards long, each card with a name and a picture of its own.
QByteArray make_page(const QByteArray& recorded)
{
    const QJsonObject page = QJsonDocument::fromJson(recorded).object();
    const QJsonArray cards = page.value(QLatin1String("data")).toArray();
    QJsonArray repeated;
    for (int i = 0; i < page_cards; ++i) {
        // The recorded cards are taken in turn until the page is full, so the recording needs at
        // least one card. Working on the card's JSON text reaches its picture addresses in
        // whatever field they sit.
        QString text = QString::fromUtf8(QJsonDocument(cards.at(i % cards.size()).toObject()).toJson());
        // For card 7, "x.jpg?" becomes "x-7.jpg?". Copies of one recorded card would otherwise
        // share an address, and the number of picture requests could not be held against the
        // number of tiles.
        text.replace(QLatin1String(".jpg?"), QStringLiteral("-%1.jpg?").arg(i));
        QJsonObject card = QJsonDocument::fromJson(text.toUtf8()).object();
        card.insert(QLatin1String("name"), card.value(QLatin1String("name")).toString() + QStringLiteral(" #%1").arg(i));
        repeated.append(card);
    }
    QJsonObject big = page;
    big.insert(QLatin1String("data"), repeated);
    big.insert(QLatin1String("total_cards"), page_cards);
    return QJsonDocument(big).toJson(QJsonDocument::Compact);
}

// The local card server on a thread of its own, so serving and drawing pictures costs the
// measured frames nothing.
class ServerThread
{
public:
    ServerThread()
    {
        // The thread has to be running before run() is first called, since run() waits for that
        // thread's event loop to answer. The server is then created on the thread that will serve
        // from it.
        _thread.start();
        _context.moveToThread(&_thread);
        run([this] {
            _server = new CardTestServer(QStringLiteral(TABLESIDE_FIXTURES_DIR));
            _server->start();
            _server->api().add_rule("/cards/search",
                                    HttpTestResponse::json(make_page(_server->fixture(QStringLiteral("search_page.json")))));
        });
    }
    // The server is deleted on its own thread while the event loop still runs; after quit() the
    // blocking call would never return. The wait keeps the QThread from being destroyed while
    // running.
    ~ServerThread()
    {
        run([this] { delete _server; });
        _thread.quit();
        _thread.wait();
    }
    // Runs f on the server thread and returns once it is done, so f may capture the caller's
    // locals by reference. Called from the server thread itself it would deadlock.
    template <typename F> void run(F f) { QMetaObject::invokeMethod(&_context, f, Qt::BlockingQueuedConnection); }
    QString api_url()
    {
        QString url;
        run([&] { url = _server->api_url(); });
        return url;
    }
    int picture_requests()
    {
        int n = 0;
        run([&] { n = int(_server->images().requests().size()); });
        return n;
    }
    void clear_picture_requests()
    {
        run([&] { _server->images().clear_requests(); });
    }

private:
    QThread _thread;
    QObject _context;
    // Touched only inside run(), so only on the server thread.
    CardTestServer* _server = nullptr;
};

struct Page
{
    std::unique_ptr<ScryfallApi> api;
    std::unique_ptr<QQuickItem> canvas;
    // Not owned here: the panel is a QObject child of the canvas and goes with it.
    ScryfallSearchPanel* panel = nullptr;
};

Page make_page_view(QQmlEngine& engine, QQuickWindow& window, const QString& api_url)
{
    Page page;
    page.api = std::make_unique<ScryfallApi>(QUrl(api_url));
    page.canvas = std::make_unique<QQuickItem>();
    // The smaller ratio wins: 1080 / 834 is about 1.295 and 2340 / 1194 about 1.96, so the scale
    // is 1.295. Dividing the window size by it makes the canvas about 834 x 1807 units, which fill
    // the window exactly once scaled from the top left corner.
    const qreal scale = std::min(width / 834.0, height / 1194.0);
    page.canvas->setTransformOrigin(QQuickItem::TopLeft);
    page.canvas->setScale(scale);
    page.canvas->setSize(QSizeF(width, height) / scale);
    page.canvas->setParentItem(window.contentItem());
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tableside/ScryfallSearchPanelView.qml")));
    page.panel = qobject_cast<ScryfallSearchPanel*>(component.create());
    if (!page.panel) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    // Two parents for two jobs: the QObject parent owns the panel and deletes it, the item parent
    // puts it into the scene so that it is drawn.
    page.panel->setParent(page.canvas.get());
    page.panel->setParentItem(page.canvas.get());
    return page;
}

int tiles_asked(const ScryfallSearchPanel& panel)
{
    int n = 0;
    for (ScryfallCardGridElement* tile : panel.tiles())
        n += tile->asked() ? 1 : 0;
    return n;
}

int run_scenario(const QString& scenario)
{
    QQmlEngine engine;
    QQuickWindow window;
    // Both scenarios get the same window set-up, so the ratio between them shows the page's cost
    // alone.
    FrameBench::prepare_window(window, width, height);
    AppSetup::configure_window(window);
    std::unique_ptr<ServerThread> server;
    Page page;
    const bool cards = scenario == QLatin1String("cards");
    if (cards) {
        server = std::make_unique<ServerThread>();
        page = make_page_view(engine, window, server->api_url());
    }

    // Started after the page is built: the figure covers showing the window and its first frame,
    // not loading the QML.
    QElapsedTimer first;
    first.start();
    window.show();
    render_frame(window);
    const double first_frame_ms = first.nsecsElapsed() / 1e6;
    for (int i = 0; i < 30; ++i)
        render_frame(window);

    // Search to filled grid and first visible pictures, each run with an empty card cache.
    QList<double> filled_ms, requested_ms, shown_ms, fill_frame_max_ms;
    int first_screen_tiles = 0;
    if (cards) {
        // In the first round only: the runs take long and count no frame cost.
        for (int run = 0; run < (FrameBench::round_index() == 0 ? fill_runs : 0); ++run) {
            if (run > 0) {
                // The old page and its card cache are gone before the new ones are made. The
                // frames rendered after each step keep the removal and the new page's first
                // drawing out of the timed stretch.
                page = {};
                render_frame(window);
                page = make_page_view(engine, window, server->api_url());
                render_frame(window);
            }
            server->clear_picture_requests();
            QElapsedTimer clock;
            double filled = -1, requested = -1, shown = -1, worst = 0;
            // The first interval is counted from the clock's start, so the search call itself is
            // part of the first frame's time.
            qint64 last = 0;
            clock.start();
            page.panel->search(QStringLiteral("c:red pow=3"));
            // Three stages are noted in order, each once and to the nearest frame: all tiles
            // there, a first picture requested, the visible ones shown. A stage not reached within
            // 20 s is recorded as -1.
            while (clock.elapsed() < 20000 && shown < 0) {
                render_frame(window);
                const qint64 now = clock.nsecsElapsed();
                worst = std::max(worst, (now - last) / 1e6);
                last = now;
                const auto& tiles = page.panel->tiles();
                if (filled < 0 && tiles.size() == page_cards)
                    filled = now / 1e6;
                if (filled >= 0 && requested < 0) {
                    const int asked = tiles_asked(*page.panel);
                    // The request count is a blocking trip to the server thread, so it is made
                    // only once a tile has asked.
                    if (asked > 0 && server->picture_requests() >= 1)
                        requested = now / 1e6;
                }
                if (filled >= 0) {
                    int on_screen = 0, with_picture = 0;
                    for (ScryfallCardGridElement* tile : tiles) {
                        if (page.panel->is_tile_on_screen(*tile)) {
                            ++on_screen;
                            with_picture += tile->image_visible() ? 1 : 0;
                        }
                    }
                    // Without the check for at least one tile on screen, 0 of 0 pictures would
                    // pass as all shown.
                    if (on_screen > 0 && with_picture == on_screen) {
                        shown = now / 1e6;
                        first_screen_tiles = on_screen;
                    }
                }
            }
            filled_ms.append(filled);
            requested_ms.append(requested);
            shown_ms.append(shown);
            fill_frame_max_ms.append(worst);
        }
        // A fresh cache for the flicking, so pictures arrive while it runs.
        page = {};
        render_frame(window);
        page = make_page_view(engine, window, server->api_url());
        // Cleared along with the new page, so that the requests and the asked tiles compared at
        // the end cover the same search and flicks.
        server->clear_picture_requests();
        page.panel->search(QStringLiteral("c:red pow=3"));
        QElapsedTimer wait;
        wait.start();
        // Waits for the tiles only, not for their pictures, which are left to arrive during the
        // flicks.
        while (page.panel->tiles().size() != page_cards && wait.elapsed() < 20000)
            render_frame(window);
    }

    // Flicks up and down the grid: a finger drags for 20 frames and lets go, the grid glides,
    // then the next flick, the other way every third time.
    int step = 0, flick = 0;
    QPointF finger(width / 2.0, height * 0.6);
    const FrameBench::Frames frames = FrameBench::measure(window, flick_frames, [&](int) {
        // One flick takes 45 frames: press at 0, twenty moves of 45 pixels, release at 21, then 23
        // frames of gliding. An upward flick goes from y 1755 to 855 and a downward one from 819
        // to 1719, so the finger stays inside the window.
        const int phase = step % 45;
        const bool up = flick % 3 != 2;
        if (phase == 0) {
            finger = QPointF(width / 2.0, up ? height * 0.75 : height * 0.35);
            QTest::mousePress(&window, Qt::LeftButton, {}, finger.toPoint());
        } else if (phase <= 20) {
            finger += QPointF(0, up ? -45 : 45);
            QTest::mouseMove(&window, finger.toPoint());
        } else if (phase == 21) {
            QTest::mouseRelease(&window, Qt::LeftButton, {}, finger.toPoint());
            // Counted at the release, so the direction cannot change in the middle of a drag.
            ++flick;
        }
        ++step;
    });
    const int requests = cards ? server->picture_requests() : 0;
    const int asked = cards ? tiles_asked(*page.panel) : 0;

    // report() reads these extra figures by position, 0 for the first frame up to 10 for the
    // frames over 16 ms, so a new one belongs at the end. Positions 3 to 9 are 0 in the empty
    // window and in rounds after the first.
    FrameBench::print_fields(
        scenario, frames,
        {first_frame_ms, double(requests), double(asked), percentile(filled_ms, 0.5), percentile(filled_ms, 1.0),
         percentile(requested_ms, 0.5), percentile(shown_ms, 0.5), percentile(shown_ms, 1.0),
         percentile(fill_frame_max_ms, 1.0), double(first_screen_tiles),
         double(std::count_if(frames.wall_ms.begin(), frames.wall_ms.end(), [](double t) { return t > 16.0; }))});
    page = {};
    return 0;
}

void report(const FrameBench::Runs& runs)
{
    const QString empty = QStringLiteral("empty");
    const QString cards = QStringLiteral("cards");
    FrameBench::print_header("bench_cards_render", runs,
                             QStringLiteral("%1x%2, Mesa software OpenGL, no vsync; local card server in its own thread")
                                 .arg(width)
                                 .arg(height));
    // Not the median over rounds: later rounds hold 0 here, so 900, 0, 0 would come out as 0.
    const QList<double> c = runs.results.value(cards).value(0).extra; // the first round's page figures
    std::printf("  %d-card result page, %d runs with an empty card cache, from the search (first round):\n",
                page_cards, fill_runs);
    std::printf("    grid filled (%d tiles): median %.1f ms, max %.1f ms\n", page_cards, c.value(3), c.value(4));
    std::printf("    first visible picture requested: median %.1f ms\n", c.value(5));
    std::printf("    all %.0f visible pictures shown: median %.1f ms, max %.1f ms\n", c.value(9), c.value(6),
                c.value(7));
    std::printf("    longest frame while the page came in: %.1f ms\n", c.value(8));
    std::printf("  %d frames of flicking through the grid as pictures arrive:\n", flick_frames);
    FrameBench::print_row("empty Qt Quick window", runs, empty);
    FrameBench::print_row("card page, 175 cards", runs, cards);
    FrameBench::print_ratio("flick frame cost ratio (cards / empty)", runs, cards, empty);
    // The figures taken from here on are measured in every round, so their median holds.
    const FrameBench::Result m = runs.median(cards);
    std::printf("    first frame %.1f ms; frames over 16 ms: %.0f (empty window %.0f); picture requests %.0f, tiles"
                " scrolled into view %.0f (aim: requests never more)\n",
                m.extra.value(0), m.extra.value(10), runs.median(empty).extra.value(10), m.extra.value(1),
                m.extra.value(2));
}

} // namespace

int main(int argc, char* argv[])
{
    // run_scenario() and report() look for these same names; a scenario not called "cards" runs as
    // a bare window.
    return FrameBench::main(
        argc, argv, {QStringLiteral("empty"), QStringLiteral("cards")}, run_scenario, report, [](QGuiApplication& app) {
            AppSetup::install_translations(app);
            AppSetup::load_fonts();
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type != QtInfoMsg && type != QtDebugMsg)
                    std::fprintf(stderr, "%s\n", qPrintable(message));
            });
        });
}
