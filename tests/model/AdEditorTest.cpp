/*
 * Checks how the ad editor settings are put together from the asset QVROrvoAdEditor.json and an
 * optional JSON object of overrides. loadAdEditor() reads the asset, lays the overrides over it
 * member by member, and names in an error the source that held the bad member.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/model/QVROrvoAdEditor.h"
#include "engine/assets/AssetError.h"
#include "tests/core/TempAssets.h"

namespace pw {
namespace {

using ::testing::HasSubstr;

struct AdEditor : ::testing::Test {
    test::TempAssets assets;
    Resources resources{{assets.root()}};

    void editor(const std::string& text) { assets.write("resources/QVROrvoAdEditor.json", text); }
};

TEST_F(AdEditor, OverridesMergeOverTheAsset) {
    editor(R"({"channel": "OPPO", "isRefresh": true, "setBannerIntervalTime": 30.5})");
    auto read = loadAdEditor(resources, Json::parse(R"({"channel": 2, "isLog": true})"));
    // The override 2 replaces the asset's OPPO, while isRefresh and the interval stay, as the
    // overrides leave them out.
    EXPECT_EQ(read.channel, Channel::VIVO);
    EXPECT_TRUE(read.isLog);
    EXPECT_TRUE(read.isRefresh);
    EXPECT_FLOAT_EQ(read.setBannerIntervalTime, 30.5f);
    EXPECT_FALSE(read.isTest || read.testAds);
}

TEST_F(AdEditor, BadOrMissingDataNamesItsSource) {
    // editor() has not been called yet, so the asset does not exist.
    EXPECT_THAT([&] { loadAdEditor(resources); },
                ::testing::ThrowsMessage<AssetError>(HasSubstr("QVROrvoAdEditor.json: missing")));
    editor(R"({"isLog": 1})");
    EXPECT_THAT([&] { loadAdEditor(resources); },
                ::testing::ThrowsMessage<AssetError>(
                    HasSubstr("resources/QVROrvoAdEditor.json: member 'isLog'")));
    editor("{}");
    // The third argument is the name under which errors report the overrides.
    EXPECT_THAT([&] { loadAdEditor(resources, Json::parse(R"({"chanel": "OPPO"})"), "boot"); },
                ::testing::ThrowsMessage<AssetError>(HasSubstr("boot: member 'chanel'")));
}

}  // namespace
}  // namespace pw
