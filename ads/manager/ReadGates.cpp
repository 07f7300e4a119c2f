// The manager's gates as they stand, for tools that show them; nothing here changes the SDK.

#include <algorithm>

#include "ads/manager/QVROrvoAdManager.h"

namespace pw {

// Builds the snapshot from the registered list, one entry per key, skipping close records and
// records without a key.
GateState QVROrvoAdManager::gateState() const {
    GateState state;
    for (const QVRShowAD& record : showAdList) {
        if (record.isClose || !record.key) continue;
        const std::string& key = *record.key;
        if (std::any_of(state.placements.begin(), state.placements.end(),
                        [&key](const PlacementGates& p) { return p.key == key; })) {
            continue;  // a key finds its first record only
        }
        const ShowAdRef* pooled = adParamPool.find(key);
        // The gates change the pooled copy, such as setting isFirst or clearing isCD, so it wins
        // over the record; a key not yet requested has only the record.
        const QVRShowAD& ad = pooled ? **pooled : record;
        PlacementGates p;
        p.key = key;
        p.kind = ad.showAdType;
        p.slot = ad.param;
        p.lockArmed = !ad.isFirst;
        p.counting = ad.isInterval;
        p.interval = ad.interval;
        // Counts swallowed requests still to come: after a pass with interval 2 the pool holds 2,
        // and the next two requests lower it to 0.
        if (const int* skips = intervalPool.find(key)) p.skipsLeft = *skips;
        p.coolDown = ad.isCD;
        p.coolDownOf = ad.CDTime;
        if (const float* left = CDTimePool.find(key)) p.coolDownLeft = *left;
        p.delay = ad.isDealyTime ? ad.delayTime : 0;
        if (const float* in = adRefreshPool.find(key)) p.refreshIn = *in;
        state.placements.push_back(std::move(p));
    }
    state.paused = isPause;
    if (bannerParam && bannerParam->key) state.banner = *bannerParam->key;
    state.bannerShown = showBannerAble.second;
    if (isRefresh && state.banner && state.bannerShown) {
        // Floored at 0: an interval of 30 with timer at 31 gives 0, not -1.
        state.bannerRefreshIn = std::max(0.0f, setBannerIntervalTime - timer);
    }
    return state;
}

}  // namespace pw
