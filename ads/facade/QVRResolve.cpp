/*
 * Forwards chained requests to the manager found at that moment and returns the same object either
 * way, so a chain runs on when there is no manager and neither callback is called.
 */
#include "ads/facade/QVRResolve.h"

#include "ads/manager/QVROrvoAdManager.h"

namespace pw {

QVRResolve& QVRResolve::CallAds(const std::string& key, const Callback& callBack,
                                const Callback& failCallBack) {
    if (QVROrvoAdManager* manager = QVROrvoAdManager::Live()) {
        manager->ShowAD(key, callBack, failCallBack);
    }
    return *this;
}

QVRResolve& QVRResolve::CallRefreshBanner(const std::string& key, bool isShow) {
    if (QVROrvoAdManager* manager = QVROrvoAdManager::Live()) {
        manager->SetShowBannerAble(key, isShow);
    }
    return *this;
}

}  // namespace pw
