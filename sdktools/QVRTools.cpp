#include "sdktools/QVRTools.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "sdktools/UiRectCorners.h"

namespace pw {
namespace {

// Another active object carrying the tools' name, anywhere below `o`.
bool otherToolsBelow(const SceneObject& o, const SceneObject& self) {
    if (!o.activeSelf()) return false;
    if (&o != &self && o.name() == QVRTools::kObjectName) return true;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (otherToolsBelow(*o.child(i), self)) return true;
    }
    return false;
}

// 0 (match width) on screens whose long side is 1920 pixels, moving towards height above.
float matchWeight(const Platform& p) {
    float longSide = static_cast<float>(std::max(p.screenWidth, p.screenHeight));
    return 1.0f - 1920.0f / longSide;
}

}  // namespace

QVRTools::QVRTools() {
    expose("ShowPrivacyPolicy", &QVRTools::ShowPrivacyPolicy);
    expose("ShowAgeAppropriateTips", &QVRTools::ShowAgeAppropriateTips);
}

void QVRTools::onCreate() {
    Runtime& rt = runtime();
    for (SceneObject* root : rt.roots()) {
        if (otherToolsBelow(*root, object())) {
            rt.destroy(&object());
            break;
        }
    }
    object().setName(kObjectName);
    if (auto* scaler = object().getComponent<CanvasScaler>()) {
        scaler->matchWidthOrHeight = matchWeight(rt.platform());
    } else {
        logLine("QVRTools: " + object().path() + " has no CanvasScaler");
    }
    rt.keepAcrossLoads(object());
}

void QVRTools::Execute(std::function<void()> action, float intervalTime, std::string key,
                       bool isOnce, float dealyTime) {
    startTask(AddEvent(std::move(action), intervalTime, std::move(key), isOnce, dealyTime));
}

Task QVRTools::AddEvent(std::function<void()> action, float intervalTime, std::string key,
                        bool isOnce, float dealyTime) {
    co_await waitGame(dealyTime);
    if (eventPool.contains(key)) co_return;
    eventPool.emplace(std::move(key), QVREventPool{0.0f, intervalTime, isOnce, std::move(action)});
}

void QVRTools::RemoveKey(const std::string& key) {
    auto it = eventPool.find(key);
    if (it == eventPool.end()) return;
    if (walk_.calling && !walk_.atRemoved) {
        if (it == walk_.at) {
            walk_.atRemoved = true;
        } else if (key > walk_.at->first && (!walk_.end || key < *walk_.end)) {
            walk_.end = key;
        }
    }
    eventPool.erase(it);
}

// Visits the keys present at the start of the frame, in key order, in place. Entries are only
// added in the task phase, so during the walk keys can only go: a key removed ahead of the walk
// ends it there, and a callback removing its own key ends it at once.
void QVRTools::onFrame() {
    const float delta = static_cast<float>(runtime().time().realDeltaTime());
    walk_ = Walk{};
    for (auto it = eventPool.begin(); it != eventPool.end();) {
        if (walk_.end && it->first >= *walk_.end) break;
        if (!advance(it, delta)) break;
    }
}

// A failing or missing callback ends the frame's walk without a word; the entry keeps its
// advanced time and tries again next frame.
bool QVRTools::advance(Pool::iterator& it, float delta) {
    QVREventPool& entry = it->second;
    entry.time += delta;
    if (entry.time < entry.intervalTime) {
        ++it;
        return true;
    }
    // A copy, since the callback may remove its own entry while it runs.
    std::function<void()> action = entry.action;
    if (!action) return false;
    walk_.at = it;
    walk_.atRemoved = false;
    walk_.calling = true;
    try {
        action();
    } catch (...) {
        walk_.calling = false;
        return false;
    }
    walk_.calling = false;
    if (walk_.atRemoved) return false;
    it->second.time = 0.0f;
    if (it->second.isOnce) {
        it = eventPool.erase(it);
    } else {
        ++it;
    }
    return true;
}

void QVRTools::ShowToast(const std::string& msg, int fontSize) {
    SceneObject* source = Toast.get();
    if (!source) {
        logLine("QVRTools: no toast template, toast \"" + msg + "\" not shown");
        return;
    }
    SceneObject* toast = runtime().instantiate(*source, &object());
    toast->setName("Toast");
    Text* text = toast->getComponentInChildren<Text>();
    if (!text) {
        logLine("QVRTools: the toast template has no Text");
        return;
    }
    text->text = msg;
    text->fontSize = fontSize;
    text->lineSpacing = static_cast<float>(fontSize);
    Trace& trace = runtime().trace();
    if (trace.enabled()) {
        trace.write("toast", {{"text", msg}, {"size", fontSize}, {"spacing", text->lineSpacing}});
    }
}

void QVRTools::ShowPrivacyPolicy() {
    showPanel(privacyPolicy, privacyPolicyObj, "PrivacyPolicy");
}

void QVRTools::ShowAgeAppropriateTips() {
    showPanel(AgeAppropriateTips, AgeAppropriateTipsObj, "AgeAppropriateTips");
}

// Creates the panel on its first request (its own set-up lays it out), then only re-shows it.
void QVRTools::showPanel(const ObjectRef& source, ObjectRef& live, const std::string& name) {
    if (!live) {
        if (!source) {
            logLine("QVRTools: no template for the " + name + " panel");
            return;
        }
        SceneObject* panel = runtime().instantiate(*source, &object());
        panel->setName(name);
        live = ObjectRef(panel);
        if (auto* rect = panel->getComponent<UiRect>()) setCornerOffsets(*rect, {0, 0}, {0, 0});
    }
    live->transform().localScale = glm::vec3(1.0f);
    live->setActive(true);
}

}  // namespace pw
