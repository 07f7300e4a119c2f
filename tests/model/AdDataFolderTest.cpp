/*
 * Loads folders of ad units and checks their slot numbers, their order and the errors for bad
 * files. Tests write JSON files into a temporary asset tree with unit() and then call
 * loadAdDataFolder(), which returns the records in file name order. The fixture's IdentityHashes
 * goes into each load, so several loads in one test share it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ads/model/AdDataReader.h"
#include "engine/assets/AssetError.h"
#include "tests/core/TempAssets.h"

namespace pw {
namespace {

using ::testing::HasSubstr;

struct AdDataFolder : ::testing::Test {
    test::TempAssets assets;
    Resources resources{{assets.root()}};
    IdentityHashes hashes;

    // Takes the path without its extension, relative to the resources folder, as
    // loadAdDataFolder() takes its folder.
    void unit(const std::string& path, const std::string& text) {
        assets.write("resources/" + path + ".json", text);
    }
};

TEST_F(AdDataFolder, ChannelUnitsWithoutSlotGetDistinctNewOnes) {
    unit("Ad/Init/OPPO/a", R"({"class": "OPPOData", "showKey": "a"})");
    unit("Ad/Init/OPPO/b", R"({"class": "OPPOData", "showKey": "b"})");
    unit("Ad/Init/OPPO/c", R"({"class": "HWData", "showKey": "c"})");
    // Authored slot numbers, also those after the replaced ones in load order.
    unit("Ad/Init/OPPO/d", R"({"class": "OPPOData", "showKey": "d", "param": 1})");
    unit("Ad/Init/OPPO/e", R"({"class": "AdData", "showKey": "e", "param": 2})");
    unit("Ad/Init/OPPO/f", R"({"class": "AdData", "showKey": "f"})");

    auto loaded = loadAdDataFolder(resources, "Ad/Init/OPPO", hashes);
    ASSERT_EQ(loaded.size(), 6u);
    std::set<int> params;
    // The records come in file name order, so 0 to 2 are a, b and c, the channel units without a
    // param.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(loaded[i]->param, 0) << *loaded[i]->showKey;
        params.insert(loaded[i]->param);
    }
    EXPECT_EQ(loaded[3]->param, 1);
    EXPECT_EQ(loaded[4]->param, 2);
    EXPECT_EQ(loaded[5]->param, 0);  // a plain unit keeps its slot
    // Three assigned numbers plus the authored 1 and 2 make five only if no two are equal.
    params.insert({1, 2});
    EXPECT_EQ(params.size(), 5u);

    // A later load in the same run never repeats a number.
    unit("Ad/Init/VIVO/a", R"({"class": "VIVOData"})");
    auto later = loadAdDataFolder(resources, "Ad/Init/VIVO", hashes);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_GT(later[0]->param, 0);
    EXPECT_FALSE(params.count(later[0]->param));
}

TEST_F(AdDataFolder, LoadsInByteOrderOfFileNames) {
    // Bytes are compared, not letters or numbers: B (0x42) comes before _ (0x5F) and that before a
    // (0x61), and a10 comes before a2.
    for (const char* name : {"a2", "a10", "B", "a", "_x", "a-b"}) {
        unit(std::string("Ad/Init/VIVO/") + name,
             std::string(R"({"class": "VIVOData", "showKey": ")") + name + "\"}");
    }
    // Files without the .json extension are passed over, so this one adds no record and raises no
    // error.
    assets.write("resources/Ad/Init/VIVO/notes.txt", "not an asset");
    auto loaded = loadAdDataFolder(resources, "Ad/Init/VIVO", hashes);
    std::vector<std::string> keys;
    for (const auto& ad : loaded) keys.push_back(*ad->showKey);
    // "a-b.json" before "a.json": '-' sorts below '.'.
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "_x", "a-b", "a", "a10", "a2"}));
}

TEST_F(AdDataFolder, EmptyOrMissingFolderLoadsNothing) {
    EXPECT_TRUE(loadAdDataFolder(resources, "Ad/Init/NONE", hashes).empty());
}

TEST_F(AdDataFolder, AnOversizedUnitIsABadAssetNotARead) {
    unit("Ad/Init/OPPO/huge", "");
    // The file is one byte over the limit and holds no JSON. The error must speak of the size,
    // which shows that the size is checked before the content is parsed.
    std::filesystem::resize_file(assets.root() / "resources/Ad/Init/OPPO/huge.json",
                                 Resources::kMaxAssetBytes + 1);
    try {
        loadAdDataFolder(resources, "Ad/Init/OPPO", hashes);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("huge.json: larger than 16 MiB"));
    }
}

TEST_F(AdDataFolder, BadUnitNamesItsFile) {
    // One valid unit does not rescue the folder: the bad one makes the whole load throw.
    unit("Ad/Init/OPPO/good", R"({"class": "OPPOData"})");
    unit("Ad/Init/OPPO/bad", R"({"class": "OPPOData", "CDtime": 3})");
    try {
        loadAdDataFolder(resources, "Ad/Init/OPPO", hashes);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        // CDtime differs from the member CDTime only in case, so member names are case-sensitive.
        EXPECT_THAT(e.what(), HasSubstr("Ad/Init/OPPO/bad.json: member 'CDtime'"));
    }
}

}  // namespace
}  // namespace pw
