#pragma once
#include <string>
#include <vector>

#include "app/balance/BalanceFigures.h"

namespace pw {

// A design goal of the levels, as the run measured it.
struct GoalCheck {
    std::string goal;
    std::string figure;
    bool met = false;
};

// The goals the levels are balanced for, over the levels the run played: the casual player at
// the progression's speed level (and 5 levels faster on the hard levels), the skilled player,
// and the rivals. Goals about levels the run did not play are left out.
std::vector<GoalCheck> checkGoals(const std::vector<LevelFigures>& levels,
                                  const std::vector<Variant>& variants);

}  // namespace pw
