#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pw {

// The kinds of ad unit the simulated network serves.
enum class SimUnit {
    Banner,
    Interstitial,
    RewardVideo,
    NativeBanner,
    NativePatch,
    NativeInterstitial,
    SpecAd,
    FullVideo,
    FallsBanner,
    FallsInterstitial,
    FallsRewardVideo,
};

// How a shown advert of a kind ends: it stays up until closed, it closes by itself once seen,
// or it is watched to the end and pays a reward.
enum class SimShape { Stays, Closes, Rewards };

// What a host method does in the simulated network, and to which kind of unit.
enum class SimRole { Init, Show, Close, Other };

struct SimMethod {
    SimRole role;
    SimUnit unit;
    // Index of the slot number among the call's arguments.
    int slotArg;
};

// The method of the host activity by name, or nothing when the network has no such method.
std::optional<SimMethod> findSimMethod(const std::string& name);

SimShape shapeOf(SimUnit unit);
// The ad-kind code of the kind's event messages ("30" interstitial, "40" rewarded video, ...).
const char* eventCode(SimUnit unit);
// The kind whose event messages carry that code: each kind has its own.
std::optional<SimUnit> unitWithCode(std::string_view code);
// The code that reports a rewarded video of either kind loaded.
inline constexpr const char* kRewardReadyCode = "40";

}  // namespace pw
