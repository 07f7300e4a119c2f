/*
 * Loads the placements of each channel in the channelKinds table and checks them against that
 * table, against each other and against the scene list in build.json. The tests share no loaded
 * data: loadChannel reads the folder anew on each call and the caller owns the result. A channel
 * absent from the table is not checked, so a new one needs a row there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/model/AdDataReader.h"
#include "ads/model/Channel.h"

// Regression guard for the authored placements of every channel under Ad/Init.

namespace pw {
namespace {

using I = InitAdType;
using Kinds = std::set<InitAdType>;
using Units = std::vector<std::unique_ptr<AdData>>;

// These kinds are also exempt from the ad id check in SettingsAreConsistent.
const Kinds kWaterfall = {I::initFallsBanner, I::initFallsInterstitial, I::initFallsRewardVideo};
const Kinds kPlain = {I::initBanner, I::initInterstitialAd, I::initRewardVideo};
// Everything a store's own network serves; full videos get no init call, so none is authored.
const Kinds kStore = {I::initBanner,
                      I::initInterstitialAd,
                      I::initNativeBanner,
                      I::initNativeInterstitialAd,
                      I::initRewardVideo,
                      I::initNativePatch,
                      I::initNativeInterstitialTemplate,
                      I::initNativeBannerTemplate,
                      I::initIcon,
                      I::initInterstitialVideoAd};
// Only these kinds count towards the refreshing and scene banners that each advertising channel
// must have.
const Kinds kBanners = {I::initBanner, I::initNativeBanner, I::initNativeBannerTemplate,
                        I::initFallsBanner};

// The store channels must each author all four of these kinds; the other kinds in kStore are
// allowed but not required.
const Kinds kNative = {I::initRewardVideo, I::initNativeBanner, I::initNativePatch,
                       I::initNativeInterstitialAd};
const Kinds kTemplates = {I::initNativeInterstitialTemplate, I::initNativeBannerTemplate};

// The kinds each channel's network offers, and those its placements must use (P_4399 its
// template kinds, whose ids it takes undecorated).
struct ChannelKinds {
    // A placement of a kind outside offered fails, and so does a kind in used that no placement
    // has. NONE has an empty used set, so its placements may be any mix of the plain kinds.
    Kinds offered;
    Kinds used;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::map<Channel, ChannelKinds>& channelKinds() {
    static const std::map<Channel, ChannelKinds> kinds = {
        {Channel::NONE, {kPlain, {}}},
        {Channel::OPPO, {kStore, kNative}},
        {Channel::VIVO, {kStore, kNative}},
        {Channel::XIAOMI, {kStore, kNative}},
        {Channel::HUAWEI, {kStore, kNative}},
        {Channel::TOPON, {kWaterfall, kWaterfall}},
        {Channel::P_233, {kPlain, kPlain}},
        {Channel::P_4399,
         {{I::initBanner, I::initInterstitialAd, I::initRewardVideo,
           I::initNativeInterstitialTemplate, I::initNativeBannerTemplate},
          kTemplates}},
    };
    return kinds;
}

Units loadChannel(Channel channel) {
    Resources resources{{PW_ASSETS_DIR}};
    IdentityHashes hashes;
    return loadAdDataFolder(resources, "Ad/Init/" + channelName(channel), hashes);
}

// Entries that are not strings are skipped, since get would throw on them.
std::set<std::string> sceneNames() {
    Json list = Json::parse(std::ifstream(PW_ASSETS_DIR "/scenes/build.json"));
    std::set<std::string> names;
    for (const Json& n : list) {
        if (n.is_string()) names.insert(n.get<std::string>());
    }
    return names;
}

// Returns the first unit with this show key, or null. The pointer belongs to units and is valid
// only while that vector lives. A unit whose showKey is unset matches no key, not even an empty
// one.
const AdData* withShowKey(const Units& units, const std::string& key) {
    for (const auto& u : units) {
        if (u->showKey == key) return u.get();
    }
    return nullptr;
}

TEST(AdInitContent, EveryChannelRegistersTheGameKeysOnceWithItsOwnKinds) {
    for (const auto& [channel, kinds] : channelKinds()) {
        SCOPED_TRACE(channelName(channel));
        Units units;
        // Declared before the assertion so that the units outlive it; a folder that fails to load
        // ends the test here.
        ASSERT_NO_THROW(units = loadChannel(channel));
        std::map<std::string, int> keyCount;
        Kinds used;
        for (const auto& u : units) {
            SCOPED_TRACE(u->showKey.value_or("(no show key)"));
            EXPECT_EQ(u->channel, channel);
            EXPECT_TRUE(kinds.offered.count(u->adType)) << "kind " << static_cast<int>(u->adType);
            used.insert(u->adType);
            // Show and close keys go into one count, so a key that shows one unit and closes
            // another reaches 2 and fails just like a show key used twice. Unset and empty keys
            // are left out, as many units may lack one.
            for (const auto& key : {u->showKey, u->closeKey}) {
                if (key && !key->empty()) ++keyCount[*key];
            }
        }
        for (const auto& [key, count] : keyCount) EXPECT_EQ(count, 1) << "key " << key;
        for (InitAdType k : kinds.used)
            EXPECT_TRUE(used.count(k)) << "kind " << static_cast<int>(k);
        // Every channel needs these three show keys, NONE included.
        for (const char* key : {"v", "sf", "cf"}) EXPECT_TRUE(withShowKey(units, key)) << key;
        // The reward of the game must never be swallowed by a gate.
        if (const AdData* v = withShowKey(units, "v")) {
            // Both reward kinds are accepted because TOPON authors the waterfall one and the
            // others the plain one.
            EXPECT_TRUE(v->adType == I::initRewardVideo || v->adType == I::initFallsRewardVideo);
            EXPECT_TRUE(v->isFirst && !v->isInterval && !v->isCD && !v->isDealyTime);
        }
    }
}

TEST(AdInitContent, AdvertisingChannelsHaveRefreshingAndSceneBanners) {
    const std::set<std::string> scenes = sceneNames();
    for (const auto& [channel, kinds] : channelKinds()) {
        // NONE is held to no banner rule, as its used set is empty too.
        if (channel == Channel::NONE) continue;
        SCOPED_TRACE(channelName(channel));
        Units units = loadChannel(channel);
        bool refreshing = false;
        bool sceneBanner = false;
        for (const auto& u : units) {
            // A refreshing banner counts only if it also has a close key. One unit may satisfy
            // both flags, since the two conditions are tested separately.
            if (u->isRefresh && kBanners.count(u->adType) && u->closeKey) refreshing = true;
            if (u->isBannerRefreshForScene) {
                sceneBanner = true;
                EXPECT_TRUE(kBanners.count(u->adType)) << *u->showKey;
                // The scene must be in the build list, so renaming a scene there without changing
                // the placements fails here.
                EXPECT_TRUE(u->sceneName && scenes.count(*u->sceneName)) << *u->showKey;
            }
        }
        EXPECT_TRUE(refreshing);
        EXPECT_TRUE(sceneBanner);
    }
}

// Every switched-on gate has a length, every refresh can be stopped, every removed key exists,
// and every unit the host initialises by id has one.
TEST(AdInitContent, SettingsAreConsistent) {
    for (const auto& [channel, kinds] : channelKinds()) {
        SCOPED_TRACE(channelName(channel));
        Units units = loadChannel(channel);
        for (const auto& u : units) {
            SCOPED_TRACE(u->showKey.value_or("(no show key)"));
            // Each of these reads as "if the gate is on, its length is positive": with isInterval
            // off any interval passes, with it on 0 fails.
            EXPECT_TRUE(!u->isInterval || u->interval > 0);
            EXPECT_TRUE(!u->isCD || u->CDTime > 0);
            EXPECT_TRUE(!u->isDealyTime || u->delayTime > 0);
            if (u->isRefresh) {
                EXPECT_GT(u->refreshTime, 0);
                EXPECT_TRUE(u->closeKey && !u->closeKey->empty());
            }
            if (u->isRemoveKey) {
                // Asserted because the next line dereferences it.
                ASSERT_TRUE(u->removeKey);
                const AdData* removed = withShowKey(units, *u->removeKey);
                // The key to remove must be the show key of a refreshing unit in the same channel;
                // an existing unit that does not refresh fails as well.
                EXPECT_TRUE(removed && removed->isRefresh) << *u->removeKey;
            }
            // A banner without an id passes on NONE but fails on P_233, while the waterfall kinds
            // pass without one on any channel.
            bool byId = channel != Channel::NONE && !kWaterfall.count(u->adType);
            // An unset id is treated as an empty one, so both fail when an id is needed.
            EXPECT_TRUE(!byId || !u->adId.value_or("").empty());
        }
    }
}

}  // namespace
}  // namespace pw
