#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <memory>

class QTcpSocket;

// One request as the server read it.
struct HttpTestRequest
{
    QByteArray method;
    QByteArray target;                  // path and query exactly as sent
    QHash<QByteArray, QByteArray> headers; // names in lower case
    qint64 received_ms = 0;             // since the server started

    QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    // A query parameter, percent-decoded ("+" stays "+").
    QString query_value(const QByteArray& name) const;
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

// What the server does with a request.
struct HttpTestResponse
{
    enum class Action {
        Answer, // send the answer below
        Hang,   // read the request and never answer (the connection stays open)
        Close,  // close the connection at once, without a byte of answer
    };
    Action action = Action::Answer;
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delay_ms = 0;        // before the first byte of the answer
    bool send_length = true; // Content-Length; without it the end of the body is the close
    int cut_after = -1;      // close the connection after this many body bytes
    int pause_after = -1;    // stall after this many body bytes ...
    int pause_ms = 0;        // ... for this long
    // After the body, this many more bytes of filler, written as the client takes them (the
    // server never holds them all), then the close. Counted in no Content-Length.
    qint64 filler_bytes = 0;

    static HttpTestResponse json(const QByteArray& body, int status = 200);
    static HttpTestResponse hang();
    static HttpTestResponse close();
    HttpTestResponse& with_header(const QByteArray& name, const QByteArray& value)
    {
        headers.append({name, value});
        return *this;
    }
};
// Beside the type: data-driven tests put answers in QTest rows.
Q_DECLARE_METATYPE(HttpTestResponse)

// A small HTTP/1.1 server on 127.0.0.1 for tests and manual runs. Every answer closes its
// connection. Scripted rules (first match wins, each for a number of uses) come before the
// handler; without either, the answer is 404.
class HttpTestServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<HttpTestResponse(const HttpTestRequest&)>;

    explicit HttpTestServer(QObject* parent = nullptr);
    ~HttpTestServer() override;

    bool listen(quint16 port = 0);
    quint16 port() const;
    QString base_url() const;

    void set_handler(Handler handler) { _handler = std::move(handler); }
    // Requests whose target starts with the prefix get the response (times < 0: always).
    void add_rule(const QByteArray& target_prefix, const HttpTestResponse& response, int times = -1);
    void clear_rules() { _rules.clear(); }

    const QList<HttpTestRequest>& requests() const { return _requests; }
    void clear_requests() { _requests.clear(); }
    QList<QByteArray> targets() const;
    int open_connections() const;
    // Body bytes handed to the sockets since the server started (filler included).
    qint64 body_bytes_sent() const { return _body_bytes_sent; }

    static QByteArray reason_phrase(int status);

Q_SIGNALS:
    void request_received(const HttpTestRequest& request);

private:
    struct Rule
    {
        QByteArray prefix;
        HttpTestResponse response;
        int times = -1;
    };
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;

    void _on_new_connection();
    ConnectionPtr _find(Connection* raw) const;
    void _on_ready_read(const ConnectionPtr& connection);
    HttpTestResponse _respond(const HttpTestRequest& request);
    void _send(const ConnectionPtr& connection, const HttpTestResponse& response);
    void _send_body(const ConnectionPtr& connection, const HttpTestResponse& response, qsizetype from);
    void _finish(const ConnectionPtr& connection);
    void _send_filler(const ConnectionPtr& connection, qint64 left);

    QTcpServer _server;
    Handler _handler;
    QList<Rule> _rules;
    QList<HttpTestRequest> _requests;
    QElapsedTimer _clock;
    std::vector<ConnectionPtr> _connections;
    qint64 _body_bytes_sent = 0;
};

// The card database as recorded: API paths answered from the fixture files (their service
// URLs pointed at this server), and generated card pictures (JPEG, PNG or WebP by the
// extension in the path) on a second port, as pictures come from other hosts than the API.
// Scripts go to api() and images() as rules.
class CardTestServer : public QObject
{
    Q_OBJECT

public:
    explicit CardTestServer(const QString& fixtures_dir, QObject* parent = nullptr);

    bool start(quint16 api_port = 0, quint16 image_port = 0);
    QString api_url() const { return _api.base_url(); }
    QString image_url() const { return _images.base_url(); }
    HttpTestServer& api() { return _api; }
    HttpTestServer& images() { return _images; }

    // A fixture file with the service's URLs pointed at this server.
    QByteArray fixture(const QString& file_name) const;
    // Any answer with the live service's URLs (API and pictures) pointed at this server.
    QByteArray rewrite_live_hosts(const QByteArray& body) const;
    // The generated picture for a path ("JPEG", "PNG" or "WEBP").
    static QByteArray picture(const QByteArray& path, const char* format);

private:
    HttpTestResponse _answer_api(const HttpTestRequest& request) const;
    HttpTestResponse _answer_image(const HttpTestRequest& request) const;

    QString _fixtures_dir;
    HttpTestServer _api;
    HttpTestServer _images;
};
