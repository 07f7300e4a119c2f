#include "app/SdkSteps.h"

#include <stdexcept>

#include "ads/facade/QVRGlobal.h"
#include "app/ScenarioRunner.h"
#include "app/StepTable.h"

namespace pw {
namespace {

using Json = nlohmann::json;

[[noreturn]] void bad(const std::string& what) {
    throw std::invalid_argument(what);
}

std::string text(const Json& step, const std::string& key) {
    if (!step.contains(key) || !step[key].is_string()) bad("'" + key + "' must be a string");
    return step[key].get<std::string>();
}

bool flag(const Json& step, const std::string& key, bool fallback) {
    if (!step.contains(key)) return fallback;
    if (!step[key].is_boolean()) bad("'" + key + "' must be true or false");
    return step[key].get<bool>();
}

float seconds(const Json& step, const std::string& key) {
    if (!step.contains(key)) return 0.0f;
    if (!step[key].is_number()) bad("'" + key + "' must be a number of seconds");
    return step[key].get<float>();
}

// A callback that writes {"ev": "callback", "label": LABEL} when it runs.
Callback labelled(const std::string& label) {
    return [label] {
        if (Runtime* rt = Runtime::current()) rt->trace().write("callback", {{"label", label}});
    };
}

// The callback of an optional label member; none when the member is absent.
Callback optionalLabel(const Json& step, const std::string& key) {
    return step.contains(key) ? labelled(text(step, key)) : Callback();
}

void adsStep(const Json& step, ScenarioRunner&) {
    QVRGlobal::StartAds().CallAds(text(step, "ads"), optionalLabel(step, "ok"),
                                  optionalLabel(step, "fail"));
}

void bannerStep(const Json& step, ScenarioRunner&) {
    if (!step.contains("show")) bad("missing member 'show'");
    QVRGlobal::StartAds().CallRefreshBanner(text(step, "banner"), flag(step, "show", true));
}

// With "raise" the callback fails after writing its event.
void scheduleStep(const Json& step, ScenarioRunner&) {
    Callback write = optionalLabel(step, "label");
    Callback action = write;
    if (flag(step, "raise", false)) {
        action = [write] {
            if (write) write();
            throw std::runtime_error("scheduled callback raised");
        };
    }
    const std::string key = text(step, "schedule");
    if (flag(step, "once", false)) {
        QVRGlobal::ScheduleOnce(key, action, seconds(step, "interval"), seconds(step, "delay"));
    } else {
        QVRGlobal::Schedule(key, action, seconds(step, "interval"), seconds(step, "delay"));
    }
}

void queryStep(const Json& step, ScenarioRunner& r) {
    const std::string what = text(step, "query");
    if (what == "channel") {
        r.runtime().trace().write("query", {{"channel", channelName(QVRGlobal::GetChannel())}});
    } else if (what == "reward_ready") {
        const std::string key = text(step, "key");
        r.runtime().trace().write("query",
                                  {{"key", key}, {"ready", QVRGlobal::IsRewardAdAvaliable(key)}});
    } else {
        bad("unknown query '" + what + "' (channel or reward_ready)");
    }
}

}  // namespace

void addSdkSteps(StepTable& t) {
    t.add("ads", {"ok", "fail"}, adsStep);
    t.add("banner", {"show"}, bannerStep);
    t.add("schedule", {"interval", "delay", "once", "label", "raise"}, scheduleStep);
    t.add("cancel", {},
          [](const Json& s, ScenarioRunner&) { QVRGlobal::CancelSchedule(text(s, "cancel")); });
    t.add("toast", {},
          [](const Json& s, ScenarioRunner&) { QVRGlobal::ShowToast(text(s, "toast")); });
    t.add("more_games", {}, [](const Json& s, ScenarioRunner&) {
        if (!flag(s, "more_games", false)) bad("'more_games' must be true");
        QVRGlobal::MoreGame();
    });
    t.add("query", {"key"}, queryStep);
}

}  // namespace pw
