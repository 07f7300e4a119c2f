/*
 * Defines the kinds of ad unit and the text name of each. The numbers matter beyond this header:
 * QVREditorTools::GetTyep uses them as row numbers of its table to find a unit's show and close
 * request, so a new kind needs an enumerator, a name pair below and a row there.
 */
#pragma once
#include <utility>

#include "engine/assets/FieldCodec.h"

namespace pw {

// The kind of an ad unit; selects how the unit is initialised on the host.
enum class InitAdType {
    // Values run from 0 without gaps, as a table index must; inserting one in the middle would
    // shift the rows of those after it.
    initBanner = 0,
    initInterstitialAd = 1,
    initNativeBanner = 2,
    initNativeInterstitialAd = 3,
    initRewardVideo = 4,
    initNativePatch = 5,
    initNativeInterstitialTemplate = 6,
    initNativeBannerTemplate = 7,
    initIcon = 8,
    initFullVideo = 9,
    initInterstitialVideoAd = 10,
    initFallsBanner = 11,
    initFallsInterstitial = 12,
    initFallsRewardVideo = 13,
};

// Pairs each kind with its enumerator name.
template <>
struct EnumNames<InitAdType> {
    using E = InitAdType;
    static constexpr std::pair<E, const char*> values[] = {
        {E::initBanner, "initBanner"},
        {E::initInterstitialAd, "initInterstitialAd"},
        {E::initNativeBanner, "initNativeBanner"},
        {E::initNativeInterstitialAd, "initNativeInterstitialAd"},
        {E::initRewardVideo, "initRewardVideo"},
        {E::initNativePatch, "initNativePatch"},
        {E::initNativeInterstitialTemplate, "initNativeInterstitialTemplate"},
        {E::initNativeBannerTemplate, "initNativeBannerTemplate"},
        {E::initIcon, "initIcon"},
        {E::initFullVideo, "initFullVideo"},
        {E::initInterstitialVideoAd, "initInterstitialVideoAd"},
        {E::initFallsBanner, "initFallsBanner"},
        {E::initFallsInterstitial, "initFallsInterstitial"},
        {E::initFallsRewardVideo, "initFallsRewardVideo"},
    };
};

}  // namespace pw
