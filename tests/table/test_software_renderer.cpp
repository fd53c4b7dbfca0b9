// The game screen on Qt Quick's software renderer, which has no shaders: the panels' shared
// backdrop texture is shown through one, so there each panel draws its own flat backdrop.
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "frame_driver.h"
#include "game_scene.h"
#include "game_screen.h"
#include "player_game_component.h"
#include "qml_fixture.h"
#include "test_support.h"

using namespace TestSupport;

class TestSoftwareRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The renderer is chosen once per process, before the first window.
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        silence_info_lines();
        fail_on_unexpected_warnings();
    }

    void each_panel_draws_its_own_backdrop()
    {
        FrameDriver frames;
        TempUserData data;
        QmlFixture qml(QSize(834, 1194));
        QVERIFY(GameScreen::open(qml, data.game(), GameScreen::started_game(data.game(), QStringLiteral("players=4,layout=Sides"))));
        frames.advance_frames(2);

        GameScene* scene = GameScene::active();
        QVERIFY(scene);
        QCOMPARE(scene->players_grid()->player_components().size(), 4);
        for (PlayerComponent* p : scene->players_grid()->player_components()) {
            auto* panel = qobject_cast<PlayerGameComponent*>(p);
            QVERIFY(panel && panel->seat_glow());
            QVERIFY(panel->isAncestorOf(panel->seat_glow()));
        }
    }
};

QTEST_MAIN(TestSoftwareRenderer)
#include "test_software_renderer.moc"
