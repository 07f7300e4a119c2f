// One host message parsed and dispatched by the bridge, as the frame loop delivers it.

#include <benchmark/benchmark.h>

#include <string>

#include "bridge/QVRBridge.h"
#include "engine/core/Runtime.h"

namespace {

void BM_BridgeMessage(benchmark::State& state) {
    pw::Runtime rt;
    pw::SceneObject& object = rt.createObject("SDKManager");
    auto& bridge = object.addComponent<pw::QVRBridge>();
    std::size_t raised = 0;
    bridge.InterstitialCloseCallBack.subscribe([&raised](const std::string&) { ++raised; });
    const pw::CallArg text = std::string(R"({"type":"30","param":"7","msg":""})");
    for (auto _ : state) {
        object.callByName("onAdClose", text);
    }
    benchmark::DoNotOptimize(raised);
}
BENCHMARK(BM_BridgeMessage);

}  // namespace
