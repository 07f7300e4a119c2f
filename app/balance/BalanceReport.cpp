/*
 * Renders a finished run as Markdown text and three charts. balanceMarkdown joins the
 * introduction, the goals table and the level table, while writeBalanceReport saves that text and
 * hands charts filled in from the same run to drawChart. The picture names in the text must match
 * the file stems given to drawChart, or the report's images would not be found. The first variant
 * is the reference for race times, bricks left, drownings and speed level, so the run and its
 * levels need at least one variant.
 */
#include "app/balance/BalanceReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/balance/Chart.h"

namespace pw {
namespace {

// A negative value means nothing was measured and prints as a dash, while zero prints as a number.
// This makes it unfit for figures that can really be negative.
std::string fixed(double value, int decimals = 1) {
    if (value < 0.0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Tests the number of races, not the rate, so a variant that never raced shows a dash and cannot
// be mistaken for one that lost them all.
std::string percent(const VariantFigures& v) {
    return v.races ? fixed(v.winRate, 0) : "-";
}

void goalsTable(std::ostream& out, const std::vector<GoalCheck>& goals) {
    out << "| goal | measured | met |\n|---|---|---|\n";
    for (const GoalCheck& g : goals)
        out << "| " << g.goal << " | " << g.figure << " | " << (g.met ? "yes" : "**no**") << " |\n";
}

void levelTable(std::ostream& out, const BalanceRun& run) {
    out << "| level | speed level | coins |";
    for (const Variant& v : run.variants) out << " " << v.label() << " win % |";
    out << " race (s) | rivals' finish (s) | bricks left | drowned % | rival falls | bricks "
           "taken |\n|";
    // The separator row needs as many cells as the header: three fixed columns before the win
    // rates, six after them and one for each variant. Four variants give 13 cells; adding a fixed
    // column means raising the 9.
    for (std::size_t i = 0; i < run.variants.size() + 9; ++i) out << "---:|";
    out << "\n";
    for (const LevelFigures& f : run.levels) {
        const VariantFigures& first = f.variants.front();
        out << "| " << f.level << " | " << first.speedLevel << " | " << f.progression.coins << " |";
        for (const VariantFigures& v : f.variants) out << " " << percent(v) << " |";
        out << " " << fixed(first.raceSeconds) << " | ";
        for (int a = 0; a < kRivals; ++a) out << (a ? " / " : "") << fixed(f.rivalSeconds[a]);
        // The share of drowned races is worked out here, 2 of 40 giving 5. With no races the
        // division has no meaning, so a dash stands in.
        out << " | " << fixed(first.bricksLeft, 0) << " | "
            << (first.races ? fixed(100.0 * first.drowned / first.races, 0) : "-") << " | ";
        for (int a = 0; a < kRivals; ++a) out << (a ? " / " : "") << fixed(f.rivalFalls[a]);
        out << " | " << fixed(f.bricksTaken) << " |\n";
    }
}

// The charts fill their y values by walking run.levels in this same order, which is what pairs
// each value with its level.
std::vector<double> levelAxis(const BalanceRun& run) {
    std::vector<double> x;
    for (const LevelFigures& f : run.levels) x.push_back(f.level);
    return x;
}

Chart winRateChart(const BalanceRun& run) {
    Chart c;
    c.title = "Win rate by level";
    c.xLabel = "level";
    c.yLabel = "races won (%)";
    // Half a level of margin keeps the end points off the frame and gives a single level some
    // width: level 7 alone spans 6.5 to 7.5.
    c.xMin = run.firstLevel - 0.5;
    c.xMax = run.lastLevel + 0.5;
    c.yMin = 0;
    c.yMax = 100;
    // These are limits from the win rate goals: 25 for the lowest level, 60 and 85 for the casual
    // mean, 95 for levels 1-3 and the skilled player. A changed goal needs its guide changed too.
    c.guides = {25, 60, 85, 95};
    for (std::size_t i = 0; i < run.variants.size(); ++i) {
        // The colour follows the variant's place in the list, and dashes mark a variant whose
        // speed differs from the progression's.
        Chart::Line line{run.variants[i].label(), levelAxis(run), {}, static_cast<int>(i)};
        line.dashed = run.variants[i].offset != 0;
        for (const LevelFigures& f : run.levels) line.y.push_back(f.variants[i].winRate);
        c.lines.push_back(std::move(line));
    }
    return c;
}

Chart timesChart(const BalanceRun& run) {
    Chart c;
    c.title = "Race and rival times by level (medians)";
    c.xLabel = "level";
    c.yLabel = "seconds from the play button";
    c.xMin = run.firstLevel - 0.5;
    c.xMax = run.lastLevel + 0.5;
    c.guides = {20, 30, 60};
    // Starting at 60 keeps the topmost guide in view. A slower runner or rival raises the axis,
    // with 8 % of room above: a longest time of 75 s gives 81. Missing times are negative and so
    // never affect it.
    double most = 60;
    Chart::Line runner{run.variants.front().label() + ": finish line", levelAxis(run), {}, 0};
    for (const LevelFigures& f : run.levels) {
        runner.y.push_back(f.variants.front().raceSeconds);
        most = std::max(most, f.variants.front().raceSeconds);
    }
    c.lines.push_back(std::move(runner));
    const char* names[kRivals] = {"Ai", "Ai_1", "Ai_2"};
    for (int a = 0; a < kRivals; ++a) {
        // Colours 4 to 6 keep the rivals apart from the runner's 0, and the final flag makes their
        // lines dashed.
        Chart::Line line{std::string("rival ") + names[a], levelAxis(run), {}, 4 + a, true};
        for (const LevelFigures& f : run.levels) {
            line.y.push_back(f.rivalSeconds[a]);
            most = std::max(most, f.rivalSeconds[a]);
        }
        c.lines.push_back(std::move(line));
    }
    c.yMax = most * 1.08;
    return c;
}

Chart progressionChart(const BalanceRun& run) {
    Chart c;
    c.title = "Along the progression (fresh store, the autopilot's buying)";
    c.xLabel = "level";
    c.yLabel = "coins on reaching the level";
    c.rightLabel = "speed level";
    c.xMin = run.firstLevel - 0.5;
    c.xMax = run.lastLevel + 0.5;
    c.legendInside = true;
    Chart::Line coins{"coins", levelAxis(run), {}, 3};
    // The last two flags are dashed and right: a solid line measured on the right-hand axis. On
    // the coins' scale, which reaches at least 1000, a speed level of 5 would lie flat along the
    // bottom.
    Chart::Line speed{"speed level (right)", levelAxis(run), {}, 4, false, true};
    // These minimums give both axes a height even when all coins or speed levels are 0.
    double mostCoins = 1000, mostSpeed = 5;
    for (const LevelFigures& f : run.levels) {
        coins.y.push_back(f.progression.coins);
        speed.y.push_back(f.progression.speedLevel);
        mostCoins = std::max(mostCoins, static_cast<double>(f.progression.coins));
        mostSpeed = std::max(mostSpeed, static_cast<double>(f.progression.speedLevel));
    }
    c.yMax = mostCoins * 1.1;
    c.rightMax = mostSpeed * 1.15;
    c.lines = {std::move(coins), std::move(speed)};
    return c;
}

}  // namespace

std::string balanceMarkdown(const BalanceRun& run) {
    std::ostringstream out;
    out << "# Balance report\n\n"
        << "Levels " << run.firstLevel << " to " << run.lastLevel << ", " << run.seeds
        << " seeds a level and model; speed levels from the median of " << run.progressionRuns
        << " progression runs (a fresh store, the casual player with the autopilot's buying). "
        << "Models:";
    for (std::size_t i = 0; i < run.variants.size(); ++i)
        out << (i ? ", " : " ") << run.variants[i].label();
    out << " (+N / -N: that many speed levels above or below the progression's). Played in "
        << fixed(run.seconds, 0) << " s.\n\n## Goals\n\n";
    goalsTable(out, run.goals);
    out << "\n## Levels\n\nWin rates per model; the race time (play button to finish line), "
           "the rivals' finish (Ai / Ai_1 / Ai_2), the bricks left at the finish line, "
           "drownings, rival falls and the bricks the rivals took from the runner's way (a "
           "race) are the "
        << run.variants.front().label() << " player's.\n\n";
    levelTable(out, run);
    out << "\n![Win rate by level](win-rate.png)\n\n![Race and rival times](times.png)\n\n"
        << "![Coins and speed level along the progression](progression.png)\n";
    return out.str();
}

// Missing parent folders are created too, and an existing folder is no error. The text is written
// before the charts, so when a chart throws, report.md is already in place.
void writeBalanceReport(const BalanceRun& run, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream md(folder / "report.md");
    md << balanceMarkdown(run);
    // A stream does not throw by default. Flushing pushes out the buffered text, so a file that
    // could not be opened or written shows up here.
    if (!md.flush()) throw std::runtime_error("cannot write " + (folder / "report.md").string());
    drawChart(winRateChart(run), folder / "win-rate");
    drawChart(timesChart(run), folder / "times");
    drawChart(progressionChart(run), folder / "progression");
}

}  // namespace pw
