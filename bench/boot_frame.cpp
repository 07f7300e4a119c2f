// A frame of the boot scene as `plankway play` runs it (the SDK with the simulated host), once
// the start-up has settled.
#include <benchmark/benchmark.h>

#include "app/GameSetup.h"
#include "engine/core/Runtime.h"

namespace {

void BM_BootSceneFrame(benchmark::State& state) {
    pw::Runtime rt;
    pw::configureGame(rt, pw::HostOptions{"sim", {}});
    rt.start(0);
    for (int i = 0; i < 600; ++i) rt.runFrame(1.0 / 60.0);
    for (auto _ : state) rt.runFrame(1.0 / 60.0);
}
BENCHMARK(BM_BootSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
