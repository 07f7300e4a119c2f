#include "tools/content/LevelTable.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace pw::content {
namespace {

// Difficulty at a few levels; the levels between take values in proportion. Later levels have
// more and wider gaps, fewer brick spots, fewer spare bricks on the runner's way, and AI racers
// on straighter routes with more bricks on them that set off faster and further ahead.
struct Anchor {
    int level;
    double gaps, gapWidth, spotDensity, rowFactor, aiWander, aiBricks, aiSpeed, aiHeadStart, spare;
};
// clang-format off
constexpr Anchor kTable[] = {
    // level gaps  width density rows  wander bricks speed head  spare
    {1,      2.0,  8.0,  1.00,   1.60, 1.00,  0.0,   6.0,  0.0,  5.0},
    {10,     3.0,  9.0,  0.85,   1.50, 0.70,  0.0,   7.5,  3.0,  4.0},
    {20,     3.0,  10.0, 0.75,   1.42, 0.45,  0.6,   8.5,  8.0,  3.0},
    {30,     4.0,  11.0, 0.66,   1.35, 0.25,  0.9,   9.0,  14.0, 2.0},
    {40,     4.0,  12.0, 0.60,   1.30, 0.10,  1.05,  9.5,  24.0, 1.0},
    {51,     5.0,  13.0, 0.55,   1.25, 0.00,  1.1,   10.0, 36.0, 1.0},
};
// clang-format on

}  // namespace

LevelParams levelParams(int level, std::uint64_t seed) {
    if (level < 1 || level > kLevels) {
        throw std::out_of_range("level " + std::to_string(level) + " is not between 1 and 51");
    }
    std::size_t i = 0;
    while (kTable[i + 1].level < level) ++i;
    const Anchor& a = kTable[i];
    const Anchor& b = kTable[i + 1];
    double t = static_cast<double>(level - a.level) / (b.level - a.level);
    auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    LevelParams p;
    p.level = level;
    p.gaps = static_cast<int>(std::floor(lerp(a.gaps, b.gaps) + 1e-9));
    p.gapWidth = lerp(a.gapWidth, b.gapWidth);
    p.spotDensity = lerp(a.spotDensity, b.spotDensity);
    p.rowFactor = lerp(a.rowFactor, b.rowFactor);
    p.aiWander = lerp(a.aiWander, b.aiWander);
    p.aiBricks = lerp(a.aiBricks, b.aiBricks);
    p.aiSpeed = lerp(a.aiSpeed, b.aiSpeed);
    p.aiHeadStart = lerp(a.aiHeadStart, b.aiHeadStart);
    p.spare = static_cast<int>(std::lround(lerp(a.spare, b.spare)));
    p.seed = seed * 1000 + static_cast<std::uint64_t>(level);
    return p;
}

}  // namespace pw::content
