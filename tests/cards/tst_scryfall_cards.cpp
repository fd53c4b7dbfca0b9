/*
 * Runs a ScryfallApi against a local test server and checks how card records fetch, keep and retry
 * their picture and rulings, then checks the mana symbol table on its own. The server lives for
 * the whole run, while its rules and the api object are renewed before each test, so no record
 * carries over. Card tests look a card up through named() or search(), start a retrieve with a
 * Result's callback, and read the outcome through wait_for(). Canned replies are added as server
 * rules, often after the lookup so that the lookup itself still gets its normal answer.
 */
#include <QFile>
#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include "card_test_helpers.h"
#include "mtg_symbols.h"
#include "scryfall_api.h"

using namespace CardTest;

class TestScryfallCards : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CardTestServer> _server;
    // Declared after the server, so it is destroyed first and the client never outlives the server
    // it talks to.
    std::unique_ptr<ScryfallApi> _api;

    // Returns null both on a time-out and on an answer without a card, so callers check the
    // pointer before use. The record outlives the Result held here, and tests compare the pointers
    // to prove that two lookups gave the same record.
    ScryfallSingleCardObject* named(const QString& name)
    {
        Result<std::optional<ScryfallSingleCardResponse>> result;
        _api->single_card_search(name, result.callback());
        if (!QTest::qWaitFor([&] { return result.arrived(); }, 5000) || !*result.value)
            return nullptr;
        return (*result.value)->card;
    }
    QList<ScryfallSingleCardObject*> search(const QString& query)
    {
        Result<std::optional<ScryfallMultiCardResponse>> result;
        _api->multi_card_search(query, result.callback());
        // The order matters: the value is dereferenced only once the answer has arrived. Either
        // failure gives an empty list, on which callers use value(0) to get null instead of an
        // out-of-range access.
        if (!QTest::qWaitFor([&] { return result.arrived(); }, 5000) || !*result.value)
            return {};
        return (*result.value)->cards;
    }
    // Waits for one retrieve; -1 when it never delivered.
    static int wait_for(Result<bool>& result, int ms = 5000)
    {
        if (!QTest::qWaitFor([&] { return result.arrived(); }, ms))
            return -1;
        // Three outcomes let QCOMPARE tell a time-out (-1) from a delivered false (0). A delivered
        // true (1) does not mean success: the tests below expect 1 for a 404 picture and a failed
        // rulings answer too. 0 is expected when a fetch is already running or the data is already
        // settled.
        return *result.value ? 1 : 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        LogCapture::install();
        _server = std::make_unique<CardTestServer>(fixtures_dir());
        QVERIFY(_server->start());
    }
    void init()
    {
        // Rules from the previous test would otherwise answer this one's requests, and leftover
        // image requests would spoil the exact counts checked below.
        _server->api().clear_rules();
        _server->images().clear_rules();
        _server->images().clear_requests();
        // A new api starts without known records. Several tests look up the same card and rely on
        // finding it with nothing downloaded yet.
        _api = make_api(_server->api_url());
        // Qt drops this setting when a test function ends, so it has to be set again here rather
        // than once in initTestCase().
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }
    void cleanup() { _api.reset(); }

    void image_is_fetched_once()
    {
        ScryfallSingleCardObject* card = named(QStringLiteral("aust com"));
        QVERIFY(card);
        QVERIFY(!card->is_image_downloaded() && !card->is_image_dowloading());
        Result<bool> first;
        card->retrieve_image(first.callback());
        // Checked before the event loop runs again: the flag must be set inside retrieve_image()
        // itself, or the second call below would start another download.
        QVERIFY(card->is_image_dowloading());
        Result<bool> while_fetching;
        card->retrieve_image(while_fetching.callback());
        // The second caller is told false while the first, which owns the fetch, gets true.
        QCOMPARE(wait_for(while_fetching), 0);
        QCOMPARE(wait_for(first), 1);
        QVERIFY(card->is_image_downloaded() && !card->is_image_dowloading());
        QCOMPARE(card->image().size(), QSize(244, 340));

        const int started = _api->requests_started();
        Result<bool> again;
        card->retrieve_image(again.callback());
        QCOMPARE(wait_for(again), 0);
        // Two counters back each other up: the api started nothing new, and the server saw a
        // single image request over all three calls.
        QCOMPARE(_api->requests_started(), started);
        QCOMPARE(_server->images().requests().size(), 1);

        // A later search naming the card hands out the same record, picture included.
        const auto cards = search(QStringLiteral("austere"));
        QVERIFY(!cards.isEmpty());
        ScryfallSingleCardObject* again_named = named(QStringLiteral("Austere Command"));
        QCOMPARE(again_named, card);
        QVERIFY(!again_named->image().isNull());
    }

    void missing_picture_is_not_fetched_again()
    {
        ScryfallSingleCardObject* card = search(QStringLiteral("c:red")).value(0);
        QVERIFY(card);
        HttpTestResponse missing;
        missing.status = 404;
        _server->images().add_rule("/", missing);
        Result<bool> first;
        card->retrieve_image(first.callback());
        // A 404 still completes with true and marks the picture as downloaded, leaving the image
        // null. That settled state is what makes the second call return false without a request.
        QCOMPARE(wait_for(first), 1);
        QVERIFY(card->image().isNull());
        QVERIFY(card->is_image_downloaded());
        Result<bool> second;
        card->retrieve_image(second.callback());
        QCOMPARE(wait_for(second), 0);
        QCOMPARE(_server->images().requests().size(), 1);
    }

    void rulings()
    {
        ScryfallSingleCardObject* card = named(QStringLiteral("aust com"));
        QVERIFY(card);
        Result<bool> first;
        card->retrieve_rulings(first.callback());
        QVERIFY(card->are_rulings_downloading());
        QCOMPARE(wait_for(first), 1);
        QVERIFY(card->are_rulings_downloaded() && !card->are_rulings_downloading());
        QCOMPARE(card->rulings().size(), 2);
        Result<bool> second;
        card->retrieve_rulings(second.callback());
        QCOMPARE(wait_for(second), 0);

        // A card with an empty rulings list.
        ScryfallSingleCardObject* other = search(QStringLiteral("c:red")).value(1);
        QVERIFY(other);
        _server->api().add_rule("/cards/", HttpTestResponse::json("{\"object\":\"list\",\"has_more\":false,\"data\":[]}"));
        Result<bool> none;
        other->retrieve_rulings(none.callback());
        QCOMPARE(wait_for(none), 1);
        QVERIFY(other->rulings().isEmpty());
        // An empty list is a valid answer, so it counts as downloaded, unlike the failures in the
        // next test.
        QVERIFY(other->are_rulings_downloaded());
    }

    // An answer that is none does not count as the card's rulings: the next open asks again.
    void a_failed_rulings_answer_is_asked_again_data()
    {
        QTest::addColumn<HttpTestResponse>("failure");
        QTest::newRow("server error") << HttpTestResponse::json("{\"object\":\"error\",\"status\":500}", 500);
        // The server is already running here because Qt calls data functions after initTestCase(),
        // though before init(). The body is a real rulings fixture, so the cut alone makes this
        // answer fail.
        HttpTestResponse cut = HttpTestResponse::json(_server->fixture(QStringLiteral("rulings_mana_drain.json")));
        cut.cut_after = 40;
        QTest::newRow("cut short") << cut;
        QTest::newRow("no list") << HttpTestResponse::json("<html>busy</html>");
    }
    void a_failed_rulings_answer_is_asked_again()
    {
        QFETCH(HttpTestResponse, failure);
        ScryfallSingleCardObject* card = named(QStringLiteral("aust com"));
        QVERIFY(card);
        // The limit of 1 uses the rule up on the first rulings request, so the retry below reaches
        // the normal answer with its two rulings.
        _server->api().add_rule("/cards/", failure, 1);
        Result<bool> failed;
        card->retrieve_rulings(failed.callback());
        QCOMPARE(wait_for(failed), 1);
        QVERIFY(card->rulings().isEmpty());
        // Both flags must be down: a set downloaded flag would block the retry, and a set
        // downloading flag would make it look like a fetch still in progress.
        QVERIFY(!card->are_rulings_downloaded() && !card->are_rulings_downloading());

        Result<bool> again;
        card->retrieve_rulings(again.callback());
        QCOMPARE(wait_for(again), 1);
        QVERIFY(card->are_rulings_downloaded());
        QCOMPARE(card->rulings().size(), 2);
    }

    void card_without_rulings_or_picture_asks_nothing()
    {
        // The record has a name and oracle text but no link to rulings or a picture, so there is
        // nothing to request.
        _server->api().add_rule("/cards/search",
                                HttpTestResponse::json("{\"data\":[{\"name\":\"Plain\",\"oracle_text\":\"{T}: Add {G}.\"}]}"));
        ScryfallSingleCardObject* card = search(QStringLiteral("plain")).value(0);
        QVERIFY(card);
        // Taken after the search so that the lookup is not counted; both retrieves must leave the
        // number unchanged.
        const int started = _api->requests_started();
        Result<bool> result;
        card->retrieve_rulings(result.callback());
        QCOMPARE(wait_for(result), 1);
        QVERIFY(card->rulings().isEmpty());
        // Nor a picture: it completes at once, empty, without holding the queue.
        Result<bool> picture;
        card->retrieve_image(picture.callback());
        QCOMPARE(wait_for(picture, 1000), 1);
        QVERIFY(card->image().isNull());
        QVERIFY(card->is_image_downloaded());
        QCOMPARE(_api->requests_started(), started);
    }

    // A fetch abandoned on the time-out never resumes its waiter, and the record can fetch again.
    void abandoned_fetch_can_be_retried()
    {
        // Short, so that the hung requests are given up quickly. It also applies to the lookup and
        // to the retries, which have to be answered within 150 ms.
        _api->set_request_timeout_ms(150);
        ScryfallSingleCardObject* card = named(QStringLiteral("aust com"));
        QVERIFY(card);
        // Both hangs apply once and are added after the lookup, so they are left for the picture
        // and rulings requests and the retries get real answers.
        _server->images().add_rule("/", HttpTestResponse::hang(), 1);
        _server->api().add_rule("/cards/", HttpTestResponse::hang(), 1);
        QSignalSpy timeouts(_api.get(), &ScryfallApi::request_timeout);
        Result<bool> image_waiter;
        Result<bool> rulings_waiter;
        card->retrieve_image(image_waiter.callback());
        card->retrieve_rulings(rulings_waiter.callback());
        // One time-out is expected for the picture and one for the rulings. The pause that follows
        // gives a late callback the chance to show up before the call counts are checked.
        QTRY_COMPARE_WITH_TIMEOUT(timeouts.count(), 2, 5000);
        settle(30);
        QCOMPARE(image_waiter.calls, 0);
        QCOMPARE(rulings_waiter.calls, 0);
        QVERIFY(!card->is_image_dowloading() && !card->is_image_downloaded());
        QVERIFY(!card->are_rulings_downloading() && !card->are_rulings_downloaded());

        Result<bool> image_retry;
        Result<bool> rulings_retry;
        card->retrieve_image(image_retry.callback());
        card->retrieve_rulings(rulings_retry.callback());
        QCOMPARE(wait_for(image_retry), 1);
        QCOMPARE(wait_for(rulings_retry), 1);
        QVERIFY(!card->image().isNull());
        QCOMPARE(card->rulings().size(), 2);
        // The retry must not wake the abandoned waiter either, so its count is still 0 after a
        // successful fetch.
        QCOMPARE(image_waiter.calls, 0);
    }

    void gone_context_drops_the_callback_but_the_record_is_filled()
    {
        ScryfallSingleCardObject* card = named(QStringLiteral("aust com"));
        QVERIFY(card);
        auto tile = std::make_unique<QObject>();
        bool called = false;
        card->retrieve_image([&](bool) { called = true; }, tile.get());
        // Destroyed before the event loop can deliver the reply, so the answer arrives with its
        // context already gone.
        tile.reset();
        QTRY_VERIFY_WITH_TIMEOUT(card->is_image_downloaded(), 5000);
        settle(20);
        QVERIFY(!called);
        QVERIFY(!card->image().isNull());
    }

    void flavor_text_stays_when_a_later_answer_has_none()
    {
        _server->api().add_rule(
            "/cards/search?q=first",
            HttpTestResponse::json("{\"data\":[{\"name\":\"Flavored\",\"oracle_text\":\"A\",\"flavor_text\":\"Old words.\"}]}"));
        _server->api().add_rule("/cards/search?q=second",
                                HttpTestResponse::json("{\"data\":[{\"name\":\"Flavored\",\"oracle_text\":\"B\"}]}"));
        ScryfallSingleCardObject* card = search(QStringLiteral("first")).value(0);
        QVERIFY(card);
        QCOMPARE(card->flavor_text(), QString("Old words."));
        // Records are matched by name: the second answer updates the same object, turning the
        // oracle text from "A" into "B", while the missing flavor text leaves the old value alone.
        QCOMPARE(search(QStringLiteral("second")).value(0), card);
        QCOMPARE(card->oracle_text(), QString("B"));
        QCOMPARE(card->flavor_text(), QString("Old words."));
    }

    void error_record_predicates()
    {
        ScryfallErrorResponse error;
        // A default record matches neither predicate. The steps below then set code and type one
        // at a time to show that each predicate follows its own field.
        QVERIFY(!error.is_code_not_found() && !error.is_type_ambiguous());
        error.code = QStringLiteral("not_found");
        QVERIFY(error.is_code_not_found());
        QVERIFY(!error.is_type_ambiguous());
        error.type = QStringLiteral("ambiguous");
        QVERIFY(error.is_type_ambiguous());
    }

    // --- symbols

    void symbol_table_and_icons()
    {
        QCOMPARE(MtgSymbols::keys().size(), 75);
        // A set drops duplicates, so a repeated key would give fewer than 75 here even though the
        // list size above still matched.
        QCOMPARE(QSet<QString>(MtgSymbols::keys().cbegin(), MtgSymbols::keys().cend()).size(), 75);
        MtgSymbols symbols;
        QCOMPARE(symbols.symbols().size(), 75);
        QSet<QString> files;
        for (const QString& key : MtgSymbols::keys()) {
            const QString path = MtgSymbols::icon_path(key);
            files.insert(path);
            const QImage icon(path);
            QVERIFY2(!icon.isNull(), qPrintable(key + " -> " + path));
            QVERIFY(icon.hasAlphaChannel());
            // The map holds the URL form of the resource path: ":/Tableside/..." becomes
            // "qrc:/Tableside/...", while QImage above loads the plain form.
            QCOMPARE(symbols.symbols().value(key).toString(), QStringLiteral("qrc") + path);
        }
        // Falls below 75 if two symbols share an icon file.
        QCOMPARE(files.size(), 75);
    }

    void symbol_paths_data()
    {
        QTest::addColumn<QString>("symbol");
        // An empty file name marks a text that is no symbol; symbol_paths() then expects
        // is_symbol() to be false and the path to be empty.
        QTest::addColumn<QString>("file");
        QTest::newRow("W") << "{W}" << "W.png";
        // Slashes and braces are dropped for the file name, so "{2/U}" gives "2U.png". The half
        // and infinity signs are spelled out as words instead.
        QTest::newRow("2/U") << "{2/U}" << "2U.png";
        QTest::newRow("B/G/P") << "{B/G/P}" << "BGP.png";
        QTest::newRow("1000000") << "{1000000}" << "1000000.png";
        QTest::newRow("half") << "{\u00BD}" << "HALF.png";
        QTest::newRow("infinity") << "{\u221E}" << "INFINITY.png";
        QTest::newRow("W/U") << "{W/U}" << "WU.png";
        // The order of the colours counts: "{W/U}" is a key, its reverse is not.
        QTest::newRow("U/W is no key") << "{U/W}" << "";
        QTest::newRow("lower case is no key") << "{w}" << "";
        QTest::newRow("three colours is no key") << "{W/U/B}" << "";
        QTest::newRow("no braces is no key") << "W" << "";
    }
    void symbol_paths()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, file);
        QCOMPARE(MtgSymbols::is_symbol(symbol), !file.isEmpty());
        QCOMPARE(MtgSymbols::icon_path(symbol),
                 file.isEmpty() ? QString() : QStringLiteral(":/Tableside/assets/textures/mtg_symbols/") + file);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a source
// file, and it has to follow the class definition.
QTEST_MAIN(TestScryfallCards)
#include "tst_scryfall_cards.moc"
