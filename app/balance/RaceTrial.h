#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "app/autopilot/PlayerModel.h"

namespace pw {

// One race of the balance run: a level started directly at a speed level, played by a player
// model from the play button until the runner's race is decided and every rival has finished.
struct TrialSetup {
    int level = 1;
    int speedLevel = 0;
    PlayerModel model;
    std::uint64_t seed = 1;
};

inline constexpr int kRivals = 3;

struct TrialResult {
    enum class Outcome { Won, Lost, Drowned, Unfinished };
    Outcome outcome = Outcome::Unfinished;
    // Seconds from the play button to the runner's crossing of the finish line (won or lost);
    // negative when it never crossed.
    double raceSeconds = -1.0;
    // Bricks on the runner's back as it crossed the finish line.
    int bricksLeft = 0;
    // Each rival's finish, seconds from the play button (negative: it never finished), and its
    // falls into the water.
    std::array<double, kRivals> rivalSeconds{-1.0, -1.0, -1.0};
    std::array<int, kRivals> rivalFalls{0, 0, 0};
    // Bricks the rivals took from spots within reach of the runner's way (its route's line).
    int bricksTakenFromRunner = 0;
};

TrialResult runTrial(const TrialSetup& setup);

const char* outcomeName(TrialResult::Outcome outcome);

}  // namespace pw
