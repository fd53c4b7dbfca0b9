#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QDateTime;
class QNetworkAccessManager;
class QNetworkReply;
class DownloadSink;

// One HTTP GET of one URL, into memory or into a file. It judges nothing: whoever waits reads
// the status code and the body and decides what counts as success.
//
// Use: construct with the URL, attach() it under its owner (which sets it up), optionally
// set_download_file(), make_request(), and read the results on request_complete. The
// completion always arrives at a later event-loop turn, never inside make_request().
// A wrapper fetches once; every new fetch takes a new wrapper.
class HttpRequest : public QObject
{
    Q_OBJECT

public:
    // Result codes of the log line: 0 is success (an HTTP error status is a success of the
    // transfer); otherwise QNetworkReply::NetworkError values, plus the two below.
    static constexpr int result_success = 0;
    static constexpr int result_download_file_error = 1000;
    // The body ran past set_max_body_bytes (announced or as it arrived); the transfer stopped.
    static constexpr int result_body_too_large = 1001;
    // A whole 200 answer into a file that the download check refused; the target is untouched.
    static constexpr int result_download_rejected = 1002;

    explicit HttpRequest(const QString& url, QObject* parent = nullptr);

    // Whether make_request would start at all: a valid http or https URL with a host. Any
    // other (file:, an empty or malformed URL) is refused without a completion.
    static bool can_fetch(const QString& url);
    ~HttpRequest() override;

    // Puts the wrapper under its owner and sets it up. The inner client is the given manager
    // (shared, not owned), or one that the wrapper makes and owns.
    void attach(QObject* owner, QNetworkAccessManager* network = nullptr);
    bool is_set_up() const { return _request != nullptr; }

    // Extra header for this request (before make_request). "User-Agent" is always sent.
    void set_header(const QByteArray& name, const QByteArray& value);

    void make_request();
    void cancel_request();

    // The body goes to this file instead of memory: streamed into a new temporary file beside
    // it (never through a link), which replaces the target (the link itself, if it is one) only
    // when the transfer completed with status 200 and the check, if any, accepts the temporary
    // file. Anything else removes the temporary file and leaves the target as it was.
    void set_download_file(const QString& path);
    QString get_download_file() const;
    void set_download_check(std::function<bool(const QString& partial_path)> check) { _download_check = std::move(check); }
    // Why the download file failed (result_download_file_error): the system's text, and
    // whether the disk was full.
    QString download_file_error() const { return _file_error; }
    bool download_file_full() const { return _file_full; }

    // The transfer stops with result_body_too_large as soon as the announced length or the
    // bytes that arrived pass this (0: no limit). Bytes are taken off the connection as they
    // come, so memory stays flat whatever the server sends.
    void set_max_body_bytes(qint64 bytes) { _max_body_bytes = bytes; }

    // Length announced by the server; -1 while none is known.
    double get_body_size() const;
    double get_downloaded_bytes() const;

    QString url() const { return _url; }
    int response_code() const { return _response_code; }
    const QByteArray& response_body() const { return _response_body; }
    // The result code of the log line (result_success, or what went wrong).
    int result_code() const { return _result_code; }
    // True when the whole answer arrived (whatever its status); false for no answer or a
    // transfer that broke off, even if a status code had arrived.
    bool transfer_complete() const { return _completed && _result_code == result_success; }
    bool is_completed() const { return _completed; }
    // No secure connection could be made: a failed TLS handshake, or an https request to a
    // server that does not speak TLS.
    bool secure_connection_failed() const;
    // A header of the answer (case-insensitive name); empty when absent.
    QByteArray response_header(const QByteArray& name) const;

    static QByteArray user_agent();

Q_SIGNALS:
    void request_complete();

private:
    void _on_meta_data_changed();
    void _on_ready_read();
    void _on_finished();
    void _release_reply();
    void _complete_without_answer();
    void _stop_with(int result_code);
    void _close_download(bool keep);

    QString _url;
    QNetworkAccessManager* _request = nullptr;
    std::unique_ptr<QNetworkAccessManager> _owned_network;
    QPointer<QNetworkReply> _reply;
    QList<QPair<QByteArray, QByteArray>> _headers;
    QList<QPair<QByteArray, QByteArray>> _response_headers;
    QString _download_file;
    std::unique_ptr<DownloadSink> _sink;
    std::function<bool(const QString&)> _download_check;
    QString _file_error;
    bool _file_full = false;
    qint64 _max_body_bytes = 0;
    bool _pending_failure = false;
    QByteArray _body;
    qint64 _body_size = -1;
    qint64 _downloaded_bytes = 0;
    int _response_code = 0;
    QByteArray _response_body;
    int _result_code = result_success;
    bool _completed = false;
};

// Temporary files of downloads are named ".tableside-download-" and 12 random letters or
// digits, then the extension given ("partial" for the wrapper's own). No user picks such a
// name, so a leftover of a killed run can be removed without asking.
QString partial_download_name(const QString& extension);
bool is_partial_download(const QString& file_name);
// Removes such leftovers from dir; returns how many.
int remove_partial_downloads(const QString& dir);
// Moves a file over another in the same directory, replacing it (a link there is replaced,
// never written through); false with the system's reason in *error.
bool replace_file(const QString& from, const QString& to, QString* error = nullptr);

// An HTTP date in any of the three forms HTTP allows (RFC 9110, 5.6.7): the preferred
// "Wed, 30 Dec 2026 06:15:44 GMT", the obsolete RFC 850 "Wednesday, 30-Dec-26 06:15:44 GMT"
// and asctime's "Wed Dec 30 06:15:44 2026". An invalid QDateTime for anything else.
QDateTime parse_http_date(const QByteArray& text);
