#include "tools/content/LevelTable.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace pw::content {
namespace {

// Difficulty at a few levels; the levels between take values in proportion. Later levels have
// more and wider gaps, fewer brick spots, AI racers on straighter routes that set off faster and
// further ahead.
struct Anchor {
    int level;
    double gaps, gapWidth, spotDensity, rowFactor, aiWander, aiSpeed, aiHeadStart;
};
constexpr Anchor kTable[] = {
    // level gaps  width density rows  wander speed head
    {1, 2.0, 3.0, 1.00, 1.60, 1.00, 6.0, 0.0},  {10, 3.0, 4.5, 0.85, 1.50, 0.70, 7.5, 1.0},
    {20, 3.0, 5.5, 0.75, 1.42, 0.45, 8.5, 2.5}, {30, 4.0, 6.5, 0.66, 1.35, 0.25, 9.0, 4.0},
    {40, 4.0, 7.5, 0.60, 1.30, 0.10, 9.5, 5.5}, {51, 5.0, 8.5, 0.55, 1.25, 0.00, 10.0, 7.0},
};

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
    p.aiSpeed = lerp(a.aiSpeed, b.aiSpeed);
    p.aiHeadStart = lerp(a.aiHeadStart, b.aiHeadStart);
    p.seed = seed * 1000 + static_cast<std::uint64_t>(level);
    return p;
}

}  // namespace pw::content
