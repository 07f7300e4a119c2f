// A request's way from its key to one bridge call: the working copy, the gates (first-request
// lock, request counting), the delay, the cool-down and pause, then the dispatch by kind.

#include "ads/manager/QVROrvoAdManager.h"
#include "ads/manager/ShortestDecimal.h"
#include "bridge/QVRBridge.h"
#include "engine/core/ClampedSum.h"
#include "engine/core/Runtime.h"

namespace pw {
namespace {

// The kinds whose close event runs a stored resume callback.
bool resumesOnClose(ShowAdType t) {
    using S = ShowAdType;
    return t == S::showInterstitialAd || t == S::showInterstitialVideoAd ||
           t == S::showNativeInterstitialAd || t == S::showNativeInterstitialTemplate;
}

}  // namespace

void QVROrvoAdManager::ShowAD(const std::string& key, const Callback& callBack,
                              const Callback& failCallBack) {
    if (channel == Channel::NONE) {
        if (tracing()) traceRequest(key, nullptr, "ads off", {{"ok", bool(callBack)}});
        if (callBack) callBack();
        return;
    }
    ShowAdData(key, callBack);
    if (failCallBack) rewardFailDict[0] = failCallBack;
}

const QVRShowAD* QVROrvoAdManager::registered(const std::string& key) const {
    for (const QVRShowAD& record : showAdList) {
        if (record.key == key) return &record;
    }
    return nullptr;
}

QVROrvoAdManager::ShowAdRef QVROrvoAdManager::SearchAdParam(const std::string& key) const {
    const QVRShowAD* record = registered(key);
    return record ? GetQVRShowAd(*record) : nullptr;
}

QVROrvoAdManager::ShowAdRef QVROrvoAdManager::GetQVRShowAd(const QVRShowAD& ad) {
    return std::make_shared<QVRShowAD>(ad);
}

void QVROrvoAdManager::ShowAdData(const std::string& key, const Callback& callBack) {
    ShowAdRef ad = workingCopy(key);
    if (!ad) return;
    if (ad->isClose) {
        if (tracing()) traceRequest(key, ad.get(), "close");
        startTask(DelayTimeAd(0.0f, ad, callBack));
        return;
    }
    // Before the gates, so a swallowed request still starts the refresh cycle.
    if (ad->isRefresh && !adRefreshPool.contains(key)) {
        adRefreshPool.set(key, static_cast<float>(ad->refreshTime));
    }
    if (firstRequestLock(key, *ad)) return;
    if (!ad->isInterval) {
        if (tracing()) tracePassed(key, *ad, false);
        startDelay(ad, callBack);
        return;
    }
    if (requestCounting(key, *ad)) return;
    if (tracing()) tracePassed(key, *ad, true);
    startDelay(ad, callBack);
    intervalPool.set(key, ad->interval);
}

// The key's pooled working copy, made from its registered record on the first request.
QVROrvoAdManager::ShowAdRef QVROrvoAdManager::workingCopy(const std::string& key) {
    try {
        if (ShowAdRef* pooled = adParamPool.find(key)) return *pooled;
        ShowAdRef copy = SearchAdParam(key);
        if (!copy) {
            ShowLog("error!!!!! the key is null");
            if (tracing()) traceRequest(key, nullptr, "no record");
            return nullptr;
        }
        adParamPool.set(key, copy);
        return copy;
    } catch (const std::exception&) {
        ShowLog("error!!!!! advertisement request fail");
        if (tracing()) traceRequest(key, nullptr, "copy failed");
        return nullptr;
    }
}

// Swallows the key's first request when the placement locks it; true when swallowed.
bool QVROrvoAdManager::firstRequestLock(const std::string& key, QVRShowAD& ad) {
    if (ad.isFirst) return false;
    ShowLog("lock for first");
    ad.isFirst = true;
    if (ad.isInterval) {
        ShowLog("lock!!! , number of intervals - 1.");
        if (!intervalPool.contains(key)) intervalPool.set(key, clampedSum(ad.interval, -1));
    }
    if (ad.isCD) {
        ShowLog("lock!!!，open timekeeper");
        CDTimePool.set(ad.key.value_or(key), static_cast<float>(ad.CDTime));
    }
    if (tracing()) {
        TraceJson figures = TraceJson::object();
        if (ad.isInterval) figures["interval"] = ad.interval;
        if (ad.isCD) figures["cooldown"] = ad.CDTime;
        traceRequest(key, &ad, "first-request lock", std::move(figures));
    }
    return true;
}

// Swallows requests while the key's skip count runs down; true when swallowed. A count below 0
// (the first-request lock of an interval of 0 stores -1) counts as 0.
bool QVROrvoAdManager::requestCounting(const std::string& key, QVRShowAD& ad) {
    int* count = intervalPool.find(key);
    if (!count) return false;
    if (*count > 0) {
        ShowLog("lock!!! , number of intervals - 1.");
        if (tracing()) {
            traceRequest(key, &ad, "every n-th", {{"interval", ad.interval}, {"count", *count}});
        }
        --*count;
        return true;
    }
    ShowLog("unlock!!! , show advertisement.");
    if (ad.stopInterval) ad.isInterval = false;
    return false;
}

// A request the gates let through, with its delay and, when counted, the skip count it found
// (null for the key's first count).
void QVROrvoAdManager::tracePassed(const std::string& key, const QVRShowAD& ad,
                                   bool counted) const {
    TraceJson figures = {{"delay", ad.isDealyTime ? ad.delayTime : 0}};
    if (counted) {
        figures["interval"] = ad.interval;
        const int* count = intervalPool.find(key);
        figures["count"] = count ? TraceJson(*count) : TraceJson(nullptr);
    }
    traceRequest(key, &ad, "passed", std::move(figures));
}

void QVROrvoAdManager::startDelay(const ShowAdRef& ad, const Callback& callBack) {
    float delay = ad->isDealyTime ? static_cast<float>(ad->delayTime) : 0.0f;
    startTask(DelayTimeAd(delay, ad, callBack));
}

// Waits in game time; even a wait of 0 resumes on the next frame.
Task QVROrvoAdManager::DelayTimeAd(float time, ShowAdRef showAdData, Callback callBack) {
    co_await waitGame(time);
    RequestAd(showAdData.get(), showAdData ? showAdData->param : 0, callBack);
}

void QVROrvoAdManager::RequestAd(QVRShowAD* adShow, int param, const Callback& callBack,
                                 const char* by) {
    if (!adShow) {
        ShowLog("error !!!!!! request losed");
        if (tracing()) writeTrace("ad_dispatch", {{"by", by}, {"result", "lost"}});
        return;
    }
    // What the trace tells of this dispatch, gathered only while it is read (a null value
    // holds nothing on the heap).
    TraceJson figures;
    Callback resume;
    if (!adShow->isClose) {
        if (adShow->isCD) {
            const float* left = tracing() ? CDTimePool.find(adShow->key.value_or("")) : nullptr;
            const float before = left ? *left : 0.0f;
            if (!coolDown(*adShow)) {
                if (tracing())
                    traceDispatch(
                        *adShow, param, by, "cool-down",
                        {{"left", std::stod(shortestDecimal(before))}, {"of", adShow->CDTime}});
                return;
            }
            if (tracing()) {
                figures["cooldown"] = adShow->CDTime;
                if (!adShow->isCD) figures["cooldownOff"] = true;
            }
        }
        if (adShow->isPause) {
            resume = pause(*adShow);
            if (tracing()) figures["pause"] = bool(resume);
        }
    }
    if (adShow->isRemoveKey && adShow->removeKey) {
        if (tracing() && adRefreshPool.contains(*adShow->removeKey)) {
            figures["stops"] = *adShow->removeKey;
        }
        adRefreshPool.erase(*adShow->removeKey);
    }
    const char* call = dispatch(*adShow, param, callBack, resume);
    if (tracing()) {
        figures["call"] = call ? TraceJson(call) : TraceJson(nullptr);
        traceDispatch(*adShow, param, by, "sent", std::move(figures));
    }
}

void QVROrvoAdManager::traceDispatch(const QVRShowAD& ad, int param, const char* by,
                                     const char* result, TraceJson figures) const {
    TraceJson m = {
        {"key", ad.key.value_or("")}, {"by", by}, {"kind", nameOf(ad.showAdType)}, {"slot", param}};
    if (ad.isClose) m["close"] = true;
    m["result"] = result;
    for (auto& [name, value] : figures.items()) m[name] = value;
    writeTrace("ad_dispatch", std::move(m));
}

// False while the key's cool-down runs; otherwise (re)starts it and lets the request through.
bool QVROrvoAdManager::coolDown(QVRShowAD& ad) {
    const std::string key = ad.key.value_or("");
    const float* left = CDTimePool.find(key);
    if (left && *left > 0.0f) {
        if (isLog) ShowLog("存在间隔剩余间隔" + shortestDecimal(*left) + "秒");
        return false;
    }
    ShowLog("无间隔 ，弹出 ，开始计时");
    const bool ranOut = left != nullptr;
    CDTimePool.set(key, static_cast<float>(ad.CDTime));
    if (ranOut && ad.stopCDTime) ad.isCD = false;
    return true;
}

// Pauses the game until the advert's close event runs the returned resume callback. Kinds
// without such an event do not pause, so the game is never held at time scale 0 for good.
Callback QVROrvoAdManager::pause(const QVRShowAD& ad) {
    if (!resumesOnClose(ad.showAdType)) {
        if (isLog) {
            ShowLog(std::string("no pause for ") + nameOf(ad.showAdType) +
                    ": it has no close event to resume");
        }
        return {};
    }
    // A pause on top of one in force keeps the scale from before the first: the current 0 would
    // leave the game frozen once this advert's close resumes it last.
    const float saved =
        isPause ? pausedTimeScale_ : static_cast<float>(runtime().time().timeScale());
    pausedTimeScale_ = saved;
    Callback resume = [this, saved] {
        isPause = false;
        runtime().time().setTimeScale(saved);
        if (isLog) ShowLog("game resum : timeScale = " + shortestDecimal(saved));
    };
    isPause = true;
    ShowLog("game pause");
    return resume;
}

// Only the interstitial, native interstitial and rewarded kinds keep the success callback.
const char* QVROrvoAdManager::dispatch(const QVRShowAD& ad, int param, const Callback& callBack,
                                       const Callback& resume) {
    QVRBridge* b = bridge();
    if (!b) return nullptr;
    auto call = [b, param](void (QVRBridge::*op)(int), const char* name) {
        (b->*op)(param);
        return name;
    };
    using S = ShowAdType;
    switch (ad.showAdType) {
        case S::showBanner:
            return call(&QVRBridge::ShowBanner, "ShowBanner");
        case S::closeBanner:
            return call(&QVRBridge::CloseBanner, "CloseBanner");
        case S::showNativeBanner:
        case S::showNativeBannerTemplate:
            return call(&QVRBridge::ShowNativeBanner, "ShowNativeBanner");
        case S::closeNativeBanner:
        case S::closeNativeBannerTemplate:
            return call(&QVRBridge::CloseNativeBanner, "CloseNativeBanner");
        case S::showInterstitialAd:
        case S::showInterstitialVideoAd:
            if (ad.isClose) return nullptr;
            interstitialCloseDict[param] = callBack;
            interstitialClosePauseDict[param] = resume;
            return call(&QVRBridge::ShowInterstitialAd, "ShowInterstitialAd");
        case S::showRewardVideo:
            if (ad.isClose) return nullptr;
            ShowRewardVideo(param, callBack, false);
            return "ShowRewardVideo";
        case S::showNativeInterstitialAd:
        case S::showNativeInterstitialTemplate:
            if (ad.isClose) return nullptr;
            nativeInterstitialCloseDict[param] = callBack;
            nativeInterstitialClosePauseDict[param] = resume;
            return call(&QVRBridge::ShowNativeInterstitialAd, "ShowNativeInterstitialAd");
        case S::showSplashAd:
            return nullptr;
        case S::showNativePatch:
            return call(&QVRBridge::ShowNativePatch, "ShowNativePatch");
        case S::closeNativePatch:
            return call(&QVRBridge::CloseNativePatch, "CloseNativePatch");
        case S::showIcon:
            return call(&QVRBridge::ShowSpecAd, "ShowSpecAd");
        case S::showFullVideo:
            if (ad.isClose) return nullptr;
            return call(&QVRBridge::ShowFullVideo, "ShowFullVideo");
        case S::showFallsBanner:
            return call(&QVRBridge::ShowFallsBanner, "ShowFallsBanner");
        case S::closeFallsBanner:
            return call(&QVRBridge::CloseFallsBanner, "CloseFallsBanner");
        case S::showFallsInterstitial:
            return call(&QVRBridge::ShowFallsInterstitial, "ShowFallsInterstitial");
        case S::showFallsRewardVideo:
            ShowRewardVideo(param, callBack, true);
            return "ShowFallsRewardVideo";
    }
    return nullptr;
}

void QVROrvoAdManager::ShowRewardVideo(int param, const Callback& callBack, bool isFalls) {
    if (QVRBridge* b = bridge()) {
        if (isFalls) {
            b->ShowFallsRewardVideo(param);
        } else {
            b->ShowRewardVideo(param);
        }
    }
    rewardCompleteDict[param] = callBack;
}

}  // namespace pw
