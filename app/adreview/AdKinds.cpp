/*
 * Sorts advert names into families and formats ordinals and durations for messages. kindFamily
 * expects a record's kind in the spelling "showBanner", while the tests and advertWords expect a
 * bridge call in the spelling "ShowBanner"; the comparisons are case-sensitive, so a name in the
 * wrong spelling is not recognised. coversScreen and advertWords build on the reward and
 * interstitial tests, so a call added to one of those changes them too.
 */
#include "app/adreview/AdKinds.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace pw {

std::string kindFamily(const std::string& kind) {
    static const std::map<std::string, std::string> kFamilies = {
        {"showBanner", "banner"},
        {"closeBanner", "banner"},
        {"showNativeBanner", "banner"},
        {"showNativeBannerTemplate", "banner"},
        {"closeNativeBanner", "banner"},
        {"closeNativeBannerTemplate", "banner"},
        {"showFallsBanner", "banner"},
        {"closeFallsBanner", "banner"},
        {"showInterstitialAd", "interstitial"},
        {"showInterstitialVideoAd", "interstitial"},
        {"showNativeInterstitialAd", "interstitial"},
        {"showNativeInterstitialTemplate", "interstitial"},
        {"showFallsInterstitial", "interstitial"},
        {"showRewardVideo", "rewarded video"},
        {"showFallsRewardVideo", "rewarded video"},
        {"showNativePatch", "native patch"},
        {"closeNativePatch", "native patch"},
        {"showIcon", "icon"},
        {"showFullVideo", "full-screen video"},
        {"showSplashAd", "splash"},
    };
    auto it = kFamilies.find(kind);
    return it == kFamilies.end() ? "no data" : it->second;
}

bool isRewardCall(const std::string& call) {
    return call == "ShowRewardVideo" || call == "ShowFallsRewardVideo";
}

bool isInterstitialCall(const std::string& call) {
    return call == "ShowInterstitialAd" || call == "ShowNativeInterstitialAd" ||
           call == "ShowFallsInterstitial";
}

bool coversScreen(const std::string& call) {
    return isRewardCall(call) || isInterstitialCall(call) || call == "ShowFullVideo";
}

bool isBannerShow(const std::string& call) {
    return call == "ShowBanner" || call == "ShowNativeBanner" || call == "ShowFallsBanner" ||
           call == "ShowNativePatch";
}

bool isTakeDown(const std::string& call) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return call.rfind("Close", 0) == 0;
}

std::string advertWords(const std::string& call) {
    if (isRewardCall(call)) return "rewarded video";
    if (isInterstitialCall(call)) return "interstitial";
    if (call == "ShowFullVideo") return "full-screen video";
    if (call == "ShowNativePatch") return "native patch";
    if (call == "ShowSpecAd") return "icon";
    // Any call not named above ends here, take-downs and unknown names included.
    return "banner";
}

std::string ordinal(int n) {
    const int tens = n % 100, ones = n % 10;
    const char* suffix = "th";
    // The last two digits decide first: 112 leaves 12 and keeps "th", while 122 leaves 22 and gets
    // "nd".
    if (tens < 11 || tens > 13) {
        if (ones == 1) suffix = "st";
        if (ones == 2) suffix = "nd";
        if (ones == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

std::string seconds(double s) {
    char text[32];
    // Two significant digits keep a short time readable: 0.034 gives "0.034 s", where tenths would
    // give 0.
    if (s > 0.0 && s < 0.95) {
        std::snprintf(text, sizeof text, "%.2g s", s);
        return text;
    }
    // Rounding comes before the choice of format, so 29.96 becomes 30 and prints as "30 s" rather
    // than "30.0 s".
    const double tenths = std::round(s * 10.0) / 10.0;
    if (tenths == std::round(tenths)) {
        std::snprintf(text, sizeof text, "%.0f s", tenths);
    } else {
        std::snprintf(text, sizeof text, "%.1f s", tenths);
    }
    return text;
}

}  // namespace pw
