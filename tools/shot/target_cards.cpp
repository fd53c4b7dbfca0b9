// ./dev shot cards: the card page alone, scaled onto the canvas, against the local card server
// with the recorded answers (never the live service).
#include <QCommandLineParser>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "http_test_server.h"
#include "scryfall_api.h"
#include "scryfall_search_panel.h"
#include "shot_targets.h"

namespace {

const QCommandLineOption query_option({QStringLiteral("query")}, QStringLiteral("cards: search for this text."),
                                      QStringLiteral("TEXT"));
const QCommandLineOption open_option({QStringLiteral("open")}, QStringLiteral("cards: open the N-th result (from 0)."),
                                     QStringLiteral("N"));
const QCommandLineOption scroll_option({QStringLiteral("scroll")},
                                       QStringLiteral("cards: scroll the results down by Y canvas units."),
                                       QStringLiteral("Y"));
const QCommandLineOption state_option({QStringLiteral("state")},
                                      QStringLiteral("cards: empty|not-found|offline|timeout|server-error|rate-limited|"
                                                     "broken-pictures."),
                                      QStringLiteral("STATE"));

// Sets the page up in a fixed order: server, API object, the rules for the chosen state, canvas,
// panel, and the search last. The server must answer according to the state before the first
// request goes out.
const ShotTargets::Registrar cards_target(
    QStringLiteral("cards"), QStringLiteral("the card page: --query TEXT [--open N] [--scroll Y], or --state S"),
    {query_option, open_option, scroll_option, state_option},
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        const QString state = parser.value(state_option);
        // isSet() rather than a test for empty text, so an explicit --query "" is searched as
        // given and doesn't fall back to the default.
        QString query = parser.isSet(query_option) ? parser.value(query_option) : QStringLiteral("c:red pow=3");
        static const QStringList states{QStringLiteral("empty"),        QStringLiteral("not-found"),
                                        QStringLiteral("offline"),      QStringLiteral("timeout"),
                                        QStringLiteral("server-error"), QStringLiteral("rate-limited"),
                                        QStringLiteral("broken-pictures")};
        if (!state.isEmpty() && !states.contains(state)) {
            *error = QStringLiteral("Unknown --state: %1").arg(state);
            return nullptr;
        }

        // Owned by the window, because it has to go on answering after this function returns,
        // while main() lets the page settle.
        auto* server = new CardTestServer(QStringLiteral(TABLESIDE_FIXTURES_DIR), &window);
        if (!server->start()) {
            *error = QStringLiteral("The local card server did not start.");
            return nullptr;
        }
        ScryfallApi* api = ScryfallApi::instance();
        if (!api)
            api = new ScryfallApi(QUrl(server->api_url()), &window);
        // Two states work by replacing the query, even one given with --query; the others keep it
        // and change what the server answers.
        if (state == QLatin1String("empty")) {
            query.clear();
        } else if (state == QLatin1String("not-found")) {
            query = QStringLiteral("asdf");
        } else if (state == QLatin1String("offline")) {
            server->api().add_rule("/", HttpTestResponse::close());
        } else if (state == QLatin1String("timeout")) {
            server->api().add_rule("/", HttpTestResponse::hang());
            // Shortened so that the time limit passes well within the default two seconds of
            // settling, and the shot shows the result instead of a page still waiting.
            api->set_request_timeout_ms(700);
        } else if (state == QLatin1String("server-error")) {
            server->api().add_rule("/", HttpTestResponse::json("<html><h1>Internal Server Error</h1></html>", 500));
        } else if (state == QLatin1String("rate-limited")) {
            // Retry-After counts in seconds, so the client is asked to wait ten minutes, far
            // longer than a shot normally takes.
            server->api().add_rule("/", HttpTestResponse::json({}, 429).with_header("Retry-After", "600"));
        } else if (state == QLatin1String("broken-pictures")) {
            // The rule goes to the picture side only, so the search itself still gets its recorded
            // answer and just the images are missing.
            HttpTestResponse missing;
            missing.status = 404;
            server->images().add_rule("/", missing);
        }

        // The canvas of the app: 834 x 1194 units scaled to fit, the longer side extended.
        auto* canvas = new QQuickItem(window.contentItem());
        canvas->setParent(&window);
        // Scaling about the default centre would move the canvas's corner away from the window's.
        canvas->setTransformOrigin(QQuickItem::TopLeft);
        auto fit = [canvas, &window] {
            // At 1080 x 2340 the ratios are 1.295 and 1.960; the smaller one wins and the canvas
            // becomes 834 x 1807 units, so the extra height is usable. The lower bound keeps the
            // division below from dividing by zero when a side of the window is 0.
            const qreal scale = std::max(0.0001, std::min(window.width() / 834.0, window.height() / 1194.0));
            canvas->setScale(scale);
            canvas->setSize(window.size() / scale);
        };
        // The signals report later changes only, so the first fit is made by hand.
        fit();
        QObject::connect(&window, &QQuickWindow::widthChanged, canvas, fit);
        QObject::connect(&window, &QQuickWindow::heightChanged, canvas, fit);

        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tableside/ScryfallSearchPanelView.qml")));
        auto* panel = qobject_cast<ScryfallSearchPanel*>(component.create());
        if (!panel) {
            *error = component.errorString();
            return nullptr;
        }
        // Ownership and display are separate: the first call makes the canvas delete the panel,
        // the second makes the panel appear on it and take its scale.
        panel->setParent(canvas);
        panel->setParentItem(canvas);

        // -1 stands for no card, since 0 is the first result.
        const int open = parser.isSet(open_option) ? parser.value(open_option).toInt() : -1;
        const qreal scroll = parser.value(scroll_option).toDouble();
        QObject::connect(
            panel, &ScryfallSearchPanel::cards_changed, panel,
            [panel, open, scroll] {
                // The zero timer waits until control is back in the event loop, after the other
                // handlers of this signal have run. With panel as its context, it is dropped if
                // the panel goes first.
                QTimer::singleShot(0, panel, [panel, open, scroll] {
                    if (scroll > 0)
                        panel->scroll_results_to(scroll);
                    // An index past the last tile is ignored: with 10 results, --open 10 leaves
                    // the list as it is.
                    if (open >= 0 && open < panel->tiles().size())
                        panel->tiles()[open]->click();
                });
            },
            Qt::SingleShotConnection);
        // Comes after the connection, so the first cards_changed can't be missed. That connection
        // is single-shot, so later changes don't scroll or open a card again.
        panel->search(query);
        return panel;
    });

} // namespace
