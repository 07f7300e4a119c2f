// One frame of the ad manager with N keys in each timer pool (cool-downs and automatic
// re-requests), none running out: the walk the tick makes every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "ads/facade/QVRGlobal.h"
#include "ads/manager/RegisterAdManager.h"
#include "bridge/RegisterBridge.h"
#include "engine/core/Runtime.h"
#include "sdktools/RegisterSdkTools.h"

namespace {

namespace fs = std::filesystem;

// N placements whose first request is locked: it starts a cool-down and the refresh cycle.
fs::path writePlacements(int count) {
    const fs::path root = fs::temp_directory_path() / ("pw-bench-tick-" + std::to_string(count));
    fs::remove_all(root);
    fs::create_directories(root / "resources/Ad/Init/OPPO");
    for (int i = 0; i < count; ++i) {
        std::ofstream(root / "resources/Ad/Init/OPPO" / ("k" + std::to_string(i) + ".json"))
            << R"({"class": "OPPOData", "adType": "initBanner", "showKey": "k)" << i
            << R"(", "isFirst": false, "isCD": true, "CDTime": 1000000, "isRefresh": true,
                 "refreshTime": 1000000, "isInterval": true, "interval": 1})";
    }
    return root;
}

void BM_ManagerTick(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const fs::path root = writePlacements(keys);
    pw::Runtime rt;
    rt.resources().addOverlay(root);
    rt.platform().launchOptions["editor"] = {{"channel", "OPPO"}, {"isLog", false}};
    pw::registerBridge(rt.registry());
    pw::registerSdkTools(rt.registry());
    pw::registerAdManager(rt.registry());
    rt.instantiateResource("QVROrvoAdMananger");
    for (int i = 0; i < keys; ++i) pw::QVRGlobal::StartAds().CallAds("k" + std::to_string(i));
    rt.runFrame(1.0 / 60.0);
    for (auto _ : state) rt.runFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * keys * 2);
    fs::remove_all(root);
}
BENCHMARK(BM_ManagerTick)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
