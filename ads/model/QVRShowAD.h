#pragma once
#include <optional>
#include <string>

#include "ads/model/AdData.h"
#include "ads/model/ShowAdType.h"

namespace pw {

// The run-time record of one placement key: a show record or a close record, built from an ad
// data asset and changed as requests come in. A copy is an independent record.
struct QVRShowAD {
    ShowAdType showAdType = ShowAdType::showBanner;
    std::optional<std::string> key;
    bool isFirst = true;
    bool isInterval = false;
    int interval = 0;
    bool stopInterval = false;
    int param = 0;
    bool isPause = false;
    bool isCD = false;
    int CDTime = 0;
    bool stopCDTime = false;
    bool isDealyTime = false;
    int delayTime = 0;
    bool isRefresh = false;
    int refreshTime = 0;
    bool isRemoveKey = false;
    std::optional<std::string> removeKey;
    bool isBannerRefreshForScene = false;
    std::optional<std::string> sceneName;
    bool isClose = false;

    bool operator==(const QVRShowAD&) const = default;

    // Takes over the asset's settings of the same names; showAdType, key and isClose stay.
    void copySettings(const AdData& ad);
};

}  // namespace pw
