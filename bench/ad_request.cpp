// One placement request as the game makes it, through the facade and ShowAD to the host call:
// the gates, the one-frame delay task, RequestAd's dispatch, the bridge call and its trace record.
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

// A host activity that takes every call and keeps nothing.
class NullHost : public pw::HostActivity {
  public:
    void call(const std::string&, const pw::HostArgs&) override {}
    std::string callString(const std::string&, const pw::HostArgs&) override { return ""; }
};

void BM_AdRequest(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / "pw-bench-ad-request";
    fs::create_directories(root / "resources/Ad/Init/OPPO");
    std::ofstream(root / "resources/Ad/Init/OPPO/banner.json")
        << R"({"class": "OPPOData", "adType": "initBanner", "adId": "b", "showKey": "b"})";

    pw::Runtime rt;
    rt.resources().addOverlay(root);
    rt.platform().launchOptions["editor"] = {{"channel", "OPPO"}, {"isLog", false}};
    rt.host().attach(std::make_unique<NullHost>(), true);
    rt.platform().android = true;
    pw::registerBridge(rt.registry());
    pw::registerSdkTools(rt.registry());
    pw::registerAdManager(rt.registry());
    rt.instantiateResource("QVROrvoAdMananger");
    long calls = 0;
    auto token = rt.trace().written.subscribe([&calls](const pw::TraceJson&) { ++calls; });
    for (auto _ : state) {
        pw::QVRGlobal::StartAds().CallAds("b");
        rt.runFrame(1.0 / 60.0);
    }
    rt.trace().written.unsubscribe(token);
    state.counters["host calls/request"] =
        benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()));
    fs::remove_all(root);
}
BENCHMARK(BM_AdRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
