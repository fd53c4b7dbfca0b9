// A local stand-in for the card database, for manual runs and demos without network:
//   card_server [--port 8787] [--image-port 8788] [--fixtures DIR] [--rule RULE]... [--image-rule RULE]...
// then start the app with --card-api-url http://127.0.0.1:8787
//
// A rule scripts the answers to requests whose path and query start with a prefix:
//   PREFIX;status=429;retry-after=2;delay=500;no-length;cut=100;pause-after=10;pause=2000;
//   hang;close;times=1;body=FILE
// e.g. --rule '/cards/search;status=429;retry-after=5;times=1'
//      --image-rule '/c1/;delay=3000'
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include "http_test_server.h"

namespace {

// Turns each rule given on the command line into a canned response and registers it with one of
// two local HTTP hosts, both reached through the one CardTestServer on main's stack. parse_rule
// fills its three out-parameters from one rule text and returns false for a malformed one, on
// which main ends with exit code 2 before a port is opened. The order in main is rules first, then
// listening, then the optional request log, after which the event loop runs until the process
// ends.
bool parse_rule(const QString& rule_text, QByteArray& prefix, HttpTestResponse& response, int& times)
{
    const QStringList parts = rule_text.split(QLatin1Char(';'));
    // The prefix ends at the first semicolon, so it can't hold one itself: '/c1/;delay=3000' gives
    // '/c1/' and one part for the loop. An empty rule fails the slash test.
    prefix = parts.value(0).toUtf8();
    if (!prefix.startsWith('/'))
        return false;
    // Stays -1 when the rule has no times part.
    times = -1;
    response = HttpTestResponse();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString key = parts[i].section(QLatin1Char('='), 0, 0).trimmed();
        // Takes everything after the first equals sign, so 'body=a=b.json' gives the value
        // 'a=b.json'. Flags such as hang have no equals sign and get an empty value, which their
        // branches don't read.
        const QString value = parts[i].section(QLatin1Char('='), 1);
        bool ok = true;
        if (key == QLatin1String("status"))
            response.status = value.toInt(&ok);
        else if (key == QLatin1String("retry-after"))
            response.headers.append({QByteArrayLiteral("Retry-After"), value.toUtf8()});
        else if (key == QLatin1String("delay"))
            response.delay_ms = value.toInt(&ok);
        else if (key == QLatin1String("no-length"))
            response.send_length = false;
        else if (key == QLatin1String("cut"))
            response.cut_after = value.toInt(&ok);
        else if (key == QLatin1String("pause-after"))
            response.pause_after = value.toInt(&ok);
        else if (key == QLatin1String("pause"))
            response.pause_ms = value.toInt(&ok);
        else if (key == QLatin1String("hang"))
            response.action = HttpTestResponse::Action::Hang;
        else if (key == QLatin1String("close"))
            response.action = HttpTestResponse::Action::Close;
        else if (key == QLatin1String("times"))
            times = value.toInt(&ok);
        else if (key == QLatin1String("body")) {
            // A relative path is resolved against the working directory. The file is read once,
            // here, so editing it later has no effect until a restart.
            QFile file(value);
            ok = file.open(QIODevice::ReadOnly);
            response.body = file.readAll();
        } else
            ok = false;
        // One bad part rejects the whole rule: an unknown key, a number such as '2s' or an empty
        // one, a file that can't be opened. A trailing semicolon does too, since it leaves an
        // empty key.
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Pictures are drawn with QPainter, which wants a GUI application (no window is shown).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable must be set before it.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("card_server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local card database server on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port_option(QStringLiteral("port"), QStringLiteral("API port (0: any free one)."),
                                         QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption image_port_option(QStringLiteral("image-port"),
                                               QStringLiteral("Picture port (0: any free one)."),
                                               QStringLiteral("port"), QStringLiteral("8788"));
    const QCommandLineOption fixtures_option(QStringLiteral("fixtures"),
                                             QStringLiteral("Directory that holds scryfall/ with the recorded answers."),
                                             QStringLiteral("dir"), QStringLiteral(TABLESIDE_FIXTURES_DIR));
    const QCommandLineOption rule_option(QStringLiteral("rule"), QStringLiteral("Scripted answer of the API (see source)."),
                                         QStringLiteral("rule"));
    const QCommandLineOption image_rule_option(QStringLiteral("image-rule"),
                                               QStringLiteral("Scripted answer of the picture host."),
                                               QStringLiteral("rule"));
    const QCommandLineOption log_option(QStringLiteral("log"), QStringLiteral("Print every request."));
    parser.addOptions({port_option, image_port_option, fixtures_option, rule_option, image_rule_option, log_option});
    // Ends the process itself on --help or an unknown option.
    parser.process(app);

    CardTestServer server(parser.value(fixtures_option));
    // Pairs each option with the host its rules go to, so both lists share one loop. Within an
    // option, rules are added in the order given.
    for (const auto& [option, target] : {std::pair{&rule_option, &server.api()}, std::pair{&image_rule_option, &server.images()}}) {
        for (const QString& rule_text : parser.values(*option)) {
            QByteArray prefix;
            HttpTestResponse response;
            int times = -1;
            if (!parse_rule(rule_text, prefix, response, times)) {
                QTextStream(stderr) << "Bad rule: " << rule_text << Qt::endl;
                return 2;
            }
            // A run against this server never reaches the live service, whatever a body holds.
            response.body = server.rewrite_live_hosts(response.body);
            target->add_rule(prefix, response, times);
        }
    }
    if (!server.start(quint16(parser.value(port_option).toUInt()), quint16(parser.value(image_port_option).toUInt()))) {
        QTextStream(stderr) << "Could not listen on 127.0.0.1 at the ports given." << Qt::endl;
        return 1;
    }
    if (parser.isSet(log_option)) {
        for (HttpTestServer* host : {&server.api(), &server.images()}) {
            // The lambda copies the host pointer because the loop variable is gone by the time a
            // request arrives. With the host as context object too, the connection ends when the
            // host does.
            QObject::connect(host, &HttpTestServer::request_received, host, [host](const HttpTestRequest& request) {
                QTextStream(stdout) << host->base_url() << ' ' << request.method << ' ' << request.target << Qt::endl;
            });
        }
    }
    // Printed after listening has begun, because with port 0 the real port is known only then.
    QTextStream(stdout) << "API:      " << server.api_url() << Qt::endl
                        << "Pictures: " << server.image_url() << Qt::endl
                        << "Run the app with --card-api-url " << server.api_url() << Qt::endl;
    return app.exec();
}
