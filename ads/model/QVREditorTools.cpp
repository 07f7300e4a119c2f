/*
 * Turns the kind of an ad unit into the request that shows or closes it, by looking up a fixed
 * table whose rows follow the numeric order of InitAdType.
 */
#include "ads/model/QVREditorTools.h"

#include <array>

namespace pw {

namespace {

// Units without a close request repeat their show kind in `close`.
struct Kinds {
    ShowAdType show;
    ShowAdType close;
};

using S = ShowAdType;

// Indexed by InitAdType value.
constexpr std::array<Kinds, 14> kKinds = {{
    {S::showBanner, S::closeBanner},
    {S::showInterstitialAd, S::showInterstitialAd},
    {S::showNativeBanner, S::closeNativeBanner},
    {S::showNativeInterstitialAd, S::showNativeInterstitialAd},
    {S::showRewardVideo, S::showRewardVideo},
    {S::showNativePatch, S::closeNativePatch},
    {S::showNativeInterstitialTemplate, S::showNativeInterstitialTemplate},
    {S::showNativeBannerTemplate, S::closeNativeBannerTemplate},
    {S::showIcon, S::showIcon},
    {S::showFullVideo, S::showFullVideo},
    {S::showInterstitialVideoAd, S::showInterstitialVideoAd},
    {S::showFallsBanner, S::closeFallsBanner},
    {S::showFallsInterstitial, S::showFallsInterstitial},
    {S::showFallsRewardVideo, S::showFallsRewardVideo},
}};

}  // namespace

ShowAdType QVREditorTools::GetTyep(InitAdType initType, int type) {
    auto index = static_cast<int>(initType);
    // A value outside the table, such as one cast from a bad number, becomes showBanner and is
    // never used as an index.
    if (index < 0 || index >= static_cast<int>(kKinds.size())) return S::showBanner;
    // For initNativeBanner (row 2), type 1 gives showNativeBanner and type 0 gives
    // closeNativeBanner; initRewardVideo (row 4) gives showRewardVideo for both.
    return type == 1 ? kKinds[index].show : kKinds[index].close;
}

}  // namespace pw
