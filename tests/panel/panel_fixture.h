/*
 * Builds a started game and loads player panels from the QML layout into a window, then offers
 * helpers to aim input at them. PanelFixture shows the window, creates the game, names and colours
 * its players and hands out commander ids; make_panel then loads one panel and gives it its
 * records. The free functions go from a place in a panel's upright frame to a window point, which
 * click_at presses.
 */
#pragma once

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>
#include <QtMath>
#include <cmath>
#include <memory>

#include "app_setup.h"
#include "commander_component.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "game.h"
#include "player_game_component.h"
#include "qml_fixture.h"
#include "test_support.h"

// A game with its panels made from the real layout, in a small window, with time driven by
// the frame driver.
struct PanelFixture
{
    // Members are made from the top down, and engine and window are bound from qml, so qml has to
    // stay declared above them.
    TestSupport::TempUserData data;
    FrameDriver driver;
    QmlFixture qml{QSize(1200, 1200)};
    QQmlEngine& engine = qml.engine();
    QQuickWindow& window = *qml.window();
    GameDataPtr game;
    QList<PlayerGameComponent*> panels;

    // commanders: commander count per player (empty in Standard).
    explicit PanelFixture(Config::GameMode mode = Config::GameMode::Commander, int players = 2,
                          QList<int> commanders = {})
    {
        FrameTicker::set_fixed_step(1.0 / 60);
        AppSetup::load_fonts();
        if (!qml.show())
            qFatal("The test window was never shown.");
        game = data.game().create_game(QStringLiteral("Test"), mode, players, Config::PlayerOrder::Manual);
        game->start_now();
        // Six names and six colours, so players must not exceed 6.
        const QStringList names = {"Ann", "Ben", "Cat", "Dan", "Eve", "Fay"};
        const QList<Config::PlayerColor> colors = {Config::PlayerColor::Teal, Config::PlayerColor::Orange,
                                                   Config::PlayerColor::Purple, Config::PlayerColor::Green,
                                                   Config::PlayerColor::Pink, Config::PlayerColor::Yellow};
        for (int i = 0; i < players; ++i) {
            game->players()[i]->set_player_name(names[i]);
            game->players()[i]->set_player_color(colors[i]);
        }
        // A list that is too short falls back to one commander: {1, 2} with three players gives 1,
        // 2 and 1.
        if (mode == Config::GameMode::Commander) {
            for (int i = 0; i < players; ++i)
                game->assign_commander_ids(i, commanders.value(i, 1));
        }
        // Not the manager's current game: a panel is handed its records and reaches for no other.
    }

    PlayerGameComponent* make_panel(int player_index, QSizeF size = {500, 600},
                                    Config::PlayerComponentOrientation orientation = Config::PlayerComponentOrientation::Vertical,
                                    bool rows = true)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tableside/PlayerGameView.qml")));
        auto* panel = qobject_cast<PlayerGameComponent*>(component.create());
        if (!panel) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        panel->apply_orientation(orientation);
        panel->set_game(game);
        panel->set_player(game->players()[player_index]);
        panel->setSize(size);
        // The window becomes the QObject parent and deletes the panel; the parent item set next is
        // what makes it appear in the scene.
        panel->setParent(&window);
        panel->setParentItem(window.contentItem());
        if (rows)
            panel->create_commander_components();
        panels.append(panel);
        return panel;
    }

    PlayerData& player(int i) { return *game->players()[i]; }
};

// A point of the panel's upright frame, in window coordinates.
inline QPointF upright_to_scene(const PlayerGameComponent* panel, QPointF p)
{
    // Turns the point about the middle of the upright frame, then adds the content's offset. A
    // 400x300 panel facing left has a 300x400 frame, offset (50, -50) and angle 90: its point (0,
    // 0) becomes (350, 50) after the turn and (400, 0) on the panel, the top-right corner.
    const QSizeF local = panel->get_local_size();
    const QPointF pivot(local.width() * 0.5, local.height() * 0.5);
    const QPointF rel = p - pivot;
    const qreal angle = qDegreesToRadians(panel->content_rotation());
    const QPointF turned(rel.x() * std::cos(angle) - rel.y() * std::sin(angle),
                         rel.x() * std::sin(angle) + rel.y() * std::cos(angle));
    return panel->mapToScene(turned + pivot + panel->content_position());
}

// The middle of the minus zone (left half of the life zone) or of the plus zone.
inline QPointF zone_point(const PlayerGameComponent* panel, bool plus)
{
    const QRectF zone = panel->fitting()->life_zone_rect();
    return upright_to_scene(panel, QPointF(zone.x() + zone.width() * (plus ? 0.75 : 0.25), zone.center().y()));
}

inline void click_at(QQuickWindow& window, QPointF scene_point, int times = 1)
{
    // Points are rounded to whole pixels, so a test comparing positions must round its point too.
    for (int i = 0; i < times; ++i) {
        QTest::mousePress(&window, Qt::LeftButton, {}, scene_point.toPoint());
        QTest::mouseRelease(&window, Qt::LeftButton, {}, scene_point.toPoint());
    }
}
