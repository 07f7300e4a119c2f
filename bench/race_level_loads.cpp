// The 51 levels loaded one after the other in one runtime, each run for a second, with the
// resident memory after each. Counters: resident memory after the first and after the last
// load, and the growth per level between them (flat when nothing is kept from level to level).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/RaceLevel.h"
#include "race/Levels.h"

namespace {

using pw::bench::kFrameSeconds;
using pw::bench::RaceLevel;
using pw::bench::residentBytes;

constexpr int kLevels = pw::kLastLevel;
constexpr int kFramesPerLevel = 60;
constexpr double kMiB = 1024.0 * 1024.0;

void BM_FiftyOneLevelLoads(benchmark::State& state) {
    double first = 0.0, last = 0.0, worstStep = 0.0;
    std::string after;
    for (auto _ : state) {
        RaceLevel game(1);
        game.startRace();
        for (int level = 1; level <= kLevels; ++level) {
            if (level > 1) {
                game.rt.requestSceneLoad(level);
                game.startRace();
            }
            for (int f = 0; f < kFramesPerLevel; ++f) game.frame();
            double now = residentBytes();
            if (level == 1) first = now;
            if (level > 1) worstStep = std::max(worstStep, now - last);
            last = now;
            char mib[16];
            std::snprintf(mib, sizeof mib, " %.1f", now / kMiB);
            after += mib;
        }
    }
    std::fprintf(stderr, "resident MiB after each level load:%s\n", after.c_str());
    state.counters["rss_first_mib"] = first / kMiB;
    state.counters["rss_last_mib"] = last / kMiB;
    state.counters["growth_kib_per_level"] = (last - first) / (kLevels - 1) / 1024.0;
    state.counters["worst_step_kib"] = worstStep / 1024.0;
}
BENCHMARK(BM_FiftyOneLevelLoads)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
