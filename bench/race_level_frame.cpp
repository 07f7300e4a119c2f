// One whole level simulated headless with its four racers, frame by frame at 60 frames a
// second from the play signal on, the runner steered onto its brick column; a race that is over
// starts again (outside the timing).
// Counters: the share of the 16.7 ms frame budget one frame takes, and frames per second of
// wall-clock time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/RaceLevel.h"

namespace {

using pw::bench::kFrameSeconds;
using pw::bench::RaceLevel;

constexpr int kLevel = 1;
constexpr int kFramesPerRace = 60 * 40;  // a race is over in well under 40 s

void BM_LevelFrame(benchmark::State& state) {
    auto level = std::make_unique<RaceLevel>(kLevel);
    level->startRace();
    int inRace = 0;
    double spent = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        level->frame();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (++inRace >= kFramesPerRace || level->raceOver()) {
            state.PauseTiming();
            level.reset();  // one runtime at a time
            level = std::make_unique<RaceLevel>(kLevel);
            level->startRace();
            inRace = 0;
            state.ResumeTiming();
        }
    }
    double perFrame = spent / static_cast<double>(state.iterations());
    state.counters["budget_pct"] = 100.0 * perFrame / kFrameSeconds;
    state.counters["frames_per_wall_s"] = 1.0 / perFrame;
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
