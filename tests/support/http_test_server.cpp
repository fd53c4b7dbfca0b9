#include "http_test_server.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

// Splits at & before decoding, so an encoded & stays inside its value: for ?q=a%26b&page=2, q
// gives "a&b". The first pair with the name wins, and names are compared undecoded. A missing name
// and a name without a value both give an empty string.
QString HttpTestRequest::query_value(const QByteArray& name) const
{
    const qsizetype start = target.indexOf('?');
    if (start < 0)
        return {};
    for (const QByteArray& pair : target.mid(start + 1).split('&')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        if (key == name)
            return QUrl::fromPercentEncoding(equals < 0 ? QByteArray() : pair.mid(equals + 1));
    }
    return {};
}

HttpTestResponse HttpTestResponse::json(const QByteArray& body, int status)
{
    HttpTestResponse response;
    response.status = status;
    response.body = body;
    response.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json; charset=utf-8")});
    return response;
}

// The request is still recorded, but nothing is sent and the connection stays open until the
// client leaves or the server is destroyed, which lets a test reach a client's timeout.
HttpTestResponse HttpTestResponse::hang()
{
    HttpTestResponse response;
    response.action = Action::Hang;
    return response;
}

// The connection is closed after the request has been read, without a status line or any other
// byte.
HttpTestResponse HttpTestResponse::close()
{
    HttpTestResponse response;
    response.action = Action::Close;
    return response;
}

// Held by shared pointers from the list and from pending timers, so it can outlive its place in
// the list. Code that resumes later must check closed and socket before writing.
struct HttpTestServer::Connection
{
    // Becomes null by itself once the socket is deleted.
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    // Set as soon as the headers are complete, or refused; later bytes on the same connection are
    // read but never answered.
    bool answered = false;
    // Needed beside the socket pointer because the socket lives on for a while after deleteLater.
    bool closed = false;
};

HttpTestServer::HttpTestServer(QObject* parent) : QObject(parent)
{
    connect(&_server, &QTcpServer::newConnection, this, &HttpTestServer::_on_new_connection);
}

HttpTestServer::~HttpTestServer()
{
    for (auto& connection : _connections) {
        connection->closed = true;
        if (connection->socket) {
            // Must come before abort: abort emits disconnected, which would run _finish and erase
            // from the list this loop is walking.
            connection->socket->disconnect(this);
            connection->socket->abort();
            delete connection->socket;
        }
    }
}

bool HttpTestServer::listen(quint16 port)
{
    // Request times count from this call, so they can be compared with each other within one
    // server.
    _clock.start();
    // Loopback only: this server is never reachable from another machine.
    return _server.listen(QHostAddress::LocalHost, port);
}

// After listening on port 0 this is the port the system picked, so clients should take it from
// here and not from the argument.
quint16 HttpTestServer::port() const
{
    return _server.serverPort();
}

QString HttpTestServer::base_url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

// Rules are tried in the order they were added, so a narrow prefix must be added before a wider
// one that also covers it.
void HttpTestServer::add_rule(const QByteArray& target_prefix, const HttpTestResponse& response, int times)
{
    _rules.append({target_prefix, response, times});
}

QList<QByteArray> HttpTestServer::targets() const
{
    QList<QByteArray> list;
    for (const HttpTestRequest& request : _requests)
        list.append(request.target);
    return list;
}

// Hung connections count; those already closing do not, since their state is no longer
// ConnectedState.
int HttpTestServer::open_connections() const
{
    int count = 0;
    for (const auto& connection : _connections)
        count += connection->socket && connection->socket->state() == QAbstractSocket::ConnectedState;
    return count;
}

QByteArray HttpTestServer::reason_phrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

void HttpTestServer::_on_new_connection()
{
    // One signal can stand for several waiting clients, so the queue is emptied each time.
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        _connections.push_back(connection);
        // The slots keep only the address and look it up again through _find, so a signal that
        // arrives after _finish finds nothing and is ignored.
        Connection* raw = connection.get();
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { _on_ready_read(_find(raw)); });
        connect(socket, &QTcpSocket::disconnected, this, [this, raw] { _finish(_find(raw)); });
    }
}

// Compares addresses without dereferencing raw, so it may be called for a connection that no
// longer exists. The result is a shared pointer of its own, which keeps the connection alive
// during the call.
HttpTestServer::ConnectionPtr HttpTestServer::_find(Connection* raw) const
{
    for (const auto& connection : _connections) {
        if (connection.get() == raw)
            return connection;
    }
    return {};
}

void HttpTestServer::_finish(const ConnectionPtr& connection)
{
    if (!connection)
        return;
    // Tells timers and the filler pump that still hold this connection to stop.
    connection->closed = true;
    if (connection->socket) {
        connection->socket->disconnect(this);
        // Deleted later, not now, because this runs inside a signal of the same socket.
        connection->socket->deleteLater();
    }
    // std::remove shifts the elements while it compares them with connection, so callers must pass
    // a pointer of their own and not a reference into the list.
    _connections.erase(std::remove(_connections.begin(), _connections.end(), connection), _connections.end());
}

void HttpTestServer::_on_ready_read(const ConnectionPtr& connection)
{
    if (!connection || connection->closed || !connection->socket)
        return;
    // A request may arrive in pieces; the buffer grows over several calls until the blank line is
    // found. Reading goes on after the answer so that the socket's buffer is emptied.
    connection->buffer.append(connection->socket->readAll());
    if (connection->answered)
        return;
    // A TLS hello on this plain port gets what a plain server sends: text, and the close.
    if (connection->buffer.startsWith('\x16')) {
        // Such a connection is not recorded: it appears neither in targets() nor in
        // request_received.
        connection->answered = true;
        connection->socket->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
        connection->socket->disconnectFromHost();
        return;
    }
    // Only the headers are awaited and parsed; a request body is not looked at.
    const qsizetype end = connection->buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    connection->answered = true;

    HttpTestRequest request;
    request.received_ms = _clock.elapsed();
    const QList<QByteArray> lines = connection->buffer.left(end).split('\n');
    // value() gives an empty array for a missing part, so a malformed first line leads to an empty
    // method or target and not to an access out of range.
    const QList<QByteArray> request_line = lines.value(0).trimmed().split(' ');
    request.method = request_line.value(0);
    request.target = request_line.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // Recorded before it is announced, so a test woken by the signal finds the request in the
    // list. The answer is chosen after that, so a directly connected slot can still add a rule for
    // it.
    _requests.append(request);
    Q_EMIT request_received(request);

    const HttpTestResponse response = _respond(request);
    switch (response.action) {
    case HttpTestResponse::Action::Hang:
        return;
    case HttpTestResponse::Action::Close:
        connection->socket->disconnectFromHost();
        return;
    case HttpTestResponse::Action::Answer:
        break;
    }
    if (response.delay_ms > 0) {
        // The client may leave during the delay, so the connection is checked again. With this as
        // context, the timer is dropped if the server is destroyed first.
        QTimer::singleShot(response.delay_ms, this, [this, connection, response] {
            if (!connection->closed && connection->socket)
                _send(connection, response);
        });
    } else {
        _send(connection, response);
    }
}

// Rules go before the handler, so a test can override single answers of a server that has one;
// without either, the answer is a 404.
HttpTestResponse HttpTestServer::_respond(const HttpTestRequest& request)
{
    for (qsizetype i = 0; i < _rules.size(); ++i) {
        Rule& rule = _rules[i];
        if (!request.target.startsWith(rule.prefix))
            continue;
        // Copied before the rule may be removed, since removeAt leaves the reference dangling.
        const HttpTestResponse response = rule.response;
        // With times 2, the first match leaves 1 and the second reaches 0 and removes the rule. A
        // rule added with zero or less is never counted down and stays.
        if (rule.times > 0 && --rule.times == 0)
            _rules.removeAt(i);
        return response;
    }
    if (_handler)
        return _handler(request);
    return HttpTestResponse::json(R"({"object":"error","code":"not_found","status":404,"details":"Nothing here."})", 404);
}

void HttpTestServer::_send(const ConnectionPtr& connection, const HttpTestResponse& response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason_phrase(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // The whole body is announced even if cut_after shortens it: with a body of 1000 and a cut at
    // 300, the client is promised 1000 bytes and gets 300.
    if (response.send_length)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    connection->socket->write(head);
    _send_body(connection, response, 0);
}

// Sends from the given offset to the next stop. With a body of 1000, pause_after 400 and cut_after
// 700, the first call sends 0 to 400 and sets a timer; the second starts at 400, past the pause,
// sends up to 700 and closes. A negative pause_after or cut_after turns that stop off.
void HttpTestServer::_send_body(const ConnectionPtr& connection, const HttpTestResponse& response, qsizetype from)
{
    QTcpSocket* socket = connection->socket;
    if (connection->closed || !socket)
        return;
    qsizetype end = response.body.size();
    if (response.pause_after >= 0 && from < response.pause_after)
        end = std::min<qsizetype>(end, response.pause_after);
    if (response.cut_after >= 0)
        end = std::min<qsizetype>(end, response.cut_after);
    socket->write(response.body.mid(from, end - from));
    // Counts bytes handed to the socket, which may be more than the client has received.
    _body_bytes_sent += end - from;
    // A cut ends the answer at once: neither the rest of the body nor any filler follows.
    const bool cut = response.cut_after >= 0 && end >= response.cut_after;
    if (!cut && end < response.body.size()) {
        QTimer::singleShot(response.pause_ms, this, [this, connection, response, end] {
            _send_body(connection, response, end);
        });
        return;
    }
    if (!cut && response.filler_bytes > 0) {
        _send_filler(connection, response.filler_bytes);
        return;
    }
    // Closing after the buffered bytes have gone marks the end of a body without a length.
    socket->disconnectFromHost();
}

void HttpTestServer::_send_filler(const ConnectionPtr& connection, qint64 left)
{
    // A little ahead of the client at a time: the filler is as long as a test wants, never in
    // memory whole.
    QTcpSocket* socket = connection->socket;
    if (connection->closed || !socket)
        return;
    static const QByteArray block(64 * 1024, 'z');
    // connect stores a copy of pump, so the count lives in shared memory; otherwise the direct
    // call and the slot would each count down their own.
    auto remaining = std::make_shared<qint64>(left);
    auto link = std::make_shared<QMetaObject::Connection>();
    auto pump = [this, connection, remaining, link] {
        QTcpSocket* s = connection->socket;
        if (connection->closed || !s)
            return;
        // Tops up while less than four blocks, 256 KiB, are waiting, so the backlog stays under
        // 320 KiB. When the client reads slowly the loop stops, and bytesWritten resumes it.
        while (*remaining > 0 && s->bytesToWrite() < 4 * block.size()) {
            const qint64 n = std::min<qint64>(*remaining, block.size());
            s->write(block.constData(), n);
            *remaining -= n;
            _body_bytes_sent += n;
        }
        if (*remaining == 0) {
            // Bytes still in the buffer go on raising bytesWritten; without this each would run
            // the ending again.
            QObject::disconnect(*link);
            s->disconnectFromHost();
        }
    };
    *link = connect(socket, &QTcpSocket::bytesWritten, this, pump);
    // The first call comes after the connect, so link is already set if a short filler is finished
    // at once.
    pump();
}

// --- the recorded card database

CardTestServer::CardTestServer(const QString& fixtures_dir, QObject* parent)
    : QObject(parent), _fixtures_dir(fixtures_dir)
{
    _api.set_handler([this](const HttpTestRequest& request) { return _answer_api(request); });
    _images.set_handler([this](const HttpTestRequest& request) { return _answer_image(request); });
}

// The pictures are not served if the API port cannot be opened; true means both are listening.
bool CardTestServer::start(quint16 api_port, quint16 image_port)
{
    return _api.listen(api_port) && _images.listen(image_port);
}

// Read and rewritten on each call, because the addresses put into the text depend on the ports in
// use. A missing file gives a warning and an empty body, while the answer keeps its status.
QByteArray CardTestServer::fixture(const QString& file_name) const
{
    QFile file(QDir(_fixtures_dir).filePath(QStringLiteral("scryfall/") + file_name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("CardTestServer: no fixture %s", qPrintable(file.fileName()));
        return {};
    }
    return rewrite_live_hosts(file.readAll());
}

QByteArray CardTestServer::rewrite_live_hosts(const QByteArray& body) const
{
    // JSON may write "/" as "\/": both forms of every live URL point here afterwards.
    QString text = QString::fromUtf8(body);
    // Goes first, so that the two replacements after it need to know only the plain form. Escaped
    // slashes further along a URL may stay, as JSON reads them as the same character.
    text.replace(QStringLiteral("https:\\/\\/"), QStringLiteral("https://"));
    // Must come before the picture hosts: their pattern matches this host too and would send API
    // links to the image server.
    text.replace(QStringLiteral("https://api.scryfall.com"), api_url());
    static const QRegularExpression picture_host(QStringLiteral("https://([a-z0-9]+)\\.scryfall\\.(io|com)"));
    // The host's first label becomes the first folder of the path, so different picture hosts stay
    // apart: one whose label is cards ends up under /cards on the image server.
    text.replace(picture_host, image_url() + QStringLiteral("/\\1"));
    return text.toUtf8();
}

HttpTestResponse CardTestServer::_answer_api(const HttpTestRequest& request) const
{
    // As the live service: a library's default User-Agent, or no Accept, is refused.
    const QByteArray agent = request.header("user-agent");
    if (agent.isEmpty() || agent.startsWith("Mozilla/") || agent.startsWith("curl/") || request.header("accept").isEmpty())
        return HttpTestResponse::json(fixture(QStringLiteral("error_missing_user_agent.json")), 400);

    const QByteArray path = request.path();
    if (path == "/cards/search") {
        // The query's text selects the recorded answer, so a test provokes an error by what it
        // searches for: asdf finds nothing, mm: is a bad request, and other text gets the same
        // page of results.
        const QString query = request.query_value("q").toLower();
        if (query.contains(QLatin1String("asdf")))
            return HttpTestResponse::json(fixture(QStringLiteral("error_not_found_search.json")), 404);
        if (query.contains(QLatin1String("mm:")))
            return HttpTestResponse::json(fixture(QStringLiteral("error_bad_request_warnings.json")), 400);
        return HttpTestResponse::json(fixture(QStringLiteral("search_page.json")));
    }
    if (path == "/cards/named") {
        // fuzzy takes precedence, and exact is read only when fuzzy is missing or empty. Both go
        // through the same comparisons, without regard to case or outer spaces.
        QString name = request.query_value("fuzzy");
        if (name.isEmpty())
            name = request.query_value("exact");
        name = name.toLower().trimmed();
        if (name.startsWith(QLatin1String("aust com")) || name == QLatin1String("austere command"))
            return HttpTestResponse::json(fixture(QStringLiteral("named_austere_command.json")));
        // The space at the end of the prefix allows further words after the name but not a longer
        // word, such as a plural.
        if (name == QLatin1String("aberrant researcher") || name.startsWith(QLatin1String("aberrant researcher ")))
            return HttpTestResponse::json(fixture(QStringLiteral("named_transform_aberrant_researcher.json")));
        // Only the bare word is ambiguous; with "com" after it, the check above has already found
        // the card.
        if (name == QLatin1String("aust"))
            return HttpTestResponse::json(fixture(QStringLiteral("error_ambiguous.json")), 404);
        return HttpTestResponse::json(fixture(QStringLiteral("error_not_found_named.json")), 404);
    }
    if (path == "/cards/autocomplete") {
        // "Thalia" gets the recorded list, while "tha" is too short for the prefix and gets the
        // empty one.
        const bool known = request.query_value("q").toLower().startsWith(QLatin1String("thal"));
        return HttpTestResponse::json(
            fixture(known ? QStringLiteral("autocomplete_thal.json") : QStringLiteral("autocomplete_empty.json")));
    }
    // The one recorded rulings list stands for every card's.
    if (path.startsWith("/cards/") && path.endsWith("/rulings"))
        return HttpTestResponse::json(fixture(QStringLiteral("rulings_mana_drain.json")));
    if (path == "/symbology")
        return HttpTestResponse::json(fixture(QStringLiteral("symbology.json")));
    return HttpTestResponse::json(
        R"({"object":"error","code":"not_found","status":404,"details":"The requested object or REST method was not found."})",
        404);
}

HttpTestResponse CardTestServer::_answer_image(const HttpTestRequest& request) const
{
    const QByteArray path = request.path();
    // The format's name may stand anywhere in the path, folder or ending, and jpg is tried before
    // png: /png/a.jpg gives a JPEG. A path with none of the three gets a 404 without a body.
    const char* format = path.contains("jpg") ? "JPEG" : path.contains("png") ? "PNG" : path.contains("webp") ? "WEBP" : nullptr;
    if (!format) {
        HttpTestResponse response;
        response.status = 404;
        return response;
    }
    HttpTestResponse response;
    response.body = picture(path, format);
    const QByteArray type = qstrcmp(format, "JPEG") == 0 ? "image/jpeg" : qstrcmp(format, "PNG") == 0 ? "image/png" : "image/webp";
    response.headers.append({QByteArrayLiteral("Content-Type"), type});
    return response;
}

// The cache is shared by all servers in the process, hence the mutex. Drawing happens outside the
// lock, so two threads may draw the same picture at once; the later insert then replaces the
// earlier entry with an equal one.
QByteArray CardTestServer::picture(const QByteArray& path, const char* format)
{
    static QMutex mutex;
    static QHash<QByteArray, QByteArray> cache;
    // The format is part of the key, because one path can be asked for in several encodings.
    const QByteArray key = QByteArray(format) + ' ' + path;
    {
        QMutexLocker lock(&mutex);
        const auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
    }
    // A card-shaped picture in a colour of its own, so different cards look different.
    const size_t hash = qHash(path);
    QImage image(244, 340, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(hash % 360), 90, 110));
    {
        // The inner block ends the painter before the image is saved; an image should not be read
        // while a painter is still active on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(int((hash / 360) % 360), 60, 230));
        painter.drawRoundedRect(QRectF(14, 14, 216, 170), 10, 10);
        painter.setBrush(QColor(245, 240, 230));
        painter.drawRoundedRect(QRectF(14, 196, 216, 128), 8, 8);
        painter.setBrush(QColor::fromHsv(int((hash / 7) % 360), 160, 200));
        painter.drawEllipse(QPointF(122, 99), 48, 48);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    QMutexLocker lock(&mutex);
    cache.insert(key, bytes);
    return bytes;
}
