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

std::string kindName(ShowAdType t) {
    for (auto& [value, name] : EnumNames<ShowAdType>::values) {
        if (value == t) return name;
    }
    return std::to_string(static_cast<int>(t));
}

}  // namespace

void QVROrvoAdManager::ShowAD(const std::string& key, const Callback& callBack,
                              const Callback& failCallBack) {
    if (channel == Channel::NONE) {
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
        startTask(DelayTimeAd(0.0f, ad, callBack));
        return;
    }
    // Before the gates, so a swallowed request still starts the refresh cycle.
    if (ad->isRefresh && !adRefreshPool.contains(key)) {
        adRefreshPool.set(key, static_cast<float>(ad->refreshTime));
    }
    if (firstRequestLock(key, *ad)) return;
    if (!ad->isInterval) {
        startDelay(ad, callBack);
        return;
    }
    if (requestCounting(key, *ad)) return;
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
            return nullptr;
        }
        adParamPool.set(key, copy);
        return copy;
    } catch (const std::exception&) {
        ShowLog("error!!!!! advertisement request fail");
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
    return true;
}

// Swallows requests while the key's skip count runs down; true when swallowed. A count below 0
// (the first-request lock of an interval of 0 stores -1) counts as 0.
bool QVROrvoAdManager::requestCounting(const std::string& key, QVRShowAD& ad) {
    int* count = intervalPool.find(key);
    if (!count) return false;
    if (*count > 0) {
        ShowLog("lock!!! , number of intervals - 1.");
        --*count;
        return true;
    }
    ShowLog("unlock!!! , show advertisement.");
    if (ad.stopInterval) ad.isInterval = false;
    return false;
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

void QVROrvoAdManager::RequestAd(QVRShowAD* adShow, int param, const Callback& callBack) {
    if (!adShow) {
        ShowLog("error !!!!!! request losed");
        return;
    }
    Callback resume;
    if (!adShow->isClose) {
        if (adShow->isCD && !coolDown(*adShow)) return;
        if (adShow->isPause) resume = pause(*adShow);
    }
    if (adShow->isRemoveKey && adShow->removeKey) adRefreshPool.erase(*adShow->removeKey);
    dispatch(*adShow, param, callBack, resume);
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
            ShowLog("no pause for " + kindName(ad.showAdType) +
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
void QVROrvoAdManager::dispatch(const QVRShowAD& ad, int param, const Callback& callBack,
                                const Callback& resume) {
    QVRBridge* b = bridge();
    if (!b) return;
    using S = ShowAdType;
    switch (ad.showAdType) {
        case S::showBanner:
            return b->ShowBanner(param);
        case S::closeBanner:
            return b->CloseBanner(param);
        case S::showNativeBanner:
        case S::showNativeBannerTemplate:
            return b->ShowNativeBanner(param);
        case S::closeNativeBanner:
        case S::closeNativeBannerTemplate:
            return b->CloseNativeBanner(param);
        case S::showInterstitialAd:
        case S::showInterstitialVideoAd:
            if (ad.isClose) return;
            interstitialCloseDict[param] = callBack;
            interstitialClosePauseDict[param] = resume;
            return b->ShowInterstitialAd(param);
        case S::showRewardVideo:
            if (!ad.isClose) ShowRewardVideo(param, callBack, false);
            return;
        case S::showNativeInterstitialAd:
        case S::showNativeInterstitialTemplate:
            if (ad.isClose) return;
            nativeInterstitialCloseDict[param] = callBack;
            nativeInterstitialClosePauseDict[param] = resume;
            return b->ShowNativeInterstitialAd(param);
        case S::showSplashAd:
            return;
        case S::showNativePatch:
            return b->ShowNativePatch(param);
        case S::closeNativePatch:
            return b->CloseNativePatch(param);
        case S::showIcon:
            return b->ShowSpecAd(param);
        case S::showFullVideo:
            if (!ad.isClose) b->ShowFullVideo(param);
            return;
        case S::showFallsBanner:
            return b->ShowFallsBanner(param);
        case S::closeFallsBanner:
            return b->CloseFallsBanner(param);
        case S::showFallsInterstitial:
            return b->ShowFallsInterstitial(param);
        case S::showFallsRewardVideo:
            return ShowRewardVideo(param, callBack, true);
    }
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
