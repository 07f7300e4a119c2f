// One placement request as the game makes it, from the facade through ShowAD to the host call:
// the gates, the one-frame delay task, RequestAd's dispatch and the bridge's host call, in the
// frame that makes the call; stepped alternately with idle frames of the same SDK, so that
// "own_us" (request_us - idle_us) is the request's own cost.
#include <filesystem>
#include <fstream>

#include "ads/facade/QVRGlobal.h"
#include "ads/manager/RegisterAdManager.h"
#include "bench/Alternate.h"
#include "bridge/RegisterBridge.h"
#include "engine/core/Runtime.h"
#include "sdktools/RegisterSdkTools.h"

namespace {

namespace fs = std::filesystem;

// A host activity that takes every call and counts them.
class CountingHost : public pw::HostActivity {
  public:
    explicit CountingHost(long& calls) : calls_(calls) {}
    void call(const std::string&, const pw::HostArgs&) override { ++calls_; }
    std::string callString(const std::string&, const pw::HostArgs&) override { return ""; }

  private:
    long& calls_;
};

void BM_AdRequestAgainstIdleFrame(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / "pw-bench-ad-request";
    fs::create_directories(root / "resources/Ad/Init/OPPO");
    std::ofstream(root / "resources/Ad/Init/OPPO/banner.json")
        << R"({"class": "OPPOData", "adType": "initBanner", "adId": "b", "showKey": "b"})";

    pw::Runtime rt;
    rt.resources().addOverlay(root);
    rt.platform().launchOptions["editor"] = {{"channel", "OPPO"}, {"isLog", false}};
    long calls = 0;
    rt.host().attach(std::make_unique<CountingHost>(calls), true);
    rt.platform().android = true;
    pw::registerBridge(rt.registry());
    pw::registerSdkTools(rt.registry());
    pw::registerAdManager(rt.registry());
    rt.instantiateResource("QVROrvoAdMananger");
    rt.runFrame(1.0 / 60.0);
    const long before = calls;
    constexpr int kBatch = 16;
    pw::bench::alternate(
        state, {"request", "idle"}, kBatch,
        [&rt] {
            pw::QVRGlobal::StartAds().CallAds("b");
            rt.runFrame(1.0 / 60.0);
        },
        [&rt] { rt.runFrame(1.0 / 60.0); });
    state.counters["own_us"] = state.counters["request_us"] - state.counters["idle_us"];
    state.counters["host calls/request"] =
        static_cast<double>(calls - before) / static_cast<double>(state.iterations() * kBatch);
    fs::remove_all(root);
}
BENCHMARK(BM_AdRequestAgainstIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
