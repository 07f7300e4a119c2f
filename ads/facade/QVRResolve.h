#pragma once
#include <string>

#include "ads/facade/Callback.h"

namespace pw {

// A request object with chainable operations, made by QVRGlobal::StartAds(). It holds no state;
// each operation forwards to the live ad manager, and does nothing when there is none.
class QVRResolve {
  public:
    // Requests the placement `key`; either callback may be absent.
    QVRResolve& CallAds(const std::string& key, const Callback& callBack = {},
                        const Callback& failCallBack = {});
    // Shows (isShow) or takes down the banner of `key`.
    QVRResolve& CallRefreshBanner(const std::string& key, bool isShow);
};

}  // namespace pw
