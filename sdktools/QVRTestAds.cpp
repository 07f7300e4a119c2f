#include "sdktools/QVRTestAds.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace pw {
namespace {

// Visits `o` and everything below it; `visit` returns false to skip an object's children.
void walk(SceneObject& o, const std::function<bool(SceneObject&)>& visit) {
    if (!visit(o)) return;
    for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), visit);
}

}  // namespace

QVRTestAds::QVRTestAds() {
    expose("ShowNativeBanner", &QVRTestAds::ShowNativeBanner);
    for (const auto& [operation, method] :
         {std::pair{"ShowNativeInterstitial", &QVRTestAds::ShowNativeInterstitial},
          std::pair{"ShowInterstitial", &QVRTestAds::ShowInterstitial}}) {
        expose(operation, [this, name = operation, show = method](const CallArg& arg) {
            if (const int* param = std::get_if<int>(&arg)) {
                (this->*show)(*param);
            } else {
                logLine(std::string("QVRTestAds.") + name +
                        ": needs the host slot number as an integer");
            }
        });
    }
    expose("ShowNativePatch", &QVRTestAds::ShowNativePatch);
    expose("ShowFullVideo", &QVRTestAds::ShowFullVideo);
    expose("CloseNativeBanner", &QVRTestAds::CloseNativeBanner);
    expose("CloseNativeInterstitial", &QVRTestAds::CloseNativeInterstitial);
    expose("CloseNativePatch", &QVRTestAds::CloseNativePatch);
    expose("CloseFullVideo", &QVRTestAds::CloseFullVideo);
    expose("PlayVideo", &QVRTestAds::PlayVideo);
}

// The survivor is the active object named "QVRTestAds" whose test adverts already claimed to
// survive; a copy in a newly loaded scene (or a second copy run in the same frame) finds it and
// removes itself, so exactly one remains.
void QVRTestAds::onFirstRun() {
    Runtime& rt = runtime();
    if (SceneObject* kept = survivor()) {
        handOver(*kept);
        rt.destroy(&object());
        return;
    }
    object().setName(kObjectName);
    kept_ = true;
    rt.keepAcrossLoads(object());
}

SceneObject* QVRTestAds::survivor() const {
    SceneObject* found = nullptr;
    for (SceneObject* root : runtime().roots()) {
        walk(*root, [&](SceneObject& o) {
            if (found || !o.activeSelf()) return false;
            auto* other = o.getComponent<QVRTestAds>();
            if (&o != &object() && o.name() == kObjectName && other && other->kept_) found = &o;
            return found == nullptr;
        });
    }
    return found;
}

// The controls of a scene call its own test-adverts object; once that copy is gone they reach
// the one that survives.
void QVRTestAds::handOver(SceneObject& kept) {
    SceneObject* self = &object();
    for (SceneObject* root : runtime().roots()) {
        walk(*root, [&](SceneObject& o) {
            for (Button* button : o.getComponents<Button>()) {
                for (ButtonCall& call : button->onClick) {
                    if (call.target.get() == self) call.target = ObjectRef(kept);
                }
            }
            return true;
        });
    }
}

void QVRTestAds::ShowNativeBanner() {
    show(nativeBanner, "nativeBanner", "", &QVRTestAds::bannerLayout);
}

void QVRTestAds::ShowNativeInterstitial(int param) {
    showInterstitial(param, "NativeInterstitialClose");
}

void QVRTestAds::ShowInterstitial(int param) {
    showInterstitial(param, "InterstitialClose");
}

void QVRTestAds::showInterstitial(int param, const char* closeHandler) {
    nowNativeInterstitialParam = param;
    interstitialClose_ = closeHandler;
    show(nativeInterstitial, "nativeInterstitial", "Panel");
}

void QVRTestAds::ShowNativePatch() {
    show(nativePatch, "nativePatch", "");
}

void QVRTestAds::ShowFullVideo() {
    show(fullVideo, "fullVideo", "");
}

void QVRTestAds::CloseNativeBanner() {
    close(nativeBanner);
}

void QVRTestAds::CloseNativeInterstitial() {
    close(nativeInterstitial);
    if (SceneObject* manager = runtime().find(kManagerName)) {
        manager->callByName(interstitialClose_, std::to_string(nowNativeInterstitialParam));
    }
}

void QVRTestAds::CloseNativePatch() {
    close(nativePatch);
}

void QVRTestAds::CloseFullVideo() {
    close(fullVideo);
}

void QVRTestAds::PlayVideo() {
    logLine("播放");
}

// Deactivating first makes a second show of a visible advert draw afresh and restart what its
// template runs on activation.
void QVRTestAds::show(const ObjectRef& advert, const char* field, const std::string& pictureChild,
                      void (QVRTestAds::*layout)(SceneObject&)) {
    SceneObject* o = advert.get();
    if (!o) {
        logLine(std::string("QVRTestAds: ") + field + " is not set");
        return;
    }
    o->setActive(false);
    if (layout) (this->*layout)(*o);
    drawPicture(*o, pictureChild);
    o->setActive(true);
}

// Bottom centre at 1000 × 150 on a landscape screen; portrait and square keep what is authored.
void QVRTestAds::bannerLayout(SceneObject& banner) {
    const Platform& p = runtime().platform();
    if (p.screenWidth <= p.screenHeight) return;
    auto* rect = banner.getComponent<UiRect>();
    if (!rect) {
        logLine("QVRTestAds: " + banner.path() + " has no UiRect");
        return;
    }
    rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
    rect->setRectSize({1000.0f, 150.0f});
}

// One of the first four pictures, or of fewer when the list is shorter; with none the advert
// shows without a picture.
void QVRTestAds::drawPicture(SceneObject& advert, const std::string& pictureChild) {
    SceneObject* holder = pictureChild.empty() ? &advert : advert.findChild(pictureChild);
    Image* image = holder ? holder->getComponent<Image>() : nullptr;
    if (!image) {
        logLine("QVRTestAds: " + advert.path() + (pictureChild.empty() ? "" : "/" + pictureChild) +
                " has no Image");
        return;
    }
    int count = static_cast<int>(std::min<std::size_t>(ads.size(), 4));
    if (count == 0) {
        image->sprite = {};
        return;
    }
    image->sprite = ads[static_cast<std::size_t>(runtime().random().range(0, count))];
}

void QVRTestAds::close(const ObjectRef& advert) {
    if (SceneObject* o = advert.get()) o->setActive(false);
}

}  // namespace pw
