#include "http_request.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace {

// Redirect chains longer than this are loops or worse.
constexpr int max_redirects = 10;

// Qt reports an HTTP error status as a reply error; for us that is a completed transfer whose
// status the caller judges.
bool is_http_status_error(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

} // namespace

HttpRequest::HttpRequest(const QString& url, QObject* parent) : QObject(parent), _url(url) {}

HttpRequest::~HttpRequest()
{
    _release_reply();
    if (_save_file)
        _save_file->cancelWriting();
}

QByteArray HttpRequest::user_agent()
{
    return QByteArrayLiteral("Tableside/" TABLESIDE_VERSION);
}

void HttpRequest::attach(QObject* owner, QNetworkAccessManager* network)
{
    setParent(owner);
    if (_request)
        return;
    if (!network) {
        _owned_network = std::make_unique<QNetworkAccessManager>();
        network = _owned_network.get();
    }
    _request = network;
}

void HttpRequest::set_header(const QByteArray& name, const QByteArray& value)
{
    Q_ASSERT_X(is_set_up(), "HttpRequest::set_header", "HttpRequest not set up.");
    _headers.append({name, value});
}

void HttpRequest::set_download_file(const QString& path)
{
    Q_ASSERT_X(is_set_up(), "HttpRequest::set_download_file", "HttpRequest not set up.");
    _download_file = path;
}

QString HttpRequest::get_download_file() const
{
    Q_ASSERT_X(is_set_up(), "HttpRequest::get_download_file", "HttpRequest not set up.");
    return _download_file;
}

double HttpRequest::get_body_size() const
{
    Q_ASSERT_X(is_set_up(), "HttpRequest::get_body_size", "HttpRequest not set up.");
    return double(_body_size);
}

double HttpRequest::get_downloaded_bytes() const
{
    Q_ASSERT_X(is_set_up(), "HttpRequest::get_downloaded_bytes", "HttpRequest not set up.");
    return double(_downloaded_bytes);
}

QByteArray HttpRequest::response_header(const QByteArray& name) const
{
    for (const auto& [key, value] : _response_headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void HttpRequest::make_request()
{
    Q_ASSERT_X(is_set_up(), "HttpRequest::make_request", "HttpRequest not set up.");
    Q_ASSERT_X(!_reply && !_completed && !_pending_failure, "HttpRequest::make_request",
               "HttpRequest fetches once.");

    const QUrl url(_url);
    const QString scheme = url.scheme().toLower();
    if (_url.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning("[HttpRequest] Error while making http request to url: '%s', error code '%d'.",
                 qPrintable(_url), int(QNetworkReply::ProtocolUnknownError));
        return;
    }

    if (!_download_file.isEmpty()) {
        _save_file = std::make_unique<QSaveFile>(_download_file);
        if (!_save_file->open(QIODevice::WriteOnly)) {
            // Not a refused start: the caller still hears of it, at a later turn.
            _save_file.reset();
            _result_code = result_download_file_error;
            QMetaObject::invokeMethod(this, &HttpRequest::_complete_without_answer, Qt::QueuedConnection);
            _pending_failure = true;
            return;
        }
    }

    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", user_agent());
    for (const auto& [name, value] : _headers)
        request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(max_redirects);

    _reply = _request->get(request);
    connect(_reply, &QNetworkReply::metaDataChanged, this, &HttpRequest::_on_meta_data_changed);
    connect(_reply, &QNetworkReply::readyRead, this, &HttpRequest::_on_ready_read);
    connect(_reply, &QNetworkReply::finished, this, &HttpRequest::_on_finished);
    connect(_reply, &QNetworkReply::redirected, this, [this] {
        // What a redirect answer carried is not the body that was asked for.
        _body.clear();
        _downloaded_bytes = 0;
        _body_size = -1;
    });
}

void HttpRequest::cancel_request()
{
    Q_ASSERT_X(is_set_up(), "HttpRequest::cancel_request", "HttpRequest not set up.");
    _pending_failure = false;
    _release_reply();
    if (_save_file) {
        _save_file->cancelWriting();
        _save_file.reset();
    }
}

void HttpRequest::_complete_without_answer()
{
    if (!_pending_failure)
        return;
    _pending_failure = false;
    qInfo("[HttpRequest] Request url: '%s', responded with result: '%d' and response code: '%d'.",
          qPrintable(_url), _result_code, 0);
    _completed = true;
    Q_EMIT request_complete();
}

void HttpRequest::_release_reply()
{
    if (!_reply)
        return;
    QNetworkReply* reply = _reply;
    _reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void HttpRequest::_on_meta_data_changed()
{
    if (!_reply)
        return;
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    _body_size = length.isValid() ? length.toLongLong() : -1;
}

void HttpRequest::_on_ready_read()
{
    if (!_reply)
        return;
    const QByteArray chunk = _reply->readAll();
    _downloaded_bytes += chunk.size();
    if (_save_file) {
        if (!_file_failed && _save_file->write(chunk) != chunk.size())
            _file_failed = true;
    } else {
        _body.append(chunk);
    }
}

void HttpRequest::_on_finished()
{
    if (!_reply)
        return;
    _on_ready_read();
    QNetworkReply* reply = _reply;
    _reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status_code = status.isValid() ? status.toInt() : 0;
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError || (status_code != 0 && is_http_status_error(error)))
        _result_code = result_success;
    else
        _result_code = int(error);
    // A body shorter than its announced length was cut off, whatever the reply says: under load
    // a connection closed by the server mid-body can end without an error. (A compressed body is
    // counted after decompression, so its length says nothing here.)
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (_result_code == result_success && length.isValid() && (encoding.isEmpty() || encoding == "identity")
        && length.toLongLong() != _downloaded_bytes)
        _result_code = int(QNetworkReply::RemoteHostClosedError);
    for (const auto& pair : reply->rawHeaderPairs())
        _response_headers.append(pair);

    if (_save_file) {
        if (_file_failed && _result_code == result_success)
            _result_code = result_download_file_error;
        if (_result_code == result_success && status_code == 200) {
            if (!_save_file->commit())
                _result_code = result_download_file_error;
        } else {
            _save_file->cancelWriting();
        }
        _save_file.reset();
    }

    qInfo("[HttpRequest] Request url: '%s', responded with result: '%d' and response code: '%d'.",
          qPrintable(_url), _result_code, status_code);
    _response_code = status_code;
    _response_body = std::move(_body);
    _body = QByteArray();
    _completed = true;
    Q_EMIT request_complete();
}

QDateTime parse_http_date(const QByteArray& text)
{
    static const QRegularExpression imf(QStringLiteral(
        "^[A-Z][a-z]{2}, (\\d{2}) ([A-Z][a-z]{2}) (\\d{4}) (\\d{2}):(\\d{2}):(\\d{2}) GMT$"));
    static const QRegularExpression rfc850(QStringLiteral(
        "^[A-Z][a-z]+, (\\d{2})-([A-Z][a-z]{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2}) GMT$"));
    static const QRegularExpression asctime(QStringLiteral(
        "^[A-Z][a-z]{2} ([A-Z][a-z]{2}) ([ \\d]\\d) (\\d{2}):(\\d{2}):(\\d{2}) (\\d{4})$"));
    static const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QString value = QString::fromLatin1(text.trimmed());
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    auto number = [](const QRegularExpressionMatch& m, int i) { return m.captured(i).trimmed().toInt(); };
    if (const auto m = imf.match(value); m.hasMatch()) {
        day = number(m, 1), month = int(months.indexOf(m.captured(2))) + 1, year = number(m, 3);
        hour = number(m, 4), minute = number(m, 5), second = number(m, 6);
    } else if (const auto m = rfc850.match(value); m.hasMatch()) {
        day = number(m, 1), month = int(months.indexOf(m.captured(2))) + 1, year = number(m, 3);
        hour = number(m, 4), minute = number(m, 5), second = number(m, 6);
        // A two-digit year more than 50 years ahead is in the past century (RFC 9110).
        const int this_year = QDateTime::currentDateTimeUtc().date().year();
        year += this_year / 100 * 100;
        if (year > this_year + 50)
            year -= 100;
    } else if (const auto m = asctime.match(value); m.hasMatch()) {
        month = int(months.indexOf(m.captured(1))) + 1, day = number(m, 2), year = number(m, 6);
        hour = number(m, 3), minute = number(m, 4), second = number(m, 5);
    } else {
        return {};
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (month < 1 || !date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}
