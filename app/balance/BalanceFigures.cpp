/*
 * Turns race records into the figures of the report. levelFigures collects the records of a level
 * by variant, then reduces them to medians, means and win rates, while medianProgression merges
 * several progression runs into one. Negative times mean that the finish was not reached, and
 * median answers -1 for an empty list, so "no figure" passes through the calculations in the same
 * form.
 */
#include "app/balance/BalanceFigures.h"

#include <algorithm>

namespace pw {

std::string Variant::label() const {
    if (offset == 0) return model;
    // A negative number brings its own minus sign, so only the positive case adds one: "casual
    // +5", "casual -5".
    return model + (offset > 0 ? " +" : " ") + std::to_string(offset);
}

double median(std::vector<double> values) {
    if (values.empty()) return -1.0;
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double LevelFigures::leadRival() const {
    double lead = -1.0;
    for (double s : rivalSeconds) {
        if (s >= 0.0 && (lead < 0.0 || s < lead)) lead = s;
    }
    return lead;
}

// The gap between the first and last rival to finish: times of 40, -1 and 46 give 6. A single
// finisher, or none, gives 0.
double LevelFigures::rivalSpread() const {
    double lo = -1.0, hi = -1.0;
    for (double s : rivalSeconds) {
        if (s < 0.0) continue;
        lo = lo < 0.0 ? s : std::min(lo, s);
        hi = std::max(hi, s);
    }
    return lo < 0.0 ? 0.0 : hi - lo;
}

std::vector<ProgressionStep> medianProgression(
    const std::vector<std::vector<ProgressionStep>>& runs) {
    std::vector<ProgressionStep> out;
    if (runs.empty()) return out;
    // The first run sets the number of steps and their levels; a shorter run is left out of the
    // steps it lacks.
    for (std::size_t i = 0; i < runs.front().size(); ++i) {
        std::vector<double> speed, coins;
        for (const auto& run : runs) {
            if (i >= run.size()) continue;
            speed.push_back(run[i].speedLevel);
            coins.push_back(run[i].coins);
        }
        // Adding 0.5 before the cut to int rounds to nearest: speed levels 3 and 4 have the median
        // 3.5 and become 4.
        out.push_back({runs.front()[i].level, static_cast<int>(median(speed) + 0.5),
                       static_cast<int>(median(coins) + 0.5)});
    }
    return out;
}

std::vector<LevelFigures> levelFigures(const std::vector<TrialRecord>& trials,
                                       const std::vector<Variant>& variants,
                                       const std::vector<ProgressionStep>& progression,
                                       int firstLevel, int lastLevel) {
    std::vector<LevelFigures> out;
    for (int level = firstLevel; level <= lastLevel; ++level) {
        LevelFigures f;
        f.level = level;
        if (level >= 1 && level <= static_cast<int>(progression.size()))
            f.progression = progression[static_cast<std::size_t>(level - 1)];
        f.variants.resize(variants.size());
        std::vector<std::vector<double>> bricks(variants.size());
        std::array<std::vector<double>, kRivals> rivals;
        int firstRaces = 0;
        for (const TrialRecord& t : trials) {
            if (t.level != level) continue;
            VariantFigures& v = f.variants[t.variant];
            const TrialResult& r = t.result;
            // The last record wins, which is enough because runBalance races a variant at one
            // speed level throughout a level.
            v.speedLevel = t.speedLevel;
            ++v.races;
            v.won += r.outcome == TrialResult::Outcome::Won;
            v.lost += r.outcome == TrialResult::Outcome::Lost;
            v.drowned += r.outcome == TrialResult::Outcome::Drowned;
            v.unfinished += r.outcome == TrialResult::Outcome::Unfinished;
            // Races that never reached the line still count in the win rate below, but not in the
            // medians of time and bricks.
            if (r.raceSeconds >= 0.0) {
                v.times.push_back(r.raceSeconds);
                bricks[t.variant].push_back(r.bricksLeft);
            }
            if (t.variant != 0) continue;
            ++firstRaces;
            for (int a = 0; a < kRivals; ++a) {
                if (r.rivalSeconds[a] >= 0.0) rivals[a].push_back(r.rivalSeconds[a]);
                // Falls and bricks taken are running sums until the divisions after the loop turn
                // them into means per race.
                f.rivalFalls[a] += r.rivalFalls[a];
            }
            f.bricksTaken += r.bricksTakenFromRunner;
        }
        for (std::size_t i = 0; i < variants.size(); ++i) {
            VariantFigures& v = f.variants[i];
            v.winRate = v.races ? 100.0 * v.won / v.races : 0.0;
            v.raceSeconds = median(v.times);
            v.bricksLeft = median(bricks[i]);
        }
        for (int a = 0; a < kRivals; ++a) {
            f.rivalSeconds[a] = median(rivals[a]);
            if (firstRaces) f.rivalFalls[a] /= firstRaces;
        }
        if (firstRaces) f.bricksTaken /= firstRaces;
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace pw
