// The game screen draws every seat's glow and digits' halo from one shared texture, each cell
// held turned as the screen shows it: each seat must look as it does drawing its own backdrop.
#include <QImage>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app_setup.h"
#include "bgra_copy.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "game_scene.h"
#include "game_screen.h"
#include "player_game_component.h"
#include "qml_fixture.h"
#include "test_support.h"

using namespace TestSupport;

class TestSharedBackdrops : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameDriver> _frames;
    std::unique_ptr<TempUserData> _data;
    std::unique_ptr<QmlFixture> _qml;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("QSG_RENDER_LOOP", "basic");
        FrameTicker::set_fixed_step(1.0 / 60);
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        AppSetup::load_fonts();
        silence_info_lines();
    }
    void init()
    {
        _frames = std::make_unique<FrameDriver>();
        _data = std::make_unique<TempUserData>();
        _qml = std::make_unique<QmlFixture>(QSize(834, 1194));
        _qml->window()->setColor(Qt::black);
        QVERIFY(_qml->show());
    }
    void cleanup()
    {
        _qml.reset();
        _data.reset();
        _frames.reset();
    }

    // Between them the layouts turn seats every way: upright, upside down, to either side.
    void every_seat_looks_as_with_its_own_backdrop_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addRow("2 players face to face") << QStringLiteral("players=2,layout=FaceToFace");
        QTest::addRow("3 players") << QStringLiteral("players=3");
        QTest::addRow("5 players") << QStringLiteral("players=5");
        QTest::addRow("6 players round the table") << QStringLiteral("players=6,layout=AroundTheTable");
    }
    void every_seat_looks_as_with_its_own_backdrop()
    {
        QFETCH(QString, options);
        GameScreen::open(*_qml, _data->game(), GameScreen::started_game(_data->game(), options));
        QVERIFY(_qml->root());
        _frames->advance_seconds(1.5); // the deal-in
        GameScene* scene = GameScene::active();
        QVERIFY(scene);
        const int copies = BgraCopy::copies();
        // A change the glow shows, so that the texture is drawn and copied again.
        qobject_cast<PlayerGameComponent*>(scene->players_grid()->player_components().first())->player()->change_life(-1, -1, 1);
        _frames->advance_seconds(1.0);
        const QImage shared = _qml->window()->grabWindow();

        for (PlayerComponent* panel : scene->players_grid()->player_components())
            panel->setProperty("backdrop_shared", false);
        _frames->advance_frames(2);
        const QImage own = _qml->window()->grabWindow();
        QCOMPARE(shared.size(), own.size());
        // The soft light is drawn on a third of the pixels either way and sampled a little
        // differently, which shows along its edges; so the two are compared a square of
        // 12 x 12 pixels at a time. A cell turned the wrong way puts the digits' halo and the
        // light's focus out of place by far more.
        const int side = 12;
        int worst = 0;
        for (int by = 0; by + side <= own.height(); by += side) {
            for (int bx = 0; bx + side <= own.width(); bx += side) {
                int sums[2][3] = {};
                for (int y = by; y < by + side; ++y) {
                    for (int x = bx; x < bx + side; ++x) {
                        const QRgb c[2] = {shared.pixel(x, y), own.pixel(x, y)};
                        for (int k = 0; k < 2; ++k) {
                            sums[k][0] += qRed(c[k]);
                            sums[k][1] += qGreen(c[k]);
                            sums[k][2] += qBlue(c[k]);
                        }
                    }
                }
                for (int channel = 0; channel < 3; ++channel)
                    worst = std::max(worst, std::abs(sums[0][channel] - sums[1][channel]) / (side * side));
            }
        }
        QVERIFY2(worst <= 24, qPrintable(QStringLiteral("a square differs by %1 levels").arg(worst)));
        // Under OpenGL the cells are drawn from the texture's BGRA copy.
        if (_qml->window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL)
            QVERIFY(BgraCopy::copies() > copies);
    }
};

QTEST_MAIN(TestSharedBackdrops)
#include "tst_shared_backdrops.moc"
