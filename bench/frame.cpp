// One frame of the runtime with a few thousand objects and components ticking.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"

namespace {

class Spinner : public pw::Component {
  protected:
    // Scaled by the frame's delta time, so a 1/60 s frame turns the object by 1.5.
    void onFrame() override {
        transform().turnY(static_cast<float>(runtime().time().deltaTime()) * 90.0f);
    }
    void onPhysics() override { transform().localPosition.y += 0.001f; }
};

void BM_Frame(benchmark::State& state) {
    pw::Runtime rt;
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        pw::SceneObject& parent = rt.createObject("o" + std::to_string(i));
        parent.addComponent<Spinner>();
        // The child spins under a spinning parent, so its world pose depends on both.
        rt.createObject("child", &parent).addComponent<Spinner>();
    }
    // Run once untimed, so that the components' first-frame work stays out of the measurement.
    rt.runFrame(1.0 / 60.0);
    for (auto _ : state) rt.runFrame(1.0 / 60.0);
    state.counters["components"] = 2.0 * objects;
    // Counts component updates, not frames: with Arg(1000), each iteration adds 2000 items.
    state.SetItemsProcessed(state.iterations() * 2 * objects);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(2500)->Unit(benchmark::kMicrosecond);

}  // namespace
