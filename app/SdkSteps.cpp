#include "app/SdkSteps.h"

#include <stdexcept>

#include "ads/facade/QVRGlobal.h"
#include "app/ScenarioRunner.h"
#include "app/StepMembers.h"
#include "app/StepTable.h"

namespace pw {
namespace {

float seconds(const Json& step, const std::string& key) {
    if (!step.contains(key)) return 0.0f;
    return static_cast<float>(stepNumber(step, key, 0.0, kMaxScriptSeconds));
}

// A callback that writes {"ev": "callback", "label": LABEL} when it runs.
Callback labelled(const std::string& label) {
    return [label] {
        if (Runtime* rt = Runtime::current()) rt->trace().write("callback", {{"label", label}});
    };
}

// The callback of an optional label member; none when the member is absent.
Callback optionalLabel(const Json& step, const std::string& key) {
    return step.contains(key) ? labelled(stepText(step, key)) : Callback();
}

// Each step reads its members one statement at a time, in the order the step lists them, so
// that a line with several bad members is reported by its first one in every build (the order
// in which a call's arguments are worked out is the compiler's choice).
void adsStep(const Json& step, ScenarioRunner&) {
    const std::string key = stepText(step, "ads");
    Callback ok = optionalLabel(step, "ok");
    Callback fail = optionalLabel(step, "fail");
    QVRGlobal::StartAds().CallAds(key, ok, fail);
}

void bannerStep(const Json& step, ScenarioRunner&) {
    const std::string key = stepText(step, "banner");
    if (!step.contains("show")) badStep("missing member 'show'");
    const bool show = stepFlag(step, "show", true);
    QVRGlobal::StartAds().CallRefreshBanner(key, show);
}

// With "raise" the callback fails after writing its event.
void scheduleStep(const Json& step, ScenarioRunner&) {
    const std::string key = stepText(step, "schedule");
    const float interval = seconds(step, "interval");
    const float delay = seconds(step, "delay");
    const bool once = stepFlag(step, "once", false);
    Callback write = optionalLabel(step, "label");
    Callback action = write;
    if (stepFlag(step, "raise", false)) {
        action = [write] {
            if (write) write();
            throw std::runtime_error("scheduled callback raised");
        };
    }
    if (once) {
        QVRGlobal::ScheduleOnce(key, action, interval, delay);
    } else {
        QVRGlobal::Schedule(key, action, interval, delay);
    }
}

void queryStep(const Json& step, ScenarioRunner& r) {
    const std::string what = stepText(step, "query");
    if (what == "channel") {
        if (step.contains("key")) badStep("query \"channel\" takes no member 'key'");
        r.runtime().trace().write("query", {{"channel", channelName(QVRGlobal::GetChannel())}});
    } else if (what == "reward_ready") {
        const std::string key = stepText(step, "key");
        r.runtime().trace().write("query",
                                  {{"key", key}, {"ready", QVRGlobal::IsRewardAdAvaliable(key)}});
    } else {
        badStep("unknown query " + quote(what) + " (channel or reward_ready)");
    }
}

}  // namespace

void addSdkSteps(StepTable& t) {
    t.add("ads", {"ok", "fail"}, adsStep);
    t.add("banner", {"show"}, bannerStep);
    t.add("schedule", {"interval", "delay", "once", "label", "raise"}, scheduleStep);
    t.add("cancel", {},
          [](const Json& s, ScenarioRunner&) { QVRGlobal::CancelSchedule(stepText(s, "cancel")); });
    t.add("toast", {},
          [](const Json& s, ScenarioRunner&) { QVRGlobal::ShowToast(stepText(s, "toast")); });
    t.add("more_games", {}, [](const Json& s, ScenarioRunner&) {
        if (!stepFlag(s, "more_games", false)) badStep("'more_games' must be true");
        QVRGlobal::MoreGame();
    });
    t.add("query", {"key"}, queryStep);
}

}  // namespace pw
