/*
 * Fetches one URL with a GET and keeps the body in memory, or streams it into a temporary file
 * that replaces the target after a complete 200 answer. An object is attached to a network manager
 * first, then given its headers and target file, then started once with make_request(). From there
 * the reply's signals drive it: headers and chunks are checked against the size cap, and the end
 * of the transfer settles the result code and emits request_complete(). A transfer stopped early
 * reports through a queued call instead, which cancel_request() can still disarm. Helpers for
 * temporary file names, file replacement and HTTP dates follow the same rules.
 */
#include "http_request.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include "log_categories.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

// The temporary file a download streams into. It is created new (never an existing file, never
// through a link), every byte is checked as it is written, and it is synced before it may
// replace the target, so a full disk shows here and not as a short file later.
class DownloadSink
{
public:
    explicit DownloadSink(const QString& target) : _target(target) {}
    ~DownloadSink() { discard(); }

    bool open()
    {
        // The temporary file sits beside its target because rename() cannot move a file across
        // file systems.
        const QString dir = QFileInfo(_target).absolutePath();
        // Another random name is tried when the last one was taken, up to 16 times; a different
        // failure, such as a missing directory, ends the loop at once.
        for (int attempt = 0; attempt < 16 && !is_open(); ++attempt) {
            _path = QDir(dir).filePath(partial_download_name(QStringLiteral("partial")));
#ifdef Q_OS_WIN
            _file.setFileName(_path);
            if (!_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) && !QFileInfo::exists(_path))
                break;
#else
            // O_EXCL makes an existing name fail with EEXIST, which the loop relies on to try
            // again. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
            _fd = ::open(QFile::encodeName(_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (_fd < 0 && errno != EEXIST) {
                _fail(errno);
                break;
            }
#endif
        }
        if (!is_open()) {
#ifdef Q_OS_WIN
            _error = _file.errorString();
#endif
            // Sixteen taken names in a row leave no system error behind, so the reason is given
            // here.
            if (_error.isEmpty())
                _error = QStringLiteral("no temporary file could be made");
            // The last name tried was not created by this object. Forgetting it keeps discard()
            // from deleting a file that belongs to someone else.
            _path.clear();
            return false;
        }
        return true;
    }

    bool write(const QByteArray& data)
    {
        // An error sticks: after one failed write the file has a gap, so later chunks are refused
        // and neither finish() nor commit() succeeds.
        if (!is_open() || !_error.isEmpty())
            return false;
#ifdef Q_OS_WIN
        if (_file.write(data) != data.size()) {
            _full = _file.error() == QFileDevice::ResourceError;
            _error = _file.errorString();
            return false;
        }
#else
        const char* at = data.constData();
        qsizetype left = data.size();
        // write() may take less than it was given: if it takes 600 of 1000 bytes, the next round
        // starts 600 bytes further on with 400 left. An interrupted call is repeated with nothing
        // moved.
        while (left > 0) {
            const ssize_t n = ::write(_fd, at, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A return of 0 sets no errno, so it is reported as an I/O error rather than as
                // whatever errno held before.
                _fail(n < 0 ? errno : EIO);
                return false;
            }
            at += n;
            left -= n;
        }
#endif
        return true;
    }

    // Syncs and closes the file; false (with the reason) when any byte did not reach the disk.
    bool finish()
    {
        // A second call is allowed: the file is closed by then but its path is kept, so the answer
        // is still true if nothing failed. _on_finished() and then _close_download() both call
        // this for one download.
        if (!is_open())
            return _error.isEmpty() && !_path.isEmpty();
#ifdef Q_OS_WIN
        if (_error.isEmpty() && (!_file.flush() || !FlushFileBuffers(HANDLE(_get_osfhandle(_file.handle())))))
            _error = _file.errorString();
        _file.close();
#else
        if (_error.isEmpty() && ::fsync(_fd) != 0)
            _fail(errno);
        // close() can be the first to report a failed write, on a network file system for one, so
        // its result counts too. An earlier error is kept, being nearer the cause.
        if (::close(_fd) != 0 && _error.isEmpty())
            _fail(errno);
        // Cleared even when close() failed, so that discard() does not close a number that may by
        // now belong to another file.
        _fd = -1;
#endif
        return _error.isEmpty();
    }

    // Moves the finished file over the target: a link there is replaced, never written through.
    bool commit()
    {
        // Expects finish() to have succeeded, since the bytes must be on disk before they take the
        // target's place.
        if (_path.isEmpty() || !_error.isEmpty())
            return false;
        const bool ok = replace_file(_path, _target, &_error);
#ifndef Q_OS_WIN
        _full = !ok && errno == ENOSPC;
#endif
        // After a failed move the path stays set, and discard() then removes the temporary file.
        if (ok)
            _path.clear();
        return ok;
    }

    // Can run in any state, also twice: it closes what is open and removes the temporary file
    // unless commit() has moved it. The destructor relies on this to leave nothing behind on every
    // way out.
    void discard()
    {
#ifdef Q_OS_WIN
        if (_file.isOpen())
            _file.close();
#else
        if (_fd >= 0)
            ::close(_fd);
        _fd = -1;
#endif
        if (!_path.isEmpty())
            QFile::remove(_path);
        _path.clear();
    }

    QString path() const { return _path; }
    QString error() const { return _error; }
    bool full() const { return _full; }

private:
#ifdef Q_OS_WIN
    bool is_open() const { return _file.isOpen(); }
    QFile _file;
#else
    bool is_open() const { return _fd >= 0; }
    void _fail(int code)
    {
        _error = QString::fromLocal8Bit(std::strerror(code));
        // A used-up disk quota counts as a full disk, as freeing space helps in both cases.
        _full = code == ENOSPC || code == EDQUOT;
    }
    int _fd = -1;
#endif
    QString _target;
    QString _path;
    QString _error;
    bool _full = false;
};

namespace {

// Redirect chains longer than this are loops or worse.
constexpr int max_redirects = 10;

// Qt reports an HTTP error status as a reply error; for us that is a completed transfer whose
// status the caller judges.
bool is_http_status_error(QNetworkReply::NetworkError error)
{
    switch (error) {
    // Qt reports status 400 with this error, which is why a protocol error stands among the
    // content and server errors.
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
    // Cuts the reply off before the members go, so that none of its signals reach a half-destroyed
    // object. An unfinished download loses its temporary file with the sink.
    _release_reply();
}

bool HttpRequest::can_fetch(const QString& url)
{
    if (url.isEmpty())
        return false;
    const QUrl parsed(url);
    const QString scheme = parsed.scheme().toLower();
    // The host is checked as well as the scheme: "https:card.png" has an accepted scheme but names
    // no server.
    return parsed.isValid() && !parsed.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QByteArray HttpRequest::user_agent()
{
    return QByteArrayLiteral("Tableside/" TABLESIDE_VERSION);
}

void HttpRequest::attach(QObject* owner, QNetworkAccessManager* network)
{
    setParent(owner);
    // The first network manager stays; attaching again changes just the parent.
    if (_request)
        return;
    if (!network) {
        // Without a manager from the caller the request makes one and owns it. A manager passed in
        // is not taken over.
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
    // Read once, in make_request(), so it has to be set before the start. An empty path keeps the
    // body in memory.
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
    // This is -1 when the answer declared no length, and again after a redirect until the next
    // headers arrive.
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
        // HTTP header names ignore case, and the first match wins. The list is filled when a reply
        // finishes, so a transfer stopped early leaves it empty.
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
    // A refused URL leaves just a log line: request_complete() does not follow, so a caller that
    // waits for the signal needs can_fetch() beforehand.
    if (!can_fetch(_url)) {
        qCWarning(lc_cards, "[HttpRequest] Error while making http request to url: '%s', error code '%d'.",
                 qPrintable(_url), int(QNetworkReply::ProtocolUnknownError));
        return;
    }

    if (!_download_file.isEmpty()) {
        _sink = std::make_unique<DownloadSink>(_download_file);
        if (!_sink->open()) {
            // Not a refused start: the caller still hears of it, at a later turn.
            _file_error = _sink->error();
            _file_full = _sink->full();
            _sink.reset();
            _result_code = result_download_file_error;
            // The queued call runs from the event loop, after this method has returned, so the
            // flag set on the next line is in place by then.
            QMetaObject::invokeMethod(this, &HttpRequest::_complete_without_answer, Qt::QueuedConnection);
            _pending_failure = true;
            return;
        }
    }

    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", user_agent());
    // setRawHeader() replaces a header of the same name, so a caller's own User-Agent wins over
    // the default, and the later of two equal names wins.
    for (const auto& [name, value] : _headers)
        request.setRawHeader(name, value);
    // Redirects are followed, except from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(max_redirects);

    _reply = _request->get(request);
    // The client holds at most this much that we have not taken yet: a fast server waits for
    // us instead of filling memory.
    _reply->setReadBufferSize(256 * 1024);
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
    // Clearing the flag turns an already queued completion into a no-op. A cancelled request emits
    // nothing, and dropping the sink deletes the partial file.
    _pending_failure = false;
    _release_reply();
    _sink.reset();
}

void HttpRequest::_complete_without_answer()
{
    // The queued call can't be taken back, so one that was cancelled in the meantime ends here.
    if (!_pending_failure)
        return;
    _pending_failure = false;
    qCInfo(lc_cards, "[HttpRequest] Request url: '%s', responded with result: '%d' and response code: '%d'.",
          qPrintable(_url), _result_code, _response_code);
    // Set before the signal, so a slot already sees the request as completed. The signal comes
    // last because a slot may do away with the request.
    _completed = true;
    Q_EMIT request_complete();
}

void HttpRequest::_release_reply()
{
    if (!_reply)
        return;
    QNetworkReply* reply = _reply;
    // Cleared and disconnected before abort(), which emits finished() at once and would otherwise
    // enter _on_finished() in the middle of a stop.
    _reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    // This may run inside one of the reply's own signals, where deleting it directly would pull
    // the object from under its caller.
    reply->deleteLater();
}

void HttpRequest::_stop_with(int result_code)
{
    // The transfer ends here; the caller hears of it at a later turn, as of any completion.
    const QVariant status = _reply ? _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
    // The status has to be read before the reply is released. It is 0 when the transfer ended
    // before a status line came.
    _response_code = status.isValid() ? status.toInt() : 0;
    _release_reply();
    // Closing without keeping leaves the target as it was but still saves the sink's error text
    // and full flag, which would be lost with the sink.
    _close_download(false);
    _body.clear();
    _result_code = result_code;
    _pending_failure = true;
    QMetaObject::invokeMethod(this, &HttpRequest::_complete_without_answer, Qt::QueuedConnection);
}

void HttpRequest::_close_download(bool keep)
{
    if (!_sink)
        return;
    if (keep) {
        // After _on_finished() has already synced the file, finish() merely confirms it and the
        // move is the real step. A failed move turns a good transfer into a file error.
        if (!_sink->finish() || !_sink->commit()) {
            _file_error = _sink->error();
            _file_full = _sink->full();
            _result_code = result_download_file_error;
        }
    } else if (!_sink->error().isEmpty()) {
        _file_error = _sink->error();
        _file_full = _sink->full();
    }
    // The sink's destructor removes the temporary file if it was not moved.
    _sink.reset();
}

void HttpRequest::_on_meta_data_changed()
{
    if (!_reply)
        return;
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    _body_size = length.isValid() ? length.toLongLong() : -1;
    // A redirect's own headers say nothing about the body that was asked for.
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 302 with a Location header is a redirect and skips the cap; a 304 without one is not.
    const bool redirect = status >= 300 && status < 400 && !_reply->header(QNetworkRequest::LocationHeader).isNull();
    // A cap of 0 or less means no cap. With a cap of 1000, a declared length of 1000 passes and
    // 1001 stops the transfer without waiting for the body.
    if (_max_body_bytes > 0 && _body_size > _max_body_bytes && !redirect)
        _stop_with(result_body_too_large);
}

void HttpRequest::_on_ready_read()
{
    if (!_reply)
        return;
    const QByteArray chunk = _reply->readAll();
    // Counted before the chunk is stored, so a chunk that crosses the cap reaches neither memory
    // nor the file.
    _downloaded_bytes += chunk.size();
    // Looked at with every chunk, so a body without a declared length stops at the cap too.
    if (_max_body_bytes > 0 && _downloaded_bytes > _max_body_bytes) {
        _stop_with(result_body_too_large);
        return;
    }
    if (_sink) {
        // A full disk will not take the rest either.
        if (!_sink->write(chunk))
            _stop_with(result_download_file_error);
    } else {
        _body.append(chunk);
    }
}

void HttpRequest::_on_finished()
{
    if (!_reply)
        return;
    // Takes the bytes that arrived after the last readyRead(), before the length is compared
    // below. This can stop the request through the cap or a failed write, and the completion is
    // then already queued.
    _on_ready_read();
    if (!_reply) // the last bytes stopped it
        return;
    QNetworkReply* reply = _reply;
    _reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    // Deletion waits for the event loop, so the local pointer can still be read for the rest of
    // this method.
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status_code = status.isValid() ? status.toInt() : 0;
    const QNetworkReply::NetworkError error = reply->error();
    // A 404 thus counts as result_success with response code 404, while a refused connection has
    // no status and passes on Qt's error number.
    if (error == QNetworkReply::NoError || (status_code != 0 && is_http_status_error(error)))
        _result_code = result_success;
    else
        _result_code = int(error);
    // A body shorter than its announced length was cut off, whatever the reply says: under load
    // a connection closed by the server mid-body can end without an error. (A compressed body is
    // counted after decompression, so its length says nothing here.)
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    // With 5000 bytes announced and 3000 received, the result becomes RemoteHostClosedError and a
    // download is not kept.
    if (_result_code == result_success && length.isValid() && (encoding.isEmpty() || encoding == "identity")
        && length.toLongLong() != _downloaded_bytes)
        _result_code = int(QNetworkReply::RemoteHostClosedError);
    for (const auto& pair : reply->rawHeaderPairs())
        _response_headers.append(pair);

    if (_sink) {
        // An error page or a partial 206 answer must not replace the target. The result code stays
        // result_success in those cases, so the caller has to look at the response code too.
        bool keep = _result_code == result_success && status_code == 200;
        // Finished before the check runs, so that the check opens a closed file with all its bytes
        // in place.
        if (keep && !_sink->finish()) {
            _file_error = _sink->error();
            _file_full = _sink->full();
            _result_code = result_download_file_error;
            keep = false;
        }
        // The check gets the temporary path. When it says no, the target keeps its old content.
        if (keep && _download_check && !_download_check(_sink->path())) {
            _result_code = result_download_rejected;
            keep = false;
        }
        _close_download(keep);
    }

    qCInfo(lc_cards, "[HttpRequest] Request url: '%s', responded with result: '%d' and response code: '%d'.",
          qPrintable(_url), _result_code, status_code);
    _response_code = status_code;
    // Empty after a download, whose chunks went to the file instead.
    _response_body = std::move(_body);
    _body = QByteArray();
    _completed = true;
    Q_EMIT request_complete();
}

bool replace_file(const QString& from, const QString& to, QString* error)
{
#ifdef Q_OS_WIN
    // Without MOVEFILE_REPLACE_EXISTING the move would fail when the target exists;
    // MOVEFILE_WRITE_THROUGH makes the call wait until the move is on disk.
    const bool ok = MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                                reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok && error)
        *error = QStringLiteral("Couldn't replace the file");
#else
    // Within one file system rename() swaps the name in one step, so a reader finds the old file
    // or the new one, never a part.
    const bool ok = ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    if (!ok && error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
#endif
    return ok;
}

QString partial_download_name(const QString& extension)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = QStringLiteral(".tableside-download-");
    // The 12 characters come from 62 (26 + 26 letters and 10 digits). Length and alphabet must
    // match the pattern in is_partial_download(), or leftovers are no longer recognised.
    for (int i = 0; i < 12; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    return name + QLatin1Char('.') + extension;
}

bool is_partial_download(const QString& file_name)
{
    // ".tableside-download-aB3dE6gH9jK2.partial" matches. The extension may have 1 to 8 letters or
    // digits, so a longer one given to partial_download_name() would not be found again.
    static const QRegularExpression pattern(QStringLiteral("^\\.tableside-download-[A-Za-z0-9]{12}\\.[A-Za-z0-9]{1,8}$"));
    return pattern.match(file_name).hasMatch();
}

bool HttpRequest::secure_connection_failed() const
{
    // Judges the stored result code; other failures, such as an unknown host, give false.
    if (_result_code == QNetworkReply::SslHandshakeFailedError)
        return true;
    // What a secure connection gets from a server that does not speak it.
    return _result_code == QNetworkReply::UnknownNetworkError && QUrl(_url).scheme() == QLatin1String("https");
}

int remove_partial_downloads(const QString& dir)
{
    int removed = 0;
    const QDir directory(dir);
    // The leading dot makes these files hidden on Unix, so they are listed with QDir::Hidden.
    const QStringList names = directory.entryList({QStringLiteral(".tableside-download-*")},
                                                  QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // The wildcard is wider than the real names: ".tableside-download-notes.txt" is listed but
        // stays. A file still being written matches as well, so this belongs at a time when no
        // download runs into the directory.
        if (is_partial_download(name) && QFile::remove(directory.filePath(name)))
            ++removed;
    }
    return removed;
}

// Reads the three date forms HTTP allows, trying each in turn, and returns an invalid QDateTime
// for anything else. The weekday has to be present but is not compared with the date.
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
    // The asctime form pads a one-digit day with a space, so " 6" is trimmed before it is
    // converted.
    auto number = [](const QRegularExpressionMatch& m, int i) { return m.captured(i).trimmed().toInt(); };
    if (const auto m = imf.match(value); m.hasMatch()) {
        // An unknown month name gives index -1 and so month 0, which the check at the end rejects.
        day = number(m, 1), month = int(months.indexOf(m.captured(2))) + 1, year = number(m, 3);
        hour = number(m, 4), minute = number(m, 5), second = number(m, 6);
    } else if (const auto m = rfc850.match(value); m.hasMatch()) {
        day = number(m, 1), month = int(months.indexOf(m.captured(2))) + 1, year = number(m, 3);
        hour = number(m, 4), minute = number(m, 5), second = number(m, 6);
        // A two-digit year more than 50 years ahead is in the past century (RFC 9110).
        const int this_year = QDateTime::currentDateTimeUtc().date().year();
        // In 2025, "94" first becomes 2094, which is past 2075, and so ends as 1994; "30" stays
        // 2030.
        year += this_year / 100 * 100;
        if (year > this_year + 50)
            year -= 100;
    } else if (const auto m = asctime.match(value); m.hasMatch()) {
        // This form has the month before the day and the year last, hence the different capture
        // numbers.
        month = int(months.indexOf(m.captured(1))) + 1, day = number(m, 2), year = number(m, 6);
        hour = number(m, 3), minute = number(m, 4), second = number(m, 5);
    } else {
        return {};
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // The patterns check digits, not ranges: 30 Feb or 25:00:00 gets this far and is turned away
    // here, as is a leap second written as 60.
    if (month < 1 || !date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}
