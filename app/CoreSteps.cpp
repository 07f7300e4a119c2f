/*
 * Handles the script steps that pass game time, feed input, reach the host or scene objects, load
 * scenes and write dumps. addCoreSteps enters each handler in the step table by name; a handler
 * reads its members from the JSON step, calls badStep for what it cannot accept and otherwise acts
 * on the runner or its runtime. Code after a badStep call uses the value just tested, so it relies
 * on badStep not returning.
 */
#include <cctype>
#include <cmath>

#include "app/ButtonLookup.h"
#include "app/Dumps.h"
#include "app/RecordingSteps.h"
#include "app/ScenarioRunner.h"
#include "app/StepMembers.h"
#include "app/StepTable.h"
#include "engine/ui/Button.h"

namespace pw {
namespace {

// The largest time scale a script may set.
constexpr double kMaxTimeScale = 100.0;

// Compares only the wanted members, each for equality: {"a": 1} matches the event {"a": 1, "b": 2}
// but not {"b": 2}. An empty object matches any event.
bool matches(const Json& event, const Json& wanted) {
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        auto found = event.find(it.key());
        if (found == event.end() || *found != it.value()) return false;
    }
    return true;
}

float floatValue(const Json& v, const char* what) {
    auto n = floatOf<float>(v);
    if (!n) badStep(std::string(what) + " must be a number that fits a float");
    return *n;
}

// Only events written after the listener is subscribed count, so one from an earlier step cannot
// end the wait. Running out of time does not fail the script: it leaves an until_timeout event in
// the trace and the step returns normally.
void untilStep(const Json& step, ScenarioRunner& r) {
    const Json& wanted = stepMember(step, "until");
    if (!wanted.is_object()) badStep("'until' must be an object of event members");
    double maxSeconds = step.contains("max_seconds")
                            ? stepNumber(step, "max_seconds", 0.0, kMaxScriptSeconds)
                            : 60.0;
    bool seen = false;
    using Written = decltype(Trace::written);
    Written& written = r.runtime().trace().written;
    // The listener goes with the step, also when a frame of it throws.
    struct Listening {
        Written& signal;
        Written::Token token;
        ~Listening() { signal.unsubscribe(token); }
    } listening{written, written.subscribe([&](const TraceJson& event) {
                    if (matches(Json(event), wanted)) seen = true;
                })};
    bool ok = r.runUntil([&] { return seen; }, maxSeconds);
    if (!ok) r.runtime().trace().write("until_timeout");
}

void keyStep(const Json& step, ScenarioRunner& r) {
    std::string key = stepText(step, "key");
    // isalpha and toupper take an unsigned char value or EOF, so a negative char must be cast
    // first.
    bool letter = key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]));
    if (!letter && key != "Escape" && key != "Backspace") badStep("unknown key " + quote(key));
    // Both cases name one key: "a" and "A" are each queued as "A".
    if (letter) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    r.runtime().input().queueKey(key);
}

// The {"object", "method", "arg"} object of a message or send step.
const Json& callMembers(const Json& step, const char* kind) {
    const Json& m = stepMember(step, kind);
    if (!m.is_object()) badStep(std::string("'") + kind + "' must be an object");
    // A misspelt member such as "args" fails the step here instead of being passed over.
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (it.key() != "object" && it.key() != "method" && it.key() != "arg")
            badStep(std::string(kind) + " takes no member " + quote(it.key()));
    }
    return m;
}

void messageStep(const Json& step, ScenarioRunner& r) {
    const Json& m = callMembers(step, "message");
    // Without an argument arg stays nullopt, which keeps that case apart from an empty text.
    HostMessage msg{stepText(m, "object"), stepText(m, "method"), std::nullopt};
    if (m.contains("arg")) msg.arg = stepText(m, "arg");
    r.runtime().host().postMessage(std::move(msg));
}

// Calls the method directly on a scene object, where a message step posts to the host. The
// argument may be an integer as well as text, and without one the method gets a default CallArg.
void sendStep(const Json& step, ScenarioRunner& r) {
    const Json& m = callMembers(step, "send");
    std::string object = stepText(m, "object"), method = stepText(m, "method");
    CallArg arg;
    if (auto it = m.find("arg"); it != m.end()) {
        if (it->is_string()) {
            arg = it->get<std::string>();
        } else if (auto n = integerIn<int>(*it)) {
            arg = *n;
        } else {
            badStep("'arg' must be a string or an integer of 32 bits");
        }
    }
    SceneObject* target = r.runtime().find(object);
    if (!target) badStep("no active object " + quote(object));
    if (!target->callByName(method, arg))
        badStep("object " + quote(object) + " has no method " + quote(method));
}

void dumpStep(const Json& step, ScenarioRunner& r) {
    std::string what = stepText(step, "dump");
    // The step table admits 'name' for the dump step as a whole, so the kinds that do not use it
    // refuse it here.
    if (what != "object" && step.contains("name")) {
        badStep("dump " + quote(what) + " takes no member 'name'");
    }
    if (what == "store") {
        dumpStore(r.runtime());
    } else if (what == "scene") {
        dumpScene(r.runtime());
    } else if (what == "object") {
        std::string name = stepText(step, "name");
        if (!dumpObject(r.runtime(), name)) badStep("no object " + quote(name));
    } else {
        badStep("unknown dump " + quote(what));
    }
}

void loadStep(const Json& step, ScenarioRunner& r) {
    const auto& list = r.runtime().buildList();
    // The size is cast before the subtraction, so an empty list gives an upper bound of -1 where
    // the unsigned size would wrap round.
    auto index = integerIn<int>(stepMember(step, "load"), 0, static_cast<int>(list.size()) - 1);
    if (!index) {
        badStep("'load' must be a build index from 0 to " +
                std::to_string(static_cast<long>(list.size()) - 1));
    }
    // readBuildList keeps null entries as empty names, so an index can be in range and still have
    // nothing to load.
    if (list[static_cast<std::size_t>(*index)].empty()) {
        badStep("build index " + std::to_string(*index) + " holds no scene");
    }
    r.runtime().requestSceneLoad(*index);
}

}  // namespace

void addCoreSteps(StepTable& t) {
    t.add("frames", {"dt_us", "axis", "pointer_at"}, runFramesStep);
    t.add("seconds", {}, [](const Json& s, ScenarioRunner& r) {
        double seconds = stepNumber(s, "seconds", 0.0, kMaxScriptSeconds);
        // Rounds up to whole frames: 0.05 s at a dt of 0.02 is 2.5, so 3 frames run. The 1e-9
        // absorbs rounding in the division, which could otherwise put an exact 3 just above 3 and
        // add a frame.
        r.runFrames(static_cast<long>(std::ceil(seconds / r.boot().dt - 1e-9)));
    });
    t.add("until", {"max_seconds"}, untilStep);
    t.add("pointer", {}, [](const Json& s, ScenarioRunner& r) {
        std::string state = stepText(s, "pointer");
        if (state != "down" && state != "up") badStep("'pointer' must be \"down\" or \"up\"");
        r.runtime().input().queuePointer(state == "down");
    });
    t.add("pointer_at", {}, [](const Json& s, ScenarioRunner& r) {
        const Json& v = stepMember(s, "pointer_at");
        if (!v.is_array() || v.size() != 2) badStep("'pointer_at' must be [X, Y]");
        r.runtime().input().queuePointerPosition(
            {floatValue(v[0], "X of 'pointer_at'"), floatValue(v[1], "Y of 'pointer_at'")});
    });
    t.add("axis", {}, [](const Json& s, ScenarioRunner& r) {
        const Json& v = stepMember(s, "axis");
        if (!v.is_object()) badStep("'axis' must be an object of axis values");
        for (auto it = v.begin(); it != v.end(); ++it) {
            auto value = numberIn(it.value(), -kMaxAxis, kMaxAxis);
            if (!value) {
                badStep("axis " + quote(it.key()) + " must be a number from " +
                        numberText(-kMaxAxis) + " to " + numberText(kMaxAxis));
            }
            r.runtime().input().setAxis(it.key(), static_cast<float>(*value));
        }
    });
    t.add("key", {}, keyStep);
    t.add("click", {}, [](const Json& s, ScenarioRunner& r) {
        std::string name = stepText(s, "click");
        // A missing button and one that refuses the click both fail the step, whereas KeyControls
        // lets either pass.
        Button* button = findButton(r.runtime(), name);
        if (!button) badStep("no active button " + quote(name));
        if (!button->click()) badStep("button " + quote(name) + " is not interactable");
    });
    t.add("message", {}, messageStep);
    t.add("send", {}, sendStep);
    t.add("timescale", {}, [](const Json& s, ScenarioRunner& r) {
        r.runtime().time().setTimeScale(stepNumber(s, "timescale", 0.0, kMaxTimeScale));
    });
    t.add("load", {}, loadStep);
    t.add("dump", {"name"}, dumpStep);
}

}  // namespace pw
