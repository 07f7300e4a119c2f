#include <cctype>
#include <cmath>
#include <stdexcept>

#include "app/Dumps.h"
#include "app/ScenarioRunner.h"
#include "app/StepTable.h"
#include "engine/ui/Button.h"

namespace pw {
namespace {

using Json = nlohmann::json;

[[noreturn]] void bad(const std::string& what) {
    throw std::invalid_argument(what);
}

const Json& member(const Json& step, const std::string& key) {
    if (!step.contains(key)) bad("missing member '" + key + "'");
    return step[key];
}

double number(const Json& step, const std::string& key, double min) {
    const Json& v = member(step, key);
    if (!v.is_number() || v.get<double>() < min)
        bad("'" + key + "' must be a number >= " + std::to_string(min));
    return v.get<double>();
}

std::string text(const Json& step, const std::string& key) {
    const Json& v = member(step, key);
    if (!v.is_string()) bad("'" + key + "' must be a string");
    return v.get<std::string>();
}

Button* findButton(Runtime& rt, const std::string& name) {
    SceneObject* o = rt.findFirst([&name](SceneObject& o) {
        auto* b = o.getComponent<Button>();
        return b && b->isActiveAndEnabled() && o.pathEndsWith(name);
    });
    return o ? o->getComponent<Button>() : nullptr;
}

bool matches(const Json& event, const Json& wanted) {
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        if (!event.contains(it.key()) || event[it.key()] != it.value()) return false;
    }
    return true;
}

void untilStep(const Json& step, ScenarioRunner& r) {
    const Json& wanted = member(step, "until");
    if (!wanted.is_object()) bad("'until' must be an object of event members");
    double maxSeconds = step.contains("max_seconds") ? number(step, "max_seconds", 0.0) : 60.0;
    bool seen = false;
    auto token = r.runtime().trace().written.subscribe([&](const TraceJson& event) {
        if (matches(Json(event), wanted)) seen = true;
    });
    bool ok = r.runUntil([&] { return seen; }, maxSeconds);
    r.runtime().trace().written.unsubscribe(token);
    if (!ok) r.runtime().trace().write("until_timeout");
}

void keyStep(const Json& step, ScenarioRunner& r) {
    std::string key = text(step, "key");
    bool letter = key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]));
    if (!letter && key != "Escape" && key != "Backspace") bad("unknown key '" + key + "'");
    if (letter) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    r.runtime().input().queueKey(key);
}

void messageStep(const Json& step, ScenarioRunner& r) {
    const Json& m = member(step, "message");
    if (!m.is_object()) bad("'message' must be an object");
    HostMessage msg{text(m, "object"), text(m, "method"), std::nullopt};
    if (m.contains("arg")) msg.arg = text(m, "arg");
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (it.key() != "object" && it.key() != "method" && it.key() != "arg")
            bad("message takes no member '" + it.key() + "'");
    }
    r.runtime().host().postMessage(std::move(msg));
}

void sendStep(const Json& step, ScenarioRunner& r) {
    const Json& m = member(step, "send");
    if (!m.is_object()) bad("'send' must be an object");
    std::string object = text(m, "object"), method = text(m, "method");
    CallArg arg;
    if (m.contains("arg")) {
        if (m["arg"].is_string()) {
            arg = m["arg"].get<std::string>();
        } else if (m["arg"].is_number_integer()) {
            arg = m["arg"].get<int>();
        } else {
            bad("'arg' must be a string or an integer");
        }
    }
    SceneObject* target = r.runtime().find(object);
    if (!target) bad("no active object '" + object + "'");
    if (!target->callByName(method, arg))
        bad("object '" + object + "' has no method '" + method + "'");
}

void dumpStep(const Json& step, ScenarioRunner& r) {
    std::string what = text(step, "dump");
    if (what == "store") {
        dumpStore(r.runtime());
    } else if (what == "scene") {
        dumpScene(r.runtime());
    } else if (what == "object") {
        std::string name = text(step, "name");
        if (!dumpObject(r.runtime(), name)) bad("no object '" + name + "'");
    } else {
        bad("unknown dump '" + what + "'");
    }
}

void loadStep(const Json& step, ScenarioRunner& r) {
    const Json& v = member(step, "load");
    int count = static_cast<int>(r.runtime().buildList().size());
    if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() >= count) {
        bad("'load' must be a build index from 0 to " + std::to_string(count - 1));
    }
    if (r.runtime().buildList()[v.get<std::size_t>()].empty()) {
        bad("build index " + std::to_string(v.get<int>()) + " holds no scene");
    }
    r.runtime().requestSceneLoad(v.get<int>());
}

}  // namespace

void addCoreSteps(StepTable& t) {
    t.add("frames", {}, [](const Json& s, ScenarioRunner& r) {
        const Json& v = member(s, "frames");
        if (!v.is_number_integer() || v.get<long>() < 0)
            bad("'frames' must be a whole number >= 0");
        r.runFrames(v.get<long>());
    });
    t.add("seconds", {}, [](const Json& s, ScenarioRunner& r) {
        double seconds = number(s, "seconds", 0.0);
        r.runFrames(static_cast<long>(std::ceil(seconds / r.boot().dt - 1e-9)));
    });
    t.add("until", {"max_seconds"}, untilStep);
    t.add("pointer", {}, [](const Json& s, ScenarioRunner& r) {
        std::string state = text(s, "pointer");
        if (state != "down" && state != "up") bad("'pointer' must be \"down\" or \"up\"");
        r.runtime().input().queuePointer(state == "down");
    });
    t.add("pointer_at", {}, [](const Json& s, ScenarioRunner& r) {
        const Json& v = member(s, "pointer_at");
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            bad("'pointer_at' must be [X, Y]");
        r.runtime().input().queuePointerPosition({v[0].get<float>(), v[1].get<float>()});
    });
    t.add("axis", {}, [](const Json& s, ScenarioRunner& r) {
        const Json& v = member(s, "axis");
        if (!v.is_object()) bad("'axis' must be an object of axis values");
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!it.value().is_number()) bad("axis '" + it.key() + "' must be a number");
            r.runtime().input().setAxis(it.key(), it.value().get<float>());
        }
    });
    t.add("key", {}, keyStep);
    t.add("click", {}, [](const Json& s, ScenarioRunner& r) {
        std::string name = text(s, "click");
        Button* button = findButton(r.runtime(), name);
        if (!button) bad("no active button '" + name + "'");
        if (!button->click()) bad("button '" + name + "' is not interactable");
    });
    t.add("message", {}, messageStep);
    t.add("send", {}, sendStep);
    t.add("timescale", {}, [](const Json& s, ScenarioRunner& r) {
        r.runtime().time().setTimeScale(number(s, "timescale", 0.0));
    });
    t.add("load", {}, loadStep);
    t.add("dump", {"name"}, dumpStep);
}

}  // namespace pw
