// A racing frame of generated level 1 with its recording (the session recorder, as play
// --record runs it, writing to /dev/null) against the same race's next frame without, stepped
// alternately on one race. The game's work comes in cycles of frames (five physics steps to six
// frames, decisions a few times a second), and the first of two frames in a row tends to take
// longer: so each pair is taken in an order drawn at random, and between two pairs a frame is
// run untimed or not, at random, and each side meets every place of every cycle alike. The
// autopilot steers in both, so every frame drags the pointer and changes the "Mouse X" axis, as a
// person's finger does; a race that is over starts again outside the timing. The counters give each
// side's time per frame in microseconds and "recorded/plain", the ratio of the two (goal:
// below 1.02).
#include <fstream>
#include <memory>
#include <random>

#include "app/autopilot/Autopilot.h"
#include "app/record/SessionRecorder.h"
#include "bench/Alternate.h"
#include "bench/RaceLevel.h"

namespace {

using pw::bench::kFrameSeconds;
using pw::bench::RaceLevel;

constexpr int kLevel = 1;
constexpr int kFramesPerRace = 60 * 40;  // a race is over in well under 40 s

struct RecordedRace {
    RecordedRace() : autopilot(level.rt, 1), recorder(level.rt, sink, {}) {
        autopilot.setMode(pw::Autopilot::Mode::Steer);
        level.startRace();
    }
    void plainFrame() {
        autopilot.beforeFrame();
        level.rt.runFrame(kFrameSeconds);
        ++frames;
    }
    void recordedFrame() {
        autopilot.beforeFrame();
        recorder.runFrame(kFrameSeconds);
        ++frames;
    }

    RaceLevel level{kLevel};
    std::ofstream sink{"/dev/null"};
    pw::Autopilot autopilot;
    pw::SessionRecorder recorder;
    int frames = 0;
};

void BM_RecordedFrameOverPlain(benchmark::State& state) {
    using pw::bench::Clock;
    const Clock::duration overhead = pw::bench::clockCost();
    auto race = std::make_unique<RecordedRace>();
    std::mt19937 coin(1);
    Clock::duration recorded{}, plain{};
    auto timed = [&](Clock::duration& total, void (RecordedRace::*frame)()) {
        const auto t0 = Clock::now();
        (*race.*frame)();
        total += Clock::now() - t0 - overhead;
    };
    for (auto _ : state) {
        const bool recordedFirst = coin() & 1;
        if (recordedFirst) timed(recorded, &RecordedRace::recordedFrame);
        timed(plain, &RecordedRace::plainFrame);
        if (!recordedFirst) timed(recorded, &RecordedRace::recordedFrame);
        if (coin() & 1) race->plainFrame();
        if (race->frames < kFramesPerRace && !race->level.raceOver()) continue;
        race.reset();  // one runtime at a time
        race = std::make_unique<RecordedRace>();
    }
    const auto frames = static_cast<double>(state.iterations());
    const double us = std::chrono::duration<double, std::micro>(recorded).count() / frames;
    const double plainUs = std::chrono::duration<double, std::micro>(plain).count() / frames;
    state.counters["recorded_us"] = us;
    state.counters["plain_us"] = plainUs;
    state.counters["recorded/plain"] = us / plainUs;
}
BENCHMARK(BM_RecordedFrameOverPlain)->MinTime(4.0)->Unit(benchmark::kMicrosecond);

}  // namespace
