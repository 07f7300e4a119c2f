#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ads/model/ShowAdType.h"

namespace pw {

// What one placement's gates hold at this moment, as tools outside the SDK show it.
struct PlacementGates {
    std::string key;
    ShowAdType kind = ShowAdType::showBanner;
    int slot = 0;
    bool lockArmed = false;  // the next request meets the first-request lock
    bool counting = false;   // request counting is on
    int interval = 0;
    std::optional<int> skipsLeft;  // requests still to be held back; none before the first show
    bool coolDown = false;         // the cool-down is on
    int coolDownOf = 0;
    std::optional<float> coolDownLeft;  // none before its first start
    int delay = 0;                      // game seconds each show waits
    std::optional<float> refreshIn;     // seconds to its next automatic request
};

// The SDK's gates and pause, read without changing anything.
struct GateState {
    std::vector<PlacementGates> placements;  // the show records, in registration order
    bool paused = false;                     // the game is held at time scale 0 for an advert
    std::optional<std::string> banner;       // the current banner's key
    bool bannerShown = false;
    std::optional<float> bannerRefreshIn;  // with banner management on and a banner shown
};

}  // namespace pw
