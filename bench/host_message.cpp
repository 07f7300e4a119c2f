// A host message from the bridge's queue through the frame (the name look-up, the bridge's
// handler and its parse, the ad manager's outcome) to a callback of the game, against parsing
// the same message text with nlohmann-json alone, stepped alternately. The frame is that of the
// SDK alone, with nothing else to do.
#include <nlohmann/json.hpp>

#include "bench/Alternate.h"
#include "bench/SdkSetUp.h"
#include "bridge/QVRBridge.h"

namespace {

const std::string kText = R"({"type":"30","param":"7","msg":""})";

void BM_HostMessageAgainstParse(benchmark::State& state) {
    pw::bench::PlacementFolder folder("pw-bench-host-message");
    folder.write("interstitial.json", R"({"class": "OPPOData", "adType": "initInterstitialAd",
                                          "adId": "i", "param": 7, "showKey": "i"})");
    pw::Runtime rt;
    pw::bench::startSdk(rt, folder);
    rt.runFrame(1.0 / 60.0);
    auto* bridge = rt.findObjectOfType<pw::QVRBridge>();
    if (!bridge) {
        state.SkipWithError("no bridge");
        return;
    }
    long closed = 0;
    bridge->InterstitialCloseCallBack.subscribe([&closed](const std::string&) { ++closed; });

    std::size_t members = 0;
    pw::bench::alternate(
        state, {"message", "parse"},
        [&] {
            rt.host().postMessage({"SDKManager", "onAdClose", kText});
            rt.runFrame(1.0 / 60.0);
        },
        [&] {
            nlohmann::json j = nlohmann::json::parse(kText);
            members += j.size();
            benchmark::DoNotOptimize(j);
        });
    state.counters["callbacks/message"] =
        static_cast<double>(closed) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(members);
}
BENCHMARK(BM_HostMessageAgainstParse)->Unit(benchmark::kMicrosecond);

}  // namespace
