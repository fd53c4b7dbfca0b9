#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "scryfall_enums.h"
#include "scryfall_error_response.h"
#include "scryfall_multi_card_response.h"
#include "scryfall_single_card_object.h"
#include "scryfall_single_card_response.h"

class HttpRequest;
class QQmlEngine;
class QJSEngine;

// The process-wide client of the card database web API. Every request goes through one queue
// that keeps at most one API request and one picture in flight, spaces the starts, keeps to
// the service's rate limits and abandons a request that takes too long. Answers become card
// records, kept in a cache by card name for the whole run.
//
// Results are delivered on the UI thread, at a later event-loop turn, to the callback given.
// An operation whose request is abandoned on the time-out never delivers; the time-out is
// announced by request_timeout. With a context object, nothing is delivered once it is gone.
class ScryfallApi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Parameters in the order in which they go into the URL.
    using Parameters = QList<QPair<QString, QString>>;
    using NamesCallback = std::function<void(const QStringList&)>;
    using SingleCardCallback = std::function<void(const std::optional<ScryfallSingleCardResponse>&)>;
    using MultiCardCallback = std::function<void(const std::optional<ScryfallMultiCardResponse>&)>;
    using ImageCallback = std::function<void(const QImage&)>;
    using AbandonedCallback = std::function<void()>;
    // The rulings, and whether the card database gave them: false for an answer that was
    // none (an error status, a body cut short or unreadable), which is worth asking again.
    using RulingsCallback = std::function<void(const QStringList& rulings, bool answered)>;

    static constexpr int autocomplete_min_query_size = 5;
    static constexpr double request_throttle_time_in_seconds = 0.15;
    static constexpr double request_timeout_time_in_seconds = 8.0;
    // The service allows 2 searches or named lookups a second, and locks a client out after
    // an HTTP 429 (for 30 s when the answer gives no Retry-After).
    static constexpr double search_spacing_time_in_seconds = 0.5;
    static constexpr double rate_limit_lockout_time_in_seconds = 30.0;
    // A card picture is a few hundred KB; a body past this is no card picture, and the
    // transfer stops as the bytes arrive.
    static constexpr qint64 max_picture_bytes = 16LL * 1024 * 1024;
    // A page of search results is a few MB at most; an answer past this is not one, and the
    // transfer stops as the bytes arrive.
    static constexpr qint64 max_answer_bytes = 32LL * 1024 * 1024;
    // A Retry-After beyond this is not believed.
    static constexpr int max_retry_after_seconds = 600;
    static constexpr const char* default_url_scryfall_api = "https://api.scryfall.com";
    // The live service's API host: links to it in answers are API requests whatever the base URL.
    static constexpr const char* service_api_host = "api.scryfall.com";

    static inline const QString category_cards = QStringLiteral("cards");
    static inline const QString subcategory_autocomplete = QStringLiteral("autocomplete");
    static inline const QString subcategory_named = QStringLiteral("named");
    static inline const QString subcategory_search = QStringLiteral("search");
    static inline const QString parameter_query = QStringLiteral("q");
    static inline const QString parameter_exact = QStringLiteral("exact");
    static inline const QString parameter_fuzzy = QStringLiteral("fuzzy");
    static inline const QString parameter_lang = QStringLiteral("lang");
    static inline const QString parameter_page = QStringLiteral("page");
    static inline const QString parameter_order = QStringLiteral("order");
    static inline const QString parameter_direction = QStringLiteral("dir");
    static inline const QString parameter_unique = QStringLiteral("unique");
    static inline const QString field_data = QStringLiteral("data");
    static inline const QString field_name = QStringLiteral("name");
    static inline const QString field_oracle_text = QStringLiteral("oracle_text");
    static inline const QString field_flavor_text = QStringLiteral("flavor_text");
    static inline const QString field_card_faces = QStringLiteral("card_faces");
    static inline const QString field_image_uris = QStringLiteral("image_uris");
    static inline const QString field_border_crop = QStringLiteral("border_crop");
    static inline const QString field_rulings_uri = QStringLiteral("rulings_uri");
    static inline const QString field_comment = QStringLiteral("comment");
    static inline const QString field_total_cards = QStringLiteral("total_cards");
    static inline const QString field_code = QStringLiteral("code");
    static inline const QString field_type = QStringLiteral("type");
    static inline const QString field_status = QStringLiteral("status");
    static inline const QString field_details = QStringLiteral("details");
    static inline const QString slash = QStringLiteral("/");
    static inline const QString parameters_start = QStringLiteral("?");
    static inline const QString parameters_value = QStringLiteral("=");
    static inline const QString parameters_concatenation = QStringLiteral("&");
    static inline const QString parameters_query_concatenation = QStringLiteral("+");

    // base_url: scheme and host of the API (a trailing slash is dropped).
    explicit ScryfallApi(const QUrl& base_url = QUrl(QString::fromLatin1(default_url_scryfall_api)),
                         QObject* parent = nullptr);
    ~ScryfallApi() override;

    static ScryfallApi* instance() { return _instance; }
    static ScryfallApi* create(QQmlEngine*, QJSEngine*);

    QString url_scryfall_api() const { return _base_url; }

    // --- operations
    void autocomplete(const QString& query, NamesCallback done, QObject* context = nullptr);
    void single_card_search(const QString& card_name, bool fuzzy, SingleCardCallback done,
                            QObject* context = nullptr);
    void single_card_search(const QString& card_name, SingleCardCallback done, QObject* context = nullptr)
    {
        single_card_search(card_name, true, std::move(done), context);
    }
    void multi_card_search(const QString& query, MultiCardCallback done, QObject* context = nullptr,
                           AbandonedCallback abandoned = {});
    void full_search(const Parameters& query_terms, NamesCallback done, int page = 1,
                     ScryfallEnums::Order order = ScryfallEnums::Order::Name,
                     ScryfallEnums::OrderDirection direction = ScryfallEnums::OrderDirection::Auto,
                     ScryfallEnums::Unique unique = ScryfallEnums::Unique::Cards,
                     QObject* context = nullptr);
    void rulings_by_url(const QString& url, NamesCallback done, QObject* context = nullptr,
                        AbandonedCallback abandoned = {});
    void rulings_by_card(const ScryfallSingleCardObject* card, RulingsCallback done,
                         QObject* context = nullptr, AbandonedCallback abandoned = {});
    void card_image_by_url(const QString& url, ImageCallback done, QObject* context = nullptr,
                           AbandonedCallback abandoned = {});
    void card_image_by_card(const ScryfallSingleCardObject* card, ImageCallback done,
                            QObject* context = nullptr, AbandonedCallback abandoned = {});

    // --- answers to records (also used directly by the benchmarks)
    std::optional<ScryfallSingleCardResponse> parse_single_card_answer(int status, const QByteArray& body);
    std::optional<ScryfallMultiCardResponse> parse_multi_card_answer(int status, const QByteArray& body);

    // The cached record of a card name, or null.
    ScryfallSingleCardObject* cached_card(const QString& name) const { return _card_cache.value(name); }
    int cached_card_count() const { return int(_card_cache.size()); }

    // --- helpers on card JSON and answers
    static QJsonObject _create_json(const QByteArray& body);
    static QString _get_image_url(const QJsonObject& card);
    static QString _get_oracle_text(const QJsonObject& card);
    static std::optional<ScryfallErrorResponse> _create_error(const QJsonObject& answer);
    // The text after the URL's last full stop, or nothing when a slash follows it.
    static QString _image_extension(const QString& url);

    // --- settings; the intervals can be shortened for tests
    void set_locale(const QString& locale) { _locale = locale; }
    // The locale in use for translations unless one was set.
    QString locale_name() const;
    QString language() const;
    void set_print_debug_data(bool on) { _print_debug_data = on; }
    bool print_debug_data() const { return _print_debug_data; }
    void set_request_throttle_ms(int ms) { _throttle_ms = ms; }
    void set_request_timeout_ms(int ms) { _timeout_ms = ms; }
    void set_search_spacing_ms(int ms) { _search_spacing_ms = ms; }
    void set_rate_limit_lockout_ms(int ms) { _lockout_ms = ms; }
    // How long one second of a Retry-After answer holds the API requests.
    void set_retry_after_second_ms(int ms) { _retry_after_second_ms = ms; }
    int request_throttle_ms() const { return _throttle_ms; }
    int request_timeout_ms() const { return _timeout_ms; }

    // --- state, for the card page and for tests
    bool has_request_in_flight() const { return _lanes[0].in_flight || _lanes[1].in_flight; }
    int queued_request_count() const { return int(_request_queue.size()); }
    int requests_started() const { return _requests_started; }
    bool is_rate_limited() const;
    // How long API requests are still held after a 429, in the service's seconds (rounded up;
    // 0 when they are not held).
    int rate_limit_seconds_left() const;

Q_SIGNALS:
    // A request in flight was abandoned on the time-out.
    void request_timeout();
    void request_started(const QString& url);

private:
    enum class RequestKind {
        Search,     // searches and named lookups, held by the search spacing
        OtherApi,   // any other call of the API
        Other,      // pictures and anything not on the API's host: held by neither limit
    };
    struct PendingRequest
    {
        HttpRequest* request = nullptr;
        RequestKind kind = RequestKind::Other;
        std::function<void(const HttpRequest&)> on_complete;
        AbandonedCallback on_abandoned;
    };
    using PendingPtr = std::shared_ptr<PendingRequest>;

    QString _create_request_url(const QString& category, const QString& subcategory,
                                Parameters parameters) const;
    void _apply_language_parameter(const QString& subcategory, Parameters& parameters) const;
    HttpRequest* _create_request(const QString& url, std::function<void(const HttpRequest&)> on_complete,
                                 AbandonedCallback on_abandoned = {}, qint64 max_body_bytes = 0);
    void _rulings_by_url(const QString& url, RulingsCallback done, QObject* context, AbandonedCallback abandoned);
    RequestKind _kind_of(const QString& url) const;
    qint64 _ready_at(RequestKind kind) const;
    void _try_start_queue();
    void _start(const PendingPtr& entry);
    void _on_request_complete(const PendingPtr& entry);
    void _on_request_timeout(int lane);
    qint64 _retry_after_ms(const HttpRequest& request) const;
    ScryfallSingleCardObject* _get_card(const QString& name);
    void _update_card(ScryfallSingleCardObject* card, const QJsonObject& json);
    // The format to decode a picture at this URL as, or null (with the error line).
    static const char* _image_format(const QString& url);
    // Runs on a pool thread: no frame waits for a JPEG.
    static QImage _decode_picture(const QByteArray& body, const char* format);
    // Back on this thread with a decoded picture.
    void _finish_decode(quint64 id, const QImage& image);
    void _print(const QString& text) const;
    static int _status_of(const HttpRequest& request);

    static ScryfallApi* _instance;

    QString _base_url;
    QString _locale;
    bool _print_debug_data = false;
    int _throttle_ms = int(request_throttle_time_in_seconds * 1000);
    int _timeout_ms = int(request_timeout_time_in_seconds * 1000);
    int _search_spacing_ms = int(search_spacing_time_in_seconds * 1000);
    int _lockout_ms = int(rate_limit_lockout_time_in_seconds * 1000);
    int _retry_after_second_ms = 1000;

    QNetworkAccessManager _network;
    // Two lanes of one request in flight each: the API's calls, and pictures (and anything
    // else off the API's host), so that a silent picture host never holds up a search.
    struct Lane
    {
        PendingPtr in_flight;
        QTimer timeout;
    };
    static int _lane_of(RequestKind kind) { return kind == RequestKind::Other ? 1 : 0; }
    Lane _lanes[2];
    std::deque<PendingPtr> _request_queue;
    QTimer _request_throttler;
    // Wakes the queue when only the rate limits hold its requests back.
    QTimer _request_hold;
    QElapsedTimer _clock;
    qint64 _last_search_start_ms = -1;
    qint64 _locked_until_ms = 0;
    int _requests_started = 0;
    QHash<QString, ScryfallSingleCardObject*> _card_cache;

    // Pool threads post decoded pictures back only while the client lives: the destructor
    // clears api under the lock, and events posted before are dropped with the client.
    struct DecodeGuard
    {
        QMutex mutex;
        ScryfallApi* api = nullptr;
    };
    std::shared_ptr<DecodeGuard> _decode_guard;
    QHash<quint64, ImageCallback> _decodes;
    quint64 _next_decode = 0;
};
