/*
 * Queues card API and picture requests, starts them within the service's rate limits, and turns
 * the answers into card records, name lists, rulings and images. An operation builds its URL,
 * wraps the callback in a Waiter and queues an entry; _try_start_queue() picks the next entry that
 * may go, and _start() puts it in its lane, which holds one request at a time. A completion or a
 * time-out frees the lane and tries the queue again. The state belongs to the client's own thread;
 * only picture decoding runs elsewhere, and it reaches the client through the mutex-guarded
 * _decode_guard.
 */
#include "scryfall_api.h"

#include <QDateTime>
#include <QThreadPool>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QUrl>
#include <algorithm>
#include <limits>

#include "http_request.h"
#include "scryfall_languages.h"
#include "log_categories.h"

// Set by the constructor and cleared by the destructor; create() hands it to QML.
ScryfallApi* ScryfallApi::_instance = nullptr;

namespace {

// Calls back only while the caller's context (if one was given) is alive.
template <typename T>
struct Waiter
{
    std::function<void(T)> fn;
    QPointer<QObject> context;
    // Tells "no context given" from "context destroyed": the QPointer is null in both cases, but
    // only the second one must silence the callback.
    bool has_context = false;

    Waiter(std::function<void(T)> f, QObject* c) : fn(std::move(f)), context(c), has_context(c != nullptr) {}
    void operator()(T value) const
    {
        if (fn && (!has_context || context))
            fn(value);
    }
};

QString string_field(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QByteArray api_accept_header()
{
    return QByteArrayLiteral("application/json;q=0.9,*/*;q=0.8");
}

} // namespace

// The base URL loses its trailing slash because the URL builder and _kind_of() add one themselves;
// with two, the prefix comparison would no longer match.
ScryfallApi::ScryfallApi(const QUrl& base_url, QObject* parent)
    : QObject(parent), _base_url(base_url.toString(QUrl::StripTrailingSlash)),
      _decode_guard(std::make_shared<DecodeGuard>())
{
    _decode_guard->api = this;
    Q_ASSERT_X(!_instance, "ScryfallApi::ScryfallApi", "Only one ScryfallApi may exist at a time.");
    _instance = this;
    _clock.start();

    // Precise timers: a coarse one may fire early, and the limits are "no sooner than".
    for (QTimer* timer : {&_request_throttler, &_lanes[0].timeout, &_lanes[1].timeout, &_request_hold}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    // Both timers lead back to the same function, which works out afresh what may start, so it
    // does no harm when one of them fires with nothing to do.
    connect(&_request_throttler, &QTimer::timeout, this, &ScryfallApi::_try_start_queue);
    connect(&_request_hold, &QTimer::timeout, this, &ScryfallApi::_try_start_queue);
    for (int lane = 0; lane < 2; ++lane)
        connect(&_lanes[lane].timeout, &QTimer::timeout, this, [this, lane] { _on_request_timeout(lane); });
}

ScryfallApi::~ScryfallApi()
{
    {
        // A pool thread posts its result while holding this mutex. It has therefore either posted
        // before this point, and Qt drops the event together with the receiver, or it finds a null
        // pointer and posts nothing.
        QMutexLocker lock(&_decode_guard->mutex);
        _decode_guard->api = nullptr;
    }
    // Queued requests were never attached; the ones in flight are children and go with us.
    for (const PendingPtr& entry : _request_queue)
        delete entry->request;
    _request_queue.clear();
    for (Lane& lane : _lanes) {
        if (lane.in_flight) {
            // Neither the completion nor the abandoned callback runs for requests that are still
            // open when the client goes.
            lane.in_flight->request->cancel_request();
            lane.in_flight.reset();
        }
    }
    if (_instance == this)
        _instance = nullptr;
}

ScryfallApi* ScryfallApi::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT_X(_instance, "ScryfallApi::create", "ScryfallApi must be set up before the first screen.");
    return _instance;
}

QString ScryfallApi::locale_name() const
{
    return _locale.isEmpty() ? QLocale().name() : _locale;
}

QString ScryfallApi::language() const
{
    return ScryfallLanguages::locale_to_scryfall_language(locale_name());
}

// _clock counts milliseconds from the constructor, and the lock is a point on that same scale, so
// changing the system time neither lengthens nor shortens it.
bool ScryfallApi::is_rate_limited() const
{
    return _clock.elapsed() < _locked_until_ms;
}

int ScryfallApi::rate_limit_seconds_left() const
{
    const qint64 left = _locked_until_ms - _clock.elapsed();
    if (left <= 0 || _retry_after_second_ms <= 0)
        return 0;
    // Rounds up, so the countdown shows 0 only when the lock is over. With 1000 ms to the second,
    // 1500 ms left gives (1500 + 999) / 1000 = 2.
    return int((left + _retry_after_second_ms - 1) / _retry_after_second_ms);
}

// --- URLs

void ScryfallApi::_apply_language_parameter(const QString& subcategory, Parameters& parameters) const
{
    // A search carries the language inside its query text: "bolt" becomes "bolt lang:en" when the
    // language is "en". Other calls carry it as a parameter of its own, and one that the caller
    // already set wins.
    const QString lang = language();
    if (subcategory == subcategory_search) {
        for (auto& [name, value] : parameters) {
            if (name == parameter_query) {
                value += QStringLiteral(" lang:") + lang;
                return;
            }
        }
        parameters.append({parameter_query, QStringLiteral("lang:") + lang});
        return;
    }
    for (const auto& parameter : std::as_const(parameters)) {
        if (parameter.first == parameter_lang)
            return;
    }
    parameters.append({parameter_lang, lang});
}

// The parameters come by value, so the language is added to a copy and the caller's list stays as
// it was. That step also leaves at least one pair in the list, so the URL does not end in a bare
// separator.
QString ScryfallApi::_create_request_url(const QString& category, const QString& subcategory,
                                         Parameters parameters) const
{
    Q_ASSERT_X(!category.isEmpty() && !subcategory.isEmpty(), "ScryfallApi::_create_request_url",
               "Category and subcategory must not be empty.");
    QString url = _base_url + slash + category + slash + subcategory;
    _apply_language_parameter(subcategory, parameters);
    QStringList pairs;
    pairs.reserve(parameters.size());
    // Values are lowercased before encoding: "Lightning Bolt" is sent as "lightning%20bolt". Names
    // go in unencoded, so they must already be fit for a URL.
    for (const auto& [name, value] : std::as_const(parameters)) {
        // Letters, digits and -._~ stay; every other UTF-8 byte is %XX.
        pairs.append(name + parameters_value + QString::fromLatin1(QUrl::toPercentEncoding(value.toLower())));
    }
    return url + parameters_start + pairs.join(parameters_concatenation);
}

ScryfallApi::RequestKind ScryfallApi::_kind_of(const QString& url) const
{
    // The configured base URL, and the service's own API host wherever an answer links to it
    // (rulings, next pages): both get the API's headers and limits.
    const QString api_prefix = _base_url + slash;
    QString path;
    if (url.startsWith(api_prefix)) {
        path = url.mid(api_prefix.size());
    } else {
        const QUrl parsed(url);
        if (parsed.host().compare(QLatin1String(service_api_host), Qt::CaseInsensitive) != 0)
            return RequestKind::Other;
        // Without scheme and authority the text starts with a slash. Dropping it gives the same
        // form as the prefix branch, such as "cards/...", so the tests below serve both.
        path = parsed.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded).mid(1);
    }
    const QString cards = category_cards + slash;
    if (path.startsWith(cards + subcategory_search + parameters_start)
        || path.startsWith(cards + subcategory_named + parameters_start))
        return RequestKind::Search;
    // Anything else on the API host ends up here: it obeys the lock after a 429 but not the
    // spacing between searches.
    return RequestKind::OtherApi;
}

// --- the queue

HttpRequest* ScryfallApi::_create_request(const QString& url, std::function<void(const HttpRequest&)> on_complete,
                                          AbandonedCallback on_abandoned, qint64 max_body_bytes)
{
    // The entry has no lane yet and its request no owner; until _start() attaches it, the queue
    // alone answers for deleting it.
    auto entry = std::make_shared<PendingRequest>();
    entry->request = new HttpRequest(url);
    // Zero or less asks for the default limit. Passing 0 on to the request would mean no limit at
    // all.
    entry->request->set_max_body_bytes(max_body_bytes > 0 ? max_body_bytes : max_answer_bytes);
    entry->kind = _kind_of(url);
    entry->on_complete = std::move(on_complete);
    entry->on_abandoned = std::move(on_abandoned);
    _request_queue.push_back(entry);
    // This may start the new request at once, or an older one. The callbacks still cannot run
    // before this function returns, because a completion comes at a later event-loop turn.
    _try_start_queue();
    return entry->request;
}

// Gives the earliest _clock time at which a request of this kind may start. If the last search
// began at 5000 and the spacing is 500, a search is ready at 5500; with a lock until 7000 it is
// ready at 7000. A negative last start means that no search has run yet.
qint64 ScryfallApi::_ready_at(RequestKind kind) const
{
    switch (kind) {
    case RequestKind::Other:
        return 0;
    case RequestKind::OtherApi:
        return _locked_until_ms;
    case RequestKind::Search:
        return std::max(_locked_until_ms,
                        _last_search_start_ms < 0 ? 0 : _last_search_start_ms + _search_spacing_ms);
    }
    return 0;
}

void ScryfallApi::_try_start_queue()
{
    // While the throttler runs nothing starts, and its time-out calls this function again. Since
    // _start() sets it going, one call here starts at most one request.
    if (_request_queue.empty() || _request_throttler.isActive())
        return;
    // Any earlier wait is void, because the queue or the lock may have changed since; the loop
    // below finds the new one.
    _request_hold.stop();
    // The first request whose lane is free and that the rate limits let go starts: a held API
    // call does not hold up the pictures (or other calls) queued behind it. Among equals the
    // order is kept.
    const qint64 now = _clock.elapsed();
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (auto it = _request_queue.begin(); it != _request_queue.end(); ++it) {
        if (_lanes[_lane_of((*it)->kind)].in_flight)
            continue;
        const qint64 ready_at = _ready_at((*it)->kind);
        if (ready_at <= now) {
            // The copy keeps the entry alive once its place in the queue is erased. The erase
            // comes before _start(), whose signals may lead back into this function, and it ends
            // the loop because the iterator is no longer valid.
            PendingPtr entry = *it;
            _request_queue.erase(it);
            _start(entry);
            return;
        }
        earliest = std::min(earliest, ready_at);
    }
    // Nothing waits on the limits alone: a completion tries again.
    if (earliest == std::numeric_limits<qint64>::max())
        return;
    // The difference is above zero, since a request that was ready would have started in the loop.
    // It is capped because the timer takes its interval as an int.
    _request_hold.start(int(std::min<qint64>(earliest - now, std::numeric_limits<int>::max())));
}

void ScryfallApi::_start(const PendingPtr& entry)
{
    Lane& lane = _lanes[_lane_of(entry->kind)];
    // The lane is taken before the request goes out, because _on_request_complete() recognises a
    // live request by finding its entry here.
    lane.in_flight = entry;
    HttpRequest* request = entry->request;
    request->attach(this, &_network);
    // Only API calls get this header; pictures and other addresses go without it.
    if (entry->kind != RequestKind::Other)
        request->set_header(QByteArrayLiteral("Accept"), api_accept_header());
    connect(request, &HttpRequest::request_complete, this, [this, entry] { _on_request_complete(entry); });
    // Spacing is measured from start to start, so a slow answer does not delay the next search any
    // further.
    if (entry->kind == RequestKind::Search)
        _last_search_start_ms = _clock.elapsed();
    ++_requests_started;
    request->make_request();
    _request_throttler.start(_throttle_ms);
    // Besides slow servers, this ends a request that make_request() refused: such a request brings
    // no completion, and without the timer its lane would stay taken.
    lane.timeout.start(_timeout_ms);
    // Emitted last, when the lane and the throttler are set. A slot that queues another request
    // then finds the throttler running and cannot cause a second start.
    Q_EMIT request_started(request->url());
}

void ScryfallApi::_on_request_complete(const PendingPtr& entry)
{
    // A request abandoned meanwhile touches nothing.
    Lane& lane = _lanes[_lane_of(entry->kind)];
    if (lane.in_flight != entry)
        return;
    lane.timeout.stop();
    // The lane is freed before the callback runs, so a request queued from inside the callback can
    // already find it empty.
    lane.in_flight.reset();
    HttpRequest* request = entry->request;
    // Deletion waits for the event loop: the request is still sending its signal, and the callback
    // below reads its status and body.
    request->deleteLater();

    // The lock is set before the callback and before the queue is tried, so no API call slips out
    // in between. Taking the later of the two times keeps a short hold from cutting a longer one:
    // with a lock until 40000, a new hold that ends at 25000 changes nothing.
    if (entry->kind != RequestKind::Other && request->response_code() == 429) {
        const qint64 hold = _retry_after_ms(*request);
        _locked_until_ms = std::max(_locked_until_ms, _clock.elapsed() + hold);
        qCInfo(lc_cards, "[ScryfallApi] Rate limited by the service, API requests wait %lld ms.",
              static_cast<long long>(hold));
    }

    if (entry->on_complete)
        entry->on_complete(*request);
    _try_start_queue();
}

// Gives up the request in this lane. The caller hears through on_abandoned instead of on_complete,
// and as the lane no longer holds the entry, a completion that still arrives is ignored. The lane
// is emptied before the callback and the signal, either of which may queue something new.
void ScryfallApi::_on_request_timeout(int lane)
{
    if (!_lanes[lane].in_flight)
        return;
    PendingPtr entry = std::move(_lanes[lane].in_flight);
    _lanes[lane].in_flight.reset();
    entry->request->cancel_request();
    entry->request->deleteLater();
    if (entry->on_abandoned)
        entry->on_abandoned();
    Q_EMIT request_timeout();
    _try_start_queue();
}

// Retry-After comes as a number of seconds or as an HTTP date. "120" gives 120 seconds, and a date
// 90 seconds ahead gives about 90. An absent or unreadable value falls back to the default
// lock-out.
qint64 ScryfallApi::_retry_after_ms(const HttpRequest& request) const
{
    const QByteArray value = request.response_header(QByteArrayLiteral("Retry-After")).trimmed();
    if (value.isEmpty())
        return _lockout_ms;
    bool ok = false;
    qint64 seconds = value.toLongLong(&ok);
    if (!ok) {
        const QDateTime when = parse_http_date(value);
        if (!when.isValid())
            return _lockout_ms;
        seconds = QDateTime::currentDateTimeUtc().secsTo(when);
    }
    // A date in the past or a negative number becomes 0, which means no wait, and a huge value
    // cannot lock the client beyond the maximum.
    seconds = std::clamp<qint64>(seconds, 0, max_retry_after_seconds);
    return seconds * _retry_after_second_ms;
}

// Returns 0 when no whole answer came, which the callers treat like any other status that is not
// 200.
int ScryfallApi::_status_of(const HttpRequest& request)
{
    // An answer that broke off is no answer: a status code alone does not make a body whole.
    // One stopped for running past any real answer did come, cut: its status says so, and its
    // body reads as no answer of the kind asked for.
    if (request.result_code() == HttpRequest::result_body_too_large)
        return request.response_code();
    return request.transfer_complete() ? request.response_code() : 0;
}

// --- JSON and records

QJsonObject ScryfallApi::_create_json(const QByteArray& body)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::IllegalUTF8String) {
        // Read as UTF-8 text: broken sequences become replacement characters.
        document = QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8(), &error);
    }
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    return document.object();
}

// A picture entry on the card itself decides, even when it lacks the wanted size; only a card
// without that entry is asked for its first face. Empty means that there is no picture.
QString ScryfallApi::_get_image_url(const QJsonObject& card)
{
    if (card.contains(field_image_uris))
        return string_field(card.value(field_image_uris).toObject(), field_border_crop);
    const QJsonArray faces = card.value(field_card_faces).toArray();
    if (!faces.isEmpty()) {
        const QJsonObject face = faces.first().toObject();
        if (face.contains(field_image_uris))
            return string_field(face.value(field_image_uris).toObject(), field_border_crop);
    }
    return {};
}

// A card with its own text returns it, even when empty. Otherwise the texts of the faces are
// joined, so "Draw a card." and "Flying" give "Draw a card. // Flying"; faces without text leave
// no gap.
QString ScryfallApi::_get_oracle_text(const QJsonObject& card)
{
    if (card.value(field_oracle_text).isString())
        return card.value(field_oracle_text).toString();
    QStringList texts;
    for (const QJsonValue& face : card.value(field_card_faces).toArray()) {
        const QJsonValue text = face.toObject().value(field_oracle_text);
        if (text.isString())
            texts.append(text.toString());
    }
    return texts.join(QStringLiteral(" // "));
}

std::optional<ScryfallErrorResponse> ScryfallApi::_create_error(const QJsonObject& answer)
{
    if (answer.isEmpty())
        return std::nullopt;
    ScryfallErrorResponse error;
    // Going through QVariant accepts a field sent as a number or as text. Fields that are absent
    // keep the defaults of the struct.
    if (answer.contains(field_code))
        error.code = answer.value(field_code).toVariant().toString();
    if (answer.contains(field_type))
        error.type = answer.value(field_type).toVariant().toString();
    if (answer.contains(field_status))
        error.status = answer.value(field_status).toVariant().toInt();
    if (answer.contains(field_details))
        error.details = answer.value(field_details).toVariant().toString();
    return error;
}

ScryfallSingleCardObject* ScryfallApi::_get_card(const QString& name)
{
    // A reference into the cache: looking up a new name inserts a null pointer, which the next
    // lines fill in place. Answers that name the same card thus share one record, and a pointer
    // handed out earlier sees later updates.
    ScryfallSingleCardObject*& card = _card_cache[name];
    if (!card)
        card = new ScryfallSingleCardObject(name, this);
    return card;
}

void ScryfallApi::_update_card(ScryfallSingleCardObject* card, const QJsonObject& json)
{
    card->update_from_json(json, _get_oracle_text(json));
}

void ScryfallApi::_print(const QString& text) const
{
    if (_print_debug_data)
        qCInfo(lc_cards, "%s", qPrintable(text));
}

// There are three outcomes: a response with a card, a response without one when the status is not
// 200 (its error is empty if the body held no JSON object), and nullopt when a 200 answer lacks
// the name or the picture URL.
std::optional<ScryfallSingleCardResponse> ScryfallApi::parse_single_card_answer(int status, const QByteArray& body)
{
    const QJsonObject json = _create_json(body);
    // The flag is tested here as well as in _print(), which saves formatting the whole JSON when
    // nobody wants the output.
    if (_print_debug_data)
        _print(QStringLiteral("[ScryfallApi] Single card search response json:\n")
               + QString::fromUtf8(QJsonDocument(json).toJson()));
    ScryfallSingleCardResponse response;
    if (status != 200) {
        response.error = _create_error(json);
        return response;
    }
    const QJsonValue name = json.value(field_name);
    if (json.isEmpty() || !name.isString() || name.toString().isEmpty() || _get_image_url(json).isEmpty()) {
        qCWarning(lc_cards, "[ScryfallApi] Single card search response json is missing one of the required fields.");
        return std::nullopt;
    }
    ScryfallSingleCardObject* card = _get_card(name.toString());
    _update_card(card, json);
    response.card = card;
    return response;
}

std::optional<ScryfallMultiCardResponse> ScryfallApi::parse_multi_card_answer(int status, const QByteArray& body)
{
    const QJsonObject json = _create_json(body);
    const QJsonValue data = json.value(field_data);
    if (_print_debug_data) {
        _print(QStringLiteral("[ScryfallApi] Multi card search response json, found %1 matching cards:")
                   .arg(json.value(field_total_cards).toInteger(0)));
        for (const QJsonValue& element : data.toArray())
            _print(QStringLiteral("[ScryfallApi] Card response:\n")
                   + QString::fromUtf8(QJsonDocument(element.toObject()).toJson()));
    }
    ScryfallMultiCardResponse response;
    response.status = status;
    if (status != 200) {
        response.error = _create_error(json);
        return response;
    }
    // An empty data array passes this test and gives a valid response with no cards; only a
    // missing or wrongly typed one is refused.
    if (json.isEmpty() || !data.isArray()) {
        qCWarning(lc_cards, "[ScryfallApi] Multi card search response json is missing data field.");
        return std::nullopt;
    }
    const QJsonArray cards = data.toArray();
    response.cards.reserve(cards.size());
    for (const QJsonValue& element : cards) {
        // An element that names no card cannot become a record.
        const QJsonObject card_json = element.toObject();
        const QJsonValue name = card_json.value(field_name);
        if (!name.isString() || name.toString().isEmpty())
            continue;
        // Unlike the single search, no picture is required here. Two elements with the same name
        // put the same pointer in the list twice, updated by each in turn.
        ScryfallSingleCardObject* card = _get_card(name.toString());
        _update_card(card, card_json);
        response.cards.append(card);
    }
    return response;
}

// Takes what follows the last dot, query included: "a/b.jpg?12" gives "jpg?12", which is why
// _image_format() searches within it. A slash after that dot means that it belonged to the host or
// a folder, not to a file name.
QString ScryfallApi::_image_extension(const QString& url)
{
    const qsizetype dot = url.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString extension = url.mid(dot + 1);
    return extension.contains(QLatin1Char('/')) ? QString() : extension;
}

// Returns string literals, which live as long as the program, so the bare pointer may be handed to
// a pool thread.
const char* ScryfallApi::_image_format(const QString& url)
{
    const QString extension = _image_extension(url);
    if (extension.contains(QLatin1String("jpg")))
        return "JPEG";
    if (extension.contains(QLatin1String("png")))
        return "PNG";
    if (extension.contains(QLatin1String("webp")))
        return "WEBP";
    qCWarning(lc_cards, "[ScryfallApi] Unknown image encoding: '%s'.", qPrintable(extension));
    return nullptr;
}

// Runs on a pool thread and uses nothing but its arguments, so it needs no lock. A null image
// means failure.
QImage ScryfallApi::_decode_picture(const QByteArray& body, const char* format)
{
    // Bytes that are not a picture of that kind at all fail here, before the decoder would
    // complain about them.
    static const QByteArray jpeg_magic("\xFF\xD8\xFF", 3);
    static const QByteArray png_magic("\x89PNG\r\n\x1A\n", 8);
    const bool looks_right = (qstrcmp(format, "JPEG") == 0 && body.startsWith(jpeg_magic))
                             || (qstrcmp(format, "PNG") == 0 && body.startsWith(png_magic))
                             || (qstrcmp(format, "WEBP") == 0 && body.size() >= 12 && body.startsWith("RIFF")
                                 && body.mid(8, 4) == "WEBP");
    if (!looks_right)
        return {};
    QImage image = QImage::fromData(body, format);
    if (image.isNull())
        return {};
    // The form the scene graph uploads as it is, so the render thread converts nothing.
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGBA8888_Premultiplied)
                                   : image.convertToFormat(QImage::Format_RGBX8888);
}

void ScryfallApi::_finish_decode(quint64 id, const QImage& image)
{
    // take() removes the entry before calling it, so a callback runs at most once and may itself
    // ask for another picture. An unknown id yields an empty callback and nothing happens.
    const ImageCallback deliver = _decodes.take(id);
    if (deliver)
        deliver(image);
}

// --- operations

void ScryfallApi::autocomplete(const QString& query, NamesCallback done, QObject* context)
{
    const Waiter<const QStringList&> deliver(std::move(done), context);
    if (query.size() < autocomplete_min_query_size) {
        // Even an answer known at once is delivered at a later event-loop turn, so a caller's
        // callback does not run before its call has returned.
        QTimer::singleShot(0, this, [deliver] { deliver(QStringList()); });
        return;
    }
    const QString url = _create_request_url(category_cards, subcategory_autocomplete, {{parameter_query, query}});
    _create_request(url, [deliver](const HttpRequest& request) {
        QStringList names;
        if (_status_of(request) == 200) {
            for (const QJsonValue& name : _create_json(request.response_body()).value(field_data).toArray()) {
                if (name.isString())
                    names.append(name.toString());
            }
        }
        // A failed request delivers an empty list too; the caller cannot tell it from a query
        // without matches.
        deliver(names);
    });
}

void ScryfallApi::single_card_search(const QString& card_name, bool fuzzy, SingleCardCallback done, QObject* context)
{
    const Waiter<const std::optional<ScryfallSingleCardResponse>&> deliver(std::move(done), context);
    const QString url = _create_request_url(category_cards, subcategory_named,
                                            {{fuzzy ? parameter_fuzzy : parameter_exact, card_name}});
    _create_request(url, [this, deliver](const HttpRequest& request) {
        deliver(parse_single_card_answer(_status_of(request), request.response_body()));
    });
}

void ScryfallApi::multi_card_search(const QString& query, MultiCardCallback done, QObject* context,
                                    AbandonedCallback abandoned)
{
    const Waiter<const std::optional<ScryfallMultiCardResponse>&> deliver(std::move(done), context);
    const QString url = _create_request_url(category_cards, subcategory_search, {{parameter_query, query}});
    _create_request(
        url,
        [this, deliver](const HttpRequest& request) {
            std::optional<ScryfallMultiCardResponse> response = parse_multi_card_answer(_status_of(request), request.response_body());
            // A failed connection has status 0, which still produces a response, so the flag gets
            // through to the caller in that case.
            if (response)
                response->secure_connection_failed = request.secure_connection_failed();
            deliver(response);
        },
        std::move(abandoned));
}

void ScryfallApi::full_search(const Parameters& query_terms, NamesCallback done, int page, ScryfallEnums::Order order,
                              ScryfallEnums::OrderDirection direction, ScryfallEnums::Unique unique, QObject* context)
{
    const Waiter<const QStringList&> deliver(std::move(done), context);
    QStringList terms;
    // Each pair becomes "key:value", so ("type", "elf") turns into "type:elf". The joined terms
    // form one query, to which the URL builder adds the language.
    for (const auto& [key, value] : query_terms)
        terms.append(key + QLatin1Char(':') + value);
    const Parameters parameters{
        {parameter_query, terms.join(parameters_query_concatenation)},
        {parameter_page, QString::number(page)},
        {parameter_order, ScryfallEnums::order_to_string(order)},
        {parameter_direction, ScryfallEnums::order_direction_to_string(direction)},
        {parameter_unique, ScryfallEnums::unique_to_string(unique)},
    };
    const QString url = _create_request_url(category_cards, subcategory_search, parameters);
    _create_request(url, [deliver](const HttpRequest& request) {
        QStringList names;
        if (_status_of(request) == 200) {
            // Only names are read here, in the order of the answer and with repeats kept; no card
            // record is made or updated.
            for (const QJsonValue& card : _create_json(request.response_body()).value(field_data).toArray()) {
                const QJsonValue name = card.toObject().value(field_name);
                if (name.isString())
                    names.append(name.toString());
            }
        }
        deliver(names);
    });
}

void ScryfallApi::rulings_by_url(const QString& url, NamesCallback done, QObject* context, AbandonedCallback abandoned)
{
    _rulings_by_url(
        url, [done = std::move(done)](const QStringList& rulings, bool) {
            if (done)
                done(rulings);
        },
        context, std::move(abandoned));
}

void ScryfallApi::_rulings_by_url(const QString& url, RulingsCallback done, QObject* context, AbandonedCallback abandoned)
{
    // A Waiter passes on a single value, so the rulings and their flag travel as a pair. The
    // wrapping lambda is itself never empty, hence the test of done inside it.
    const Waiter<std::pair<QStringList, bool>> deliver(
        [done = std::move(done)](const std::pair<QStringList, bool>& answer) {
            if (done)
                done(answer.first, answer.second);
        },
        context);
    _create_request(
        url,
        [this, deliver](const HttpRequest& request) {
            QStringList rulings;
            if (_status_of(request) != 200) {
                deliver({rulings, false});
                return;
            }
            const QJsonObject json = _create_json(request.response_body());
            if (_print_debug_data)
                _print(QStringLiteral("[ScryfallApi] Rulings by url search response json:\n")
                       + QString::fromUtf8(QJsonDocument(json).toJson()));
            const QJsonValue data = json.value(field_data);
            for (const QJsonValue& ruling : data.toArray()) {
                const QJsonValue comment = ruling.toObject().value(field_comment);
                if (comment.isString())
                    rulings.append(comment.toString());
            }
            // A body that is no list of rulings is no answer, whatever its status said.
            deliver({rulings, data.isArray()});
        },
        std::move(abandoned));
}

void ScryfallApi::rulings_by_card(const ScryfallSingleCardObject* card, RulingsCallback done, QObject* context,
                                  AbandonedCallback abandoned)
{
    const QString url = card ? string_field(card->json(), field_rulings_uri) : QString();
    if (url.isEmpty()) {
        // Nothing to ask: that the card has none is the answer.
        const Waiter<bool> deliver(
            [done = std::move(done)](bool) {
                if (done)
                    done({}, true);
            },
            context);
        QTimer::singleShot(0, this, [deliver] { deliver(true); });
        return;
    }
    _rulings_by_url(url, std::move(done), context, std::move(abandoned));
}

void ScryfallApi::card_image_by_url(const QString& url, ImageCallback done, QObject* context,
                                    AbandonedCallback abandoned)
{
    const Waiter<const QImage&> deliver(std::move(done), context);
    if (!HttpRequest::can_fetch(url)) {
        // Nothing could ever come: this picture fails now, and holds up no other request.
        qCWarning(lc_cards, "[ScryfallApi] Picture URL cannot be fetched: '%s'.", qPrintable(url));
        QTimer::singleShot(0, this, [deliver] { deliver(QImage()); });
        return;
    }
    _create_request(
        url,
        [this, deliver](const HttpRequest& request) {
            // Only a whole picture is decoded: a cut one could still show in part.
            const char* format = request.transfer_complete() && _status_of(request) == 200
                ? _image_format(request.url())
                : nullptr;
            if (!format) {
                deliver(QImage());
                return;
            }
            // Decoded on a pool thread; the result comes back on this thread, and never once
            // the client is gone.
            const quint64 id = ++_next_decode;
            _decodes.insert(id, [deliver](const QImage& image) { deliver(image); });
            QThreadPool::globalInstance()->start(
                [guard = _decode_guard, id, body = request.response_body(), format] {
                    const QImage image = _decode_picture(body, format);
                    // Taken only after decoding, so a client being destroyed waits for a short
                    // post and not for a whole picture.
                    QMutexLocker lock(&guard->mutex);
                    if (ScryfallApi* api = guard->api) {
                        QMetaObject::invokeMethod(
                            api, [api, id, image] { api->_finish_decode(id, image); }, Qt::QueuedConnection);
                    }
                });
        },
        std::move(abandoned), max_picture_bytes);
}

void ScryfallApi::card_image_by_card(const ScryfallSingleCardObject* card, ImageCallback done, QObject* context,
                                     AbandonedCallback abandoned)
{
    // A null card is treated like one without a picture: the caller gets a null image at a later
    // turn.
    const QString url = card ? _get_image_url(card->json()) : QString();
    if (url.isEmpty()) {
        // A card without a picture must not hold the one-at-a-time queue until the time-out.
        const Waiter<const QImage&> deliver(std::move(done), context);
        QTimer::singleShot(0, this, [deliver] { deliver(QImage()); });
        return;
    }
    card_image_by_url(url, std::move(done), context, std::move(abandoned));
}
