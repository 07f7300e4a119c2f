#pragma once
#include <cstdint>

#include "race/Levels.h"

namespace pw::content {

inline constexpr int kLevels = kLastLevel;

// What shapes one level. Gap widths vary around their mean from the level's seed; everything
// else follows the level number.
struct LevelParams {
    int level = 1;
    int gaps = 2;            // gaps between "Start" and "End"
    double gapWidth = 3.0;   // mean width of a gap, scene units
    double spotDensity = 1;  // share of the brick field's cells that hold a brick spot
    double rowFactor = 1.6;  // field rows per brick that the next gap needs
    double aiWander = 1;     // share of each field that an AI crosses in a serpentine
    double aiBricks = 0;     // share of its gaps' bricks that lie at least on an AI's own column
    double aiSpeed = 6;      // the AI racers' speed when they set off
    double aiHeadStart = 0;  // how far ahead of the runner the AI racers start
    int spare = 1;           // bricks on the runner's column beyond what the next gap takes
    std::uint64_t seed = 0;
};

// The parameters of a level (1 to 51) for a generator seed.
LevelParams levelParams(int level, std::uint64_t seed);

}  // namespace pw::content
