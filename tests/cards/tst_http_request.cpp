/*
 * Runs HttpRequest against a small HTTP server on this machine and checks what its callers rely
 * on: when the completion signal comes, which code, body and log line go with it, and when no
 * signal comes at all. A test scripts an answer, attaches a request to the shared owner, puts a
 * signal spy on it and only then starts it, because the answer is handled while a wait runs the
 * event loop. Rules, recorded requests and captured log lines outlive a test, so they are emptied
 * before the next one.
 */
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "card_test_helpers.h"
#include "http_request.h"
#include "http_test_server.h"

using namespace CardTest;

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data supplies rows for the test of the same name, which then runs once for each row, with
// init() before it.
class TestHttpRequest : public QObject
{
    Q_OBJECT

private:
    // One server listens for the whole run. A rule left over from an earlier test would go on
    // answering here, which is why init() clears it.
    HttpTestServer _server;
    QObject _owner;

    QString url(const char* path) const { return _server.base_url() + QLatin1String(path); }
    // Chained arg() calls fill the lowest-numbered marker still left, so the URL must not bring
    // markers of its own: a "%2C" in it would be taken for the place of the result. The paths used
    // with this helper have no percent signs.
    static QString log_line(const QString& url, int result, int code)
    {
        return QStringLiteral("[HttpRequest] Request url: '%1', responded with result: '%2' and response code: '%3'.")
            .arg(url)
            .arg(result)
            .arg(code);
    }
    static QByteArray read_file(const QString& path)
    {
        // The marker text keeps a file that cannot be opened apart from one that is empty, so a
        // comparison with expected content fails with a readable reason.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test has its own message handler in place by now, so the capture can pass warnings on
        // to it. If listen() fails below, Qt Test runs none of the test functions.
        LogCapture::install();
        QVERIFY(_server.listen());
    }
    void init()
    {
        _server.clear_rules();
        _server.clear_requests();
        LogCapture::clear();
    }

    void answer_into_memory_arrives_later_with_one_log_line()
    {
        // The body is 7 bytes long, the number that both size getters must report below.
        _server.add_rule("/hello", HttpTestResponse::json(R"({"a":1})"));
        auto* request = new HttpRequest(url("/hello"));
        request->attach(&_owner);
        QSignalSpy complete(request, &HttpRequest::request_complete);
        request->make_request();
        QCOMPARE(complete.count(), 0);   // never inside make_request
        QVERIFY(complete.wait(5000));
        QCOMPARE(request->response_code(), 200);
        QCOMPARE(request->response_body(), QByteArray(R"({"a":1})"));
        QVERIFY(request->transfer_complete());
        QCOMPARE(request->get_body_size(), 7.0);
        QCOMPARE(request->get_downloaded_bytes(), 7.0);
        // Comparing the whole list proves that exactly one line was written. take() also empties
        // the capture, so a second call would see only newer lines.
        QCOMPARE(LogCapture::take(), QStringList{log_line(url("/hello"), 0, 200)});
        // Every request names the app; the bare wrapper sends no Accept of its own.
        QCOMPARE(_server.requests().size(), 1);
        QCOMPARE(_server.requests().first().header("user-agent"), QByteArray("Tableside/" TABLESIDE_VERSION));
        QCOMPARE(_server.requests().first().method, QByteArray("GET"));
        // Gives a second completion signal the time to show up before the count is checked again.
        settle(20);
        QCOMPARE(complete.count(), 1);
        delete request;
    }

    void extra_headers_are_sent()
    {
        _server.add_rule("/h", HttpTestResponse::json("{}"));
        HttpRequest request(url("/h"));
        request.attach(&_owner);
        // Headers have to be set before make_request(). The server's record is asked for the name
        // in lower case.
        request.set_header("Accept", "application/json;q=0.9,*/*;q=0.8");
        QSignalSpy complete(&request, &HttpRequest::request_complete);
        request.make_request();
        QVERIFY(complete.wait(5000));
        QCOMPARE(_server.requests().first().header("accept"), QByteArray("application/json;q=0.9,*/*;q=0.8"));
        request.setParent(nullptr);
    }

    // An HTTP error status is not a transport error: the result code stays at success, the error
    // body can be read, and the log line carries result 0 next to code 404. Callers have to look
    // at the response code themselves.
    void error_status_is_a_normal_completion()
    {
        _server.add_rule("/missing", HttpTestResponse::json(R"({"object":"error"})", 404));
        HttpRequest request(url("/missing"));
        request.attach(&_owner);
        QSignalSpy complete(&request, &HttpRequest::request_complete);
        request.make_request();
        QVERIFY(complete.wait(5000));
        QCOMPARE(request.response_code(), 404);
        QCOMPARE(request.result_code(), HttpRequest::result_success);
        QCOMPARE(request.response_body(), QByteArray(R"({"object":"error"})"));
        QCOMPARE(LogCapture::take(), QStringList{log_line(url("/missing"), 0, 404)});
        request.setParent(nullptr);
    }

    // None of these targets can be requested over HTTP: an empty one, a text without a scheme, and
    // a scheme that is not http or https.
    void refused_start_writes_error_line_and_never_completes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("empty") << QString();
        QTest::newRow("no scheme") << QStringLiteral("not a url");
        QTest::newRow("other scheme") << QStringLiteral("gopher://127.0.0.1/x");
    }
    // A refused request gives no completion signal at all, so a caller that waits only for the
    // signal would wait forever. The only trace is the warning.
    void refused_start_writes_error_line_and_never_completes()
    {
        QFETCH(QString, target);
        HttpRequest request(target);
        request.attach(&_owner);
        QSignalSpy complete(&request, &HttpRequest::request_complete);
        // The expected warning is announced before make_request(), since it may be written inside
        // that call. Qt Test fails the test if the message does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("[HttpRequest] Error while making http request to url: '%1', "
                                                       "error code '%2'.")
                                            .arg(target)
                                            .arg(int(QNetworkReply::ProtocolUnknownError))));
        request.make_request();
        settle(50);
        QCOMPARE(complete.count(), 0);
        QVERIFY(LogCapture::take().isEmpty());
        request.setParent(nullptr);
    }

    // An answer that would come later: cancelling closes the connection at once, and the answer
    // that the server still tries to send raises nothing.
    void cancel_closes_the_connection_and_sends_no_event()
    {
        HttpTestResponse late = HttpTestResponse::json("{\"object\":\"list\"}");
        // The delay leaves room for both checks below: the connection must be gone within 1000 ms,
        // before the answer is due at 1500 ms, and the 1700 ms wait then runs past that moment.
        late.delay_ms = 1500;
        _server.add_rule("/slow", late);
        HttpRequest request(url("/slow"));
        request.attach(&_owner);
        QSignalSpy complete(&request, &HttpRequest::request_complete);
        request.make_request();
        // Cancelling only after the server has seen the request makes sure that a live connection
        // is cut, not a request that has yet to leave.
        QTRY_COMPARE_WITH_TIMEOUT(_server.requests().size(), 1, 5000);
        QCOMPARE(_server.open_connections(), 1);
        request.cancel_request();
        // Well before the answer was due, the connection is gone.
        QTRY_COMPARE_WITH_TIMEOUT(_server.open_connections(), 0, 1000);
        settle(1700);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(_server.requests().size(), 1); // not sent again
        QVERIFY(LogCapture::take().isEmpty());
        request.setParent(nullptr);
    }

    // An HTTP date comes in three forms, and the rows cover each of them. The two-digit year of
    // the RFC 850 form must read as 2026 for 26 but as 1994 for 94. Text that is no valid date
    // gives a default QDateTime, which is invalid.
    void http_dates_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime when(QDate(2026, 12, 30), QTime(6, 15, 44), Qt::UTC);
        QTest::newRow("preferred") << QByteArray("Wed, 30 Dec 2026 06:15:44 GMT") << when;
        QTest::newRow("RFC 850") << QByteArray("Wednesday, 30-Dec-26 06:15:44 GMT") << when;
        QTest::newRow("RFC 850, last century") << QByteArray("Sunday, 06-Nov-94 08:49:37 GMT")
                                                << QDateTime(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
        QTest::newRow("asctime") << QByteArray("Wed Dec 30 06:15:44 2026") << when;
        QTest::newRow("asctime, one-digit day") << QByteArray("Sun Nov  6 08:49:37 1994")
                                                 << QDateTime(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
        QTest::newRow("spaces around") << QByteArray("  Wed, 30 Dec 2026 06:15:44 GMT ") << when;
        QTest::newRow("not GMT") << QByteArray("Wed, 30 Dec 2026 06:15:44 +0100") << QDateTime();
        QTest::newRow("no such month") << QByteArray("Wed, 30 Dez 2026 06:15:44 GMT") << QDateTime();
        QTest::newRow("no such day") << QByteArray("Wed, 31 Nov 2026 06:15:44 GMT") << QDateTime();
        QTest::newRow("no such hour") << QByteArray("Wed, 30 Dec 2026 25:15:44 GMT") << QDateTime();
        // Retry-After may hold a plain number of seconds instead of a date. Refusing it here lets
        // a caller tell the two forms apart.
        QTest::newRow("seconds") << QByteArray("120") << QDateTime();
        QTest::newRow("empty") << QByteArray() << QDateTime();
    }
    void http_dates()
    {
        QFETCH(QByteArray, text);
        QFETCH(QDateTime, expected);
        QCOMPARE(parse_http_date(text), expected);
    }

    void body_size_and_progress()
    {
        HttpTestResponse response = HttpTestResponse::json(QByteArray(100, 'x'));
        response.delay_ms = 60;
        // The server stops for 150 ms after 10 of the 100 bytes. That pause has to be longer than
        // the polling step of the QTRY macro below, or the state with exactly 10 bytes received
        // could be missed.
        response.pause_after = 10;
        response.pause_ms = 150;
        _server.add_rule("/stream", response);
        HttpRequest request(url("/stream"));
        request.attach(&_owner);
        QSignalSpy complete(&request, &HttpRequest::request_complete);
        request.make_request();
        // Before the headers: no length known, nothing received.
        QCOMPARE(request.get_body_size(), -1.0);
        QCOMPARE(request.get_downloaded_bytes(), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(request.get_downloaded_bytes(), 10.0, 5000);
        QCOMPARE(request.get_body_size(), 100.0);
        QCOMPARE(complete.count(), 0);
        QVERIFY(complete.wait(5000));
        QCOMPARE(request.get_downloaded_bytes(), 100.0);
        QCOMPARE(request.response_body().size(), 100);
        request.setParent(nullptr);
    }

    void answer_without_length_ends_at_the_close()
    {
        HttpTestResponse response = HttpTestResponse::json("{\"whole\":true}");
        // Without a Content-Length the close of the connection is the only end mark. The size
        // stays at -1 even after completion, yet the transfer counts as complete.
        response.send_length = false;
        _server.add_rule("/nolength", response);
        HttpRequest request(url("/nolength"));
        request.attach(&_owner);
        QSignalSpy complete(&request, &HttpRequest::request_complete);
        request.make_request();
        QVERIFY(complete.wait(5000));
        QCOMPARE(request.get_body_size(), -1.0);
        QCOMPARE(request.response_body(), QByteArray("{\"whole\":true}"));
        QVERIFY(request.transfer_complete());
        request.setParent(nullptr);
    }

    // The expected code is the last status that arrived: 0 when nothing came, 200 when the headers
    // were fine and only the body broke off. A good code alone therefore does not prove a whole
    // answer.
    void failed_transfers_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("expected_code");
        QTest::newRow("closed without answer") << QByteArray("/close") << 0;
        QTest::newRow("body cut short") << QByteArray("/cut") << 200;
        QTest::newRow("redirect loop") << QByteArray("/loop") << 302;
    }
    void failed_transfers()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, expected_code);
        _server.add_rule("/close", HttpTestResponse::close());
        HttpTestResponse cut = HttpTestResponse::json(QByteArray(1000, 'y'));
        // The announced length is 1000 bytes and 300 are sent, so the missing 700 can be noticed.
        cut.cut_after = 300;
        _server.add_rule("/cut", cut);
        HttpTestResponse loop;
        loop.status = 302;
        // The redirect points at itself, so following it never reaches a final answer.
        loop.with_header("Location", "/loop");
        _server.add_rule("/loop", loop);

        HttpRequest request(_server.base_url() + QString::fromLatin1(path));
        request.attach(&_owner);
        QSignalSpy complete(&request, &HttpRequest::request_complete);
        request.make_request();
        QVERIFY(complete.wait(10000));
        // A failed transfer still gives one completion signal, unlike a refused URL or a cancelled
        // request.
        QCOMPARE(complete.count(), 1);
        QCOMPARE(request.response_code(), expected_code);
        QVERIFY(request.result_code() != HttpRequest::result_success);
        QVERIFY(!request.transfer_complete());
        const QStringList lines = LogCapture::take();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first(), log_line(request.url(), request.result_code(), expected_code));
        request.setParent(nullptr);
    }

    // The body goes to a temporary file that replaces the target only after a whole 200 answer.
    void download_into_file_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("200") << QByteArray("/file") << true;
        QTest::newRow("404") << QByteArray("/nofile") << false;
        QTest::newRow("cut short") << QByteArray("/cutfile") << false;
        QTest::newRow("no answer") << QByteArray("/closefile") << false;
    }
    // The target starts with known content, so the test can tell a replaced file from an untouched
    // one. In the rows that fail, the old content must survive.
    void download_into_file()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, replaced);
        const QByteArray content(200 * 1024, 'S');
        _server.add_rule("/file", HttpTestResponse::json(content));
        _server.add_rule("/nofile", HttpTestResponse::json(R"({"object":"error"})", 404));
        HttpTestResponse cut = HttpTestResponse::json(content);
        cut.cut_after = 5000;
        _server.add_rule("/cutfile", cut);
        _server.add_rule("/closefile", HttpTestResponse::close());

        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("sound.mp3"));
        {
            // The inner scope closes the file, which writes the old content to disk before the
            // request starts.
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content");
        }
        HttpRequest request(_server.base_url() + QString::fromLatin1(path));
        request.attach(&_owner);
        request.set_download_file(target);
        QCOMPARE(request.get_download_file(), target);
        QSignalSpy complete(&request, &HttpRequest::request_complete);
        request.make_request();
        QVERIFY(complete.wait(10000));
        // With a download file set, the body is not kept in memory, and this holds for the error
        // answer too.
        QVERIFY(request.response_body().isEmpty());
        QCOMPARE(read_file(target), replaced ? content : QByteArray("old content"));
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sound.mp3")});
        request.setParent(nullptr);
    }

    // A target that cannot be opened is reported through the normal signal with its own result
    // code and response code 0. The signal still comes after make_request() has returned, so
    // callers need no second path for this failure.
    void download_file_not_writable_still_completes()
    {
        _server.add_rule("/file", HttpTestResponse::json("data"));
        HttpRequest request(url("/file"));
        request.attach(&_owner);
        request.set_download_file(QStringLiteral("/nonexistent-dir/for/sure/file.mp3"));
        QSignalSpy complete(&request, &HttpRequest::request_complete);
        request.make_request();
        QCOMPARE(complete.count(), 0);
        QVERIFY(complete.wait(5000));
        QCOMPARE(request.response_code(), 0);
        QCOMPARE(request.result_code(), HttpRequest::result_download_file_error);
        QCOMPARE(LogCapture::take(), QStringList{log_line(url("/file"), HttpRequest::result_download_file_error, 0)});
        request.setParent(nullptr);
    }

    void destroying_from_the_completion_is_deferred_safely()
    {
        _server.add_rule("/x", HttpTestResponse::json("body"));
        auto* request = new HttpRequest(url("/x"));
        request->attach(&_owner);
        QByteArray seen_by_later_subscriber;
        // Slots run in the order they were connected, so this one asks for deletion before the
        // next one reads the body. deleteLater() waits for the event loop; a plain delete here
        // would leave the second slot with a dead object.
        connect(request, &HttpRequest::request_complete, request, [request] { request->deleteLater(); });
        connect(request, &HttpRequest::request_complete, this,
                [request, &seen_by_later_subscriber] { seen_by_later_subscriber = request->response_body(); });
        QSignalSpy destroyed(request, &QObject::destroyed);
        request->make_request();
        QVERIFY(destroyed.wait(5000));
        QCOMPARE(seen_by_later_subscriber, QByteArray("body"));
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestHttpRequest)
#include "tst_http_request.moc"
