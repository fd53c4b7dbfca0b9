/*
 * Fills the manager with invented games drawn from one seeded generator. Each number i fixes a
 * game's name and start time, while its mode, player count, duration and life totals come from the
 * generator in loop order. The shuffle draws from the same generator first, so the games depend on
 * count as well as on the seed. Adding, dropping or moving a draw changes the games that follow.
 */
#include "history_samples.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>
#include <numeric>

#include "config.h"
#include "date_time_utilities.h"
#include "game.h"
#include "player_data.h"

namespace HistorySamples {

void add_games(Game& manager, int count, quint32 seed, bool save)
{
    static const QStringList game_names = {
        QStringLiteral("Friday Night"), QStringLiteral("Pod at Sam's"),     QStringLiteral("League Round"),
        QStringLiteral("Rematch"),      QStringLiteral("Precon Battle"),    QStringLiteral("Game Night"),
        QStringLiteral("Lunch Break"),  QStringLiteral("Draft Leftovers"),
    };
    static const QStringList player_names = {QStringLiteral("Morgan"), QStringLiteral("Ash"), QStringLiteral("Rowan"),
                                             QStringLiteral("Sky"),    QStringLiteral("Jules"), QStringLiteral("Quinn")};
    QRandomGenerator random(seed);
    const QDateTime newest(QDate(2026, 12, 29), QTime(21, 30, 0));
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);

    const QList<Config::PlayerColor> palette = Config::palette();
    for (int i : std::as_const(order)) {
        // bounded(5) gives 0 to 4, so 2 to 6 players. player_names has six entries and is read
        // without wrapping: a higher limit needs more names.
        const int players = 2 + int(random.bounded(5));
        const auto mode = random.bounded(4) == 0 ? Config::GameMode::Standard : Config::GameMode::Commander;
        GameDataPtr game = manager.create_game(game_names.at(i % game_names.size()), mode, players,
                                               Config::PlayerOrder::Manual);
        // i is the age rank, not the loop position: game 0 starts at newest, game 2 starts 12314
        // seconds earlier. The qint64 keeps the product from overflowing an int.
        game->set_game_start_time(DateTimeUtilities::make_record(newest.addSecs(-qint64(i) * 6157)));
        game->set_game_duration(600 + int(random.bounded(3 * 3600)));
        const int start_life = Config::get_starting_health(mode);
        // A turn for every five minutes or so, with no draw of its own: the same seed makes the
        // same games as before turns were kept.
        game->set_turn_state({0, 1 + game->game_duration() / 300, 0});
        for (int p = 0; p < players; ++p) {
            const PlayerDataPtr& player = game->players().at(p);
            player->set_player_name(player_names.at(p));
            // Shifting by i varies the colours between games; within one game they differ as long
            // as the palette has at least as many entries as there are players.
            player->set_player_color(palette.at((p + i) % palette.size()));
            // About one player in four is out.
            const int left = random.bounded(4) == 0 ? 0 : 1 + int(random.bounded(start_life));
            // Life is set as a change from the starting total: a start of 40 with 12 left is a
            // change of -28.
            player->change_life(left - start_life, -1, game->game_duration() / 2);
        }
        manager.start_game(game);
        if (save)
            manager.save_game(game);
    }
}

} // namespace HistorySamples
