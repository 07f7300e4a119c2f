/*
 * Describes the simulated network's vocabulary in two constant tables: one says how an advert of
 * each kind ends and which code its messages carry, the other maps a host method's name to a role,
 * a kind of unit and the position of the slot argument. A host call is first looked up by name;
 * the kind it yields then serves as the index into the first table. The tables hold no changing
 * state, so the lookups can be called in any order.
 */
#include "host/SimAdUnits.h"

#include <array>
#include <utility>

namespace pw {
namespace {

// One row per kind, found by the enum's numeric value: NativePatch is 4, so it takes the fifth
// row, with code 80. A kind added to SimUnit needs its row at the same position here and a larger
// array size.
struct UnitInfo {
    SimShape shape;
    const char* code;
};

// By SimUnit. Codes the native bridge acts on: 30, 40, 60, 61, 80 and 140; the network's other
// codes reach the bridge too and are ignored there.
constexpr std::array<UnitInfo, 11> kUnits = {{
    {SimShape::Stays, "10"},     // Banner
    {SimShape::Closes, "30"},    // Interstitial
    {SimShape::Rewards, "40"},   // RewardVideo
    {SimShape::Stays, "60"},     // NativeBanner
    {SimShape::Stays, "80"},     // NativePatch
    {SimShape::Closes, "61"},    // NativeInterstitial
    {SimShape::Stays, "70"},     // SpecAd
    {SimShape::Closes, "50"},    // FullVideo
    {SimShape::Stays, "110"},    // FallsBanner
    {SimShape::Closes, "130"},   // FallsInterstitial
    {SimShape::Rewards, "140"},  // FallsRewardVideo
}};

// Inits carry (ad id, open id, slot, limit); shows and closes carry the slot alone.
constexpr int kInitSlot = 2;

// Names are matched whole and case counts. The slot index is 2 for inits, 0 for shows and closes,
// and -1 for Other, which must not be used as an index.
const std::pair<const char*, SimMethod> kMethods[] = {
    {"initBanner", {SimRole::Init, SimUnit::Banner, kInitSlot}},
    {"showBanner", {SimRole::Show, SimUnit::Banner, 0}},
    {"closeBanner", {SimRole::Close, SimUnit::Banner, 0}},
    {"initInterstitialAd", {SimRole::Init, SimUnit::Interstitial, kInitSlot}},
    {"showInterstitialAd", {SimRole::Show, SimUnit::Interstitial, 0}},
    {"initRewardVideo", {SimRole::Init, SimUnit::RewardVideo, kInitSlot}},
    {"showRewardVideo", {SimRole::Show, SimUnit::RewardVideo, 0}},
    {"initNativeBanner", {SimRole::Init, SimUnit::NativeBanner, kInitSlot}},
    {"showNativeBanner", {SimRole::Show, SimUnit::NativeBanner, 0}},
    {"closeNativeBanner", {SimRole::Close, SimUnit::NativeBanner, 0}},
    {"initNativePatch", {SimRole::Init, SimUnit::NativePatch, kInitSlot}},
    {"showNativePatch", {SimRole::Show, SimUnit::NativePatch, 0}},
    {"closeNativePatch", {SimRole::Close, SimUnit::NativePatch, 0}},
    {"initNativeInterstitialAd", {SimRole::Init, SimUnit::NativeInterstitial, kInitSlot}},
    {"showNativeInterstitialAd", {SimRole::Show, SimUnit::NativeInterstitial, 0}},
    {"closeNativeInterstitialAd", {SimRole::Close, SimUnit::NativeInterstitial, 0}},
    {"initSpecAd", {SimRole::Init, SimUnit::SpecAd, kInitSlot}},
    {"showSpecAd", {SimRole::Show, SimUnit::SpecAd, 0}},
    {"initFullVideo", {SimRole::Init, SimUnit::FullVideo, kInitSlot}},
    {"showFullVideo", {SimRole::Show, SimUnit::FullVideo, 0}},
    {"initWaterFallBannerAd", {SimRole::Init, SimUnit::FallsBanner, kInitSlot}},
    {"showWaterFallBannerAd", {SimRole::Show, SimUnit::FallsBanner, 0}},
    {"closeWaterFallBannerAd", {SimRole::Close, SimUnit::FallsBanner, 0}},
    {"initWaterFallInterstitialAd", {SimRole::Init, SimUnit::FallsInterstitial, kInitSlot}},
    {"showWaterFallInterstitialAd", {SimRole::Show, SimUnit::FallsInterstitial, 0}},
    {"initWaterFallRewardAd", {SimRole::Init, SimUnit::FallsRewardVideo, kInitSlot}},
    {"showWaterFallRewardAd", {SimRole::Show, SimUnit::FallsRewardVideo, 0}},
    // The back key and the more-games page belong to the host; the network has nothing to say.
    {"onQuitGame", {SimRole::Other, SimUnit::Banner, -1}},
    {"jump", {SimRole::Other, SimUnit::Banner, -1}},
};

}  // namespace

std::optional<SimMethod> findSimMethod(const std::string& name) {
    for (const auto& [method, what] : kMethods) {
        if (name == method) return what;
    }
    return std::nullopt;
}

SimShape shapeOf(SimUnit unit) {
    return kUnits[static_cast<std::size_t>(unit)].shape;
}

const char* eventCode(SimUnit unit) {
    return kUnits[static_cast<std::size_t>(unit)].code;
}

// Searches the rows and turns the matching position back into a kind: 61 is at index 5, so it
// gives NativeInterstitial. The code 40 gives RewardVideo, although ready messages of
// FallsRewardVideo carry it as well.
std::optional<SimUnit> unitWithCode(std::string_view code) {
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        if (code == kUnits[i].code) return static_cast<SimUnit>(i);
    }
    return std::nullopt;
}

}  // namespace pw
