// Feeds arbitrary bytes to the script reader as a whole script, and runs every step it reads
// through the step table of one runner playing the shipped boot scene: bad lines, boot members
// and steps must end in their errors, never in a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "app/ScriptError.h"
#include "engine/assets/AssetError.h"

namespace {

struct Target {
    Target() : runner(boot(), trace) { runner.run(); }

    // A frame a second of real time, so that a long step runs few frames.
    static pw::Script boot() {
        std::istringstream text(R"({"boot": {"dt": 1, "editor": {"isLog": false}}})");
        return pw::readScript(text, "fuzz.jsonl");
    }

    std::ostringstream trace;
    pw::ScenarioRunner runner;
};

// The frames a step would run if its number is in range (one frame a second of real time).
double framesOf(const pw::Json& step) {
    for (const char* key : {"frames", "seconds", "max_seconds"}) {
        auto it = step.find(key);
        if (it != step.end() && it->is_number()) return it->get<double>();
    }
    return step.contains("until") ? 60.0 : 0.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Target target;
    target.trace.str("");
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    try {
        pw::Script script = pw::readScript(text, "fuzz.jsonl");
        // Each input runs at most this many frames, so that it stays quick; numbers beyond what
        // any step takes still reach the steps' own checks.
        double budget = 1000.0;
        for (const pw::ScriptStep& s : script.steps) {
            double frames = framesOf(s.step);
            if (frames > 0.0 && frames <= 1e7) {
                if (frames > budget) continue;
                budget -= frames;
            }
            try {
                target.runner.steps().run(s.step, target.runner);
            } catch (const std::invalid_argument&) {
            }
        }
    } catch (const pw::ScriptError&) {
    } catch (const pw::AssetError&) {
    }
    return 0;
}
