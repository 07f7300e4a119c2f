#pragma once
#include "engine/assets/FieldRange.h"

namespace pw {

// The authored tuning values of the runner and the AI racers: far beyond any level's, and
// small enough that every position, stack height and turn the race computes stays finite.
inline constexpr FieldRange kRacerSpeedRange{0.0, 1000.0};    // scene units per second
inline constexpr FieldRange kTurnRateRange{-1000.0, 1000.0};  // degrees per unit of "Mouse X"
inline constexpr FieldRange kStackSpacingRange{0.0, 100.0};   // scene units between bricks

}  // namespace pw
