// Card client figures: turning a 175-card search page into card records, and what a card that
// is already cached costs. Prints figures; fails on nothing but a missing fixture.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "scryfall_api.h"

namespace {

constexpr int page_cards = 175;
constexpr int parse_runs = 60;

// The recorded page with every service address pointed at a closed port on this machine, so
// nothing here ever reaches out.
QByteArray make_page(const QByteArray& recorded)
{
    QString text = QString::fromUtf8(recorded);
    text.replace(QRegularExpression(QStringLiteral("https://[a-z0-9.]*scryfall\\.(io|com)")),
                 QStringLiteral("http://127.0.0.1:1"));
    const QJsonObject page = QJsonDocument::fromJson(text.toUtf8()).object();
    const QJsonArray cards = page.value(QLatin1String("data")).toArray();
    QJsonArray repeated;
    for (int i = 0; i < page_cards; ++i)
        repeated.append(cards.at(i % cards.size()));
    QJsonObject big = page;
    big.insert(QLatin1String("data"), repeated);
    return QJsonDocument(big).toJson(QJsonDocument::Indented);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtInfoMsg && type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QFile file(QStringLiteral(TABLESIDE_FIXTURES_DIR "/scryfall/search_page.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_cards: no fixture at %s\n", qPrintable(file.fileName()));
        return 1;
    }
    const QByteArray page = make_page(file.readAll());

    // Never sends anything to this address: parsing and the cache need no server.
    ScryfallApi api(QUrl(QStringLiteral("http://127.0.0.1:1")));

    QElapsedTimer timer;
    timer.start();
    auto first = api.parse_multi_card_answer(200, page);
    const double first_ms = timer.nsecsElapsed() / 1e6;
    if (!first || first->cards.size() != page_cards) {
        std::fprintf(stderr, "bench_cards: the page did not parse\n");
        return 1;
    }
    std::vector<double> runs;
    for (int i = 0; i < parse_runs; ++i) {
        timer.restart();
        auto response = api.parse_multi_card_answer(200, page);
        runs.push_back(timer.nsecsElapsed() / 1e6);
        if (!response || response->cards.size() != page_cards)
            return 1;
    }
    std::printf("search page of %d cards (%lld KB) into card records: first %.2f ms, then median %.2f ms, "
                "min %.2f ms over %d runs\n",
                page_cards, static_cast<long long>(page.size() / 1024), first_ms, median(runs),
                *std::min_element(runs.begin(), runs.end()), parse_runs);

    // Cache hits: a card named again is the record already made.
    const QStringList names = [&] {
        QStringList list;
        for (ScryfallSingleCardObject* card : first->cards)
            list.append(card->name());
        return list;
    }();
    constexpr int lookups = 200000;
    int found = 0;
    timer.restart();
    for (int i = 0; i < lookups; ++i)
        found += api.cached_card(names[i % names.size()]) != nullptr;
    const double lookup_ns = double(timer.nsecsElapsed()) / lookups;

    // A card whose picture fetch has finished asks nothing again. (The first fetch goes to a
    // closed loopback port and finishes at once without a picture.)
    ScryfallSingleCardObject* card = first->cards.first();
    if (!ScryfallApi::_get_image_url(card->json()).startsWith(QLatin1String("http://127.0.0.1:1/")))
        return 1;
    bool fetched = false;
    card->retrieve_image([&](bool) { fetched = true; });
    QElapsedTimer wait;
    wait.start();
    while (!fetched && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const int requests_before = api.requests_started();
    constexpr int retrieves = 20000;
    int delivered = 0;
    timer.restart();
    for (int i = 0; i < retrieves; ++i)
        card->retrieve_image([&](bool did_fetch) { delivered += did_fetch ? 0 : 1; });
    while (delivered < retrieves && wait.elapsed() < 20000)
        QCoreApplication::processEvents();
    const double retrieve_us = timer.nsecsElapsed() / 1e3 / retrieves;
    std::printf("cache hit: %.0f ns per cached card lookup (%d of %d found), %.2f us per retrieve_image of a "
                "fetched card, requests made by %d retrieves: %d\n",
                lookup_ns, found, lookups, retrieve_us, retrieves, api.requests_started() - requests_before);
    return 0;
}
