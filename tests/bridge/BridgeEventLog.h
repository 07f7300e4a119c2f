/*
 * Subscribes one recorder to each of the bridge's events, so tests can compare a whole sequence of
 * raises as plain strings. The vector is held by reference and must outlive any later raise.
 */
#pragma once
#include <string>
#include <vector>

#include "bridge/QVRBridge.h"

namespace pw::test {

// Records every event the bridge raises as "EventName(arg)", in order.
inline void recordBridgeEvents(QVRBridge& bridge, std::vector<std::string>& events) {
    // The name is captured by value because the parameter is gone once record returns, long before
    // an event is raised.
    auto record = [&events](BridgeEvent& event, std::string name) {
        event.subscribe(
            [&events, name](const std::string& arg) { events.push_back(name + "(" + arg + ")"); });
    };
    record(bridge.RewardCompleteCallBack, "RewardCompleteCallBack");
    record(bridge.RewardFailCallBack, "RewardFailCallBack");
    record(bridge.IsRewardAdAvaliable, "IsRewardAdAvaliable");
    record(bridge.NativeBannerCloseCallBack, "NativeBannerCloseCallBack");
    record(bridge.NativeInterstitialCloseCallBack, "NativeInterstitialCloseCallBack");
    record(bridge.NativePatchCloseCallBack, "NativePatchCloseCallBack");
    record(bridge.InterstitialCloseCallBack, "InterstitialCloseCallBack");
    record(bridge.ShowToast, "ShowToast");
}

}  // namespace pw::test
