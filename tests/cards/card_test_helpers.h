#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QStringList>
#include <QTest>
#include <memory>
#include <optional>

#include "http_test_server.h"
#include "scryfall_api.h"

namespace CardTest {

// Keeps the progress lines (qInfo) for the tests to read and out of the output; warnings go on
// to Qt Test, so ignoreMessage and failOnWarning work as usual.
class LogCapture
{
public:
    static void install()
    {
        static bool installed = false;
        if (installed)
            return;
        installed = true;
        previous() = qInstallMessageHandler(&LogCapture::handle);
    }
    static QStringList take()
    {
        QMutexLocker lock(&mutex());
        return std::exchange(lines(), {});
    }
    static void clear() { take(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtInfoMsg || type == QtDebugMsg) {
            QMutexLocker lock(&mutex());
            lines().append(message);
            return;
        }
        if (previous())
            previous()(type, context, message);
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static QStringList& lines()
    {
        static QStringList list;
        return list;
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
};

// Short intervals, so the queue, the limits and the time-out run in milliseconds.
struct Intervals
{
    int throttle_ms = 15;
    int timeout_ms = 400;
    int search_spacing_ms = 60;
    int lockout_ms = 250;
    int retry_after_second_ms = 40;
};

inline std::unique_ptr<ScryfallApi> make_api(const QString& base_url, const Intervals& intervals = {},
                                             const QString& locale = QStringLiteral("en_US"))
{
    auto api = std::make_unique<ScryfallApi>(QUrl(base_url));
    api->set_request_throttle_ms(intervals.throttle_ms);
    api->set_request_timeout_ms(intervals.timeout_ms);
    api->set_search_spacing_ms(intervals.search_spacing_ms);
    api->set_rate_limit_lockout_ms(intervals.lockout_ms);
    api->set_retry_after_second_ms(intervals.retry_after_second_ms);
    api->set_locale(locale);
    // Tests talk to this machine only.
    QObject::connect(api.get(), &ScryfallApi::request_started, [](const QString& url) {
        if (!url.isEmpty() && !url.startsWith(QLatin1String("http://127.0.0.1:")))
            qWarning("A test sent a request off this machine: %s", qPrintable(url));
    });
    return api;
}

// A result slot that a callback fills.
template <typename T>
struct Result
{
    std::optional<T> value;
    int calls = 0;
    auto callback()
    {
        return [this](const T& v) {
            value = v;
            ++calls;
        };
    }
    bool arrived() const { return calls > 0; }
};

// Runs the event loop for a while; for checking that something does NOT happen.
inline void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(5);
}

inline QString fixtures_dir()
{
    return QStringLiteral(TABLESIDE_FIXTURES_DIR);
}

} // namespace CardTest
