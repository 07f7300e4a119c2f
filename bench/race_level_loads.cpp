// The 51 levels loaded one after the other in one runtime, each run for a second, with the
// resident memory after each. Each load is asked for inside a frame, as the HUD's buttons ask
// for it, and every frame is timed on its own; the race starts ten frames after the load. Counters:
// resident memory after the first and after the last load, the growth per level between them (flat
// when nothing is kept from level to level), and the longest frame of all and the level whose load
// it came in. Run twice: each load asked for cold, and each level built ahead from half a second
// before its load on, as the game does while a level's end panel is up.
#include <benchmark/benchmark.h>

#include <chrono>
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
constexpr int kStartAfter = 10;                   // frames from the load to the play signal
constexpr int kPrepareAt = kFramesPerLevel - 30;  // frame of a level where the next is prepared
constexpr double kMiB = 1024.0 * 1024.0;

// Asks for a scene to be prepared or loaded in its tick, kept across the loads.
class LoadAsker : public pw::Component {
  public:
    int prepare = -1;
    int next = -1;

  protected:
    void onFrame() override {
        if (prepare >= 0) runtime().prepareSceneLoad(prepare);
        prepare = -1;
        if (next < 0) return;
        runtime().requestSceneLoad(next);
        next = -1;
    }
};

void BM_FiftyOneLevelLoads(benchmark::State& state) {
    const bool prepared = state.range(0) != 0;
    double first = 0.0, last = 0.0, worstStep = 0.0, longest = 0.0;
    int longestAt = 0;
    std::string after;
    for (auto _ : state) {
        RaceLevel game(1);
        pw::SceneObject& holder = game.rt.createObject("LoadAsker");
        game.rt.keepAcrossLoads(holder);
        auto& asker = holder.addComponent<LoadAsker>();
        for (int level = 1; level <= kLevels; ++level) {
            if (level > 1) asker.next = level;
            for (int f = 0; f < kFramesPerLevel; ++f) {
                if (f == kStartAfter) game.startRace();
                if (prepared && f == kPrepareAt && level < kLevels) asker.prepare = level + 1;
                auto start = std::chrono::steady_clock::now();
                game.frame();
                double ms = std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - start)
                                .count();
                if (ms > longest) {
                    longest = ms;
                    longestAt = level;
                }
            }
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
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_at_level"] = longestAt;
}
BENCHMARK(BM_FiftyOneLevelLoads)
    ->ArgName("prepared")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
