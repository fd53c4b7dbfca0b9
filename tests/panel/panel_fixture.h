#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "commander_component.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "game.h"
#include "player_game_component.h"
#include "test_support.h"

// A game with its panels made from the real layout, in a small window, with time driven by
// the frame driver.
struct PanelFixture
{
    TestSupport::TempUserData data;
    FrameDriver driver;
    QQmlEngine engine;
    QQuickWindow window;
    GameDataPtr game;
    QList<PlayerGameComponent*> panels;

    // commanders: commander count per player (empty in Standard).
    explicit PanelFixture(Config::GameMode mode = Config::GameMode::Commander, int players = 2,
                          QList<int> commanders = {})
    {
        FrameTicker::set_fixed_step(1.0 / 60);
        AppSetup::load_fonts();
        window.resize(800, 800);
        game = data.game().create_game(QStringLiteral("Test"), mode, players, Config::PlayerOrder::Manual);
        game->start_now();
        const QStringList names = {"Ann", "Ben", "Cat", "Dan", "Eve", "Fay"};
        const QList<Config::PlayerColor> colors = {Config::PlayerColor::Teal, Config::PlayerColor::Orange,
                                                   Config::PlayerColor::Purple, Config::PlayerColor::Green,
                                                   Config::PlayerColor::Pink, Config::PlayerColor::Yellow};
        for (int i = 0; i < players; ++i) {
            game->players()[i]->set_player_name(names[i]);
            game->players()[i]->set_player_color(colors[i]);
        }
        if (mode == Config::GameMode::Commander) {
            for (int i = 0; i < players; ++i)
                game->assign_commander_ids(i, commanders.value(i, 1));
        }
        data.game().set_current_game(game);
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
        panel->setParent(&window);
        panel->setParentItem(window.contentItem());
        if (rows)
            panel->create_commander_components();
        panels.append(panel);
        return panel;
    }

    PlayerData& player(int i) { return *game->players()[i]; }
};

inline QQuickItem* child(QObject* owner, const char* role)
{
    return owner->property(role).value<QQuickItem*>();
}

inline QString text_of(QObject* owner, const char* role)
{
    QQuickItem* item = child(owner, role);
    return item ? item->property("text").toString() : QString();
}

inline PressZone* zone_of(QObject* owner, const char* role)
{
    return owner->property(role).value<PressZone*>();
}

inline QPointF middle(QQuickItem* item)
{
    return QPointF(item->width() / 2, item->height() / 2);
}
