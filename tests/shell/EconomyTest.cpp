#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Runtime.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "shell/canvasManager.h"
#include "tests/shell/ShellSession.h"

namespace pw::test {
namespace {

// The scripted host's answers for the rewarded slot of the test placements.
const char* kGranted =
    R"({"message": {"object": "SDKManager", "method": "onAdComplete", "arg": "{\"type\":\"40\",\"param\":\"31\"}"}})";
const char* kRefused =
    R"({"message": {"object": "SDKManager", "method": "onAdFailed", "arg": "{\"type\":\"40\",\"param\":\"31\"}"}})";

const char* kSendNext = R"({"send": {"object": "HUD", "method": "NextLevel"}})";

int rewardedShows(const ShellTrace& t, std::size_t from = 0) {
    return t.count("host", "method", "showRewardVideo", from);
}

// Puts the runner on finish block `block` (numbered from 1; 0: no block touched) and lets the
// race pay it: the block's trigger, the runner's reward, the HUD's coins and the win panel's label.
void touchFinishBlock(ShellSession& s, int block) {
    if (block == 0) return;
    SceneObject* target = s.runtime().find(std::to_string(block));
    ASSERT_NE(target, nullptr) << "no finish block " << block;
    GameManager::Instance->player->rb->movePosition(target->transform().position() +
                                                    glm::vec3(0, 1, 0));
    s.frames(2);
}

struct DoublingCase {
    int block;
    const char* before;
    const char* after;
    int coins;  // stored after the doubling
};

class DoubleCoins : public testing::TestWithParam<DoublingCase> {};

TEST_P(DoubleCoins, PaysTheFinishRewardAgainOnce) {
    const DoublingCase& c = GetParam();
    ShellSession s(json{{"store", {{"coins", 300}}}});
    s.frames(2);
    touchFinishBlock(s, c.block);
    s.step({R"({"send": {"object": "HUD", "method": "WinMethod"}})"}).dump({"NoText"});
    EXPECT_EQ(s.trace().text("NoText"), c.before);
    std::size_t from = s.mark();
    s.step({R"({"click": "DoubleCoinsButton"})"}).frames(1).step({kGranted}).frames(1);
    s.dump({"NoText", "DoubleCoinsButton", "CoinText"});
    ShellTrace t = s.trace();
    EXPECT_EQ(rewardedShows(t, from), 1);
    EXPECT_EQ(t.text("NoText"), c.after);
    EXPECT_FALSE(t.visible("DoubleCoinsButton"));
    EXPECT_EQ(t.writes("coins", from).front(), c.coins);
    EXPECT_EQ(canvasManager::Instance->coins, c.coins);
}

INSTANTIATE_TEST_SUITE_P(Wins, DoubleCoins,
                         testing::Values(DoublingCase{3, "X150", "+300", 600},
                                         DoublingCase{0, "", "+0", 300}),
                         [](const auto& info) {
                             return "Block" + std::to_string(info.param.block);
                         });

struct RefusedCase {
    const char* name;
    std::vector<std::string> setUp;
    const char* button;
    const char* panel;  // stays shown
};

class RefusedAdvert : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedAdvert, ChangesNothing) {
    const RefusedCase& c = GetParam();
    ShellSession s(json{{"store", {{"level", 3}, {"coins", 300}}}});
    s.frames(2).step(c.setUp);
    std::size_t from = s.mark();
    s.step({std::string(R"({"click": ")") + c.button + "\"}"}).frames(1).step({kRefused}).frames(2);
    s.dump({c.panel, c.button, "NoText"});
    ShellTrace t = s.trace();
    EXPECT_EQ(rewardedShows(t, from), 1);
    EXPECT_TRUE(t.all("store", from).empty()) << "no coins and no progress stored";
    EXPECT_TRUE(t.all("scene", from).empty());
    EXPECT_TRUE(t.visible(c.panel));
    EXPECT_TRUE(t.visible(c.button)) << "the button stays";
    EXPECT_EQ(canvasManager::Instance->coins, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RefusedAdvert,
    testing::Values(RefusedCase{"DoubleCoins",
                                {R"({"send": {"object": "HUD", "method": "WinMethod"}})"},
                                "DoubleCoinsButton",
                                "WinPanel"},
                    RefusedCase{"SkipLevel",
                                {R"({"send": {"object": "HUD", "method": "FailMethod"}})"},
                                "SkipLevelButton",
                                "LosePanel"},
                    RefusedCase{"DoubleReward",
                                {R"({"send": {"object": "HUD", "method": "WinMethod"}})",
                                 R"({"click": "ContinueButton"})"},
                                "RewardX2Button",
                                "RewardPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LateGrantCase {
    const char* name;
    int level;
    int block;  // the finish block touched (0: none)
    std::vector<std::string> setUp;
    const char* advert;  // the advert's button
    int between;         // frames until the button that leaves the level
    const char* leave;
    int after;                // frames in the next level until the grant
    int coins;                // stored in the end
    std::vector<int> levels;  // "level" writes
};

class LateGrant : public testing::TestWithParam<LateGrantCase> {};

// An advert's button, then a button that leaves the level: the advert completes in the next
// level. Its coins are paid once, into the balance that counts there, and it moves no level on.
TEST_P(LateGrant, PaysItsCoinsOnceAndMovesNoLevelOn) {
    const LateGrantCase& c = GetParam();
    ShellSession s(json{{"store", {{"level", c.level}, {"coins", 300}}}});
    s.frames(2);
    touchFinishBlock(s, c.block);
    s.step(c.setUp);
    std::size_t from = s.mark();
    s.step({json{{"click", c.advert}}.dump()}).frames(c.between);
    s.step({json{{"click", c.leave}}.dump()}).frames(c.after).step({kGranted}).frames(2);
    s.dump({"CoinText"});
    ShellTrace t = s.trace();
    EXPECT_EQ(rewardedShows(t, from), 1);
    EXPECT_EQ(t.all("scene", from).size(), 1u) << "one scene load";
    EXPECT_EQ(t.writes("level", from), c.levels);
    EXPECT_EQ(s.runtime().store().getInt("coins", 0), c.coins);
    EXPECT_EQ(canvasManager::Instance->coins, c.coins);
    EXPECT_EQ(t.text("CoinText"), std::to_string(c.coins));
}

const char* kSendWin = R"({"send": {"object": "HUD", "method": "WinMethod"}})";
const char* kSendFail = R"({"send": {"object": "HUD", "method": "FailMethod"}})";
const char* kToRewardPanel = R"({"click": "ContinueButton"})";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Buttons, LateGrant,
    testing::Values(
        // In the same frame; 300 + 10 for the plain reward + 20 for the watched advert.
        LateGrantCase{"RewardX2ThenReward", 3, 0, {kSendWin, kToRewardPanel},
                      "RewardX2Button", 0, "RewardButton", 3, 330, {4}},
        // The grant comes in the next level's first frame, before its HUD reads the balance.
        LateGrantCase{"RewardX2ThenRewardAFrameLater", 3, 0, {kSendWin, kToRewardPanel},
                      "RewardX2Button", 1, "RewardButton", 0, 330, {4}},
        // 300 + 150 from block 3, doubled by the advert after the next level began.
        LateGrantCase{"DoubleCoinsThenContinue", 1, 3, {kSendWin},
                      "DoubleCoinsButton", 0, "ContinueButton", 3, 600, {2}},
        // The retry came first: the skip by advert changes nothing.
        LateGrantCase{"SkipLevelThenRetry", 1, 0, {kSendFail},
                      "SkipLevelButton", 0, "RetryButton", 3, 300, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Rewards, ADamagedStoreCannotOverflowTheCounts) {
    const int top = std::numeric_limits<int>::max();
    ShellSession s(json{{"store", {{"coins", top}, {"levelshow", top}, {"charno", top}}}});
    s.frames(2).step({R"({"click": "GiftButton"})", kSendNext});
    ShellTrace t = s.trace();
    EXPECT_EQ(t.writes("coins").back(), top);
    EXPECT_EQ(t.writes("levelshow"), std::vector<int>{top});
}

TEST(Rewards, LevelSixOpensTheRewardPanel) {
    ShellTrace t = runScript("reward_panel.jsonl");
    EXPECT_FALSE(t.visible("WinPanel"));
    EXPECT_TRUE(t.visible("RewardPanel"));
    const json stored = t.all("store_dump").back()["values"];
    EXPECT_EQ(stored["coins"], 310);
    EXPECT_EQ(stored["level"], 7);
    EXPECT_EQ(t.all("scene").back()["index"], 7);
}

TEST(Rewards, AdvertsPayAndGoOn) {
    ShellTrace t = runScript("advert_rewards.jsonl");
    EXPECT_EQ(t.writes("level"), (std::vector<int>{4, 5}));
    EXPECT_EQ(t.writes("levelshow"), (std::vector<int>{2, 3}));
    // 300 + 20 for the double reward; then 150 for the gift on level 5.
    EXPECT_EQ(t.all("store_dump").back()["values"]["coins"], 470);
    EXPECT_EQ(t.text("CoinText"), "470");
}

// From button to stored value: the shop's selection, the unlock for coins, the refusal and the
// unlock by advert of the slot selected when it completes.
TEST(Shop, SelectUnlockAndUnlockByAdvert) {
    ShellTrace t = runScript("shop.jsonl");
    auto objectAt = [&](std::size_t n, const std::string& name) {
        std::vector<json> dumps = t.objects(name);
        return n < dumps.size() ? dumps[n] : json();
    };
    // Fresh install.
    EXPECT_TRUE(objectAt(0, "ShopParent/1/Unlocked")["visible"]);
    EXPECT_TRUE(objectAt(0, "ShopParent/1/Selected")["visible"]);
    EXPECT_FALSE(objectAt(0, "UnlockButton")["visible"]);
    EXPECT_EQ(objectAt(0, "ShopParent/2/Icon")["sprite"], "icon2");
    // A locked selection.
    EXPECT_FALSE(objectAt(1, "ShopParent/1/Selected")["visible"]);
    EXPECT_TRUE(objectAt(0, "ShopParent/2/Selected")["visible"]);
    EXPECT_TRUE(objectAt(1, "UnlockButton")["visible"]);
    EXPECT_TRUE(objectAt(0, "VideoUnlockButton")["visible"]);
    EXPECT_FALSE(objectAt(0, "Look1")["active"]) << "the runner's look stays";
    // Unlocked for exactly 500 coins.
    EXPECT_TRUE(objectAt(0, "ShopParent/2/Unlocked")["visible"]);
    EXPECT_TRUE(objectAt(1, "ShopParent/2/Selected")["visible"]);
    EXPECT_FALSE(objectAt(2, "UnlockButton")["visible"]);
    EXPECT_EQ(objectAt(0, "CoinShopText")["text"], "0");
    EXPECT_TRUE(objectAt(1, "Look1")["active"]) << "now in use";
    EXPECT_EQ(t.writes("charno"), (std::vector<int>{1, 3}));
    EXPECT_EQ(t.writes("2"), std::vector<int>{1});
    // Refused with 0 coins; slot 4 unlocked by the advert though slot 3 was selected for it.
    EXPECT_EQ(t.count("toast", "text", "Not enough coin"), 1);
    EXPECT_TRUE(objectAt(0, "ShopParent/4/Unlocked")["visible"]);
    EXPECT_FALSE(objectAt(0, "ShopParent/3/Unlocked")["visible"]);
    const json stored = t.all("store_dump").back()["values"];
    EXPECT_EQ(stored["coins"], 0);
    EXPECT_EQ(stored["4"], 1);
    EXPECT_FALSE(stored.contains("3"));
}

TEST(Shop, ShortOf500CoinsShowsTheNotice) {
    ShellSession s(json{{"store", {{"coins", 499}}}});
    s.frames(2).step({R"({"click": "ShopButton"})"}).frames(1);
    std::size_t from = s.mark();
    s.step({R"({"click": "ShopParent/2"})", R"({"click": "UnlockButton"})"});
    ShellTrace t = s.trace();
    EXPECT_EQ(t.count("toast", "text", "Not enough coin", from), 1);
    EXPECT_TRUE(t.all("store", from).empty());
    EXPECT_EQ(canvasManager::Instance->coins, 499);
}

// Already unlocked: neither way of unlocking does anything, and no advert is asked for.
TEST(Shop, AnUnlockedSelectionCannotBeBoughtAgain) {
    ShellSession s(json{{"store", {{"coins", 900}}}});
    s.frames(2);
    std::size_t from = s.mark();
    s.step({R"({"send": {"object": "HUD", "method": "UnlockRandom"}})",
            R"({"send": {"object": "HUD", "method": "VideoUnlock"}})"})
        .frames(1)
        .step({kGranted})
        .frames(1);
    ShellTrace t = s.trace();
    EXPECT_TRUE(t.all("store", from).empty());
    EXPECT_TRUE(t.all("toast", from).empty());
}

TEST(Speed, BuyThenAdvert) {
    ShellTrace t = runScript("speed.jsonl");
    auto texts = [&](const std::string& name) {
        std::vector<std::string> out;
        for (const json& e : t.objects(name)) out.push_back(e.value("text", ""));
        return out;
    };
    EXPECT_EQ(texts("SpeedLevelText"), (std::vector<std::string>{"Level1", "Level1", "Level2"}));
    EXPECT_FALSE(t.object("SpeedUpPrice")["visible"]);
    EXPECT_TRUE(t.object("SpeedUpAd")["visible"]);
    EXPECT_EQ(t.writes("speed"), (std::vector<int>{1, 2})) << "only the granted advert";
    EXPECT_EQ(rewardedShows(t), 2);
    std::vector<bool> tips;
    for (const json& e : t.objects("Tips")) tips.push_back(e["visible"]);
    EXPECT_EQ(tips, (std::vector<bool>{true, false}));
    const json stored = t.all("store_dump").back()["values"];
    EXPECT_EQ(stored["coins"], 0);
    EXPECT_EQ(stored["speed"], 2);
}

TEST(Speed, ABoughtLevelMakesTheRunnerFaster) {
    ShellSession s(json{{"store", {{"coins", 1000}}}});
    s.frames(2).step({R"({"click": "SpeedUpPrice"})"});
    EXPECT_FLOAT_EQ(GameManager::Instance->player->tempSpeed, 0.5f);
    EXPECT_EQ(canvasManager::Instance->coins, 0);
}

TEST(Speed, Level49To50ReachesTheMaximum) {
    ShellSession s(json{{"store", {{"coins", 2500}, {"speed", 49}}}});
    s.frames(2).step({R"({"click": "SpeedUpPrice"})"}).frames(1);
    s.dump({"SpeedUpPrice", "SpeedUpAd", "SpeedUpMax", "SpeedLevelText"});
    ShellTrace t = s.trace();
    EXPECT_FALSE(t.visible("SpeedUpPrice"));
    EXPECT_FALSE(t.visible("SpeedUpAd"));
    EXPECT_TRUE(t.visible("SpeedUpMax"));
    EXPECT_EQ(t.text("SpeedLevelText"), "Level50");
    EXPECT_EQ(t.writes("speed"), (std::vector<int>{49, 50}));
    std::size_t from = s.mark();
    s.step({R"({"click": "SpeedUpMax"})"}).frames(1).dump({"SpeedUpMax", "SpeedLevelText"});
    t = s.trace();
    EXPECT_TRUE(t.all("store", from).empty()) << "at the maximum a press does nothing";
    EXPECT_TRUE(t.visible("SpeedUpMax"));
    EXPECT_EQ(canvasManager::Instance->coins, 1500);
}

TEST(Speed, WithOneCoinShortAPressAsksForTheAdvert) {
    ShellSession s(json{{"store", {{"coins", 999}}}});
    s.frames(2);
    std::size_t from = s.mark();
    s.step({R"({"click": "SpeedUpAd"})"}).frames(1);
    ShellTrace t = s.trace();
    EXPECT_EQ(rewardedShows(t, from), 1);
    EXPECT_TRUE(t.all("store", from).empty());
    EXPECT_EQ(canvasManager::Instance->coins, 999);
}

// Level 49 and 999 coins: the advert is asked for, the gift pays 150 and the top level is bought
// for coins before the advert ends; its grant then adds nothing.
TEST(Speed, AnAdvertEndingAfterTheTopLevelWasBoughtGrantsNothingMore) {
    ShellSession s(json{{"store", {{"coins", 999}, {"speed", 49}}}});
    s.frames(2).step({R"({"click": "SpeedUpAd"})"}).frames(1);
    s.step({R"({"click": "GiftButton"})"}).frames(1);
    s.step({R"({"click": "SpeedUpPrice"})"}).frames(1);
    std::size_t from = s.mark();
    s.step({kGranted}).frames(2).dump({"SpeedUpMax", "SpeedLevelText", "Tips"});
    ShellTrace t = s.trace();
    EXPECT_TRUE(t.writes("speed", from).empty());
    EXPECT_EQ(t.text("SpeedLevelText"), "Level50");
    EXPECT_TRUE(t.visible("SpeedUpMax"));
    EXPECT_FALSE(t.visible("Tips"));
    EXPECT_EQ(s.runtime().store().getInt("speed", 0), 50);
}

// Balances changed by the gift and by an unlock switch the button within one frame.
TEST(Speed, TheButtonFollowsTheBalance) {
    ShellSession s(json{{"store", {{"coins", 900}}}});
    s.frames(2).step({R"({"click": "GiftButton"})"}).frames(1);
    s.dump({"SpeedUpPrice", "SpeedUpAd"});
    EXPECT_TRUE(s.trace().visible("SpeedUpPrice"));
    EXPECT_FALSE(s.trace().visible("SpeedUpAd"));
    s.step({R"({"click": "ShopButton"})"}).frames(1);
    s.step({R"({"click": "ShopParent/2"})", R"({"click": "UnlockButton"})"}).frames(1);
    s.dump({"SpeedUpPrice", "SpeedUpAd"});
    EXPECT_FALSE(s.trace().visible("SpeedUpPrice"));
    EXPECT_TRUE(s.trace().visible("SpeedUpAd"));
    EXPECT_EQ(canvasManager::Instance->coins, 550);
}

}  // namespace
}  // namespace pw::test
