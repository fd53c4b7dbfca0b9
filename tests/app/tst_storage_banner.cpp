// The banner that tells the players that games are not being saved: shown over the screen when
// saving fails, gone when it works again, and never in the way of a tap.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "game.h"
#include "qml_fixture.h"
#include "scene_switcher.h"
#include "test_support.h"

QPointingDevice* touch_device()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

class TestStorageBanner : public QObject
{
    Q_OBJECT

    QTemporaryDir _dir;
    std::unique_ptr<Game> _game;
    std::unique_ptr<QmlFixture> _qml;

    // A red-dominated pixel: the banner's fill.
    static bool is_banner(QRgb c) { return qRed(c) > 140 && qGreen(c) < 80 && qBlue(c) < 80; }

    // The games directory replaced by a file: every save fails.
    void block_saving(bool blocked)
    {
        const QString games = _game->games_directory();
        if (blocked) {
            QDir(games).removeRecursively();
            QFile file(games);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QFile::remove(games);
        }
    }
    bool save()
    {
        auto game = _game->create_game("Banner", Config::GameMode::Standard, 2, Config::PlayerOrder::Manual);
        game->start_now();
        return _game->save_game(game);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("QSG_RENDER_LOOP", "basic");
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        AppSetup::load_fonts();
        TestSupport::silence_info_lines();
        _game = std::make_unique<Game>(_dir.path());
        _qml = std::make_unique<QmlFixture>(QSize(834, 1194));
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::main_menu));
        // The app's canvas, and under it an area that counts the taps that reach it.
        QVERIFY(_qml->load_inline(R"(
            import QtQuick
            import Tableside
            Item {
                property int taps: 0
                MouseArea { anchors.fill: parent; onClicked: parent.taps++ }
                AppCanvas { anchors.fill: parent }
            })", QUrl(QStringLiteral("qrc:/Tableside/tst_storage_banner_host.qml"))));
        QVERIFY(_qml->show());
    }
    void cleanupTestCase()
    {
        _qml.reset();
        _game.reset();
    }

    void shown_while_saving_fails()
    {
        const QPoint top(417, 40);
        QVERIFY(!is_banner(_qml->window()->grabWindow().pixel(top)));

        block_saving(true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't save game to .*: the directory can't be created\\.$"));
        QVERIFY(!save());
        // Generous: each look grabs the whole window, slow on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(is_banner(_qml->window()->grabWindow().pixel(top)), 20000);

        // A tap on the banner goes through to what lies under it.
        const int taps = _qml->root()->property("taps").toInt();
        QTest::mouseClick(_qml->window(), Qt::LeftButton, {}, top);
        QTRY_COMPARE(_qml->root()->property("taps").toInt(), taps + 1);
        QTest::touchEvent(_qml->window(), touch_device()).press(0, top);
        QTest::touchEvent(_qml->window(), touch_device()).release(0, top);
        QTRY_COMPARE(_qml->root()->property("taps").toInt(), taps + 2);

        block_saving(false);
        QVERIFY(save());
        QTRY_VERIFY_WITH_TIMEOUT(!is_banner(_qml->window()->grabWindow().pixel(top)), 20000);
    }
};

QTEST_MAIN(TestStorageBanner)
#include "tst_storage_banner.moc"
