/*
 * Defines the requests a placement can make, with the text name of each and a lookup from value to
 * name. QVREditorTools::GetTyep picks these kinds from an InitAdType. The two enums number their
 * kinds differently, so one must not be cast to the other: initRewardVideo is 4, but
 * showRewardVideo is 7.
 */
#pragma once
#include <utility>

#include "engine/assets/FieldCodec.h"

namespace pw {

// What one placement request does.
enum class ShowAdType {
    showBanner = 0,
    closeBanner = 1,
    showNativeBanner = 2,
    showNativeBannerTemplate = 3,
    closeNativeBanner = 4,
    closeNativeBannerTemplate = 5,
    showInterstitialAd = 6,
    showRewardVideo = 7,
    showNativeInterstitialAd = 8,
    showInterstitialVideoAd = 9,
    // The table in QVREditorTools.cpp has no row that yields this kind.
    showSplashAd = 10,
    showNativePatch = 11,
    closeNativePatch = 12,
    showNativeInterstitialTemplate = 13,
    showIcon = 14,
    showFullVideo = 15,
    showFallsBanner = 16,
    closeFallsBanner = 17,
    showFallsInterstitial = 18,
    showFallsRewardVideo = 19,
};

// One pair for each request kind; a kind left out here would make nameOf answer "unknown".
template <>
struct EnumNames<ShowAdType> {
    using E = ShowAdType;
    static constexpr std::pair<E, const char*> values[] = {
        {E::showBanner, "showBanner"},
        {E::closeBanner, "closeBanner"},
        {E::showNativeBanner, "showNativeBanner"},
        {E::showNativeBannerTemplate, "showNativeBannerTemplate"},
        {E::closeNativeBanner, "closeNativeBanner"},
        {E::closeNativeBannerTemplate, "closeNativeBannerTemplate"},
        {E::showInterstitialAd, "showInterstitialAd"},
        {E::showRewardVideo, "showRewardVideo"},
        {E::showNativeInterstitialAd, "showNativeInterstitialAd"},
        {E::showInterstitialVideoAd, "showInterstitialVideoAd"},
        {E::showSplashAd, "showSplashAd"},
        {E::showNativePatch, "showNativePatch"},
        {E::closeNativePatch, "closeNativePatch"},
        {E::showNativeInterstitialTemplate, "showNativeInterstitialTemplate"},
        {E::showIcon, "showIcon"},
        {E::showFullVideo, "showFullVideo"},
        {E::showFallsBanner, "showFallsBanner"},
        {E::closeFallsBanner, "closeFallsBanner"},
        {E::showFallsInterstitial, "showFallsInterstitial"},
        {E::showFallsRewardVideo, "showFallsRewardVideo"},
    };
};

// The kind's name as data assets and the trace write it.
inline const char* nameOf(ShowAdType t) {
    // Searches by value, so the order of the pairs doesn't matter.
    for (auto& [value, name] : EnumNames<ShowAdType>::values) {
        if (value == t) return name;
    }
    // Reached only for a value without a pair, such as a number cast to the enum. Like the names
    // above it is a string literal, so the caller must not free it.
    return "unknown";
}

}  // namespace pw
