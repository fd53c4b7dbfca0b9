#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "card_test_helpers.h"
#include "http_request.h"
#include "scryfall_api.h"
#include "scryfall_languages.h"

using namespace CardTest;
using Op = std::function<void(ScryfallApi&)>;

// Timing checks compare elapsed milliseconds with the intervals from make_api() or with values set
// in the test. Lower bounds allow a millisecond or two for rounding; upper bounds are wide, so
// that a busy machine does not break them.
class TestScryfallApi : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CardTestServer> _server;
    // Made anew in init() and destroyed in cleanup(). Card pointers taken from its answers are
    // used only within one test.
    std::unique_ptr<ScryfallApi> _api;

    HttpTestServer& api_host() { return _server->api(); }
    QString image(const char* path) const { return _server->image_url() + QLatin1String(path); }

    // The callback hands over an optional, so the slot holds an optional inside an optional. An
    // empty return means either that no callback came within 5 s or that the API delivered an
    // empty result; tests that must tell these apart use their own Result.
    std::optional<ScryfallMultiCardResponse> search(const QString& query)
    {
        Result<std::optional<ScryfallMultiCardResponse>> result;
        _api->multi_card_search(query, result.callback());
        if (!QTest::qWaitFor([&] { return result.arrived(); }, 5000))
            return std::nullopt;
        return *result.value;
    }
    std::optional<ScryfallSingleCardResponse> named(const QString& name, bool fuzzy = true)
    {
        Result<std::optional<ScryfallSingleCardResponse>> result;
        _api->single_card_search(name, fuzzy, result.callback());
        if (!QTest::qWaitFor([&] { return result.arrived(); }, 5000))
            return std::nullopt;
        return *result.value;
    }
    // Returns a null image when the API delivers one and also when no callback comes, but the
    // second case is recorded as a test failure.
    QImage fetch_image(const QString& url)
    {
        Result<QImage> result;
        _api->card_image_by_url(url, result.callback());
        // The QTRY macro leaves its function with a plain return when it fails, which is not
        // allowed in a function that returns a QImage. The lambda returns void, so the macro can
        // be used here.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(result.arrived(), 5000); }();
        return result.value.value_or(QImage());
    }

private Q_SLOTS:
    void initTestCase()
    {
        LogCapture::install();
        _server = std::make_unique<CardTestServer>(fixtures_dir());
        QVERIFY(_server->start());
        // Checks early that the recorded answers can be found. With a wrong fixture folder, many
        // tests would otherwise fail for reasons that are hard to read.
        QVERIFY(!_server->fixture(QStringLiteral("search_page.json")).isEmpty());
    }
    void init()
    {
        _server->api().clear_rules();
        _server->api().clear_requests();
        _server->images().clear_rules();
        _server->images().clear_requests();
        // The new object points at the test server and starts with locale en_US, which is why
        // requests carry lang=en unless a test sets another locale.
        _api = make_api(_server->api_url());
        // Turns a warning that no ignoreMessage() announced into a failure. This also gives force
        // to the check in make_api(), which warns when a request goes to another host than
        // 127.0.0.1.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }
    void cleanup()
    {
        // Tests connect lambdas that hold references to their local variables. Destroying the API
        // object right after the test ends those connections before the event loop runs again.
        _api.reset();
        LogCapture::clear();
    }

    // --- URLs

    void request_urls_data()
    {
        // The text is put in lower case and percent-encoded. A search carries the language inside
        // the query, as " lang:de", while the named lookup and the autocomplete send it as a
        // parameter of its own.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Op>("operation");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("search, German") << QStringLiteral("de_DE")
                                        << Op([](ScryfallApi& api) { api.multi_card_search(QStringLiteral("Lightning Bolt"), {}); })
                                        << QByteArray("/cards/search?q=lightning%20bolt%20lang%3Ade");
        // The capital letter becomes æ, whose two UTF-8 bytes are C3 and A6, hence %C3%A6 in the
        // target.
        QTest::newRow("search, non-ASCII") << QStringLiteral("fr_FR")
                                           << Op([](ScryfallApi& api) { api.multi_card_search(QStringLiteral("Æther Vial"), {}); })
                                           << QByteArray("/cards/search?q=%C3%A6ther%20vial%20lang%3Afr");
        QTest::newRow("named, fuzzy") << QStringLiteral("en_US")
                                      << Op([](ScryfallApi& api) { api.single_card_search(QStringLiteral("Aust Com"), {}); })
                                      << QByteArray("/cards/named?fuzzy=aust%20com&lang=en");
        QTest::newRow("named, exact, Taiwan")
            << QStringLiteral("zh_TW")
            << Op([](ScryfallApi& api) { api.single_card_search(QStringLiteral("Jace, the Mind Sculptor"), false, {}); })
            << QByteArray("/cards/named?exact=jace%2C%20the%20mind%20sculptor&lang=zht");
        QTest::newRow("autocomplete") << QStringLiteral("pt_BR")
                                      << Op([](ScryfallApi& api) { api.autocomplete(QStringLiteral("Thalia"), {}); })
                                      << QByteArray("/cards/autocomplete?q=thalia&lang=pt");
        QTest::newRow("full search") << QStringLiteral("ja_JP")
                                     << Op([](ScryfallApi& api) {
                                            // The pairs become "c:red" and "pow:3", joined by a
                                            // plus sign that is itself encoded as %2B. The
                                            // language follows after a space, so the query reads
                                            // "c:red+pow:3 lang:ja" once decoded.
                                            api.full_search({{QStringLiteral("c"), QStringLiteral("red")},
                                                             {QStringLiteral("pow"), QStringLiteral("3")}},
                                                            {}, 2, ScryfallEnums::Order::Cmc,
                                                            ScryfallEnums::OrderDirection::Descending,
                                                            ScryfallEnums::Unique::Prints);
                                        })
                                     << QByteArray("/cards/search?q=c%3Ared%2Bpow%3A3%20lang%3Aja&page=2&order=cmc"
                                                   "&dir=desc&unique=prints");
        QTest::newRow("full search, defaults") << QStringLiteral("nl_NL")
                                               << Op([](ScryfallApi& api) {
                                                      // Only the terms are given, so this row pins the
                                                      // default page, order, direction and uniqueness.
                                                      // Dutch has no code of its own here and falls back
                                                      // to English.
                                                      api.full_search({{QStringLiteral("t"), QStringLiteral("Goblin")}}, {});
                                                  })
                                               << QByteArray("/cards/search?q=t%3Agoblin%20lang%3Aen&page=1&order=name"
                                                             "&dir=auto&unique=cards");
    }
    void request_urls()
    {
        QFETCH(QString, locale);
        QFETCH(Op, operation);
        QFETCH(QByteArray, target);
        _api->set_locale(locale);
        // The rows pass an empty callback, so a request must go out even when nobody wants the
        // answer.
        operation(*_api);
        QTRY_COMPARE_WITH_TIMEOUT(api_host().requests().size(), 1, 5000);
        const HttpTestRequest request = api_host().requests().first();
        // The raw target is compared byte for byte, so a change in the encoding or in the order of
        // the parameters shows up as well.
        QCOMPARE(request.target, target);
        QCOMPARE(request.header("user-agent"), QByteArray("Tableside/" TABLESIDE_VERSION));
        QCOMPARE(request.header("accept"), QByteArray("application/json;q=0.9,*/*;q=0.8"));
    }

    // With a base URL of its own, a link in an answer that points at the live API host (rulings,
    // next pages) is still an API request: API headers, and held by the rate limit. A proxy
    // stands in for the live host, so nothing leaves this machine.
    void links_to_the_live_api_host_are_api_requests()
    {
        HttpTestServer live;
        QVERIFY(live.listen());
        // A client that talks to a proxy sends the full URL as its request target, so the rule
        // starts with the scheme and host instead of a path. Plain http is used because https
        // would go through a tunnel.
        live.add_rule("http://api.scryfall.com/", HttpTestResponse::json(_server->fixture(QStringLiteral("rulings_mana_drain.json"))));
        HttpTestResponse limited = HttpTestResponse::json(
            "{\"object\":\"error\",\"code\":\"rate_limited\",\"status\":429,\"details\":\"Too many requests.\"}", 429);
        // The last argument lets the rule answer one request only; later searches get the recorded
        // answer again.
        api_host().add_rule("/cards/search", limited.with_header("Retry-After", "5"), 1);
        const auto answer = search(QStringLiteral("limited"));
        QVERIFY(answer && answer->error);
        // The clock starts after the limited answer was handled, so the hold is already running by
        // then. The 2 ms taken off the bound below cover that gap.
        QElapsedTimer since_limited;
        since_limited.start();
        QVERIFY(_api->is_rate_limited());

        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), live.port()));
        // The application proxy applies to the whole process. The guard also runs when a failed
        // check returns early, and because it is declared after the server it removes the proxy
        // before that server goes away.
        const auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });
        Result<QStringList> rulings;
        // Off this machine as far as the app knows; the proxy keeps it here.
        QTest::ignoreMessage(QtWarningMsg, "A test sent a request off this machine: http://api.scryfall.com/cards/ima/65/rulings");
        _api->rulings_by_url(QStringLiteral("http://api.scryfall.com/cards/ima/65/rulings"), rulings.callback());
        QTRY_VERIFY_WITH_TIMEOUT(rulings.arrived(), 5000);
        QCOMPARE(live.requests().size(), 1);
        // Held for the 5 s (of 40 ms each here) that the service asked for.
        QVERIFY2(since_limited.elapsed() >= 5 * 40 - 2, qPrintable(QString::number(since_limited.elapsed())));
        QCOMPARE(live.requests().first().header("accept"), QByteArray("application/json;q=0.9,*/*;q=0.8"));
        QCOMPARE(rulings.value->size(), 2);
    }

    // The local card server serves every answer, also a scripted one, with the live hosts
    // pointed at itself.
    void local_server_keeps_links_local()
    {
        // The second link has its slashes escaped, as JSON allows, and must be found all the same.
        const QByteArray body = R"({"next_page":"https://api.scryfall.com/cards/search?page=2",)"
                                R"("rulings_uri":"https:\/\/api.scryfall.com\/cards\/x\/rulings",)"
                                R"("image":"https://cards.scryfall.io/large/front/a.jpg"})";
        const QByteArray served = _server->rewrite_live_hosts(body);
        QVERIFY2(!served.contains("scryfall."), served.constData());
        const QJsonObject object = QJsonDocument::fromJson(served).object();
        QCOMPARE(object["next_page"].toString(), _server->api_url() + "/cards/search?page=2");
        QCOMPARE(object["rulings_uri"].toString(), _server->api_url() + "/cards/x/rulings");
        // The picture host turns into a folder: the path /large/front/a.jpg there becomes
        // /cards/large/front/a.jpg on the local server. The API host is replaced without an added
        // folder.
        QCOMPARE(object["image"].toString(), _server->image_url() + "/cards/large/front/a.jpg");
    }

    void rulings_and_image_urls_go_out_unchanged()
    {
        // The query with its %20 must reach the server as written; encoding it a second time would
        // give %2520.
        const QString rulings = _server->api_url() + QStringLiteral("/cards/ima/65/rulings?x=A%20B");
        _api->rulings_by_url(rulings, {});
        const QString picture = image("/cards/border_crop/front/a/b/Card.jpg?1562917363");
        _api->card_image_by_url(picture, {});
        QTRY_COMPARE_WITH_TIMEOUT(_server->images().requests().size(), 1, 5000);
        QCOMPARE(api_host().targets(), QList<QByteArray>{"/cards/ima/65/rulings?x=A%20B"});
        QCOMPARE(_server->images().targets(), QList<QByteArray>{"/cards/border_crop/front/a/b/Card.jpg?1562917363"});
        // Pictures are not API calls: no Accept header.
        QVERIFY(_server->images().requests().first().header("accept").isEmpty());
        QVERIFY(!_server->images().requests().first().header("user-agent").isEmpty());
    }

    void languages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        // Chinese is split by region: Taiwan, Hong Kong and Macau give zht, the other forms zhs.
        // Elsewhere the region is dropped, as in pt_BR to pt, and a language that the service
        // lacks, the C locale or an empty text gives en.
        QTest::newRow("zh_TW") << "zh_TW" << "zht";
        QTest::newRow("zh_HK") << "zh_HK" << "zht";
        QTest::newRow("zh_MO") << "zh_MO" << "zht";
        QTest::newRow("zh_CN") << "zh_CN" << "zhs";
        QTest::newRow("zh") << "zh" << "zhs";
        QTest::newRow("pt_BR") << "pt_BR" << "pt";
        QTest::newRow("de_DE") << "de_DE" << "de";
        QTest::newRow("ja") << "ja" << "ja";
        QTest::newRow("sa_IN") << "sa_IN" << "sa";
        QTest::newRow("nl_NL") << "nl_NL" << "en";
        QTest::newRow("C") << "C" << "en";
        QTest::newRow("empty") << "" << "en";
    }
    void languages()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(ScryfallLanguages::locale_to_scryfall_language(locale), code);
    }

    void enum_strings()
    {
        // The list follows the numeric values of the enum, from 0 for artist to 14 for tix. A new
        // value put in the middle of the enum shifts the later ones and makes the loop below fail.
        const QStringList orders{"artist", "cmc", "color", "edhrec", "eur", "name", "penny", "power",
                                 "released", "rarity", "review", "set", "usd", "toughness", "tix"};
        for (int i = 0; i < orders.size(); ++i)
            QCOMPARE(ScryfallEnums::order_to_string(ScryfallEnums::Order(i)), orders[i]);
        QCOMPARE(ScryfallEnums::order_direction_to_string(ScryfallEnums::OrderDirection::Ascending), QString("asc"));
        QCOMPARE(ScryfallEnums::order_direction_to_string(ScryfallEnums::OrderDirection::Descending), QString("desc"));
        QCOMPARE(ScryfallEnums::unique_to_string(ScryfallEnums::Unique::Art), QString("art"));
        QCOMPARE(ScryfallEnums::unique_to_string(ScryfallEnums::Unique::Prints), QString("prints"));

        // A value outside the enum gives a warning and falls back to the same defaults that
        // full_search() uses: name, auto and cards. Each message has to be announced before the
        // call that writes it.
        QTest::ignoreMessage(QtWarningMsg, "[ScryfallApi] Unknown order value: '42'.");
        QCOMPARE(ScryfallEnums::order_to_string(ScryfallEnums::Order(42)), QString("name"));
        QTest::ignoreMessage(QtWarningMsg, "[ScryfallApi] Unknown order direction value: '-1'.");
        QCOMPARE(ScryfallEnums::order_direction_to_string(ScryfallEnums::OrderDirection(-1)), QString("auto"));
        QTest::ignoreMessage(QtWarningMsg, "[ScryfallEnums] Unknown unique value: '7'.");
        QCOMPARE(ScryfallEnums::unique_to_string(ScryfallEnums::Unique(7)), QString("cards"));
    }

    // --- operations against the recorded answers

    void autocomplete()
    {
        Result<QStringList> short_text;
        // Four letters are too few: the callback gets an empty list and no request is made. The
        // five letters of the next call are enough.
        _api->autocomplete(QStringLiteral("Thal"), short_text.callback());
        QTRY_VERIFY(short_text.arrived());
        QVERIFY(short_text.value->isEmpty());
        QCOMPARE(_api->requests_started(), 0);

        Result<QStringList> names;
        _api->autocomplete(QStringLiteral("Thali"), names.callback());
        QTRY_VERIFY_WITH_TIMEOUT(names.arrived(), 5000);
        QCOMPARE(names.value->size(), 20);
        QCOMPARE(names.value->first(), QString("Thallid"));
        QCOMPARE(names.value->last(), QString("Thalia, Guardian of Thraben"));

        Result<QStringList> none;
        // Five letters pass the length rule, so this empty list comes from the service's answer.
        _api->autocomplete(QStringLiteral("asdfg"), none.callback());
        QTRY_VERIFY_WITH_TIMEOUT(none.arrived(), 5000);
        QVERIFY(none.value->isEmpty());
    }

    void named_lookup_and_cache()
    {
        const auto response = named(QStringLiteral("aust com"));
        QVERIFY(response && response->card && !response->error);
        ScryfallSingleCardObject* card = response->card;
        QCOMPARE(card->name(), QString("Austere Command"));
        QVERIFY(card->oracle_text().startsWith(QLatin1String("Choose two")));
        QVERIFY(ScryfallApi::_get_image_url(card->json()).startsWith(_server->image_url()));

        // Another answer naming the same card updates and returns the same record.
        const auto exact = named(QStringLiteral("Austere Command"), false);
        QVERIFY(exact && exact->card);
        // The pointers are compared, not the contents. The cache keeps one record for a name, so
        // both a fuzzy and an exact lookup must lead to the same object.
        QCOMPARE(exact->card, card);
        QCOMPARE(_api->cached_card(QStringLiteral("Austere Command")), card);
    }

    void two_faced_card()
    {
        const auto response = named(QStringLiteral("Aberrant Researcher"));
        QVERIFY(response && response->card);
        const QJsonObject json = response->card->json();
        // The picture links of this card sit in its faces, so the lookup has to fall back to the
        // first face. The text is taken from both faces, joined by " // ".
        QVERIFY(!json.contains(QLatin1String("image_uris")));
        const QString front = json.value("card_faces").toArray().first().toObject().value("image_uris").toObject()
                                  .value("border_crop").toString();
        QCOMPARE(ScryfallApi::_get_image_url(json), front);
        const QJsonArray faces = json.value("card_faces").toArray();
        QCOMPARE(response->card->oracle_text(), faces[0].toObject().value("oracle_text").toString() + " // "
                                                    + faces[1].toObject().value("oracle_text").toString());
    }

    // An ambiguous name also comes back as not_found with status 404. Only the error type sets it
    // apart, so code that offers "be more precise" has to check the type.
    void named_errors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("not_found");
        QTest::addColumn<bool>("ambiguous");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown") << "asdf" << true << false << 404;
        QTest::newRow("ambiguous") << "aust" << true << true << 404;
    }
    void named_errors()
    {
        QFETCH(QString, name);
        QFETCH(bool, not_found);
        QFETCH(bool, ambiguous);
        QFETCH(int, status);
        const auto response = named(name);
        QVERIFY(response);
        QVERIFY(!response->card);
        QVERIFY(response->error);
        QCOMPARE(response->error->is_code_not_found(), not_found);
        QCOMPARE(response->error->is_type_ambiguous(), ambiguous);
        QCOMPARE(response->error->status, status);
        QVERIFY(response->error->details.contains(QChar(0x201C)));   // curly quotes decoded
    }

    void search_page()
    {
        const auto response = search(QStringLiteral("c:red pow=3"));
        QVERIFY(response && !response->error);
        QCOMPARE(response->cards.size(), 24);
        QCOMPARE(response->cards.first()->name(), QString("Acolyte of the Inferno"));
        // Proves that the recorded page still contains cards without a picture map at the top
        // level. Without the count, the check in the loop could pass without ever running.
        int without_top_level_picture = 0;
        for (ScryfallSingleCardObject* card : response->cards) {
            QVERIFY(!card->name().isEmpty());
            if (!card->json().contains(QLatin1String("image_uris"))) {
                ++without_top_level_picture;
                QVERIFY(!ScryfallApi::_get_image_url(card->json()).isEmpty());
            }
        }
        QVERIFY(without_top_level_picture > 0);
        // The same search again: the same records.
        const auto again = search(QStringLiteral("c:red pow=3"));
        QVERIFY(again);
        // Compares the record pointers in order. Together with the count of 24 in the cache this
        // shows that the second answer added no records.
        QCOMPARE(again->cards, response->cards);
        QCOMPARE(_api->cached_card_count(), 24);
    }

    // A search error has a code and details but an empty type, unlike the ambiguous named lookup.
    void search_errors_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("status");
        QTest::newRow("nothing found") << "asdf" << "not_found" << 404;
        QTest::newRow("bad query") << "mm:123" << "bad_request" << 400;
    }
    void search_errors()
    {
        QFETCH(QString, query);
        QFETCH(QString, code);
        QFETCH(int, status);
        const auto response = search(query);
        QVERIFY(response);
        QVERIFY(response->cards.isEmpty());
        QVERIFY(response->error);
        QCOMPARE(response->error->code, code);
        QCOMPARE(response->error->status, status);
        QVERIFY(response->error->type.isEmpty());
        QVERIFY(!response->error->details.isEmpty());
    }

    void full_search_names()
    {
        Result<QStringList> names;
        _api->full_search({{QStringLiteral("c"), QStringLiteral("red")}}, names.callback());
        QTRY_VERIFY_WITH_TIMEOUT(names.arrived(), 5000);
        QCOMPARE(names.value->size(), 24);
        QCOMPARE(names.value->first(), QString("Acolyte of the Inferno"));
        // Names only: no records are made.
        QCOMPARE(_api->cached_card_count(), 0);

        // The callback still comes when nothing matches, with an empty list, so a caller needs no
        // separate error path.
        Result<QStringList> none;
        _api->full_search({{QStringLiteral("o"), QStringLiteral("asdf")}}, none.callback());
        QTRY_VERIFY_WITH_TIMEOUT(none.arrived(), 5000);
        QVERIFY(none.value->isEmpty());
    }

    void rulings()
    {
        Result<QStringList> rulings;
        _api->rulings_by_url(_server->api_url() + QStringLiteral("/cards/ima/65/rulings"), rulings.callback());
        QTRY_VERIFY_WITH_TIMEOUT(rulings.arrived(), 5000);
        QCOMPARE(rulings.value->size(), 2);
        QVERIFY(rulings.value->first().startsWith(QStringLiteral("If the target spell is an illegal target")));
        QVERIFY(rulings.value->first().contains(QStringLiteral("doesn\u2019t")));

        // An error answer leads to an empty list as well. The callback gives no sign of whether a
        // card has no rulings or the request failed.
        api_host().add_rule("/cards/gone/rulings", HttpTestResponse::json("{\"object\":\"error\"}", 404));
        Result<QStringList> missing;
        _api->rulings_by_url(_server->api_url() + QStringLiteral("/cards/gone/rulings"), missing.callback());
        QTRY_VERIFY_WITH_TIMEOUT(missing.arrived(), 5000);
        QVERIFY(missing.value->isEmpty());
    }

    void images_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("decoded");
        // The file extension selects the decoder, and a query after it does no harm. The bytes are
        // not probed: a PNG served under a .jpg name gives a null image.
        QTest::newRow("jpg with query") << "/c1/file/front/x.jpg?1562008741" << true;
        QTest::newRow("png") << "/cards/png/front/y.png?12" << true;
        QTest::newRow("webp") << "/cards/z.webp" << true;
        QTest::newRow("not a picture") << "/broken/not-a-picture.jpg" << false;
        QTest::newRow("png bytes called jpg") << "/wrongtype/x.jpg" << false;
        QTest::newRow("404") << "/missing/x.png" << false;
    }
    void images()
    {
        QFETCH(QString, path);
        QFETCH(bool, decoded);
        _server->images().add_rule("/broken/", HttpTestResponse::json("<html>surely no picture</html>"));
        HttpTestResponse png_bytes;
        // A valid picture, so the null result in this row can only come from the name that does
        // not fit the bytes.
        png_bytes.body = CardTestServer::picture("/x", "PNG");
        _server->images().add_rule("/wrongtype/", png_bytes);
        HttpTestResponse missing = HttpTestResponse::json("{}", 404);
        _server->images().add_rule("/missing/", missing);
        const QImage picture = fetch_image(_server->image_url() + path);
        QCOMPARE(!picture.isNull(), decoded);
        if (decoded)
            QCOMPARE(picture.size(), QSize(244, 340));
    }

    void image_extension_rule()
    {
        // Serves real PNG data for both fetches below, so their failure is due to the extension
        // alone.
        _server->images().add_rule("/pictures/", HttpTestResponse::json(CardTestServer::picture("/p", "PNG")));
        // The query stays attached to the extension, so code that compares it with a type name has
        // to allow for the rest.
        QCOMPARE(ScryfallApi::_image_extension("https://cards.scryfall.io/a/b.jpg?1562"), QString("jpg?1562"));
        // The address has dots in its host but none in the last part of the path. Taking the text
        // after the last dot of the whole URL would give "1:5/img/noext".
        QCOMPARE(ScryfallApi::_image_extension("http://127.0.0.1:5/img/noext"), QString());
        QCOMPARE(ScryfallApi::_image_extension("nodot"), QString());
        QTest::ignoreMessage(QtWarningMsg, "[ScryfallApi] Unknown image encoding: 'gif'.");
        QVERIFY(fetch_image(image("/pictures/card.gif")).isNull());
        QTest::ignoreMessage(QtWarningMsg, "[ScryfallApi] Unknown image encoding: ''.");
        QVERIFY(fetch_image(image("/pictures/noext")).isNull());
    }

    // --- the queue

    void one_in_flight_in_order_spaced()
    {
        _api->set_request_throttle_ms(80);
        HttpTestResponse slow = HttpTestResponse::json("{\"object\":\"catalog\",\"data\":[\"A\"]}");
        // With an answer time of 120 ms and a throttle of 80 ms, it is the wait for the answer
        // that decides when the next request starts.
        slow.delay_ms = 120;   // longer than the throttle: each start waits for the one before
        api_host().add_rule("/cards/autocomplete", slow);
        QElapsedTimer clock;
        clock.start();
        QList<qint64> starts;
        QList<qint64> completions;
        QStringList order;
        // Connected before the first call, because the first request starts inside that call and
        // its signal would be missed otherwise.
        connect(_api.get(), &ScryfallApi::request_started, this, [&](const QString& url) {
            starts.append(clock.elapsed());
            // Cuts the search text out of the URL: from "...?q=first&lang=en" the first step
            // leaves "first&lang=en" and the second "first".
            order.append(url.section(QLatin1String("q="), 1, 1).section(QLatin1Char('&'), 0, 0));
        });
        // These words have at least five letters; a shorter one would be answered without a
        // request and never appear in the queue.
        for (const char* query : {"first", "second", "third"}) {
            _api->autocomplete(QString::fromLatin1(query), [&](const QStringList&) { completions.append(clock.elapsed()); });
        }
        QCOMPARE(starts.size(), 1);   // the first starts at once
        QCOMPARE(_api->queued_request_count(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(completions.size(), 3, 5000);
        QCOMPARE(order, (QStringList{"first", "second", "third"}));
        for (int i = 1; i < 3; ++i) {
            QVERIFY2(starts[i] - starts[i - 1] >= 80 - 1, qPrintable(QString::number(starts[i] - starts[i - 1])));
            QVERIFY(starts[i] >= completions[i - 1]);
        }

        // Without a slow answer the throttle alone spaces the starts.
        api_host().clear_rules();
        starts.clear();
        completions.clear();
        for (const char* query : {"fourth", "fifth", "sixth"})
            _api->autocomplete(QString::fromLatin1(query), [&](const QStringList&) { completions.append(clock.elapsed()); });
        QTRY_COMPARE_WITH_TIMEOUT(completions.size(), 3, 5000);
        for (int i = 1; i < 3; ++i)
            QVERIFY2(starts[i] - starts[i - 1] >= 80 - 1, qPrintable(QString::number(starts[i] - starts[i - 1])));
    }

    void time_out_abandons_and_the_queue_goes_on()
    {
        // The server accepts the request and never answers, so only the time-out of 400 ms can end
        // it.
        api_host().add_rule("/cards/named", HttpTestResponse::hang());
        QSignalSpy timeouts(_api.get(), &ScryfallApi::request_timeout);
        QElapsedTimer clock;
        clock.start();
        Result<std::optional<ScryfallSingleCardResponse>> abandoned;
        _api->single_card_search(QStringLiteral("anything"), abandoned.callback());
        Result<QStringList> next;
        qint64 next_started = -1;
        // Connected after the first request has started, so the value stays at -1 until the second
        // one starts.
        connect(_api.get(), &ScryfallApi::request_started, this, [&] { next_started = clock.elapsed(); });
        _api->autocomplete(QStringLiteral("thalia"), next.callback());
        QVERIFY(timeouts.wait(5000));
        QVERIFY(clock.elapsed() >= 400 - 1);
        QCOMPARE(timeouts.count(), 1);
        // The next request starts at once, not a throttle or time-out later.
        QVERIFY(next_started >= 0 && next_started - 400 < 200);
        QTRY_VERIFY_WITH_TIMEOUT(next.arrived(), 5000);
        settle(100);
        // A request that timed out never calls its callback. The request_timeout signal is the
        // only notice, so a caller that shows a waiting state has to listen for it.
        QCOMPARE(abandoned.calls, 0);
        QCOMPARE(timeouts.count(), 1);
        QVERIFY(!_api->has_request_in_flight());
    }

    void late_answer_after_time_out_changes_nothing()
    {
        // The time-out comes at 100 ms and the answer is due at 250 ms. Waiting another 300 ms
        // after the time-out runs past that moment.
        _api->set_request_timeout_ms(100);
        HttpTestResponse late = HttpTestResponse::json(_server->fixture(QStringLiteral("search_page.json")));
        late.delay_ms = 250;
        api_host().add_rule("/cards/search", late, 1);
        QSignalSpy timeouts(_api.get(), &ScryfallApi::request_timeout);
        Result<std::optional<ScryfallMultiCardResponse>> abandoned;
        _api->multi_card_search(QStringLiteral("slow"), abandoned.callback());
        QVERIFY(timeouts.wait(5000));
        settle(300);   // the answer would have come by now
        QCOMPARE(abandoned.calls, 0);
        // The late answer is a full page of 24 cards, so handling it would have left records in
        // the cache.
        QCOMPARE(_api->cached_card_count(), 0);
        QVERIFY(!_api->has_request_in_flight());
        // The slow rule was good for one request, so this search gets the recorded page and shows
        // that the queue still works.
        const auto works = search(QStringLiteral("fast"));
        QVERIFY(works && works->cards.size() == 24);
    }

    // A picture URL that no request could fetch fails at once, alone: no request, no time-out.
    void unfetchable_pictures_fail_at_once_data()
    {
        // The rows fail for different reasons: no URL, a scheme that is not http or https, and an
        // http URL without a host.
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        QTest::newRow("a file") << "file:///etc/passwd.jpg";
        QTest::newRow("another scheme") << "ftp://127.0.0.1/card.jpg";
        QTest::newRow("no host") << "http:///card.jpg";
    }
    void unfetchable_pictures_fail_at_once()
    {
        QFETCH(QString, url);
        // Set well above the 1000 ms bound below, so an early end cannot be the work of the
        // time-out.
        _api->set_request_timeout_ms(2000);
        QSignalSpy timeouts(_api.get(), &ScryfallApi::request_timeout);
        QSignalSpy starts(_api.get(), &ScryfallApi::request_started);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[ScryfallApi] Picture URL cannot be fetched: '%1'.").arg(url)));
        QElapsedTimer clock;
        clock.start();
        // Unlike a time-out, this failure does call the callback, with a null image.
        QVERIFY(fetch_image(url).isNull());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(starts.count(), 0);
        // The queue is free for the next request at once.
        QVERIFY(search(QStringLiteral("still works")));
        QCOMPARE(timeouts.count(), 0);
    }

    // A picture host that goes silent holds up neither a search nor the API: only that picture
    // waits for its time-out.
    void a_silent_picture_host_holds_no_search()
    {
        // The time-out is twice the 1500 ms allowed for the search below. If the search had to
        // wait for the silent picture, it would miss that bound.
        _api->set_request_timeout_ms(3000);
        _server->images().add_rule("/silent/", HttpTestResponse::hang());
        QSignalSpy timeouts(_api.get(), &ScryfallApi::request_timeout);
        Result<QImage> picture;
        _api->card_image_by_url(image("/silent/a.jpg"), picture.callback());
        QElapsedTimer clock;
        clock.start();
        const auto found = search(QStringLiteral("meanwhile"));
        QVERIFY(found && found->cards.size() == 24);
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(named(QStringLiteral("aust com")));
        // Both API answers came while the picture was still pending, which shows that pictures and
        // API calls do not block each other.
        QCOMPARE(timeouts.count(), 0);
        QCOMPARE(picture.calls, 0);
        QVERIFY(timeouts.wait(5000));
        settle(50);
        QCOMPARE(picture.calls, 0);
        QVERIFY(!_api->has_request_in_flight());
    }

    // A body past the picture cap stops as it arrives, whether its length was announced or not.
    void oversized_pictures_stop_at_the_cap_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("announced 1.1 GB") << true;
        QTest::newRow("no length") << false;
    }
    void oversized_pictures_stop_at_the_cap()
    {
        QFETCH(bool, announced);
        // Far longer than fetch_image() waits, so the time-out cannot be what stops the transfer.
        _api->set_request_timeout_ms(20000);
        HttpTestResponse huge;
        // The body begins with a valid JPEG and the filler follows. A decoder given just the first
        // part might accept it, so the null image shows that the whole answer was dropped.
        huge.body = CardTestServer::picture("/huge/a.jpg", "JPEG");
        // Keeps the server from announcing the real length, so the announced row can state its own
        // much larger one.
        huge.send_length = false;
        huge.filler_bytes = 200LL * 1000 * 1000;
        if (announced)
            huge.with_header("Content-Length", "1100000000");
        _server->images().add_rule("/huge/", huge);
        // The counter runs on through the whole test run, so only the difference belongs to this
        // transfer.
        const qint64 sent_before = _server->images().body_bytes_sent();
        QVERIFY(fetch_image(image("/huge/a.jpg")).isNull());
        const qint64 sent = _server->images().body_bytes_sent() - sent_before;
        // The cap and what the sockets hold, not the server's 200 MB. Loopback buffers grow to
        // tens of MB on a busy machine (Linux's tcp_rmem allows 32 MB), so the slack is wide.
        QVERIFY2(sent < ScryfallApi::max_picture_bytes + 48 * 1024 * 1024, qPrintable(QString::number(sent)));
        // A length above the cap is known from the headers, so the transfer can stop before much
        // of the body is read. The bound covers what the sockets had already taken.
        if (announced)
            QVERIFY2(sent < 8 * 1024 * 1024, qPrintable(QString::number(sent)));
        QVERIFY(!_api->has_request_in_flight());
        // The next picture comes as ever.
        QVERIFY(!fetch_image(image("/c1/fine.jpg")).isNull());
    }

    // --- the service's rate limits

    void searches_are_spaced_and_pictures_pass()
    {
        // The spacing applies between searches, and the named lookup counts as one. With 150 ms it
        // stands out clearly from the 15 ms throttle that other requests follow.
        _api->set_search_spacing_ms(150);
        QElapsedTimer clock;
        clock.start();
        QList<QPair<QString, qint64>> starts;
        connect(_api.get(), &ScryfallApi::request_started, this,
                [&](const QString& url) { starts.append({url, clock.elapsed()}); });
        int done = 0;
        _api->multi_card_search(QStringLiteral("first"), [&](const auto&) { ++done; });
        // Queued second but expected to start last, since it is held until 150 ms after the
        // search. Requests without a hold overtake it and keep their own order.
        _api->single_card_search(QStringLiteral("aust com"), [&](const auto&) { ++done; });
        _api->card_image_by_url(image("/c1/a.jpg"), [&](const QImage&) { ++done; });
        _api->autocomplete(QStringLiteral("thalia"), [&](const QStringList&) { ++done; });
        QTRY_COMPARE_WITH_TIMEOUT(done, 4, 5000);
        QCOMPARE(starts.size(), 4);
        // The picture and the autocomplete do not wait behind the held named lookup.
        QVERIFY(starts[0].first.contains(QLatin1String("/cards/search?")));
        QVERIFY(starts[1].first.contains(QLatin1String("/c1/a.jpg")));
        QVERIFY(starts[2].first.contains(QLatin1String("/cards/autocomplete?")));
        QVERIFY(starts[3].first.contains(QLatin1String("/cards/named?")));
        QVERIFY2(starts[3].second - starts[0].second >= 150 - 1, qPrintable(QString::number(starts[3].second - starts[0].second)));
        QVERIFY(starts[1].second - starts[0].second < 150);
    }

    void rate_limited_answer_holds_api_requests_data()
    {
        // One second of Retry-After holds 40 ms here; the fallback without one is 250 ms.
        QTest::addColumn<QByteArray>("retry_after"); // "in N s": an HTTP date N seconds ahead
        QTest::addColumn<int>("hold_ms");            // -1: only the hold logged is checked
        QTest::addColumn<QString>("logged_ms");      // pattern of the hold in the log line
        // Three seconds at 40 ms each give a hold of 120 ms, the figure in the log line.
        QTest::newRow("Retry-After: 3") << QByteArray("3") << 3 * 40 << "120";
        QTest::newRow("no Retry-After") << QByteArray() << 250 << "250";
        QTest::newRow("garbage Retry-After") << QByteArray("soon") << 250 << "250";
        // The date has whole seconds (rounded up here), the clock does not, and the answer takes
        // a moment to arrive: 5 s ahead can read as 4.
        QTest::newRow("HTTP date") << QByteArray("in 5 s") << 4 * 40 << "(160|200)";
        // A moment in the past gives a hold of 0 ms, so the API must not count as limited.
        QTest::newRow("HTTP date passed") << QByteArray("in -30 s") << -1 << "0";
        // The cap of 600 s at 40 ms each gives 24000 ms. Waiting that long would slow down the
        // test run, so these rows check only the log line.
        QTest::newRow("capped at 600 s") << QByteArray("100000") << -1 << "24000";
        QTest::newRow("HTTP date beyond the cap") << QByteArray("in 3600 s") << -1 << "24000";
    }
    void rate_limited_answer_holds_api_requests()
    {
        QFETCH(QByteArray, retry_after);
        QFETCH(int, hold_ms);
        QFETCH(QString, logged_ms);
        if (retry_after.startsWith("in ")) {
            // For "in 5 s" this drops the first three characters and the last two, which leaves
            // "5". A negative number such as -30 passes through the same way.
            const int seconds = retry_after.mid(3).chopped(2).toInt();
            const QDateTime now = QDateTime::currentDateTimeUtc();
            // Moves to the next whole second, since an HTTP date has no milliseconds: at
            // 12:00:00.300 it adds 700 ms. Cutting them off would make the date up to a second too
            // early.
            const QDateTime next_second = now.addMSecs(1000 - now.time().msec());
            // The C locale gives English names for days and months whatever the system language,
            // as the HTTP format demands.
            retry_after = QLocale::c()
                              .toString(next_second.addSecs(seconds), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"))
                              .toLatin1() + " GMT";
        }
        HttpTestResponse limited = HttpTestResponse::json(
            "{\"object\":\"error\",\"code\":\"rate_limited\",\"status\":429,\"details\":\"Too many requests.\"}", 429);
        if (!retry_after.isEmpty())
            limited.with_header("Retry-After", retry_after);
        // Only the first search is refused. The second one below must succeed once the hold is
        // over.
        api_host().add_rule("/cards/search", limited, 1);

        QElapsedTimer clock;
        clock.start();
        QList<QPair<QString, qint64>> starts;
        connect(_api.get(), &ScryfallApi::request_started, this,
                [&](const QString& url) { starts.append({url, clock.elapsed()}); });
        qint64 limited_at = -1;
        std::optional<ScryfallMultiCardResponse> first;
        _api->multi_card_search(QStringLiteral("first"), [&](const auto& response) {
            // Taken inside the callback, as close as possible to the start of the hold.
            limited_at = clock.elapsed();
            first = response;
        });
        QTRY_VERIFY_WITH_TIMEOUT(limited_at >= 0, 5000);
        // The rate-limited search gets its error, not a retry.
        QVERIFY(first && first->error);
        QCOMPARE(first->error->status, 429);
        QCOMPARE(_api->is_rate_limited(), logged_ms != "0");
        const QRegularExpression line("^\\[ScryfallApi\\] Rate limited by the service, API requests wait " + logged_ms + " ms\\.$");
        const QStringList lines = LogCapture::take();
        // The capture also holds progress lines from other code, so one matching line among them
        // is enough.
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString& l) { return line.match(l).hasMatch(); }),
                 qPrintable(lines.join('\n')));
        if (hold_ms < 0)
            return;

        int done = 0;
        // The picture is queued last and still starts first, because the hold applies to API
        // requests alone.
        _api->autocomplete(QStringLiteral("thalia"), [&](const QStringList&) { ++done; });
        _api->multi_card_search(QStringLiteral("second"), [&](const auto&) { ++done; });
        _api->card_image_by_url(image("/c1/b.png"), [&](const QImage&) { ++done; });
        QTRY_COMPARE_WITH_TIMEOUT(done, 3, 5000);
        QCOMPARE(starts.size(), 4);
        QVERIFY(starts[1].first.contains(QLatin1String("/c1/b.png")));   // pictures are not held
        QVERIFY(starts[1].second - limited_at < hold_ms);
        for (int i = 2; i < 4; ++i)
            QVERIFY2(starts[i].second - limited_at >= hold_ms - 2, qPrintable(QString::number(starts[i].second - limited_at)));
        // The refused search, the autocomplete and the second search make three. A retry of the
        // refused one would make it four.
        QCOMPARE(api_host().requests().size(), 3);   // nothing was sent twice
    }

    void rate_limited_picture_host_holds_nothing()
    {
        HttpTestResponse limited;
        limited.status = 429;
        // On the API host this would mean a hold of 100 s at full scale. From the picture host it
        // must have no effect beyond the failed picture.
        limited.with_header("Retry-After", "100");
        _server->images().add_rule("/limited/", limited, 1);
        QVERIFY(fetch_image(image("/limited/x.jpg")).isNull());
        QVERIFY(!_api->is_rate_limited());
        QVERIFY(search(QStringLiteral("still works")));
    }

    // --- bad answers: nothing crashes, every waiter gets its neutral result or is dropped on
    // the time-out, and the queue keeps going.

    void bad_answers_data()
    {
        // Three outcomes are kept apart: no callback at all after a time-out, a callback with an
        // empty optional when the JSON has no usable data field, and a callback with a response
        // that may contain cards, an error or neither.
        QTest::addColumn<HttpTestResponse>("response");
        QTest::addColumn<bool>("delivered");   // false: abandoned on the time-out
        QTest::addColumn<bool>("has_response");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("error_status");   // -1: no error record
        QTest::addColumn<QString>("warning");

        const QString missing_data = QStringLiteral("[ScryfallApi] Multi card search response json is missing data field.");
        HttpTestResponse slow = HttpTestResponse::json("{\"object\":\"list\",\"data\":[]}");
        // Longer than the time-out of 400 ms.
        slow.delay_ms = 700;
        HttpTestResponse cut = HttpTestResponse::json(_server->fixture(QStringLiteral("search_page.json")));
        cut.cut_after = 5000;
        HttpTestResponse no_length_cut = cut;   // no length: the body looks whole, the JSON does not
        no_length_cut.send_length = false;
        HttpTestResponse loop;
        loop.status = 302;
        // The target falls under the same rule as the search itself, so the redirect leads back to
        // itself again and again.
        loop.with_header("Location", "/cards/search?loop");
        QByteArray invalid_utf8 = "{\"object\":\"list\",\"data\":[{\"name\":\"Bad ";
        // C3 opens a two-byte sequence, but 28 is an opening bracket and cannot continue it. FF
        // never occurs in valid UTF-8. The card must still be read.
        invalid_utf8 += "\xC3\x28\xFF";
        invalid_utf8 += " Name\"}]}";
        QByteArray big = "{\"object\":\"list\",\"total_cards\":1,\"data\":[{\"name\":\"Big Card\",\"oracle_text\":\"";
        big += QByteArray(5 * 1024 * 1024, 'a');
        big += "\"}]}";

        QTest::newRow("no answer") << HttpTestResponse::hang() << false << false << 0 << -1 << QString();
        QTest::newRow("slow past the time-out") << slow << false << false << 0 << -1 << QString();
        // A broken transfer gives a response without cards and without an error record, and no
        // warning. An empty card list therefore does not mean that the service found nothing.
        QTest::newRow("connection closed") << HttpTestResponse::close() << true << true << 0 << -1 << QString();
        QTest::newRow("body cut short") << cut << true << true << 0 << -1 << QString();
        QTest::newRow("cut, no length") << no_length_cut << true << false << 0 << -1 << missing_data;
        QTest::newRow("empty body") << HttpTestResponse::json("") << true << false << 0 << -1 << missing_data;
        QTest::newRow("not JSON") << HttpTestResponse::json("<html>oops</html>") << true << false << 0 << -1 << missing_data;
        QTest::newRow("JSON array") << HttpTestResponse::json("[1,2,3]") << true << false << 0 << -1 << missing_data;
        QTest::newRow("data not an array") << HttpTestResponse::json("{\"data\":{\"name\":\"X\"}}") << true << false << 0
                                           << -1 << missing_data;
        QTest::newRow("wrong types in cards")
            << HttpTestResponse::json("{\"data\":[{\"name\":42},\"text\",7,null,{\"name\":\"\"},{\"oracle_text\":\"x\"},"
                                      "{\"name\":\"Fine Card\",\"oracle_text\":5,\"card_faces\":\"no\",\"image_uris\":[1]}]}")
            << true << true << 1 << -1 << QString();
        QTest::newRow("invalid UTF-8") << HttpTestResponse::json(invalid_utf8) << true << true << 1 << -1 << QString();
        QTest::newRow("5 MB answer") << HttpTestResponse::json(big) << true << true << 1 << -1 << QString();
        QTest::newRow("redirect loop") << loop << true << true << 0 << -1 << QString();
        QTest::newRow("500 with error")
            << HttpTestResponse::json("{\"object\":\"error\",\"code\":\"internal\",\"status\":500,\"details\":\"Boom.\"}", 500)
            << true << true << 0 << 500 << QString();
        // An error status with no JSON behind it still delivers a response, but there is nothing
        // to build an error record from.
        QTest::newRow("500 empty") << HttpTestResponse::json("", 500) << true << true << 0 << -1 << QString();
        QTest::newRow("404 fixture") << HttpTestResponse::json(_server->fixture(QStringLiteral("error_not_found_search.json")), 404)
                                     << true << true << 0 << 404 << QString();
        QTest::newRow("error with wrong types")
            << HttpTestResponse::json("{\"object\":\"error\",\"code\":3,\"status\":\"404\",\"details\":[\"x\"]}", 404) << true
            << true << 0 << 404 << QString();
        QTest::newRow("429") << HttpTestResponse::json("{\"object\":\"error\",\"code\":\"rate_limited\",\"status\":429}", 429)
                             << true << true << 0 << 429 << QString();
    }
    void bad_answers()
    {
        QFETCH(HttpTestResponse, response);
        QFETCH(bool, delivered);
        QFETCH(bool, has_response);
        QFETCH(int, cards);
        QFETCH(int, error_status);
        QFETCH(QString, warning);
        // Keeps the 429 row short: that answer has no Retry-After, so this fallback decides how
        // long the autocomplete behind it is held.
        _api->set_rate_limit_lockout_ms(30);
        // For every try: Qt sends a request again once when the connection closes early.
        api_host().add_rule("/cards/search", response);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QSignalSpy timeouts(_api.get(), &ScryfallApi::request_timeout);
        Result<std::optional<ScryfallMultiCardResponse>> result;
        _api->multi_card_search(QStringLiteral("bad"), result.callback());
        Result<QStringList> after;
        // Queued behind the bad request. Its answer proves that the queue went on, whatever became
        // of the first one.
        _api->autocomplete(QStringLiteral("thalia"), after.callback());

        QTRY_VERIFY_WITH_TIMEOUT(after.arrived(), 10000);   // the queue keeps going
        QCOMPARE(after.value->size(), 20);
        // Leaves time for a second callback or signal, which the counts below would reveal.
        settle(20);
        QCOMPARE(result.arrived(), delivered);
        QCOMPARE(timeouts.count(), delivered ? 0 : 1);
        // Without a callback the slot is empty, so the code below must not read it.
        if (!delivered)
            return;
        QCOMPARE(result.calls, 1);
        const auto& answer = *result.value;
        QCOMPARE(answer.has_value(), has_response);
        if (!answer)
            return;
        QCOMPARE(answer->cards.size(), cards);
        QCOMPARE(answer->error.has_value(), error_status >= 0);
        if (answer->error)
            QCOMPARE(answer->error->status, error_status);
        for (ScryfallSingleCardObject* card : answer->cards)
            QVERIFY(!card->name().isEmpty());
    }

    void invalid_utf8_is_read_with_replacement_characters()
    {
        QByteArray body = "{\"object\":\"list\",\"data\":[{\"name\":\"Bad ";
        body += "\xFF";
        body += " Name\",\"oracle_text\":\"ok\"}]}";
        // Calls the parser directly, with no server involved, so the exact text can be checked:
        // the single byte FF becomes one U+FFFD.
        const auto response = _api->parse_multi_card_answer(200, body);
        QVERIFY(response && response->cards.size() == 1);
        QCOMPARE(response->cards.first()->name(), QStringLiteral("Bad \uFFFD Name"));
    }

    // A single lookup needs a name that is text and a picture link; without either it delivers an
    // empty optional and a warning. A search is more lenient and also takes cards without a
    // picture.
    void named_lookup_wrong_shapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("name is a number") << QByteArray("{\"name\":5,\"image_uris\":{\"border_crop\":\"http://x/a.jpg\"}}");
        QTest::newRow("no picture") << QByteArray("{\"name\":\"No Picture\"}");
        QTest::newRow("image_uris not a map") << QByteArray("{\"name\":\"X\",\"image_uris\":\"http://x/a.jpg\"}");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("{name:");
    }
    void named_lookup_wrong_shapes()
    {
        QFETCH(QByteArray, body);
        api_host().add_rule("/cards/named", HttpTestResponse::json(body), 1);
        QTest::ignoreMessage(QtWarningMsg,
                             "[ScryfallApi] Single card search response json is missing one of the required fields.");
        Result<std::optional<ScryfallSingleCardResponse>> result;
        _api->single_card_search(QStringLiteral("anything"), result.callback());
        QTRY_VERIFY_WITH_TIMEOUT(result.arrived(), 5000);
        QVERIFY(!result.value->has_value());
        // The check comes before a record is made, so a rejected answer leaves nothing in the
        // cache, not even for the rows with a usable name.
        QCOMPARE(_api->cached_card_count(), 0);
    }

    void helpers_on_card_json()
    {
        const QJsonObject faces = QJsonDocument::fromJson("{\"card_faces\":[{\"oracle_text\":\"A\"},{\"name\":\"b\"},{\"oracle_text\":\"C\"}]}").object();
        // The middle face has no text and is skipped, so no empty part stands between the
        // separators.
        QCOMPARE(ScryfallApi::_get_oracle_text(faces), QString("A // C"));
        QCOMPARE(ScryfallApi::_get_image_url(faces), QString());
        const QJsonObject top = QJsonDocument::fromJson("{\"oracle_text\":\"Top\",\"image_uris\":{\"normal\":\"n\"},\"card_faces\":[{\"image_uris\":{\"border_crop\":\"f\"}}]}").object();
        QCOMPARE(ScryfallApi::_get_oracle_text(top), QString("Top"));
        // A map at the top level ends the search for a picture. The link in the face is not used,
        // although it has the right size.
        QCOMPARE(ScryfallApi::_get_image_url(top), QString());   // top-level map without border_crop
        QVERIFY(!ScryfallApi::_create_error(QJsonObject()));
        const auto error = ScryfallApi::_create_error(QJsonDocument::fromJson("{\"details\":\"d\"}").object());
        // One known field is enough to make an error record. The fields that are absent take
        // neutral values: an empty code and status 0.
        QVERIFY(error && error->code.isEmpty() && error->status == 0 && error->details == "d");
    }

    void debug_lines_only_when_switched_on()
    {
        QVERIFY(search(QStringLiteral("quiet")));
        // Drops the lines of the first search, so the ones checked below come from the second.
        LogCapture::take();
        _api->set_print_debug_data(true);
        QVERIFY(search(QStringLiteral("loud")));
        const QStringList lines = LogCapture::take();
        // The 566 is the number of matches the service reports for the whole search. The answer
        // holds one page of 24 cards, which is the number of card lines expected next.
        QVERIFY(lines.contains(QStringLiteral("[ScryfallApi] Multi card search response json, found 566 matching cards:")));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^\\[ScryfallApi\\] Card response:\n\\{"))).size(), 24);
    }
};

QTEST_MAIN(TestScryfallApi)
#include "tst_scryfall_api.moc"
