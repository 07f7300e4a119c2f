// One frame of the SDK tools with 1,000 scheduled keys, staggered so that a few fire each frame.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "sdktools/QVRTools.h"
#include "sdktools/RegisterSdkTools.h"

namespace {

void BM_SchedulerFrame(benchmark::State& state) {
    pw::Runtime rt;
    pw::registerSdkTools(rt.registry());
    auto& tools = *rt.instantiateResource("QVRTools")->getComponent<pw::QVRTools>();
    const int keys = static_cast<int>(state.range(0));
    long fired = 0;
    for (int i = 0; i < keys; ++i) {
        float interval = 0.25f + static_cast<float>(i % 60) / 60.0f;
        tools.Execute([&fired] { ++fired; }, interval, "key" + std::to_string(i), false, 0.0f);
    }
    rt.runFrame(1.0 / 60.0);
    for (auto _ : state) rt.runFrame(1.0 / 60.0);
    state.counters["fired/frame"] =
        benchmark::Counter(static_cast<double>(fired) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_SchedulerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
