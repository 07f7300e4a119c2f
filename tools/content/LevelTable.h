#pragma once
#include <cstdint>

#include "race/Levels.h"

namespace pw::content {

inline constexpr int kLevels = kLastLevel;

// What shapes one level. Gap widths, turns and the spots' rows vary from the level's seed;
// everything else follows the level number.
struct LevelParams {
    int level = 1;
    int gaps = 4;              // gaps between "Start" and "End"
    double gapWidth = 6.0;     // mean width of a gap, scene units
    double rowFactor = 3.0;    // field rows per brick that the next gap takes
    double laneShare = 1.5;    // bricks on the runner's own column per brick its gap takes
    double spotDensity = 0.5;  // share of the field's other cells that hold a brick spot
    double turn = 0;           // widest sideways step from one platform to the next
    int fieldColumns = 6;      // columns of a brick field (6: the platform's width)
    int speedLevel = 0;        // the runner's speed level when a player reaches the level
    double rivalMargin = 4;    // s the leading rival finishes after the casual player
    double rivalSpread = 1.5;  // s between one rival's finish and the next one's
    double shared = 0;         // share of the platforms whose field a rival runs through
    bool startLine = false;    // bricks on the runner's start line, for the first gap
    std::uint64_t seed = 0;
};

// The parameters of a level (1 to 51) for a generator seed.
LevelParams levelParams(int level, std::uint64_t seed);

}  // namespace pw::content
