#pragma once
#include <string>

namespace pw {

// What the inspector needs to know of the SDK's advert kinds and bridge operations, by the names
// the trace writes.

// "rewarded video", "interstitial", "banner", "native patch", "icon", "full-screen video",
// "splash" for a record's kind; "no data" for none.
std::string kindFamily(const std::string& kind);
// A video or an interstitial: it covers the game until the host answers.
bool coversScreen(const std::string& call);
bool isRewardCall(const std::string& call);
bool isInterstitialCall(const std::string& call);
// A banner or native patch put up (or refreshed): it stays until taken down.
bool isBannerShow(const std::string& call);
// A take-down: the bridge operations whose names start with "Close".
bool isTakeDown(const std::string& call);
// The words for an advert of that bridge operation: "rewarded video", "interstitial", ...
std::string advertWords(const std::string& call);

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st".
std::string ordinal(int n);
// Seconds for people: "14.5 s", "30 s", "0.1 s".
std::string seconds(double s);

}  // namespace pw
