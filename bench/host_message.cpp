// A host message from the bridge's queue through the frame (the name look-up, the bridge's
// handler and its parse, the ad manager's outcome) to a callback of the game, against parsing
// the same message text with nlohmann-json alone, stepped alternately. The frame is that of the
// SDK alone, with nothing else to do.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/manager/RegisterAdManager.h"
#include "bench/Alternate.h"
#include "bridge/QVRBridge.h"
#include "bridge/RegisterBridge.h"
#include "engine/core/Runtime.h"
#include "sdktools/RegisterSdkTools.h"

namespace {

namespace fs = std::filesystem;

const std::string kText = R"({"type":"30","param":"7","msg":""})";

void BM_HostMessageAgainstParse(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / "pw-bench-host-message";
    fs::create_directories(root / "resources/Ad/Init/OPPO");
    std::ofstream(root / "resources/Ad/Init/OPPO/interstitial.json")
        << R"({"class": "OPPOData", "adType": "initInterstitialAd", "adId": "i", "param": 7,
              "showKey": "i"})";

    pw::Runtime rt;
    rt.resources().addOverlay(root);
    rt.platform().launchOptions["editor"] = {{"channel", "OPPO"}, {"isLog", false}};
    pw::registerBridge(rt.registry());
    pw::registerSdkTools(rt.registry());
    pw::registerAdManager(rt.registry());
    rt.instantiateResource("QVROrvoAdMananger");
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
        state, {"message", "parse"}, 16,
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
        static_cast<double>(closed) / static_cast<double>(state.iterations() * 16);
    benchmark::DoNotOptimize(members);
    fs::remove_all(root);
}
BENCHMARK(BM_HostMessageAgainstParse)->Unit(benchmark::kMicrosecond);

}  // namespace
