#include "sdktools/QVRTools.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    if (auto it = eventPool.find(key); it != eventPool.end()) {
        eventPool.erase(it);
        ++removals_;
    }
}

// Visits the keys present at the start of the frame. Their iterators stay valid until an entry
// is removed; from then on the walk looks each key up again.
void QVRTools::onFrame() {
    float delta = static_cast<float>(runtime().time().realDeltaTime());
    std::vector<std::pair<std::string, Pool::iterator>> keys;
    keys.reserve(eventPool.size());
    for (auto it = eventPool.begin(); it != eventPool.end(); ++it) keys.emplace_back(it->first, it);
    const std::uint64_t since = removals_;
    for (const auto& [key, it] : keys) {
        if (!advance(key, it, since, delta)) return;
    }
}

QVRTools::Pool::iterator QVRTools::entry(const std::string& key, Pool::iterator it,
                                         std::uint64_t since) {
    return removals_ == since ? it : eventPool.find(key);
}

// A failing or missing callback, or a key removed earlier in the walk, ends the frame's walk
// without a word; the entry keeps its advanced time and tries again next frame.
bool QVRTools::advance(const std::string& key, Pool::iterator it, std::uint64_t since,
                       float delta) {
    it = entry(key, it, since);
    if (it == eventPool.end()) return false;
    it->second.time += delta;
    if (it->second.time < it->second.intervalTime) return true;
    // A copy, since the callback may remove its own entry while it runs.
    std::function<void()> action = it->second.action;
    if (!action) return false;
    try {
        action();
    } catch (...) {
        return false;
    }
    it = entry(key, it, since);
    if (it == eventPool.end()) return false;
    it->second.time = 0.0f;
    if (it->second.isOnce) RemoveKey(key);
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
    runtime().trace().write("toast",
                            {{"text", msg}, {"size", fontSize}, {"spacing", text->lineSpacing}});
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
