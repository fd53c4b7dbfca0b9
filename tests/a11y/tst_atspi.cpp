// The app as a screen reader sees it: started on a display of its own with the accessibility
// bridge on, its tree is read over AT-SPI on a private session bus, and every button of the
// start screen and the setup screen has a name.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the real app as a separate process and reads it from outside over D-Bus, with nothing
// shared but the accessibility bus. initTestCase gets that bus's address and connects; each test
// then launches the app, finds its node under the registry's root and flattens the tree below it
// into a list of roles and names. The list is read again and again until the awaited controls
// appear, and cleanup ends the process so the next test can start its own. A Ref, bus name plus
// object path, is how one node points to another.
struct Ref
{
    QString service;
    QDBusObjectPath path;
};

// Reads the two fields in the order in which they travel, name first and then path; the writer
// below has to keep the same order.
const QDBusArgument& operator>>(const QDBusArgument& arg, Ref& ref)
{
    arg.beginStructure();
    arg >> ref.service >> ref.path;
    arg.endStructure();
    return arg;
}
QDBusArgument& operator<<(QDBusArgument& arg, const Ref& ref)
{
    arg.beginStructure();
    arg << ref.service << ref.path;
    arg.endStructure();
    return arg;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a template of Qt's. The list
// needs its own declaration, as GetChildren answers with an array of these pairs.
Q_DECLARE_METATYPE(Ref)
Q_DECLARE_METATYPE(QList<Ref>)

class TestAtspi : public QObject
{
    Q_OBJECT

    struct Node
    {
        QString role;
        QString name;
    };

    // Only a placeholder, as QDBusConnection has no default constructor. The real connection is
    // assigned in initTestCase, and children() and read() depend on it.
    QDBusConnection _bus{QString()};
    QProcess _app;
    // One folder for the whole class, so both app runs use it, away from the user's own data. It
    // is removed with the test object.
    QTemporaryDir _data;

    static constexpr const char* accessible = "org.a11y.atspi.Accessible";

    // A failed call gives an empty list, so a node that vanishes while the tree is being read
    // looks like a leaf and doesn't stop the walk.
    QList<Ref> children(const Ref& ref)
    {
        QDBusInterface node(ref.service, ref.path.path(), QString::fromLatin1(accessible), _bus);
        const QDBusReply<QList<Ref>> reply = node.call(QStringLiteral("GetChildren"));
        return reply.isValid() ? reply.value() : QList<Ref>();
    }
    // The role comes from a method call and the name from a D-Bus property. If either fails, that
    // field is left empty.
    Node read(const Ref& ref)
    {
        QDBusInterface node(ref.service, ref.path.path(), QString::fromLatin1(accessible), _bus);
        const QDBusReply<QString> role = node.call(QStringLiteral("GetRoleName"));
        return Node{role.isValid() ? role.value() : QString(), node.property("Name").toString()};
    }
    void walk(const Ref& ref, QList<Node>& out, int depth = 0)
    {
        // Bounds the walk, as every node costs several round trips. The size is tested before a
        // node is added, so the list ends at 3001 entries at most.
        if (depth > 60 || out.size() > 3000)
            return;
        // A node goes in before its children; unnamed_controls() relies on this order when it
        // names the entry before a nameless control.
        out << read(ref);
        for (const Ref& child : children(ref))
            walk(child, out, depth + 1);
    }
    // The app's node under the registry's root, once it has registered.
    Ref app_node()
    {
        const Ref root{QStringLiteral("org.a11y.atspi.Registry"), QDBusObjectPath("/org/a11y/atspi/accessible/root")};
        // Up to 100 tries with 100 ms between them, so about ten seconds or more before giving up.
        // The wait comes after the search, so an app already registered is found at once.
        for (int i = 0; i < 100; ++i) {
            for (const Ref& app : children(root)) {
                if (read(app).name == QLatin1String("Tableside"))
                    return app;
            }
            QTest::qWait(100);
        }
        // An empty service name means not found; tree() tests for that and returns an empty list.
        return {};
    }
    QList<Node> tree()
    {
        QList<Node> nodes;
        const Ref app = app_node();
        if (!app.service.isEmpty())
            walk(app, nodes);
        return nodes;
    }
    static QStringList unnamed_controls(const QList<Node>& nodes)
    {
        // These are role names as they come over the bus, not Qt's enum values. A role missing
        // from this list is never reported, however nameless its nodes are.
        static const QStringList controls{QStringLiteral("push button"), QStringLiteral("check box"),
                                          QStringLiteral("radio button"), QStringLiteral("text"),
                                          QStringLiteral("spin box"), QStringLiteral("page tab")};
        QStringList out;
        for (int i = 0; i < nodes.size(); ++i) {
            const Node& node = nodes.at(i);
            // Named by what comes before it in the tree, to find it.
            if (controls.contains(node.role) && node.name.trimmed().isEmpty())
                out << node.role + QStringLiteral(" after \"") + (i > 0 ? nodes.at(i - 1).name : QString()) + QLatin1Char('"');
        }
        return out;
    }
    static bool has(const QList<Node>& nodes, const QString& role, const QString& name)
    {
        return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.role == role && n.name == name; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both types have to be registered before the first GetChildren reply is read, or QtDBus
        // can't turn it into a list of Ref.
        qDBusRegisterMetaType<Ref>();
        qDBusRegisterMetaType<QList<Ref>>();
        // The accessibility bus of this (private) session, started on demand.
        QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                                QDBusConnection::sessionBus());
        // The accessibility bus is separate from the session bus; the session bus is only asked
        // for its address.
        const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
        QVERIFY2(address.isValid(), qPrintable(address.error().message()));
        _bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
        QVERIFY(_bus.isConnected());
    }

    // Runs after each test, failed ones included. Waiting after the kill matters: a QProcess that
    // is still running can't be started again for the next test.
    void cleanup()
    {
        _app.kill();
        _app.waitForFinished();
    }

    void the_start_screen_reads_with_names()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Turns the bridge on even though no screen reader is running; the two settings after it
        // fix the language, as the names are compared in English.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        _app.setProcessEnvironment(env);
        _app.start(QStringLiteral(TABLESIDE_APP), {QStringLiteral("--user-data"), _data.path()});
        QVERIFY(_app.waitForStarted());
        QList<Node> nodes;
        // The tree fills as the screen is made.
        for (int i = 0; i < 50 && !has(nodes, QStringLiteral("push button"), QStringLiteral("Start")); ++i) {
            // A full new tree is read each round, since earlier entries may be out of date. The
            // loop ends as soon as the Start button is there, or after 50 rounds.
            QTest::qWait(200);
            nodes = tree();
        }
        // Tested first, so an app that never registered is told apart from a screen that lacks a
        // button.
        QVERIFY2(!nodes.isEmpty(), "the app never showed up on the accessibility bus");
        QVERIFY(has(nodes, QStringLiteral("push button"), QStringLiteral("Start")));
        QVERIFY(has(nodes, QStringLiteral("push button"), QStringLiteral("History")));
        int counts = 0;
        for (int count = 2; count <= 6; ++count)
            counts += has(nodes, QStringLiteral("check box"), QStringLiteral("%1 players").arg(count))
                      || has(nodes, QStringLiteral("radio button"), QStringLiteral("%1 players").arg(count));
        // Each count from 2 to 6 adds one if its tile exists under either toggle role, so all five
        // have to be there.
        QCOMPARE(counts, 5);
        const QStringList unnamed = unnamed_controls(nodes);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    }

    // A game straight away: each panel's life is a spin box with its value in the name.
    void the_game_screen_reads_with_names()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        _app.setProcessEnvironment(env);
        _app.start(QStringLiteral(TABLESIDE_APP), {QStringLiteral("--user-data"), _data.path(), QStringLiteral("--new-game"),
                                                   QStringLiteral("players=2,mode=commander,order=keep")});
        QVERIFY(_app.waitForStarted());
        QList<Node> nodes;
        // Captures the list by reference, so each call counts in the tree read last.
        auto lives = [&] {
            return std::count_if(nodes.begin(), nodes.end(), [](const Node& n) {
                return n.role == QLatin1String("spin box") && n.name.endsWith(QLatin1String(": 40 life"));
            });
        };
        for (int i = 0; i < 50 && lives() < 2; ++i) {
            QTest::qWait(200);
            nodes = tree();
        }
        // The whole tree as role=name pairs, for the failure message only: a wrong count alone
        // would not show what was there instead.
        QStringList seen;
        for (const Node& n : nodes)
            seen << n.role + QLatin1Char('=') + n.name;
        QVERIFY2(lives() == 2, qPrintable(seen.join(QLatin1String("; "))));
        QVERIFY(has(nodes, QStringLiteral("push button"), QStringLiteral("Game menu")));
        const QStringList unnamed = unnamed_controls(nodes);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    }
};

// The test itself needs no display, only an event loop and D-Bus; the window belongs to the
// process it starts.
QTEST_GUILESS_MAIN(TestAtspi)
#include "tst_atspi.moc"
