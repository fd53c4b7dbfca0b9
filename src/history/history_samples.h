#pragma once

#include <QtGlobal>

class Game;

// Made-up finished games for shots, benchmarks and tests of the history screen.
namespace HistorySamples {

// Adds count games to the known games of the manager: start times about 1.7 hours apart going
// back from the evening of 2026-12-29, in a shuffled order (as files load), 2 to 6 players,
// some of them out at 0 life. The same seed gives the same games. With save, each is also
// written to its file.
void add_games(Game& manager, int count, quint32 seed = 7, bool save = false);

} // namespace HistorySamples
