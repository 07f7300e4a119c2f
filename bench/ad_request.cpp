// One placement request as the game makes it, from the facade through ShowAD to the host call:
// the gates, the one-frame delay task, RequestAd's dispatch and the bridge's host call, in the
// frame that makes the call; stepped alternately with idle frames of the same SDK, so that
// "own_us" (request_us - idle_us) is the request's own cost.
#include "ads/facade/QVRGlobal.h"
#include "bench/Alternate.h"
#include "bench/SdkSetUp.h"

namespace {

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
    pw::bench::PlacementFolder folder("pw-bench-ad-request");
    folder.write("banner.json",
                 R"({"class": "OPPOData", "adType": "initBanner", "adId": "b", "showKey": "b"})");
    pw::Runtime rt;
    long calls = 0;
    rt.host().attach(std::make_unique<CountingHost>(calls), true);
    rt.platform().android = true;
    pw::bench::startSdk(rt, folder);
    rt.runFrame(1.0 / 60.0);
    const long before = calls;
    pw::bench::alternate(
        state, {"request", "idle"},
        [&rt] {
            pw::QVRGlobal::StartAds().CallAds("b");
            rt.runFrame(1.0 / 60.0);
        },
        [&rt] { rt.runFrame(1.0 / 60.0); });
    state.counters["own_us"] = state.counters["request_us"] - state.counters["idle_us"];
    state.counters["host calls/request"] =
        static_cast<double>(calls - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AdRequestAgainstIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
