// One whole level simulated headless with its four racers, frame by frame at 60 frames a
// second from the play signal on, the runner steered onto its brick column; a race that is over
// starts again (outside the timing). And the frames of the same level after the runner has
// turned off the course and drowned: the lose panel up while the computer racers run on to the
// finish and after.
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

void report(benchmark::State& state, double spent) {
    double perFrame = spent / static_cast<double>(state.iterations());
    state.counters["budget_pct"] = 100.0 * perFrame / kFrameSeconds;
    state.counters["frames_per_wall_s"] = 1.0 / perFrame;
}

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
    report(state, spent);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// The runner, once started, turns a quarter right and runs off the side of the course.
void BM_LevelFrameAfterDrowning(benchmark::State& state) {
    RaceLevel level(kLevel);
    level.startRace();
    level.rt.input().setAxis("Mouse X", 3.0f);
    level.rt.input().queuePointer(true);
    for (int i = 0; i < kFramesPerRace && !level.raceOver(); ++i) {
        if (i == 15) level.rt.input().setAxis("Mouse X", 0.0f);
        level.rt.runFrame(kFrameSeconds);
    }
    if (!level.raceOver()) {
        state.SkipWithError("the runner did not drown");
        return;
    }
    double spent = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        level.rt.runFrame(kFrameSeconds);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, spent);
}
BENCHMARK(BM_LevelFrameAfterDrowning)->Unit(benchmark::kMicrosecond);

}  // namespace
