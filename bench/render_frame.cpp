// Drawing one frame at 540 x 960 with Mesa's software renderer, on a virtual display when none
// is set (goal: 60 frames a second, i.e. under 16.7 ms a frame). The frame is drawn off-screen
// and finished (glFinish), so no refresh wait is counted. A level's frame is stepped alternately
// with the floor, clearing and finishing a frame of the same size; the game's own frame runs
// between them, untimed. Counters: both sides' microseconds a frame, their ratio, and the draw
// calls of a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/Alternate.h"
#include "bench/RaceLevel.h"
#include "engine/core/Runtime.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/desktop/XvfbDisplay.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A hidden window (for the context) and an off-screen target of the benchmark's size.
struct Target {
    Target() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        // One virtual display for the whole run, where none is set.
        static std::unique_ptr<pw::test::XvfbDisplay> xvfb =
            std::getenv("DISPLAY") ? nullptr : std::make_unique<pw::test::XvfbDisplay>();
        window = pw::SdlWindow::open({"bench", kWidth, kHeight, false}, why);
        if (window) target = std::make_unique<pw::OffscreenTarget>(kWidth, kHeight);
    }

    std::unique_ptr<pw::SdlWindow> window;
    std::string why;
    std::unique_ptr<pw::OffscreenTarget> target;
};

void clearFrame() {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.55f, 0.78f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
}

template <class Step>
void drawFrames(benchmark::State& state, pw::Runtime& rt, Target& target, Step&& step) {
    rt.platform().screenWidth = kWidth;
    rt.platform().screenHeight = kHeight;
    pw::FrameRenderer renderer(rt, target.window->gles());
    renderer.draw({kWidth, kHeight}, 1.0f);
    glFinish();
    long long calls = 0;
    pw::bench::alternate(
        state, {"frame", "floor"},
        [&] {
            renderer.draw({kWidth, kHeight}, 1.0f);
            glFinish();
        },
        clearFrame,
        [&] {
            step();
            calls += renderer.drawCalls();
        });
    state.counters["draw_calls"] =
        static_cast<double>(calls) / static_cast<double>(state.iterations());
}

// A level raced as in the level-frame benchmark, its first four seconds from the play signal on
// (the same frames on every run).
void BM_LevelFrame(benchmark::State& state) {
    Target target;
    if (!target.window) return state.SkipWithError(("no window: " + target.why).c_str());
    pw::bench::RaceLevel level(static_cast<int>(state.range(0)));
    level.startRace();
    drawFrames(state, level.rt, target, [&] { level.frame(); });
}
BENCHMARK(BM_LevelFrame)
    ->Arg(1)
    ->Arg(51)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The render test's scene with a bridge's worth of bricks and planks added.
void BM_SceneWithBricks(benchmark::State& state) {
    Target target;
    if (!target.window) return state.SkipWithError(("no window: " + target.why).c_str());
    pw::Runtime rt;
    rt.resources().addOverlay(std::filesystem::path(PW_ASSETS_DIR).parent_path() /
                              "tests/desktop/assets");
    rt.setBuildList({"RenderScene"});
    rt.start(0);
    auto& looks = rt.createObject("Brick look").addComponent<pw::Material>();
    looks.color = {0.95f, 0.55f, 0.2f, 1.0f};
    for (int i = 0; i < state.range(0); ++i) {
        pw::SceneObject& brick = rt.createObject("Brick");
        brick.transform().localPosition = {static_cast<float>(i % 10) * 0.4f - 2.0f,
                                           0.6f + static_cast<float>(i / 100) * 0.2f,
                                           static_cast<float>((i / 10) % 10) * 0.4f - 2.0f};
        brick.transform().localScale = {0.35f, 0.15f, 0.35f};
        auto& r = brick.addComponent<pw::MeshRenderer>();
        r.mesh.name = "Cube";
        r.sharedMaterial = pw::Ref<pw::Material>(looks);
    }
    drawFrames(state, rt, target, [&] { rt.runFrame(1.0 / 60.0); });
}
BENCHMARK(BM_SceneWithBricks)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
