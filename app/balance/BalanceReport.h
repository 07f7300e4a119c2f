#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/balance/BalanceFigures.h"
#include "app/balance/BalanceGoals.h"

namespace pw {

// What a balance run played and found.
struct BalanceRun {
    int firstLevel = 1, lastLevel = 1;
    int seeds = 0;
    int progressionRuns = 0;
    std::vector<Variant> variants;
    std::vector<ProgressionStep> progression;
    std::vector<LevelFigures> levels;
    std::vector<GoalCheck> goals;
    double seconds = 0.0;  // wall-clock time of the run
};

// Writes report.md (the goals, then a row per level) and the charts win-rate, times and
// progression (each a PNG and an SVG) into the folder.
void writeBalanceReport(const BalanceRun& run, const std::filesystem::path& folder);

// The report's Markdown.
std::string balanceMarkdown(const BalanceRun& run);

}  // namespace pw
