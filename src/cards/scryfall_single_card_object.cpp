/*
 * Keeps one card's texts and fetches its picture and rulings on request. Both fetches work alike:
 * a running flag is set, the client is asked, and its callback stores the result, clears the flag,
 * signals and then tells the caller. The time-out callback only clears the flag and signals.
 */
#include "scryfall_single_card_object.h"

#include <QJsonValue>
#include <QTimer>

#include "scryfall_api.h"

ScryfallSingleCardObject::ScryfallSingleCardObject(const QString& name, ScryfallApi* api)
    : QObject(api), _api(api), _name(name)
{
}

void ScryfallSingleCardObject::update_from_json(const QJsonObject& json, const QString& oracle_text)
{
    _json = json;
    _oracle_text = oracle_text;
    // An answer without flavour text keeps the one an earlier answer brought.
    const QJsonValue flavor = json.value(QLatin1String("flavor_text"));
    if (flavor.isString())
        _flavor_text = flavor.toString();
    Q_EMIT text_changed();
}

void ScryfallSingleCardObject::_deliver_later(std::function<void(bool)> done, QObject* context)
{
    const QPointer<QObject> guard(context);
    // A null guard alone could mean either that no context was given or that it has been
    // destroyed; only the second must stop the delivery.
    const bool has_context = context != nullptr;
    QTimer::singleShot(0, this, [done = std::move(done), guard, has_context] {
        if (done && (!has_context || guard))
            done(false);
    });
}

void ScryfallSingleCardObject::retrieve_image(std::function<void(bool)> done, QObject* context)
{
    if (_is_image_downloaded || _is_image_dowloading || !_api) {
        _deliver_later(std::move(done), context);
        return;
    }
    // Set before the signal and the request, so a call made from a listener finds the fetch
    // running and starts no second one.
    _is_image_dowloading = true;
    Q_EMIT image_changed();
    const QPointer<QObject> guard(context);
    const bool has_context = context != nullptr;
    _api->card_image_by_card(
        this,
        [this, done = std::move(done), guard, has_context](const QImage& image) {
            _image = image;
            _is_image_dowloading = false;
            // Set even for a null image, so a card without a picture is not requested again.
            _is_image_downloaded = true;
            Q_EMIT image_changed();
            if (done && (!has_context || guard))
                done(true);
        },
        this,
        [this] {
            // Abandoned on the time-out: the waiter is dropped, the record may fetch again.
            _is_image_dowloading = false;
            Q_EMIT image_changed();
        });
}

void ScryfallSingleCardObject::retrieve_rulings(std::function<void(bool)> done, QObject* context)
{
    if (_are_rulings_downloaded || _are_rulings_downloading || !_api) {
        _deliver_later(std::move(done), context);
        return;
    }
    _are_rulings_downloading = true;
    Q_EMIT rulings_changed();
    const QPointer<QObject> guard(context);
    const bool has_context = context != nullptr;
    _api->rulings_by_card(
        this,
        [this, done = std::move(done), guard, has_context](const QStringList& rulings, bool answered) {
            _rulings = rulings;
            _are_rulings_downloading = false;
            // An answer that was none (a 429 while the service holds API requests, a 500, a
            // body cut short) is not the card's rulings: the card asks again when next opened.
            _are_rulings_downloaded = answered;
            Q_EMIT rulings_changed();
            // Passes true even when answered was false; callers learn whether the rulings really
            // came from are_rulings_downloaded, as the search panel does.
            if (done && (!has_context || guard))
                done(true);
        },
        this,
        [this] {
            // The caller's callback is not run here; the panel learns of it through
            // request_timeout.
            _are_rulings_downloading = false;
            Q_EMIT rulings_changed();
        });
}
