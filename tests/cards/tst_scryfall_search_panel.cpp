// The card page: the search, the results grid and its picture loading as counted at the local
// card server, the single-card view and its text, the errors, and the loading indicators,
// all driven through taps, typing and drags on the window.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "card_test_helpers.h"
#include "mtg_symbols.h"
#include "qml_fixture.h"
#include "scryfall_search_panel.h"
#include "test_support.h"

using namespace CardTest;

namespace {

// Gives the markup that write_symbols() must produce for one symbol. Expected texts are compared
// whole, so the size, the style and the order of the attributes here have to match the panel's
// output exactly. The symbol is read as UTF-8 so that ones outside ASCII, such as the half, work
// too.
QString img(const char* symbol)
{
    return QStringLiteral("<img src=\"%1\" width=\"30\" height=\"30\" style=\"vertical-align: middle\">")
        .arg(MtgSymbols::icon_url(QString::fromUtf8(symbol)));
}

// A one-card result page with the texts given.
QByteArray one_card_page(const QString& name, const QString& oracle, const QString& picture_url)
{
    // Without a picture address the card has no image_uris at all, rather than an empty one;
    // card_markup_shown_as_text() uses this to get a card that has no picture to fetch.
    QJsonObject card{{"object", "card"}, {"name", name}, {"oracle_text", oracle}};
    if (!picture_url.isEmpty())
        card.insert("image_uris", QJsonObject{{"border_crop", picture_url}});
    return QJsonDocument(QJsonObject{{"object", "list"}, {"total_cards", 1}, {"data", QJsonArray{card}}}).toJson();
}

} // namespace

// Each test, and each data row, runs against its own server, API object and page: init() builds
// them and cleanup() takes them down. Request counts therefore start at zero, and rules scripted
// in one test cannot reach the next.
class TstScryfallSearchPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<CardTestServer> _server;
    std::unique_ptr<ScryfallApi> _api;
    std::unique_ptr<QmlFixture> _qml;
    // Points at the page that _qml loaded. It is not deleted here, and cleanup() sets it to null
    // before the fixture goes.
    ScryfallSearchPanel* _panel = nullptr;

    // Finds an item by its QML id in the page's own context, so ids declared inside other
    // components are not found. An unknown id, or one that names something other than an item,
    // gives a warning and null; callers that use the result directly need the id to exist.
    QQuickItem* item(const char* id) const
    {
        auto* found = qobject_cast<QQuickItem*>(qmlContext(_panel)->objectForName(QString::fromLatin1(id)));
        if (!found)
            qWarning("No item %s in the card page.", id);
        return found;
    }
    // isVisible() takes the ancestors into account, so an item inside a hidden parent counts as
    // not shown. Scrolling an item out of view does not change it. An id that is not found also
    // gives false, after the warning from item().
    bool shown(const char* id) const
    {
        QQuickItem* it = item(id);
        return it && it->isVisible();
    }
    // Mouse and touch events are sent to the window, so the item's centre is converted from its
    // own coordinates to those of the scene.
    QPoint centre_of(QQuickItem* it) const
    {
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
    }
    // A failed check in here returns from this helper only: the test is marked as failed, but the
    // calling function still runs its next line.
    void tap(const char* id)
    {
        QQuickItem* it = item(id);
        QVERIFY(it && it->isVisible());
        QTest::mouseClick(_qml->window(), Qt::LeftButton, {}, centre_of(it));
    }
    // Waits for the focus before typing, as keys sent earlier would not reach the field. The field
    // is not cleared first, and the characters must be Latin-1, because toLatin1() turns others
    // into zero. Tests that search again tap the button only and so reuse the text already there.
    void type_query(const QString& text)
    {
        tap("search_field");
        QTRY_VERIFY(item("search_field")->hasActiveFocus());
        for (const QChar c : text)
            QTest::keyClick(_qml->window(), c.toLatin1());
    }
    // Types a query and presses the search button.
    void search_for(const QString& text)
    {
        type_query(text);
        tap("search_button");
    }
    // The paths asked of the picture server so far. The tests use the length of this list as the
    // number of picture fetches.
    QList<QByteArray> picture_targets() const { return _server->images().targets(); }
    // A drag up the grid by this many window pixels, in small steps as a finger moves.
    void drag_grid_up(int distance)
    {
        QQuickItem* grid = item("card_grid_scroller");
        // Starts a third of the grid's height below the centre for an upward drag and as far above
        // it for a downward one, which leaves the finger room to travel. A negative distance drags
        // down.
        const QPoint start = centre_of(grid) + QPoint(0, int(grid->height() / 3) * (distance > 0 ? 1 : -1));
        QTest::mousePress(_qml->window(), Qt::LeftButton, {}, start);
        const int steps = 24;
        for (int i = 1; i <= steps; ++i) {
            // Multiplying before dividing keeps rounding from adding up: for 700 pixels the first
            // step is at 29 and the last at exactly 700.
            QTest::mouseMove(_qml->window(), start - QPoint(0, distance * i / steps), 8);
        }
        // The finger rests for 300 ms before it lifts, so the release does not carry the speed of
        // a flick and the grid stays about where the drag left it. The wait below then lets any
        // remaining movement end before positions are read.
        QTest::mouseRelease(_qml->window(), Qt::LeftButton, {}, start - QPoint(0, distance), 300);
        QTRY_VERIFY(!grid->property("moving").toBool());
    }
    // Counts with the panel's own test for visibility, so comparing the result with the server's
    // picture count ties what the panel regards as visible to what was really fetched.
    int tiles_on_screen() const
    {
        int count = 0;
        for (ScryfallCardGridElement* tile : _panel->tiles())
            count += _panel->is_tile_on_screen(*tile) ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        LogCapture::install();
        // Has to happen before any data function runs, since errors_data() calls qtTrId() while it
        // builds its rows. Some tests also compare with English sentences written out in full.
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        TestSupport::fail_on_unexpected_warnings();
    }

    // The order matters: the API object needs the address of a running server, and the page is
    // loaded once the API object exists. At this window size some of the 24 tiles of a result lie
    // outside the view, which the picture tests depend on.
    void init()
    {
        _server = std::make_unique<CardTestServer>(fixtures_dir());
        QVERIFY(_server->start());
        _api = make_api(_server->api_url());
        _qml = std::make_unique<QmlFixture>(QSize(834, 1194));
        _panel = _qml->load<ScryfallSearchPanel>(QStringLiteral("qrc:/Tableside/ScryfallSearchPanelView.qml"));
        QVERIFY(_panel);
        QVERIFY(_qml->show());
    }

    // Takes things down in the reverse order of init(), so the page goes before the API object and
    // the API object before the server. This also runs after a failed test.
    void cleanup()
    {
        _panel = nullptr;
        _qml.reset();
        _api.reset();
        _server.reset();
        LogCapture::clear();
    }

    void symbols_become_icons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rich");
        QTest::newRow("two side by side") << "Add {G}{G}." << "Add " + img("{G}") + img("{G}") + ".";
        QTest::newRow("icon first") << "{T}: Draw a card." << img("{T}") + ": Draw a card.";
        // {H} has no icon, so it stays in the text with its braces, exactly once, while the known
        // symbol after it is still replaced.
        QTest::newRow("unknown kept once") << "Pay {H} or {W/U}." << "Pay {H} or " + img("{W/U}") + ".";
        // Only the order {W/U} is known; the swapped pair is not reordered to find an icon and
        // stays as text.
        QTest::newRow("pair in the other order") << "{U/W}" << "{U/W}";
        QTest::newRow("half") << "{\u00BD}" << img("{\u00BD}");
        // Tags and ampersands from the card are escaped, and a typed <br> is escaped as well. Only
        // a real line feed, as in the next row, becomes a line break.
        QTest::newRow("markup is text") << "<b>Hi</b> & {R}<br>" << "&lt;b&gt;Hi&lt;/b&gt; &amp; " + img("{R}") + "&lt;br&gt;";
        QTest::newRow("lines") << "One\nTwo" << "One<br>Two";
    }
    void symbols_become_icons()
    {
        QFETCH(QString, text);
        QFETCH(QString, rich);
        QCOMPARE(ScryfallSearchPanel::write_symbols(text), rich);
        // The expected texts take their addresses from icon_url() as well, so a wrong file name
        // there would match itself. This line pins one name independently.
        QVERIFY(img("{\u00BD}").contains("HALF.png"));
    }

    void missing_bracket_is_plain_text()
    {
        // Must come before the call that logs the warning. The test also fails if this message
        // never arrives, so it checks the warning as well as allowing it. The complete {T} still
        // becomes an icon, and the text from the open bracket on is kept unchanged.
        QTest::ignoreMessage(QtWarningMsg, "[ScryfallSearchScene] Missing ending bracket '}' in the oracle text: 'Tap {T}, pay {2'.");
        QCOMPARE(ScryfallSearchPanel::write_symbols("Tap {T}, pay {2"), "Tap " + img("{T}") + ", pay {2");
    }

    void card_text_parts()
    {
        // The arguments are the rules text, the flavor text and the rulings. An empty part adds
        // neither its text nor its line breaks. The outer italics come from the panel, while tags
        // inside the flavor text are escaped; rulings are numbered from 1 and get icons too.
        const QString rules = "<span style=\"font-size:34px\">Add " + img("{G}") + ".</span>";
        QCOMPARE(ScryfallSearchPanel::card_rich_text("Add {G}.", {}, {}), rules);
        QCOMPARE(ScryfallSearchPanel::card_rich_text("Add {G}.", "<i>Old</i>", {}),
                 rules + "<br><br><i>&lt;i&gt;Old&lt;/i&gt;</i>");
        QCOMPARE(ScryfallSearchPanel::card_rich_text("Add {G}.", {}, {"First {T}.", "<u>Second</u>"}),
                 rules + "<br><br><b><span style=\"font-size:34px\">Rulings:</span></b><br>1. First " + img("{T}")
                     + ".<br>2. &lt;u&gt;Second&lt;/u&gt;");
    }

    // Type, search, scroll, open a card, go back: pictures only for tiles on screen, once each.
    void search_scroll_open_and_back()
    {
        QVERIFY(!shown("card_grid_scroller") && !shown("card_content") && !shown("back_button"));
        type_query("red");
        QTest::keyClick(_qml->window(), Qt::Key_Return);
        // Checked without waiting: the search has to report loading as soon as the key is handled.
        QVERIFY(_panel->loading());
        QTRY_COMPARE(_panel->tiles().size(), 24);
        QVERIFY(!_panel->loading());
        QVERIFY(shown("card_grid_scroller") && !shown("error_content"));
        // The keyboard makes way for the results.
        QVERIFY(!item("search_field")->hasActiveFocus());

        // Only the tiles in view ask for their pictures.
        const int first_screen = tiles_on_screen();
        // With no tile in view, or all 24, the checks below could not tell fetching on demand from
        // fetching everything.
        QVERIFY(first_screen > 0 && first_screen < 24);
        QTRY_COMPARE(picture_targets().size(), first_screen);
        QTRY_VERIFY(!_panel->tiles().first()->loading_visible());
        // The wait above ends as soon as the count is reached. This pause gives a surplus request
        // time to show up before the count is checked again.
        settle(150);
        QCOMPARE(picture_targets().size(), first_screen);
        for (ScryfallCardGridElement* tile : _panel->tiles())
            QCOMPARE(tile->asked(), _panel->is_tile_on_screen(*tile));
        QVERIFY(_panel->tiles().first()->image_visible());

        // Scrolling brings the next rows in; scrolling back fetches nothing again.
        drag_grid_up(700);
        QVERIFY(_panel->scroll_y() > 0);
        // A tile that was asked for stays so after it leaves the view, so this counts the tiles
        // seen so far, not the ones in view now. Fewer than 24 means the last rows are still
        // untouched.
        int asked = 0;
        for (ScryfallCardGridElement* tile : _panel->tiles())
            asked += tile->asked() ? 1 : 0;
        QVERIFY(asked > first_screen && asked < 24);
        QTRY_COMPARE(picture_targets().size(), asked);
        drag_grid_up(-700);
        settle(150);
        QCOMPARE(picture_targets().size(), asked);
        const QList<QByteArray> targets = picture_targets();
        // A set drops duplicates, so an equal size proves that no picture was fetched twice.
        QCOMPARE(QSet<QByteArray>(targets.begin(), targets.end()).size(), asked);

        // A finger on the first tile opens its card.
        ScryfallSingleCardObject* card = _panel->tiles().first()->data();
        // The middle of the first cell, worked out from the viewport's corner and the cell size.
        // It hits the first tile only because the grid has been dragged back to the top.
        const QPoint first_tile =
            (_panel->grid_viewport().topLeft() + QPointF(_panel->cell_width() / 2, _panel->cell_height() / 2)).toPoint();
        QPointingDevice* finger = QTest::createTouchDevice();
        QTest::touchEvent(_qml->window(), finger).press(0, first_tile);
        QTest::touchEvent(_qml->window(), finger).release(0, first_tile);
        // The grid must give way to the back button at once, while the card's content may take a
        // moment and is waited for.
        QVERIFY(shown("back_button") && !shown("card_grid_scroller"));
        QTRY_VERIFY(shown("card_content"));
        QVERIFY(!_panel->loading() && !shown("loading_animation"));
        QCOMPARE(item("card_name_label")->property("text").toString(), card->name());
        QCOMPARE(_panel->card_text(), ScryfallSearchPanel::card_rich_text(card->oracle_text(), card->flavor_text(),
                                                                         card->rulings()));
        QVERIFY(_panel->card_text().contains("Rulings:"));
        QVERIFY(shown("picture_box"));
        // Its picture came with the grid.
        QCOMPARE(picture_targets().size(), asked);

        tap("back_button");
        QVERIFY(shown("card_grid_scroller") && !shown("card_content") && !shown("back_button"));

        // The same search again: new tiles for the same records, their pictures already here.
        tap("search_button");
        QTRY_COMPARE(_panel->tiles().size(), 24);
        QTRY_VERIFY(_panel->tiles().first()->image_visible());
        settle(100);
        QCOMPARE(picture_targets().size(), asked);
    }

    // A taller window shows more rows: those fetch, the rest still do not.
    void resize_shows_more_tiles()
    {
        search_for("red");
        QTRY_COMPARE(_panel->tiles().size(), 24);
        const int before = tiles_on_screen();
        QTRY_COMPARE(picture_targets().size(), before);
        _qml->window()->resize(834, 1900);
        QTRY_VERIFY(tiles_on_screen() > before);
        QVERIFY(tiles_on_screen() < 24);
        // Nothing was scrolled, so the tiles seen before are still in view and the total number of
        // fetches must equal the number of tiles now on screen.
        QTRY_COMPARE(picture_targets().size(), tiles_on_screen());
    }

    void empty_field_asks_for_a_name()
    {
        tap("search_button");
        QVERIFY(shown("error_content"));
        QCOMPARE(item("error_title")->property("text").toString(), qtTrId("scryfall_panel.error"));
        QCOMPARE(item("error_details")->property("text").toString(), qtTrId("scryfall_panel.name_empty"));
        QVERIFY(item("search_field")->hasActiveFocus());
        QVERIFY(!_panel->loading());
        // Leaves time for a request that should not be sent, so that the empty list below means
        // something.
        settle(60);
        QVERIFY(_server->api().requests().isEmpty());
    }

    void errors_data()
    {
        QTest::addColumn<QString>("query");
        // Either one of the words close, 500, junk and endless, which errors() turns into a
        // scripted answer, or a JSON body that it sends with status 400. When empty, the server
        // gives its ordinary answer to the query.
        QTest::addColumn<QByteArray>("rule"); // an answer scripted for the search, or none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("details");
        QTest::newRow("not found, no type: generic title")
            << "asdf" << QByteArray() << qtTrId("scryfall_panel.error")
            << QString::fromUtf8("Your query didn’t match any cards. Adjust your search terms or refer to the syntax "
                                 "guide at https://scryfall.com/docs/reference");
        QTest::newRow("typed error, markup shown as typed")
            << "odd" << QByteArray(R"({"object":"error","code":"x","type":"<b>weird</b>","status":400,"details":"<i>no</i> &amp;"})")
            << "<b>weird</b>" << "<i>no</i> &amp;";
        QTest::newRow("no answer at all") << "lonely" << QByteArray("close") << qtTrId("scryfall_panel.offline")
                                          << qtTrId("scryfall_panel.offline_copy");
        // An answer came, so the device is online: the trouble is the service's.
        QTest::newRow("HTTP 500 without an error object") << "broken" << QByteArray("500") << qtTrId("scryfall_panel.server_error")
                                                          << qtTrId("scryfall_panel.server_error_copy");
        QTest::newRow("200 that is no search answer") << "junk" << QByteArray("junk") << qtTrId("scryfall_panel.server_error")
                                                      << qtTrId("scryfall_panel.server_error_copy");
        QTest::newRow("200 that runs past any search answer") << "endless" << QByteArray("endless")
                                                              << qtTrId("scryfall_panel.server_error")
                                                              << qtTrId("scryfall_panel.server_error_copy");
    }
    void errors()
    {
        QFETCH(QString, query);
        QFETCH(QByteArray, rule);
        QFETCH(QString, title);
        QFETCH(QString, details);
        if (rule == "close")
            _server->api().add_rule("/cards/search", HttpTestResponse::close());
        else if (rule == "500")
            _server->api().add_rule("/cards/search", HttpTestResponse::json("<html><h1>Internal Server Error</h1></html>", 500));
        else if (rule == "junk")
            _server->api().add_rule("/cards/search", HttpTestResponse::json("<html>maintenance</html>"));
        else if (rule == "endless") {
            // A list that is opened and never closed, followed by filler of four times the largest
            // answer allowed. No length is announced, so the size shows only as the bytes arrive.
            HttpTestResponse endless = HttpTestResponse::json(R"({"object":"list","data":[)");
            endless.send_length = false;
            endless.filler_bytes = 4 * ScryfallApi::max_answer_bytes;
            _server->api().add_rule("/cards/search", endless);
        }
        else if (!rule.isEmpty())
            _server->api().add_rule("/cards/search", HttpTestResponse::json(rule, 400));
        search_for(query);
        QTRY_VERIFY(shown("error_content"));
        QCOMPARE(item("error_title")->property("text").toString(), title);
        QCOMPARE(item("error_details")->property("text").toString(), details);
        // Plain text format is what makes typed markup appear as it is: in the typed error row the
        // tags and the &amp; must be seen letter for letter.
        QCOMPARE(item("error_title")->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(item("error_details")->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(!_panel->loading() && !shown("card_grid_scroller"));
        // An answer that never ends is not taken in whole.
        if (rule == "endless")
            QVERIFY(_server->api().body_bytes_sent() < 2 * ScryfallApi::max_answer_bytes);
    }

    // A card database reached without a secure connection (often a device clock far off): the
    // page says so, not that the device is offline.
    void no_secure_connection_says_so()
    {
        // Destroys the first API object before the next is made; the assignment below alone would
        // build the new one while the old one was still alive.
        _api.reset();
        QString url = _server->api_url();
        // The same local server, which speaks plain HTTP, is now addressed as https, so no secure
        // connection can be set up.
        url.replace(QStringLiteral("http://"), QStringLiteral("https://"));
        _api = make_api(url);
        // The changed address sets off the test helper's warning about outside requests, which is
        // expected here. The pattern stops at the colon because the port differs between runs.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^A test sent a request off this machine: https://127\\.0\\.0\\.1:")));
        search_for("secure");
        QTRY_VERIFY(shown("error_content"));
        QCOMPARE(item("error_title")->property("text").toString(), qtTrId("scryfall_panel.secure_failed"));
        QCOMPARE(item("error_details")->property("text").toString(),
                 QStringLiteral("Check this device's date and time, then search again."));
        QVERIFY(!_panel->loading());
    }

    // Every time-out ends in its message, and no spinner of what was given up keeps turning.
    void timeouts_hide_the_indicators()
    {
        // The search.
        _server->api().add_rule("/cards/search", HttpTestResponse::hang(), 1);
        // The scripted hang applies to one request, so the second search further down gets the
        // normal 24 cards.
        search_for("slow");
        QVERIFY(shown("loading_animation"));
        QTRY_VERIFY(shown("error_content"));
        QCOMPARE(item("error_title")->property("text").toString(), qtTrId("scryfall_panel.timeout"));
        QCOMPARE(item("error_details")->property("text").toString(), qtTrId("scryfall_panel.timeout_copy"));
        QVERIFY(!_panel->loading() && !shown("loading_animation"));

        // A tile's picture fails alone: the search worked, so no error for the page.
        _server->images().add_rule("/", HttpTestResponse::hang(), 1);
        // Made after the search has timed out, so that time-out is not counted: the first tile's
        // picture brings the count to 1 and the card view's picture to 2.
        QSignalSpy timeouts(ScryfallApi::instance(), &ScryfallApi::request_timeout);
        tap("search_button");
        QTRY_COMPARE(_panel->tiles().size(), 24);
        QVERIFY(!shown("error_content"));
        ScryfallCardGridElement* first = _panel->tiles().first();
        QTRY_VERIFY(first->loading_visible());
        QTRY_COMPARE(timeouts.count(), 1);
        // The tile given up on shows the indicator with the card's name and asks no more.
        QVERIFY(!first->loading_visible() && first->broken_download_visible() && !first->image_visible());
        // The hang was used up by the first tile's request, so its neighbour loads normally.
        QTRY_VERIFY(_panel->tiles()[1]->image_visible());
        settle(60);
        QVERIFY(first->broken_download_visible());
        QVERIFY(!shown("error_content"));

        // The single-card view's picture: the card shows without it, and no error.
        for (ScryfallCardGridElement* tile : _panel->tiles())
            QTRY_VERIFY(!tile->loading_visible());
        // The loop above lets the running picture fetches end first, so the next hang goes to the
        // picture this card asks for. The last tile is out of view and has not asked yet, so
        // opening its card has to start the fetch.
        ScryfallCardGridElement* last = _panel->tiles().last();
        QVERIFY(!last->asked());
        _server->images().add_rule("/", HttpTestResponse::hang(), 1);
        // The tile is off screen and cannot be tapped, so it is clicked directly.
        last->click();
        QVERIFY(_panel->loading());
        QTRY_COMPARE(timeouts.count(), 2);
        QTRY_VERIFY(shown("card_content"));
        QVERIFY(!_panel->loading() && !shown("error_content") && !shown("picture_box"));
        QVERIFY(shown("broken_picture_box"));
        QCOMPARE(_panel->card(), last->data());
        tap("back_button");

        // The single-card view's rulings.
        _server->api().add_rule("/cards/", HttpTestResponse::hang(), 1);
        // This card's picture is already here, so the rulings are all that can hold the view up.
        // Unlike a missing picture, rulings that time out replace the card's content with an
        // error, though the panel keeps the card and the back button.
        ScryfallSingleCardObject* card = _panel->tiles()[1]->data();
        QTRY_VERIFY(_panel->tiles()[1]->image_visible());
        _panel->tiles()[1]->click();
        QVERIFY(_panel->loading());
        QTRY_VERIFY(!_panel->loading());
        QVERIFY(shown("error_content") && !shown("card_content") && shown("back_button"));
        QCOMPARE(_panel->card(), card);
    }

    // A 429: the page says that the card database asked us to wait, and for how long; a search
    // meanwhile says so at once, with no spinner and no request.
    void rate_limited_search_says_how_long_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("with its error object")
            << QByteArray(R"({"object":"error","code":"rate_limited","status":429,"details":"Too many requests."})");
        QTest::newRow("without one") << QByteArray();
    }
    void rate_limited_search_says_how_long()
    {
        QFETCH(QByteArray, body);
        HttpTestResponse limited = HttpTestResponse::json(body, 429);
        // The wait runs 25 times faster in the test: 60 / 25 = 2.4 s. The page still speaks of the
        // full 60 seconds.
        limited.with_header("Retry-After", "60"); // 2.4 s here
        _server->api().add_rule("/cards/search", limited, 1);
        search_for("busy");
        QTRY_VERIFY(shown("error_content"));
        QCOMPARE(item("error_title")->property("text").toString(), qtTrId("scryfall_panel.rate_limited"));
        QCOMPARE(item("error_details")->property("text").toString(), QStringLiteral("It takes searches again in 60 seconds. Search then."));
        QVERIFY(!_panel->loading());

        const qsizetype sent = _server->api().requests().size();
        tap("search_button");
        QVERIFY(!_panel->loading() && !shown("loading_animation") && shown("error_content"));
        // The time left goes on falling between the two searches. At this speed 200 ms of real
        // time takes 5 seconds off, which gives 55; the pattern accepts 50 to 60.
        QVERIFY(QRegularExpression(QStringLiteral("^It takes searches again in (5\\d|60) seconds\\. Search then\\.$"))
                    .match(item("error_details")->property("text").toString())
                    .hasMatch());
        settle(50);
        QCOMPARE(_server->api().requests().size(), sent);

        // Once the wait is over, the search goes out again.
        QTRY_VERIFY_WITH_TIMEOUT(!ScryfallApi::instance()->is_rate_limited(), 5000);
        // The 429 was scripted for one request, so this search gets the normal answer.
        tap("search_button");
        QTRY_COMPARE(_panel->tiles().size(), 24);
        QVERIFY(!shown("error_content"));
    }

    // A card whose rulings the card database refuses for now (a 429 with the longest wait it
    // may ask for), and a card opened during that hold, show without their rulings at once and
    // say how long, instead of a spinner that waits the hold out; a card whose rulings came
    // before opens as always.
    void cards_opened_during_a_hold_say_how_long()
    {
        // Waits are rounded up to whole minutes, so 541 to 600 seconds all read as 10 minutes. Of
        // the 24 s hold, the text is right for the first 2.4 s, and the checks that use it have to
        // run within that time.
        const auto says_wait = [this] {
            return shown("error_content") && item("error_title")->property("text").toString() == qtTrId("scryfall_panel.rate_limited")
                   && item("error_details")->property("text").toString()
                          == QStringLiteral("Open the card again in 10 minutes to see its rulings.");
        };
        search_for("goblin");
        QTRY_COMPARE(_panel->tiles().size(), 24);
        // Opened before the hold, so its rulings are already stored when the same card is opened
        // again at the end.
        ScryfallSingleCardObject* earlier = _panel->tiles()[2]->data();
        _panel->tiles()[2]->click();
        QTRY_VERIFY(shown("card_content"));
        QVERIFY(earlier->are_rulings_downloaded());
        tap("back_button");

        HttpTestResponse limited = HttpTestResponse::json(QByteArray(), 429);
        limited.with_header("Retry-After", "600"); // 24 s here
        _server->api().add_rule("/cards/", limited, 1);
        ScryfallSingleCardObject* refused = _panel->tiles()[0]->data();
        _panel->tiles()[0]->click();
        QTRY_VERIFY(shown("card_content"));
        QVERIFY(ScryfallApi::instance()->is_rate_limited());
        QVERIFY(says_wait());
        QVERIFY(!refused->are_rulings_downloaded());
        tap("back_button");

        const qsizetype sent = _server->api().requests().size();
        // Tile 1 has not been opened before, and tile 0 is the one just refused. Neither may send
        // a request during the hold, which the unchanged request count confirms after the loop.
        for (int tile : {1, 0}) {
            ScryfallSingleCardObject* card = _panel->tiles()[tile]->data();
            _panel->tiles()[tile]->click();
            QTRY_VERIFY(shown("card_content"));
            QVERIFY(!_panel->loading() && !shown("loading_animation"));
            QCOMPARE(_panel->card(), card);
            QVERIFY(says_wait());
            QVERIFY(!card->are_rulings_downloaded());
            tap("back_button");
        }
        settle(50);
        QCOMPARE(_server->api().requests().size(), sent);

        // The hold is still on, but this card needs nothing from the server, so no message about
        // waiting appears.
        _panel->tiles()[2]->click();
        QTRY_VERIFY(shown("card_content"));
        QVERIFY(!shown("error_content"));
    }

    void waits_in_words_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("words");
        QTest::newRow("one") << 1 << "1 second";
        // Below 120 the wait is given in seconds. From there on it is given in minutes, rounded
        // up: 120 / 60 is exactly 2, while 601 / 60 is just over 10 and becomes 11.
        QTest::newRow("under two minutes") << 119 << "119 seconds";
        QTest::newRow("two minutes") << 120 << "2 minutes";
        QTest::newRow("rounded up") << 601 << "11 minutes";
    }
    void waits_in_words()
    {
        QFETCH(int, seconds);
        QFETCH(QString, words);
        QCOMPARE(ScryfallSearchPanel::wait_in_words(seconds), words);
    }

    // A card with no picture, and a card opened while its picture is still on the way.
    void missing_and_pending_pictures()
    {
        const QString missing = _server->image_url() + "/missing/a.jpg";
        _server->api().add_rule("/cards/search", HttpTestResponse::json(one_card_page("Ghost", "Fly.", missing)), 1);
        // This rule has no limit on its uses, so a second fetch would be answered with 404 too.
        // Only the picture count of 1 further down shows that none was made.
        _server->images().add_rule("/missing/", [] {
            HttpTestResponse r;
            r.status = 404;
            return r;
        }());
        search_for("ghost");
        QTRY_COMPARE(_panel->tiles().size(), 1);
        QTRY_VERIFY(_panel->tiles().first()->broken_download_visible());
        QCOMPARE(_panel->tiles().first()->card_name(), QStringLiteral("Ghost"));
        QVERIFY(!_panel->tiles().first()->loading_visible());

        // The same card in a later search: the indicator at once, no second fetch.
        _server->api().add_rule("/cards/search", HttpTestResponse::json(one_card_page("Ghost", "Fly.", missing)), 1);
        tap("search_button");
        QTRY_COMPARE(_panel->tiles().size(), 1);
        QTRY_VERIFY(_panel->tiles().first()->broken_download_visible());
        QCOMPARE(picture_targets().size(), 1);

        // Opening it: its fetch ended before, so the view shows no picture and no error.
        _panel->tiles().first()->click();
        QTRY_VERIFY(shown("card_content"));
        QVERIFY(!shown("error_content"));
        QVERIFY(!shown("picture_box") && shown("broken_picture_box"));

        // A slow picture: the card opens with no picture and no error, and it shows once in.
        const QString slow = _server->image_url() + "/slow/b.jpg";
        _server->api().add_rule("/cards/search", HttpTestResponse::json(one_card_page("Snail", "{T}: Wait.", slow)), 1);
        HttpTestResponse slow_picture;
        slow_picture.body = CardTestServer::picture("/slow/b.jpg", "JPEG");
        // Long enough for the tile to be seen loading and the card to be opened and checked before
        // the picture arrives.
        slow_picture.delay_ms = 300;
        _server->images().add_rule("/slow/", slow_picture);
        tap("back_button");
        tap("search_button");
        QTRY_COMPARE(_panel->tiles().size(), 1);
        QTRY_VERIFY(_panel->tiles().first()->loading_visible());
        _panel->tiles().first()->click();
        QTRY_VERIFY(shown("card_content"));
        // A picture still on its way shows neither box; the broken one is kept for a fetch that
        // has ended without a picture.
        QVERIFY(!shown("error_content") && !shown("picture_box") && !shown("broken_picture_box"));
        QVERIFY(_panel->card_text().startsWith("<span style=\"font-size:34px\">" + img("{T}") + ": Wait."));
        // The double line break only comes before flavor text or rulings, and this card has
        // neither.
        QVERIFY(!_panel->card_text().contains("<br><br>"));
        QTRY_VERIFY(shown("picture_box"));
    }

    // What the card service writes in a card is shown as typed, also in its name.
    void card_markup_shown_as_text()
    {
        _server->api().add_rule(
            "/cards/search", HttpTestResponse::json(one_card_page("<font color=red>Imp</font>", "<b>Hit</b> {R}.", {})));
        search_for("imp");
        QTRY_COMPARE(_panel->tiles().size(), 1);
        // The card came without a picture address, so the tile goes to the broken indicator with
        // nothing to fetch.
        QTRY_VERIFY(_panel->tiles().first()->broken_download_visible());
        _panel->tiles().first()->click();
        QTRY_VERIFY(shown("card_content"));
        // The name goes unescaped into a label set to plain text, while the card text is rich text
        // and has to be escaped. Escaping the name as well would put the escape codes on screen.
        QCOMPARE(item("card_name_label")->property("text").toString(), QStringLiteral("<font color=red>Imp</font>"));
        QCOMPARE(item("card_name_label")->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(_panel->card_text().contains("&lt;b&gt;Hit&lt;/b&gt; " + img("{R}")));
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(TstScryfallSearchPanel)
#include "tst_scryfall_search_panel.moc"
