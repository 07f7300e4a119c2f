/*
 * Copies an ad asset's settings into a run-time record, member by member.
 */
#include "ads/model/QVRShowAD.h"

namespace pw {

// The list is written by hand, so a setting added to both types must be added here too, or the
// record keeps its old value.
void QVRShowAD::copySettings(const AdData& ad) {
    isFirst = ad.isFirst;
    isInterval = ad.isInterval;
    interval = ad.interval;
    stopInterval = ad.stopInterval;
    param = ad.param;
    isPause = ad.isPause;
    isCD = ad.isCD;
    CDTime = ad.CDTime;
    stopCDTime = ad.stopCDTime;
    isDealyTime = ad.isDealyTime;
    delayTime = ad.delayTime;
    isRefresh = ad.isRefresh;
    refreshTime = ad.refreshTime;
    isRemoveKey = ad.isRemoveKey;
    removeKey = ad.removeKey;
    isBannerRefreshForScene = ad.isBannerRefreshForScene;
    sceneName = ad.sceneName;
}

}  // namespace pw
