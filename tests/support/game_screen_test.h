#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "frame_driver.h"
#include "game_scene.h"
#include "game_screen.h"
#include "player_game_component.h"
#include "player_game_components_grid.h"
#include "qml_fixture.h"
#include "test_support.h"

// The set-up the game screen's window tests share: a fixed frame step, English texts, and for
// each test function a fresh user data folder and an 834 × 1194 window (one canvas unit a
// pixel), any unexpected warning failing it. Also what they read: the panels, the saved file.
class GameScreenTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<FrameDriver> _frames;
    std::unique_ptr<TestSupport::TempUserData> _data;
    std::unique_ptr<QmlFixture> _qml;

    // Shows the game screen on the game in the window, dealt in, with the keys on it; null if it
    // cannot be made.
    GameScene* open_dealt_in(const GameDataPtr& game)
    {
        GameScreen::open(*_qml, _data->game(), game);
        if (!_qml->root() || !_qml->show())
            return nullptr;
        _frames->advance_seconds(1.5); // deal-in and the hub's appearance
        GameScene* scene = GameScene::active();
        scene->forceActiveFocus();
        return scene;
    }

    static QList<PlayerGameComponent*> panels(GameScene* scene)
    {
        QList<PlayerGameComponent*> out;
        for (PlayerComponent* p : scene->players_grid()->player_components())
            out.append(qobject_cast<PlayerGameComponent*>(p));
        return out;
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QTest::keyClick(_qml->window(), k, mods);
    }

    QJsonObject saved(const GameDataPtr& game) const
    {
        return QJsonDocument::fromJson(_data->read_game_file(game->file_name())).object();
    }
    static QJsonObject player_of(const QJsonObject& file, int seat)
    {
        return file.value(QStringLiteral("players")).toArray().at(seat).toObject();
    }
    // The life changes of a seat's saved history, oldest first.
    static QList<int> changes_of(const QJsonObject& file, int seat)
    {
        QList<int> out;
        for (const QJsonValue& e : player_of(file, seat).value(QStringLiteral("life_history")).toArray())
            out.append(e.toObject().value(QStringLiteral("life_change")).toInt());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _frames = std::make_unique<FrameDriver>();
        FrameTicker::set_fixed_step(1.0 / 60);
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
        TestSupport::silence_info_lines();
    }
    void cleanupTestCase() { _frames.reset(); }
    void init()
    {
        _data = std::make_unique<TestSupport::TempUserData>();
        _qml = std::make_unique<QmlFixture>(QSize(834, 1194));
        TestSupport::fail_on_unexpected_warnings();
    }
    void cleanup()
    {
        _qml.reset();
        _data.reset();
    }
};
