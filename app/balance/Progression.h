#pragma once
#include <cstdint>
#include <vector>

#include "app/autopilot/PlayerModel.h"

namespace pw {

// Where a player who follows the game's economy stands at each level: the whole game from a
// fresh store, played by a player model with the autopilot's buttons (its purchases, the
// doubling adverts, a retry after a loss and a skip by advert after two, never the free coin
// gift) on the simulated ad network, noting the speed level and the coins at the first race of
// each level.
struct ProgressionStep {
    int level = 0;
    int speedLevel = 0;
    int coins = 0;
};

// Levels 1 to `lastLevel` in order; a level the run did not reach within its time repeats the
// step before it.
std::vector<ProgressionStep> playProgression(int lastLevel, std::uint64_t seed,
                                             const PlayerModel& model);

}  // namespace pw
