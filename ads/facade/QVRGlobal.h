#pragma once
#include <string>

#include "ads/facade/Callback.h"
#include "ads/facade/QVRResolve.h"
#include "ads/model/Channel.h"

namespace pw {

// The static entry points of the ad SDK for the game and the SDK's own buttons. Each finds the
// one live ad manager (or tools object) at the moment of the call.
class QVRGlobal {
  public:
    static QVRResolve StartAds();
    // NONE when there is no manager.
    static Channel GetChannel();
    static void MoreGame();
    // False when there is no manager.
    static bool IsRewardAdAvaliable(const std::string& key);
    static void ShowToast(const std::string& msg);
    // Repeating, and once-only, keyed callbacks through the tools object's scheduler.
    static void Schedule(const std::string& key, const Callback& action, float intervalTime,
                         float dealyTime);
    static void ScheduleOnce(const std::string& key, const Callback& action, float intervalTime,
                             float dealyTime);
    static void CancelSchedule(const std::string& key);
};

}  // namespace pw
