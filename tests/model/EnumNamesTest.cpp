/*
 * Pins the names and numbers of the enumerations that ad data is read into. expectReadable()
 * compares the size of the EnumNames table with a list of names and reads each value back through
 * FieldCodec, once by name and once by number. A name's place in the list is its number, so
 * inserting or reordering values fails here, and it would also change what a number in an existing
 * asset means.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/model/Channel.h"
#include "ads/model/InitAdType.h"
#include "ads/model/LayoutTypes.h"
#include "ads/model/ShowAdType.h"

namespace pw {
namespace {

// Every value of the enumeration reads from its name and from its number, and the names are
// exactly the given ones in value order from 0.
template <class E>
void expectReadable(const std::vector<std::string>& names) {
    // The loop walks only the given names and would not notice extra values in the table, so the
    // sizes are compared first. A mismatch leaves this function but not the test, so the other
    // enumerations are still checked.
    ASSERT_EQ(std::size(EnumNames<E>::values), names.size());
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        SCOPED_TRACE(names[i]);
        ReadContext ctx;
        E byName{};
        E byNumber{};
        FieldCodec<E>::read(Json(names[i]), byName, ctx);
        FieldCodec<E>::read(Json(i), byNumber, ctx);
        EXPECT_EQ(static_cast<int>(byName), i);
        // byName has just been compared with i, so this ties the number to the same value.
        EXPECT_EQ(byNumber, byName);
    }
}

TEST(EnumNames, EveryValueReadsByNameAndNumber) {
    expectReadable<InitAdType>(
        {"initBanner", "initInterstitialAd", "initNativeBanner", "initNativeInterstitialAd",
         "initRewardVideo", "initNativePatch", "initNativeInterstitialTemplate",
         "initNativeBannerTemplate", "initIcon", "initFullVideo", "initInterstitialVideoAd",
         "initFallsBanner", "initFallsInterstitial", "initFallsRewardVideo"});
    // Show kinds are not in the order of the init kinds: showNativeBannerTemplate is 3, but
    // initNativeBannerTemplate is 7, so a cast cannot turn one into the other.
    expectReadable<ShowAdType>({"showBanner",
                                "closeBanner",
                                "showNativeBanner",
                                "showNativeBannerTemplate",
                                "closeNativeBanner",
                                "closeNativeBannerTemplate",
                                "showInterstitialAd",
                                "showRewardVideo",
                                "showNativeInterstitialAd",
                                "showInterstitialVideoAd",
                                "showSplashAd",
                                "showNativePatch",
                                "closeNativePatch",
                                "showNativeInterstitialTemplate",
                                "showIcon",
                                "showFullVideo",
                                "showFallsBanner",
                                "closeFallsBanner",
                                "showFallsInterstitial",
                                "showFallsRewardVideo"});
    // NONE takes 0, so OPPO is 1, VIVO is 2 and P_4399 is 7.
    expectReadable<Channel>(
        {"NONE", "OPPO", "VIVO", "XIAOMI", "HUAWEI", "TOPON", "P_233", "P_4399"});
    expectReadable<AlignAdType>(
        {"TOP_LEFT", "TOP_RIGHT", "TOP_CENTER", "BOTTOM_LEFT", "BOTTOM_RIGHT", "BOTTOM_CENTER"});
    expectReadable<BannerType>({"NORMAL", "NATIVE"});
    expectReadable<EditorAdType>({"BANNER", "NATIVEBANNER", "NATIVEPATCH"});
}

}  // namespace
}  // namespace pw
