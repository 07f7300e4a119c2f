#include "bridge/TestAdvertCalls.h"

#include <string_view>

#include "engine/core/Runtime.h"

namespace pw {
namespace {

struct StandIn {
    std::string_view hostMethod;
    const char* operation;
    bool takesSlot;  // the operation takes the host slot number, the call's first argument
};

// Every banner kind shows as the test banner, as every kind is taken down through it.
constexpr StandIn kStandIns[] = {
    {"showBanner", "ShowNativeBanner", false},
    {"showNativeBanner", "ShowNativeBanner", false},
    {"showWaterFallBannerAd", "ShowNativeBanner", false},
    {"closeBanner", "CloseNativeBanner", false},
    {"closeNativeBanner", "CloseNativeBanner", false},
    {"closeWaterFallBannerAd", "CloseNativeBanner", false},
    {"showNativeInterstitialAd", "ShowNativeInterstitial", true},
    {"showInterstitialAd", "ShowInterstitial", true},
    {"showWaterFallInterstitialAd", "ShowInterstitial", true},
    {"showNativePatch", "ShowNativePatch", false},
    {"closeNativePatch", "CloseNativePatch", false},
    {"showFullVideo", "ShowFullVideo", false},
};

}  // namespace

void callTestAdverts(Runtime& runtime, const std::string& hostMethod, const HostArgs& args) {
    for (const StandIn& s : kStandIns) {
        if (s.hostMethod != hostMethod) continue;
        SceneObject* testAds = runtime.find("QVRTestAds");
        if (!testAds) return;
        std::optional<int> slot = intArgument(args, 0);
        if (s.takesSlot && !slot) return;
        testAds->callByName(s.operation, s.takesSlot ? CallArg(*slot) : CallArg());
        return;
    }
}

}  // namespace pw
