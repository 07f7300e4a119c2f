/*
 * Turns the figures measured for the levels into rows that hold a goal's wording, the measured
 * figure as text and whether the goal was met. checkGoals finds which entry of the variants
 * belongs to the casual and to the skilled player and passes that index to the helpers, which
 * append their rows to one shared vector. A player that was not run leaves its rows out instead of
 * failing them. The index comes from the run's list of variants but is used on the variants of
 * each level, so the two must keep the same order.
 */
#include "app/balance/BalanceGoals.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace pw {
namespace {

// A hard level wins at most this often; the level after it at least this many points more.
constexpr double kHard = 60.0, kEasier = 15.0;

// The arguments are doubles, so patterns need floating conversions such as %.0f even for counts
// and level numbers. Arguments a pattern does not use are ignored, and text beyond 199 characters
// is cut off.
std::string format(const char* pattern, double a, double b = 0.0, double c = 0.0) {
    char text[200];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Model and speed offset must both match exactly; the first match wins, and an empty result means
// the run had no such variant.
std::optional<std::size_t> variantOf(const std::vector<Variant>& variants, const std::string& model,
                                     int offset) {
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (variants[i].model == model && variants[i].offset == offset) return i;
    }
    return std::nullopt;
}

// The result points into the vector passed in, so it must not outlive it; null means there are no
// figures for that level.
const LevelFigures* levelOf(const std::vector<LevelFigures>& levels, int level) {
    for (const LevelFigures& f : levels) {
        if (f.level == level) return &f;
    }
    return nullptr;
}

// Every race time of the casual player over a band of levels, pooled.
std::vector<double> timesOver(const std::vector<LevelFigures>& levels, std::size_t v, int first,
                              int last) {
    // Pooling single races gives a level with more times more weight in the median than one with
    // few. The result is empty when the band has no times.
    std::vector<double> all;
    for (const LevelFigures& f : levels) {
        if (f.level < first || f.level > last) continue;
        all.insert(all.end(), f.variants[v].times.begin(), f.variants[v].times.end());
    }
    return all;
}

void raceTimes(std::vector<GoalCheck>& out, const std::vector<LevelFigures>& levels,
               std::size_t v) {
    int inside = 0;
    // Start values far outside any race time, so the first level replaces both.
    double lo = 1e9, hi = -1e9;
    for (const LevelFigures& f : levels) {
        double t = f.variants[v].raceSeconds;
        inside += t >= 20.0 && t <= 60.0;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    out.push_back({"race (median a level) lasts 20-60 s on every level",
                   format("%.0f of %.0f levels, ", inside, static_cast<double>(levels.size())) +
                       format("%.1f to %.1f s", lo, hi),
                   inside == static_cast<int>(levels.size())});
    struct Band {
        int first, last;
        double lo, hi;
    };
    // A band without times gets no row. A run that covers part of a band is judged on that part:
    // levels 1-5 alone still fill the 1-10 row, and a pooled median of 24.3 s meets it.
    for (Band b : {Band{1, 10, 20.0, 30.0}, Band{41, 51, 35.0, 60.0}}) {
        std::vector<double> all = timesOver(levels, v, b.first, b.last);
        if (all.empty()) continue;
        double m = median(all);
        out.push_back({format("median race over levels %.0f-%.0f is %.0f", b.first, b.last, b.lo) +
                           format("-%.0f s", b.hi),
                       format("%.1f s", m), m >= b.lo && m <= b.hi});
    }
}

// The levels must be in ascending order, since the bands below take the first and last entries as
// the lowest and highest level played.
void winRates(std::vector<GoalCheck>& out, const std::vector<LevelFigures>& levels, std::size_t v,
              std::optional<std::size_t> faster) {
    // Above any percentage, so even a rate of 100 % replaces it; on a tie the earlier level is the
    // one named.
    double sum = 0.0, lowest = 101.0;
    int lowestLevel = 0;
    bool firstThree = true, anyFirst = false;
    for (const LevelFigures& f : levels) {
        double w = f.variants[v].winRate;
        sum += w;
        if (w < lowest) {
            lowest = w;
            lowestLevel = f.level;
        }
        if (f.level <= 3) {
            anyFirst = true;
            firstThree = firstThree && w >= 95.0;
        }
    }
    // firstThree starts out true, so without this test a run that begins above level 3 would
    // report the goal as met with nothing measured.
    if (anyFirst) {
        std::string figure;
        for (const LevelFigures& f : levels) {
            if (f.level > 3) continue;
            if (!figure.empty()) figure += ", ";
            figure += format("%.0f %%", f.variants[v].winRate);
        }
        out.push_back({"casual win rate at least 95 % on levels 1-3", figure, firstThree});
    }
    // Each level weighs the same here, however many races were run on it.
    double mean = sum / static_cast<double>(levels.size());
    out.push_back({"casual win rate 60-85 % over all levels", format("%.1f %%", mean),
                   mean >= 60.0 && mean <= 85.0});
    out.push_back({"casual win rate at least 25 % on every level",
                   format("lowest %.0f %% (level %.0f)", lowest, lowestLevel), lowest >= 25.0});

    // The sawtooth: in every ten levels from level 6 a hard level followed by an easier one.
    std::string bands;
    bool sawtooth = true;
    std::string upgrades;
    bool upgradesMatter = true;
    // The bands are 6-15, 16-25 and so on, the last one cut at the highest level. A band that
    // begins before the first level played is skipped whole: a run over levels 10-30 is judged on
    // 16-25 and 26-30.
    for (int first = 6; first <= levels.back().level; first += 10) {
        int last = std::min(first + 9, levels.back().level);
        if (first < levels.front().level) continue;
        std::string found;
        for (int l = first; l <= last; ++l) {
            const LevelFigures* f = levelOf(levels, l);
            // The easier level may lie in the next band: level 15 counts for 6-15 when 16 is the
            // easier one. The highest level has no successor and so cannot count.
            const LevelFigures* next = levelOf(levels, l + 1);
            if (!f || !next) continue;
            double w = f->variants[v].winRate, after = next->variants[v].winRate;
            // A level won at 52 % needs at least 67 % on the next; one won at 61 % is not hard,
            // whatever follows it.
            if (w <= kHard && after >= w + kEasier) {
                found += (found.empty() ? "" : "/") + std::to_string(l);
            }
        }
        // One such level is enough for a band, and several are joined, as in "6-15: 8/12". A
        // single band with none fails the whole goal.
        bands += (bands.empty() ? "" : ", ") + std::to_string(first) + "-" + std::to_string(last) +
                 ": " + (found.empty() ? "none" : found);
        sawtooth = sawtooth && !found.empty();
    }
    out.push_back(
        {"a hard level (at most 60 %) followed by one 15 points easier in every ten "
         "from level 6",
         bands, sawtooth});
    // Without the faster variant there is nothing to compare with, so the row is left out, not
    // failed.
    if (!faster) return;
    for (const LevelFigures& f : levels) {
        double w = f.variants[v].winRate;
        if (w > kHard) continue;
        // A hard level won at 45 % must reach 60 % with the faster runner. With no hard level at
        // all the goal stays met and the figure says why.
        double gain = f.variants[*faster].winRate - w;
        upgrades +=
            (upgrades.empty() ? "" : ", ") + std::to_string(f.level) + ": " + format("%+.0f", gain);
        upgradesMatter = upgradesMatter && gain >= 15.0;
    }
    out.push_back({"on the hard levels 5 more speed levels win at least 15 points more",
                   upgrades.empty() ? "no hard level" : upgrades, upgradesMatter});
}

void rivals(std::vector<GoalCheck>& out, const std::vector<LevelFigures>& levels,
            std::optional<std::size_t> casual) {
    int spread = 0, close = 0, shared = 0, sharedLevels = 0;
    for (const LevelFigures& f : levels) {
        spread += f.rivalSpread() >= 2.0;
        if (casual) {
            // A negative time means none was measured. Such a level cannot count as close, yet it
            // stays in the number of levels the 70 % is taken from.
            double lead = f.leadRival(), runner = f.variants[*casual].raceSeconds;
            close += lead >= 0.0 && runner >= 0.0 && std::abs(lead - runner) <= 5.0;
        }
        if (f.level >= 4) {
            ++sharedLevels;
            shared += f.bricksTaken >= 1.0;
        }
    }
    double n = static_cast<double>(levels.size());
    // The share is compared as a count: of 51 levels at least 46 must have the spread, since 0.9 *
    // 51 is 45.9.
    out.push_back({"first and last rival at least 2 s apart in at least 90 % of levels",
                   format("%.0f %% of levels", 100.0 * spread / n), spread >= 0.9 * n});
    if (casual) {
        out.push_back({"leading rival within 5 s of the casual player in at least 70 % of levels",
                       format("%.0f %% of levels", 100.0 * close / n), close >= 0.7 * n});
    }
    if (sharedLevels) {
        out.push_back(
            {"rivals take bricks from the runner's way from level 4 (a brick a race "
             "or more)",
             format("%.0f of %.0f levels", shared, sharedLevels), shared == sharedLevels});
    }
}

}  // namespace

std::vector<GoalCheck> checkGoals(const std::vector<LevelFigures>& levels,
                                  const std::vector<Variant>& variants) {
    std::vector<GoalCheck> out;
    // The helpers divide by the number of levels and read the first and last one, so they must not
    // run on an empty list.
    if (levels.empty()) return out;
    std::optional<std::size_t> casual = variantOf(variants, "casual", 0);
    if (casual) {
        raceTimes(out, levels, *casual);
        winRates(out, levels, *casual, variantOf(variants, "casual", 5));
    }
    if (std::optional<std::size_t> skilled = variantOf(variants, "skilled", 0)) {
        double lowest = 101.0;
        int at = 0;
        for (const LevelFigures& f : levels) {
            if (f.variants[*skilled].winRate < lowest) {
                lowest = f.variants[*skilled].winRate;
                at = f.level;
            }
        }
        out.push_back({"skilled win rate at least 95 % on every level",
                       format("lowest %.0f %% (level %.0f)", lowest, at), lowest >= 95.0});
    }
    // Runs even without a casual player; just the row that compares the leading rival with that
    // player is dropped then.
    rivals(out, levels, casual);
    return out;
}

}  // namespace pw
