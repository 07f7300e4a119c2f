#pragma once
#include <string>

#include "ads/model/InitAdType.h"
#include "ads/model/QVRShowAD.h"

namespace pw {

// An initialised ad unit: the slot number, kind and open id it was initialised with.
struct Ads {
    int param = 0;
    InitAdType adType = InitAdType::initBanner;
    std::string openId;
};

// A placement key paired with a record; part of the SDK's vocabulary.
struct CallType {
    std::string key;
    QVRShowAD call;
};

struct ShowAdParam {
    std::string key;
    QVRShowAD showAdParam;
};

// A banner tied to a scene by name; part of the SDK's vocabulary.
struct SceneBanner {
    std::string sceneName;
    int bannerId = 0;
    int interval = 0;
};

}  // namespace pw
