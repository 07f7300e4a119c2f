// The manager's per-frame work in real time (cool-downs, automatic re-requests, the pause hold,
// the back key, the banner timer) and the current banner with its take-down by kind.

#include "ads/manager/QVROrvoAdManager.h"
#include "bridge/QVRBridge.h"
#include "engine/core/Runtime.h"

namespace pw {

void QVROrvoAdManager::onFrame() {
    Runtime& rt = runtime();
    const float delta = static_cast<float>(rt.time().realDeltaTime());
    countDownCoolDowns(delta);
    if (isPause && rt.time().timeScale() != 0.0) rt.time().setTimeScale(0.0);
    rerequestRefreshes(delta);
    if (rt.input().keyDown("Escape") || rt.input().keyDown("Backspace")) {
        if (QVRBridge* b = bridge()) b->OnQuitGame();
    }
    advanceBannerTimer(delta);
}

void QVROrvoAdManager::countDownCoolDowns(float delta) {
    for (std::size_t i = 0; i < CDTimePool.size(); ++i) {
        float& left = CDTimePool.at(i).second;
        left -= delta;
        if (left <= 0.0f) left = 0.0f;
    }
}

// A request made here reaches RequestAd only on a later frame, so the walk sees a fixed pool.
void QVROrvoAdManager::rerequestRefreshes(float delta) {
    for (std::size_t i = 0; i < adRefreshPool.size(); ++i) {
        auto& [key, left] = adRefreshPool.at(i);
        left -= delta;
        if (left > 0.0f) continue;
        const QVRShowAD* record = registered(key);
        left = record ? static_cast<float>(record->refreshTime) : 0.0f;
        const std::string requested = key;
        requestBy_ = "refresh";
        ShowAD(requested, {}, {});
        requestBy_ = "game";
    }
}

void QVROrvoAdManager::advanceBannerTimer(float delta) {
    timer += delta;
    if (!isRefresh || timer < setBannerIntervalTime) return;
    timer = 0.0f;
    if (showBannerAble.second && bannerParam) {
        ShowAdRef banner = bannerParam;
        RequestAd(banner.get(), banner->param, {}, "banner timer");
    }
}

void QVROrvoAdManager::SetShowBannerAble(const std::string& key, bool show) {
    showBannerAble = {key, show};
    if (!isRefresh) {
        if (tracing()) traceBanner(key, show, "off", nullptr);
        return;
    }
    ShowAdRef record = SearchAdParam(key);
    if (!record) {
        if (tracing()) traceBanner(key, show, "no record", nullptr);
        return;
    }
    if (tracing()) traceBanner(key, show, show ? "shown" : "hidden", bannerParam.get());
    if (!show) {
        if (bannerParam) takeDownBanner();
        return;
    }
    timer = 0.0f;
    if (bannerParam) takeDownBanner();
    bannerParam = record;
    RequestAd(record.get(), record->param, {}, "banner");
}

// A change of the current banner: what was asked, and the banner it takes down, if any.
void QVROrvoAdManager::traceBanner(const std::string& key, bool show, const char* result,
                                   const QVRShowAD* down) const {
    TraceJson m = {{"key", key}, {"show", show}, {"by", requestBy_}, {"result", result}};
    if (down) m["down"] = down->key.value_or("");
    writeTrace("ad_banner", std::move(m));
}

// On Android through the bridge by the banner's kind; elsewhere the test adverts take it down.
void QVROrvoAdManager::takeDownBanner() {
    Runtime& rt = runtime();
    if (!rt.platform().android) {
        if (SceneObject* testAds = rt.find("QVRTestAds")) testAds->callByName("CloseNativeBanner");
        return;
    }
    QVRBridge* b = bridge();
    if (!b) return;
    const int param = bannerParam->param;
    switch (bannerParam->showAdType) {
        case ShowAdType::showNativeBanner:
            return b->CloseNativeBanner(param);
        case ShowAdType::showFallsBanner:
            return b->CloseFallsBanner(param);
        default:
            return b->CloseBanner(param);
    }
}

void QVROrvoAdManager::onSceneLoaded(const Scene& scene) {
    if (!isRefresh) return;
    for (const QVRShowAD& record : sceneBanners) {
        if (record.sceneName != scene.name || !record.key) continue;
        requestBy_ = "scene";
        SetShowBannerAble(*record.key, true);
        requestBy_ = "game";
    }
}

}  // namespace pw
