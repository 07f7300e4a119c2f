#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/balance/Progression.h"
#include "app/balance/RaceTrial.h"

namespace pw {

// One way the levels are raced: a player model at the progression's speed level, or that many
// speed levels above or below it.
struct Variant {
    std::string model;
    int offset = 0;
    std::string label() const;
};

// A race of the run, as the report counts it.
struct TrialRecord {
    int level = 0;
    std::size_t variant = 0;
    int speedLevel = 0;
    std::uint64_t seed = 0;
    TrialResult result;
};

struct VariantFigures {
    int speedLevel = 0;
    int races = 0, won = 0, lost = 0, drowned = 0, unfinished = 0;
    double winRate = 0.0;       // percent
    double raceSeconds = -1.0;  // median of the races that reached the finish line
    double bricksLeft = -1.0;   // median, likewise
    std::vector<double> times;  // every race time to the finish line
};

struct LevelFigures {
    int level = 0;
    ProgressionStep progression;
    std::vector<VariantFigures> variants;  // by the run's variants
    // Of the races of the first variant: each rival's median finish and mean falls, and the
    // mean count of bricks the rivals took from the runner's way.
    std::array<double, kRivals> rivalSeconds{-1.0, -1.0, -1.0};
    std::array<double, kRivals> rivalFalls{0.0, 0.0, 0.0};
    double bricksTaken = 0.0;

    double leadRival() const;
    double rivalSpread() const;
};

// The progression by level: the median over the runs of each level's speed level and coins.
std::vector<ProgressionStep> medianProgression(
    const std::vector<std::vector<ProgressionStep>>& runs);

std::vector<LevelFigures> levelFigures(const std::vector<TrialRecord>& trials,
                                       const std::vector<Variant>& variants,
                                       const std::vector<ProgressionStep>& progression,
                                       int firstLevel, int lastLevel);

double median(std::vector<double> values);

}  // namespace pw
