/*
 * Checks how GetTyep() turns an ad's init kind into the kind of its show or close record. The rows
 * cover the 14 init kinds and three numbers outside the enumeration. Each row is asked with type 1
 * for the show kind and with four other types for the close kind.
 */
#include <gtest/gtest.h>

#include "ads/model/QVREditorTools.h"

namespace pw {
namespace {

using I = InitAdType;
using S = ShowAdType;

TEST(QVREditorTools, GetTyepMapsEveryInitKindToItsShowAndCloseKinds) {
    struct Row {
        // An int, so that rows can also hold numbers that belong to no init kind.
        int init;
        S show;
        S close;
    };
    // Banners and patches have a close kind of their own. Kinds without one, such as
    // initRewardVideo, give their show kind for both. Numbers outside the enumeration, such as 14,
    // one past the last kind, fall back to showBanner for both, not to closeBanner.
    const Row rows[] = {
        {static_cast<int>(I::initBanner), S::showBanner, S::closeBanner},
        {static_cast<int>(I::initInterstitialAd), S::showInterstitialAd, S::showInterstitialAd},
        {static_cast<int>(I::initNativeBanner), S::showNativeBanner, S::closeNativeBanner},
        {static_cast<int>(I::initNativeInterstitialAd), S::showNativeInterstitialAd,
         S::showNativeInterstitialAd},
        {static_cast<int>(I::initRewardVideo), S::showRewardVideo, S::showRewardVideo},
        {static_cast<int>(I::initNativePatch), S::showNativePatch, S::closeNativePatch},
        {static_cast<int>(I::initNativeInterstitialTemplate), S::showNativeInterstitialTemplate,
         S::showNativeInterstitialTemplate},
        {static_cast<int>(I::initNativeBannerTemplate), S::showNativeBannerTemplate,
         S::closeNativeBannerTemplate},
        {static_cast<int>(I::initIcon), S::showIcon, S::showIcon},
        {static_cast<int>(I::initFullVideo), S::showFullVideo, S::showFullVideo},
        {static_cast<int>(I::initInterstitialVideoAd), S::showInterstitialVideoAd,
         S::showInterstitialVideoAd},
        {static_cast<int>(I::initFallsBanner), S::showFallsBanner, S::closeFallsBanner},
        {static_cast<int>(I::initFallsInterstitial), S::showFallsInterstitial,
         S::showFallsInterstitial},
        {static_cast<int>(I::initFallsRewardVideo), S::showFallsRewardVideo,
         S::showFallsRewardVideo},
        {-1, S::showBanner, S::showBanner},
        {14, S::showBanner, S::showBanner},
        {99, S::showBanner, S::showBanner},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("init kind " + std::to_string(row.init));
        auto init = static_cast<I>(row.init);
        EXPECT_EQ(QVREditorTools::GetTyep(init, 1), row.show);
        // Any type other than 1 builds a close record.
        for (int type : {0, 2, 5, -1}) {
            EXPECT_EQ(QVREditorTools::GetTyep(init, type), row.close) << "type " << type;
        }
    }
}

}  // namespace
}  // namespace pw
