#include "tools/content/LevelTable.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace pw::content {
namespace {

// The difficulty curve at a few levels; the levels between take values in proportion. Later
// levels have more platforms and wider gaps, fields shorter for the bricks the gaps take, fewer
// bricks on the runner's column and around it, turns and narrower fields, fields shared with
// the rivals, a faster runner (the speed levels a player has bought by then) and rivals that
// finish closer behind it.
struct Anchor {
    int level;
    double gaps, gapWidth, rowFactor, laneShare, spotDensity, turn, fieldColumns, speedLevel,
        rivalMargin, rivalSpread, shared;
};
// clang-format off
constexpr Anchor kTable[] = {
    // level gaps  width rows  lane  spots turn cols speed margin spread shared
    {1,      4.0,  6.0,  4.0,  1.80, 0.60, 0.0, 6.0, 0.0,  4.0,   2.0,   0.3},
    {4,      5.0,  6.5,  3.7,  1.50, 0.50, 0.0, 6.0, 1.0,  3.5,   1.8,   0.3},
    {10,     6.0,  7.5,  3.0,  1.15, 0.40, 2.0, 6.0, 2.0,  3.0,   1.8,   0.4},
    {20,     7.0,  8.5,  2.7,  1.00, 0.36, 3.0, 5.0, 4.0,  2.5,   1.8,   0.5},
    {30,     8.0,  9.5,  2.5,  1.00, 0.36, 3.0, 4.0, 5.0,  2.5,   1.6,   0.6},
    {40,     11.0, 10.5, 2.4,  1.00, 0.36, 4.0, 4.0, 7.0,  2.5,   1.6,   0.6},
    {51,     13.0, 11.5, 2.3,  1.00, 0.36, 4.0, 3.0, 8.0,  2.5,   1.6,   0.7},
};
// clang-format on

// The sawtooth: from level 6 one level in every ten is a hard one, with wider gaps and fewer
// bricks for them (its shares of the field rows and of the spots), and the level after it a
// breather, with more rows and rivals further behind.
struct Tooth {
    int level;
    double rows, bricks;
};
constexpr Tooth kHardLevels[] = {
    {9, 0.9, 0.6}, {19, 0.85, 0.7}, {29, 0.85, 0.75}, {39, 0.94, 0.86}, {49, 0.9, 0.8}};
constexpr double kHardWidth = 1.1;
constexpr double kReliefMargin = 1.5, kReliefRows = 1.25;
// The rivals keep to fields of their own on the first levels.
constexpr int kFirstSharedLevel = 4;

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
    p.rowFactor = lerp(a.rowFactor, b.rowFactor);
    p.laneShare = lerp(a.laneShare, b.laneShare);
    p.spotDensity = lerp(a.spotDensity, b.spotDensity);
    p.turn = lerp(a.turn, b.turn);
    p.fieldColumns = static_cast<int>(std::lround(lerp(a.fieldColumns, b.fieldColumns)));
    p.speedLevel = static_cast<int>(std::lround(lerp(a.speedLevel, b.speedLevel)));
    p.rivalMargin = lerp(a.rivalMargin, b.rivalMargin);
    p.rivalSpread = lerp(a.rivalSpread, b.rivalSpread);
    p.shared = level < kFirstSharedLevel ? 0.0 : lerp(a.shared, b.shared);
    for (const Tooth& t : kHardLevels) {
        if (level == t.level) {
            p.gapWidth *= kHardWidth;
            p.rowFactor *= t.rows;
            p.laneShare *= t.bricks;
            p.spotDensity *= t.bricks;
        } else if (level == t.level + 1) {
            p.rivalMargin += kReliefMargin;
            p.rowFactor *= kReliefRows;
        }
    }
    p.startLine = level == 1;
    p.seed = seed * 1000 + static_cast<std::uint64_t>(level);
    return p;
}

}  // namespace pw::content
