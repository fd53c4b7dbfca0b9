// Memory of downloads whatever the server sends: the peak resident size of this process
// before and after a sound-sized body into a file, a 1 GB body without a length against the
// sound cap, and a 200 MB "picture" without a length against the picture cap, all from the
// local test server on this machine. Prints figures; fails on nothing but a broken server.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "http_request.h"
#include "http_test_server.h"
#include "scryfall_api.h"

namespace {

// Peak resident set of this process so far, in MB (VmHWM).
double peak_mb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

struct Run
{
    const char* name;
    qint64 body_bytes;  // filler after a short head, no Content-Length
    qint64 cap;
    bool to_file;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtInfoMsg && type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    HttpTestServer server;
    if (!server.listen()) {
        std::fprintf(stderr, "bench_download_memory: the local server did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    const Run runs[] = {
        {"sound, 45 MB, no length, into a file", 45LL * 1000 * 1000, 50LL * 1000 * 1000, true},
        {"1 GB, no length, 50 MB cap, into a file", 1000LL * 1000 * 1000, 50LL * 1000 * 1000, true},
        {"200 MB, no length, picture cap, in memory", 200LL * 1000 * 1000, ScryfallApi::max_picture_bytes, false},
    };
    std::printf("%-44s %12s %12s %10s %12s\n", "run", "sent MB", "peak MB", "+peak MB", "ms");
    for (const Run& run : runs) {
        HttpTestResponse response = HttpTestResponse::json(QByteArray("ID3\x04", 4));
        response.send_length = false;
        response.filler_bytes = run.body_bytes;
        server.clear_rules();
        server.add_rule("/", response);
        const double before = peak_mb();
        const qint64 sent_before = server.body_bytes_sent();
        HttpRequest request(server.base_url() + QStringLiteral("/x.mp3"));
        request.attach(&app, nullptr);
        if (run.to_file)
            request.set_download_file(dir.filePath(QStringLiteral("x.mp3")));
        request.set_max_body_bytes(run.cap);
        bool done = false;
        QObject::connect(&request, &HttpRequest::request_complete, [&] { done = true; });
        QElapsedTimer clock;
        clock.start();
        request.make_request();
        if (!QTest::qWaitFor([&] { return done; }, 120000)) {
            std::fprintf(stderr, "bench_download_memory: '%s' did not complete\n", run.name);
            return 1;
        }
        const double after = peak_mb();
        std::printf("%-44s %12.1f %12.1f %10.1f %12lld\n", run.name,
                    double(server.body_bytes_sent() - sent_before) / 1e6, after, after - before,
                    static_cast<long long>(clock.elapsed()));
        request.setParent(nullptr);
    }
    return 0;
}
