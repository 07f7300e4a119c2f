// Feeds arbitrary bytes to the script reader as a whole script and runs it as `run` would: each
// input from its own boot line (assets, editor, store, screen, scene...) on a fresh runtime, so
// that a crash reproduces from its input alone. Bad lines, boot members and steps must end in
// their errors, never in a crash, a hang or another exception.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "app/ScriptError.h"
#include "engine/assets/AssetError.h"

namespace {

// Each input runs at most this many frames, so that it stays quick; numbers beyond what any step
// takes still reach the steps' own checks.
constexpr double kFrameBudget = 600.0;

// The frames a step would run if its number is in range, at the boot line's frame duration.
double framesOf(const pw::Json& step, double dt) {
    for (const char* key : {"seconds", "max_seconds"}) {
        auto it = step.find(key);
        if (it != step.end() && it->is_number()) return it->get<double>() / dt;
    }
    auto it = step.find("frames");
    if (it != step.end() && it->is_number()) return it->get<double>();
    return step.contains("until") ? 60.0 / dt : 0.0;
}

void runSteps(const std::vector<pw::ScriptStep>& steps, pw::ScenarioRunner& runner) {
    double budget = kFrameBudget;
    for (const pw::ScriptStep& s : steps) {
        double frames = framesOf(s.step, runner.boot().dt);
        if (frames > 0.0 && std::isfinite(frames)) {
            if (frames > budget) continue;
            budget -= frames;
        }
        try {
            runner.steps().run(s.step, runner);
        } catch (const std::invalid_argument&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream trace;
    try {
        pw::Script script = pw::readScript(text, "fuzz.jsonl");
        std::vector<pw::ScriptStep> steps = std::move(script.steps);
        script.steps.clear();
        // The runner starts the runtime from the boot line alone; the steps follow within the
        // frame budget.
        pw::ScenarioRunner runner(std::move(script), trace);
        runner.run();
        runSteps(steps, runner);
    } catch (const pw::ScriptError&) {
    } catch (const pw::AssetError&) {
    }
    return 0;
}
