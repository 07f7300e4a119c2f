// One frame of the ad manager with N keys in each timer pool (cool-downs and automatic
// re-requests), none running out: the walk the tick makes every frame.
#include <benchmark/benchmark.h>

#include "ads/facade/QVRGlobal.h"
#include "bench/SdkSetUp.h"

namespace {

// N placements whose first request is locked: it starts a cool-down and the refresh cycle.
void writePlacements(const pw::bench::PlacementFolder& folder, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string key = "k" + std::to_string(i);
        folder.write(key + ".json",
                     R"({"class": "OPPOData", "adType": "initBanner", "showKey": ")" + key +
                         R"(", "isFirst": false, "isCD": true,
                 "CDTime": 1000000, "isRefresh": true, "refreshTime": 1000000,
                 "isInterval": true, "interval": 1})");
    }
}

void BM_ManagerTick(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    pw::bench::PlacementFolder folder("pw-bench-tick-" + std::to_string(keys));
    writePlacements(folder, keys);
    pw::Runtime rt;
    pw::bench::startSdk(rt, folder);
    for (int i = 0; i < keys; ++i) pw::QVRGlobal::StartAds().CallAds("k" + std::to_string(i));
    rt.runFrame(1.0 / 60.0);
    for (auto _ : state) rt.runFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * keys * 2);
}
BENCHMARK(BM_ManagerTick)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
