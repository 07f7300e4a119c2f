/*
 * Tests ad placements in two ways: through a whole scenario, judged by the JSON lines it writes,
 * and through a direct call of copySettings() on a record. The scenario test writes scenes, ad
 * units and a script into a temporary tree, lets ScenarioRunner play the script, and then picks
 * the host's show calls and the time scale changes out of the output.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ads/model/QVRShowAD.h"
#include "app/ScenarioRunner.h"
#include "tests/core/TempAssets.h"

namespace pw {
namespace {

using nlohmann::json;

// A placement whose asset names only its kind and keys takes every gate's default: shown at its
// first request and at every one after (no first-request lock, no counting, no cool-down), one
// frame after the request (no delay beyond the show task's frame), without pausing the game, on
// a slot number of its own.
TEST(QVRShowAD, APlacementThatLeavesEveryGateOutShowsEachRequest) {
    test::TempAssets assets;
    // The only scene is empty. The ads come from the units under Ad/Init/OPPO, which belong to the
    // channel chosen in the boot line.
    assets.write("scenes/build.json", R"(["Empty"])");
    assets.write("scenes/Empty.json", R"({"objects": []})");
    assets.write("resources/Ad/Init/OPPO/i.json",
                 R"({"class": "OPPOData", "adType": "initInterstitialAd", "showKey": "i"})");
    assets.write("resources/Ad/Init/OPPO/v.json",
                 R"({"class": "OPPOData", "adType": "initRewardVideo", "showKey": "v"})");
    std::string script =
        json{{"boot", {{"assets", "."}, {"editor", {{"channel", "OPPO"}}}}}}.dump();
    // Each round requests both placements by their showKey and then runs one frame. A gate that
    // held back the first request or waited between shows would leave a gap in the frames 1, 2 and
    // 3 expected below.
    for (int i = 0; i < 3; ++i) script += "\n{\"ads\": \"i\"}\n{\"ads\": \"v\"}\n{\"frames\": 1}";
    assets.write("defaults.jsonl", script + "\n");

    std::ostringstream out;
    ScenarioRunner runner(loadScript(assets.root() / "defaults.jsonl"), out);
    runner.run();

    std::map<std::string, std::vector<int>> showFrames, slots;
    bool paused = false;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        json e = json::parse(line);
        // A pause would appear as a time scale of 0. This has to be looked at before the next line
        // skips everything but host calls.
        if (e["ev"] == "timescale" && e["value"] == 0) paused = true;
        if (e["ev"] != "host") continue;
        std::string method = e["method"];
        if (method != "showInterstitialAd" && method != "showRewardVideo") continue;
        showFrames[method].push_back(e["f"]);
        // In both show calls the slot number is the last argument.
        slots[method].push_back(e["args"].back());
    }
    EXPECT_EQ(showFrames["showInterstitialAd"], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(showFrames["showRewardVideo"], (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(paused) << "a placement that does not ask for the pause pauses nothing";
    // These end the test before the code below takes element 0 of an empty list.
    ASSERT_FALSE(slots["showInterstitialAd"].empty());
    ASSERT_FALSE(slots["showRewardVideo"].empty());
    // Neither unit gives a param, so both numbers were assigned during the run and must be
    // positive and different.
    EXPECT_GT(slots["showInterstitialAd"][0], 0);
    EXPECT_GT(slots["showRewardVideo"][0], 0);
    EXPECT_NE(slots["showInterstitialAd"][0], slots["showRewardVideo"][0]);
}

TEST(QVRShowAD, CopySettingsTakesTheSameNamedFieldsOnly) {
    AdData ad;
    // The record has a kind and a key of its own, so the ad's adType, showKey and closeKey must
    // not reach it. The settings after them do have counterparts there.
    ad.adType = InitAdType::initRewardVideo;
    ad.showKey = "show";
    ad.closeKey = "close";
    ad.isFirst = false;
    ad.isInterval = true;
    ad.interval = 2;
    ad.stopInterval = true;
    ad.param = 41;
    ad.isPause = true;
    ad.isCD = true;
    ad.CDTime = 30;
    ad.stopCDTime = true;
    ad.isDealyTime = true;
    ad.delayTime = 3;
    ad.isRefresh = true;
    ad.refreshTime = 60;
    ad.isRemoveKey = true;
    ad.removeKey = "sf";
    ad.isBannerRefreshForScene = true;
    ad.sceneName = "Level2";

    QVRShowAD record;
    // These three are filled in before the copy to show that copySettings() leaves them alone.
    record.showAdType = ShowAdType::closeBanner;
    record.key = "mine";
    record.isClose = true;
    record.copySettings(ad);

    // Starts from a fresh record and repeats each copied value by hand, so that one comparison
    // covers both what changed and what stayed.
    QVRShowAD expected;
    expected.showAdType = ShowAdType::closeBanner;
    expected.key = "mine";
    expected.isClose = true;
    expected.isFirst = false;
    expected.isInterval = true;
    expected.interval = 2;
    expected.stopInterval = true;
    expected.param = 41;
    expected.isPause = true;
    expected.isCD = true;
    expected.CDTime = 30;
    expected.stopCDTime = true;
    expected.isDealyTime = true;
    expected.delayTime = 3;
    expected.isRefresh = true;
    expected.refreshTime = 60;
    expected.isRemoveKey = true;
    expected.removeKey = "sf";
    expected.isBannerRefreshForScene = true;
    expected.sceneName = "Level2";
    EXPECT_EQ(record, expected);
}

}  // namespace
}  // namespace pw
