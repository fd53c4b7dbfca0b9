#pragma once

#include <QJsonObject>
#include <QRandomGenerator>
#include <QString>
#include <cstdio>

#include "game.h"

// What the loading and launch benchmarks read: saved games as a season of play leaves them.
namespace SeasonGames {

// Keeps warnings and errors on stderr, drops the app's info lines.
inline void silent(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtInfoMsg && type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

// `count` games in `user_data`: four players, sixty changes each, the same every run.
inline void make(const QString& user_data, int count)
{
    Game manager(user_data);
    for (int i = 0; i < count; ++i) {
        auto game = manager.create_game(QStringLiteral("Night %1").arg(i), Config::GameMode::Commander, 4,
                                        Config::PlayerOrder::Manual);
        game->set_game_start_time(QJsonObject{{"year", 2025}, {"month", 1 + i % 12}, {"day", 1 + i % 28},
                                              {"hour", i % 24}, {"minute", i % 60}, {"second", 0}});
        for (int p = 0; p < 4; ++p) {
            game->players()[p]->initialize_commanders({p});
            game->players()[p]->initialize_commander_damage(4);
        }
        QRandomGenerator random(42 + i);
        for (const auto& player : game->players()) {
            for (int c = 0; c < 60; ++c)
                player->change_life(-int(random.bounded(1, 8)), random.bounded(4) == 0 ? int(random.bounded(4)) : -1,
                                    c * 17);
        }
        game->set_game_duration(60 * 17);
        manager.save_game(game);
    }
}

} // namespace SeasonGames
