// The card page's figures at 1080 x 2340 under Xvfb with Mesa: a 175-card result page from
// the search to the filled grid and its first visible pictures, then the frame cost while
// flicking through the grid as pictures arrive from the local card server (in its own thread),
// beside an empty Qt Quick window. Each scenario runs in its own process.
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

Q_IMPORT_QML_PLUGIN(TablesidePlugin)

namespace {

constexpr int width = 1080;
constexpr int height = 2340;
constexpr int page_cards = 175;
constexpr int fill_runs = 5;
constexpr int flick_frames = 600;

struct FrameClock
{
    QElapsedTimer clock;
    qint64 last = 0;
    QList<double> times;
};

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
        QString text = QString::fromUtf8(QJsonDocument(cards.at(i % cards.size()).toObject()).toJson());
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
        _thread.start();
        _context.moveToThread(&_thread);
        run([this] {
            _server = new CardTestServer(QStringLiteral(TABLESIDE_FIXTURES_DIR));
            _server->start();
            _server->api().add_rule("/cards/search",
                                    HttpTestResponse::json(make_page(_server->fixture(QStringLiteral("search_page.json")))));
        });
    }
    ~ServerThread()
    {
        run([this] { delete _server; });
        _thread.quit();
        _thread.wait();
    }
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
    CardTestServer* _server = nullptr;
};

struct Page
{
    std::unique_ptr<ScryfallApi> api;
    std::unique_ptr<QQuickItem> canvas;
    ScryfallSearchPanel* panel = nullptr;
};

Page make_page_view(QQmlEngine& engine, QQuickWindow& window, const QString& api_url)
{
    Page page;
    page.api = std::make_unique<ScryfallApi>(QUrl(api_url));
    page.canvas = std::make_unique<QQuickItem>();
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
    window.resize(width, height);
    window.setColor(QColor(0x0e, 0x0f, 0x11));
    std::unique_ptr<ServerThread> server;
    Page page;
    const bool cards = scenario == QLatin1String("cards");
    if (cards) {
        AppSetup::configure_window(window);
        server = std::make_unique<ServerThread>();
        page = make_page_view(engine, window, server->api_url());
    }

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
        for (int run = 0; run < fill_runs; ++run) {
            if (run > 0) {
                page = {};
                render_frame(window);
                page = make_page_view(engine, window, server->api_url());
                render_frame(window);
            }
            server->clear_picture_requests();
            QElapsedTimer clock;
            double filled = -1, requested = -1, shown = -1, worst = 0;
            qint64 last = 0;
            clock.start();
            page.panel->search(QStringLiteral("c:red pow=3"));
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
        server->clear_picture_requests();
        page.panel->search(QStringLiteral("c:red pow=3"));
        QElapsedTimer wait;
        wait.start();
        while (page.panel->tiles().size() != page_cards && wait.elapsed() < 20000)
            render_frame(window);
    }

    // Flicks up and down the grid: a finger drags for 20 frames and lets go, the grid glides,
    // then the next flick, the other way every third time.
    FrameClock frames;
    frames.clock.start();
    frames.last = frames.clock.nsecsElapsed();
    int step = 0, flick = 0;
    QPointF finger(width / 2.0, height * 0.6);
    for (int i = 0; i < flick_frames; ++i) {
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
            ++flick;
        }
        ++step;
        render_frame(window);
        const qint64 now = frames.clock.nsecsElapsed();
        frames.times.append((now - frames.last) / 1e6);
        frames.last = now;
    }
    const int requests = cards ? server->picture_requests() : 0;
    const int asked = cards ? tiles_asked(*page.panel) : 0;

    double mean = 0;
    for (double t : frames.times)
        mean += t;
    mean /= frames.times.size();
    std::printf("%s %.3f %.3f %.3f %.3f %.3f %d %d %.3f %.3f %.3f %.3f %.3f %.3f %d %d\n", qPrintable(scenario),
                first_frame_ms, mean, percentile(frames.times, 0.5), percentile(frames.times, 0.95),
                percentile(frames.times, 1.0), requests, asked, percentile(filled_ms, 0.5),
                percentile(filled_ms, 1.0), percentile(requested_ms, 0.5), percentile(shown_ms, 0.5),
                percentile(shown_ms, 1.0), percentile(fill_frame_max_ms, 1.0), first_screen_tiles,
                int(std::count_if(frames.times.begin(), frames.times.end(), [](double t) { return t > 16.0; })));
    std::fflush(stdout);
    page = {};
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Frames are measured, not paced: no vsync, rendering on this thread, animations moved on
    // once per frame.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);

    if (argc == 3 && QByteArray(argv[1]) == "--scenario") {
        QGuiApplication app(argc, argv);
        FrameBench::WallClockAnimationDriver animations;
        AppSetup::install_translations(app);
        AppSetup::load_fonts();
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtInfoMsg && type != QtDebugMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        return run_scenario(QString::fromLatin1(argv[2]));
    }

    QCoreApplication app(argc, argv);
    QMap<QString, QStringList> results;
    for (const QString scenario : {QStringLiteral("empty"), QStringLiteral("cards")}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), scenario});
        child.waitForFinished(300000);
        const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u' ');
        if (child.exitCode() != 0 || fields.size() != 16) {
            std::fprintf(stderr, "scenario %s failed\n", qPrintable(scenario));
            return 1;
        }
        results[scenario] = fields;
    }
    const QStringList e = results.value(QStringLiteral("empty"));
    const QStringList c = results.value(QStringLiteral("cards"));
    std::printf("bench_cards_render: %dx%d, Mesa software OpenGL, no vsync; local card server in its own thread\n",
                width, height);
    std::printf("  %d-card result page, %d runs with an empty card cache, from the search:\n", page_cards, fill_runs);
    std::printf("    grid filled (%d tiles): median %s ms, max %s ms\n", page_cards, qPrintable(c[8]), qPrintable(c[9]));
    std::printf("    first visible picture requested: median %s ms\n", qPrintable(c[10]));
    std::printf("    all %s visible pictures shown: median %s ms, max %s ms\n", qPrintable(c[14]), qPrintable(c[11]),
                qPrintable(c[12]));
    std::printf("    longest frame while the page came in: %s ms\n", qPrintable(c[13]));
    std::printf("  %d frames of flicking through the grid as pictures arrive:\n", flick_frames);
    std::printf("    %-28s %10s %10s %10s %10s %10s %12s\n", "", "first ms", "mean ms", "median ms", "p95 ms",
                "max ms", "over 16 ms");
    std::printf("    %-28s %10s %10s %10s %10s %10s %12s\n", "empty Qt Quick window", qPrintable(e[1]), qPrintable(e[2]),
                qPrintable(e[3]), qPrintable(e[4]), qPrintable(e[5]), qPrintable(e[15]));
    std::printf("    %-28s %10s %10s %10s %10s %10s %12s\n", "card page, 175 cards", qPrintable(c[1]), qPrintable(c[2]),
                qPrintable(c[3]), qPrintable(c[4]), qPrintable(c[5]), qPrintable(c[15]));
    std::printf("    picture requests %s, tiles scrolled into view %s (aim: requests never more)\n", qPrintable(c[6]),
                qPrintable(c[7]));
    return 0;
}
