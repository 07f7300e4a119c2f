/*
 * Reads single ad units from JSON text and checks how their members become fields. read() parses
 * the text and hands it to readAdData() with a context that carries a file name, which the errors
 * repeat. The class member picks the C++ type, the other members fill the fields of the same name,
 * and a missing member leaves the default. The last test also runs onLoaded() on the unit it has
 * read, before it checks type and channel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ads/model/AdDataReader.h"
#include "ads/model/ChannelData.h"
#include "engine/assets/AssetError.h"

namespace pw {
namespace {

using ::testing::HasSubstr;

// No such file is opened here. The path only labels errors, and BadDataNamesFileAndMember looks
// for it in their text.
constexpr const char* kFile = "resources/Ad/Init/OPPO/unit.json";

// The text must be valid JSON, since it is parsed before readAdData() can judge its content.
std::unique_ptr<AdData> read(const std::string& text) {
    ReadContext ctx;
    ctx.file = kFile;
    return readAdData(Json::parse(text), ctx);
}

TEST(AdDataRead, MissingMembersTakeTheirDefaults) {
    auto ad = read(R"({"class": "AdData"})");
    EXPECT_EQ(ad->channel, Channel::NONE);
    EXPECT_EQ(ad->adType, InitAdType::initNativeBanner);
    EXPECT_FALSE(ad->showKey.has_value());
    EXPECT_FALSE(ad->closeKey.has_value());
    EXPECT_EQ(ad->openId, "");
    EXPECT_EQ(ad->param, 0);
    EXPECT_EQ(ad->limit, -1);
    EXPECT_EQ(ad->style, "");
    // adId is optional like the keys, but it starts as a set, empty string, while showKey and
    // closeKey start unset.
    EXPECT_EQ(ad->adId, std::optional<std::string>(""));
    EXPECT_EQ(ad->testAdId, "");
    EXPECT_TRUE(ad->isFirst);
    EXPECT_FALSE(ad->isInterval || ad->stopInterval || ad->isPause || ad->isCD || ad->stopCDTime ||
                 ad->isDealyTime || ad->isRefresh || ad->isRemoveKey ||
                 ad->isBannerRefreshForScene);
    EXPECT_EQ(ad->interval + ad->CDTime + ad->delayTime + ad->refreshTime, 0);
    EXPECT_FALSE(ad->removeKey.has_value());
    EXPECT_FALSE(ad->sceneName.has_value());
    // These are strings, so + joins them, and the result is empty only if each of the six is.
    EXPECT_EQ(ad->height + ad->width + ad->top + ad->left + ad->bottom + ad->right, "");
    EXPECT_EQ(ad->alignAdType, AlignAdType::TOP_LEFT);
}

// Each value differs from the field's default, so a member that was not read would fail its check.
// Names count as they are spelled, isDealyTime included.
TEST(AdDataRead, EveryFieldReadsUnderItsOwnName) {
    auto ad = read(R"({
        "class": "AdData", "channel": "VIVO", "adType": "initRewardVideo", "showKey": "v",
        "closeKey": "cv", "openId": "o1", "param": 12, "limit": 3, "style": "2", "adId": "a1",
        "testAdId": "t1", "isFirst": false, "isInterval": true, "interval": 4,
        "stopInterval": true, "isPause": true, "isCD": true, "CDTime": 30, "stopCDTime": true,
        "isDealyTime": true, "delayTime": 2, "isRefresh": true, "refreshTime": 45,
        "isRemoveKey": true, "removeKey": "sf", "isBannerRefreshForScene": true,
        "sceneName": "Level3", "height": "h", "width": "w", "alignAdType": "BOTTOM_RIGHT",
        "top": "t", "left": "l", "bottom": "b", "right": "r"})");
    EXPECT_EQ(ad->channel, Channel::VIVO);
    EXPECT_EQ(ad->adType, InitAdType::initRewardVideo);
    EXPECT_EQ(ad->showKey, "v");
    EXPECT_EQ(ad->closeKey, "cv");
    EXPECT_EQ(ad->openId, "o1");
    EXPECT_EQ(ad->param, 12);
    EXPECT_EQ(ad->limit, 3);
    EXPECT_EQ(ad->style, "2");
    EXPECT_EQ(ad->adId, "a1");
    EXPECT_EQ(ad->testAdId, "t1");
    EXPECT_FALSE(ad->isFirst);
    EXPECT_TRUE(ad->isInterval && ad->stopInterval && ad->isPause && ad->isCD && ad->stopCDTime &&
                ad->isDealyTime && ad->isRefresh && ad->isRemoveKey && ad->isBannerRefreshForScene);
    EXPECT_EQ(ad->interval, 4);
    EXPECT_EQ(ad->CDTime, 30);
    EXPECT_EQ(ad->delayTime, 2);
    EXPECT_EQ(ad->refreshTime, 45);
    EXPECT_EQ(ad->removeKey, "sf");
    EXPECT_EQ(ad->sceneName, "Level3");
    // Each of the six fields holds its own letter, so two swapped fields would change the order of
    // the letters.
    EXPECT_EQ(ad->height + ad->width + ad->top + ad->left + ad->bottom + ad->right, "hwtlbr");
    EXPECT_EQ(ad->alignAdType, AlignAdType::BOTTOM_RIGHT);
}

TEST(AdDataRead, EnumerationsByNumberAndNullAsUnset) {
    // Enumerations also read from their number, counted from 0, so 7 is the eighth channel,
    // P_4399.
    auto ad = read(R"({"class": "AdData", "channel": 7, "adType": 11, "alignAdType": 5,
                       "adId": null, "showKey": null, "closeKey": ""})");
    EXPECT_EQ(ad->channel, Channel::P_4399);
    EXPECT_EQ(ad->adType, InitAdType::initFallsBanner);
    EXPECT_EQ(ad->alignAdType, AlignAdType::BOTTOM_CENTER);
    // For an optional string null clears the value: adId loses its default empty string. An empty
    // string in the asset is a set value, as closeKey shows.
    EXPECT_FALSE(ad->adId.has_value());
    EXPECT_FALSE(ad->showKey.has_value());
    EXPECT_EQ(ad->closeKey, "");
    // A null member of any kind is unset: the field keeps its default.
    const AdData defaults;
    // The expected values come from a fresh AdData instead of literals, so these checks stay right
    // when a default changes.
    auto nulls = read(R"({"class": "AdData", "channel": null, "adType": null, "param": null,
                          "isFirst": null, "openId": null, "CDTime": null})");
    EXPECT_EQ(nulls->channel, defaults.channel);
    EXPECT_EQ(nulls->adType, defaults.adType);
    EXPECT_EQ(nulls->param, defaults.param);
    EXPECT_EQ(nulls->isFirst, defaults.isFirst);
    EXPECT_EQ(nulls->openId, defaults.openId);
    EXPECT_EQ(nulls->CDTime, defaults.CDTime);
}

TEST(AdDataRead, BadDataNamesFileAndMember) {
    struct Case {
        const char* text;
        const char* member;
        const char* what;
    };
    // Values are not converted to fit: the string "1" is no integer, 1.5 is not rounded and 1 is
    // not taken for true. 4294967296 is 2 to the power of 32, one more than 32 bits can hold, and
    // adType 14 is one past the last value, 13. Class names must match in case too, so OppoData is
    // unknown.
    const Case cases[] = {
        {R"({"class": "AdData", "paramm": 1})", "paramm", "unknown member"},
        {R"({"class": "AdData", "param": "1"})", "param", "expected an integer"},
        {R"({"class": "AdData", "interval": 1.5})", "interval", "expected an integer"},
        {R"({"class": "AdData", "limit": 4294967296})", "limit", "out of range"},
        {R"({"class": "AdData", "isFirst": 1})", "isFirst", "expected true or false"},
        {R"({"class": "AdData", "openId": 5})", "openId", "expected a string"},
        {R"({"class": "AdData", "adType": "initVideo"})", "adType", "unknown value"},
        {R"({"class": "AdData", "adType": 14})", "adType", "unknown value"},
        {R"({"class": "VIVOData", "showKey": 5})", "showKey", "expected a string"},
        {R"({"adType": "initBanner"})", "class", "missing"},
        {R"({"class": "OppoData"})", "class", "unknown class 'OppoData'"},
        {R"({"class": 1})", "class", "expected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            read(c.text);
            // Unlike FAIL(), this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const AssetError& e) {
            // One message has to carry all three parts: the file, the member and the reason.
            EXPECT_THAT(e.what(), HasSubstr(kFile));
            EXPECT_THAT(e.what(), HasSubstr(std::string("member '") + c.member + "'"));
            EXPECT_THAT(e.what(), HasSubstr(c.what));
        }
    }
    // Valid JSON that is not an object is refused with the same kind of error.
    EXPECT_THROW(read("[]"), AssetError);
}

TEST(AdDataRead, ClassMemberSelectsTheClassAndItsChannel) {
    struct Case {
        const char* className;
        // Held by reference because type_info objects cannot be copied.
        const std::type_info& type;
        Channel channel;
    };
    const Case cases[] = {
        {"AdData", typeid(AdData), Channel::VIVO},  // keeps the authored channel
        {"OPPOData", typeid(OPPOData), Channel::OPPO},
        {"VIVOData", typeid(VIVOData), Channel::VIVO},
        {"XMData", typeid(XMData), Channel::XIAOMI},
        {"HWData", typeid(HWData), Channel::HUAWEI},
        {"TOPONData", typeid(TOPONData), Channel::TOPON},
        {"P_233Data", typeid(P_233Data), Channel::P_233},
        {"P_4399Data", typeid(P_4399Data), Channel::P_4399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Each unit asks for VIVO, so a channel class such as OPPOData has to put its own channel
        // in place of it.
        auto ad = read(std::string(R"({"channel": "VIVO", "param": 5, "class": ")") + c.className +
                       "\"}");
        IdentityHashes hashes;
        // The channel is checked after this step. A param given in the asset, here 5, must come
        // through it unchanged.
        ad->onLoaded(hashes);
        // typeid finds the run-time class through a reference to the object; on the pointer it
        // would give the pointer's own type. The name hides the read() function for the rest of
        // this block.
        const AdData& read = *ad;
        EXPECT_EQ(typeid(read), c.type);
        EXPECT_EQ(ad->channel, c.channel);
        EXPECT_EQ(ad->param, 5);
    }
}

}  // namespace
}  // namespace pw
