// One frame of the SDK tools' keyed scheduler, with keys as the game names them (24 characters,
// past the short-string size) against the same schedule under 6-character keys, stepped
// alternately. The entries are staggered so that a few fire each frame.
#include <cstdio>

#include "bench/Alternate.h"
#include "engine/core/Runtime.h"
#include "sdktools/QVRTools.h"
#include "sdktools/RegisterSdkTools.h"

namespace {

// The SDK tools of a runtime of their own, with `count` keys scheduled.
struct Schedule {
    Schedule(int count, bool longKeys) {
        pw::registerSdkTools(rt.registry());
        auto& tools = *rt.instantiateResource("QVRTools")->getComponent<pw::QVRTools>();
        for (int i = 0; i < count; ++i) {
            char key[32];
            std::snprintf(key, sizeof key, longKeys ? "banner.refresh.slot.%04d" : "k%05d", i);
            float interval = 0.25f + static_cast<float>(i % 60) / 60.0f;
            tools.Execute([this] { ++fired; }, interval, key, false, 0.0f);
        }
        rt.runFrame(1.0 / 60.0);
    }
    pw::Runtime rt;
    long fired = 0;
};

void BM_SchedulerLongKeysAgainstShort(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    Schedule longKeys(keys, true);
    Schedule shortKeys(keys, false);
    pw::bench::alternate(
        state, {"long", "short"}, [&] { longKeys.rt.runFrame(1.0 / 60.0); },
        [&] { shortKeys.rt.runFrame(1.0 / 60.0); });
    state.counters["fired/frame"] =
        static_cast<double>(longKeys.fired) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SchedulerLongKeysAgainstShort)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
