/*
 * Checks what the HUD shows and stores when a level starts from given saved values. Each case's
 * store goes into the boot line of a ShellSession, a few frames run the loader and the level's
 * HUD, and a dump copies the named objects into the trace, where the look-ups find them. The dump
 * has to come before the look-ups: an object that was not dumped reads as hidden and with empty
 * text. One table covers coins, speed and shop state, the other the strip of three level markers.
 */
#include <gtest/gtest.h>

#include "tests/shell/ShellSession.h"

namespace pw::test {
namespace {

// Holds the names that ReadsTheStoredProgress looks up. Add a name here along with any new check,
// since a check for "hidden" would pass on an object that was never dumped.
const std::vector<std::string> kHudObjects = {
    "CoinText",     "SpeedLevelText",    "SpeedUpPrice", "SpeedUpAd",    "SpeedUpMax",
    "UnlockButton", "VideoUnlockButton", "LevelMarker0", "LevelMarker1", "LevelMarker2",
    "LevelNum0",    "LevelNum1",         "LevelNum2"};

// One saved store and the HUD it must lead to. The coins text is also parsed as the number stored,
// so it must be a plain integer. Just one of price, ad and max is true in each case of the table.
struct StartCase {
    const char* name;
    json store;
    const char* coins;
    const char* caption;
    bool price, ad, max;
    bool unlockButtons;
    std::vector<int> speedWrites;  // what the runner was given and stored
    const char* firstMarker;       // number label of the strip's first marker
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes. It must stay in the namespace of StartCase.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUp : public testing::TestWithParam<StartCase> {};

// The level loader of the boot scene resumes the stored level; the HUD then reads the store.
TEST_P(StartUp, ReadsTheStoredProgress) {
    const StartCase& c = GetParam();
    ShellSession s(json{{"store", c.store}});
    s.frames(3).dump(kHudObjects);
    ShellTrace t = s.trace();
    EXPECT_EQ(t.text("CoinText"), c.coins);
    EXPECT_EQ(t.text("SpeedLevelText"), c.caption);
    EXPECT_EQ(t.visible("SpeedUpPrice"), c.price);
    EXPECT_EQ(t.visible("SpeedUpAd"), c.ad);
    EXPECT_EQ(t.visible("SpeedUpMax"), c.max);
    // The unlock buttons sit in the hidden shop panel: their own flags tell.
    EXPECT_EQ(t.object("UnlockButton")["active"], c.unlockButtons);
    EXPECT_EQ(t.object("VideoUnlockButton")["active"], c.unlockButtons);
    // Values seeded through the boot line leave no store event, so a write seen here was made
    // during the run. Without a saved speed nothing is written.
    EXPECT_EQ(t.writes("speed"), c.speedWrites);
    // Comparing the whole list also proves there was just one write, even on a fresh install,
    // where the 100 coins come from no saved value.
    EXPECT_EQ(t.writes("coins"), std::vector<int>{std::stoi(c.coins)}) << "stored at once";
    EXPECT_EQ(t.text("LevelNum0"), c.firstMarker);
    EXPECT_EQ(t.count("host", "method", "showInterstitialAd"), 1) << "placement sf";
    EXPECT_EQ(t.plays("bg"), 1);
}

// The speed cases sit on both sides of the price: 1000 coins show the price button, 999 the advert
// button, and speed 50 shows the maximum even with 5000 coins. The shop cases show that "charno"
// counts from 0 and the unlock keys from 1: charno 2 is unlocked by key "3", which hides the
// unlock buttons.
INSTANTIATE_TEST_SUITE_P(
    Stores, StartUp,
    testing::Values(
        StartCase{
            "FreshInstall", json::object(), "100", "Level0", false, true, false, false, {}, "1"},
        StartCase{"Level4",
                  {{"level", 4}, {"coins", 1000}},
                  "1000",
                  "Level0",
                  true,
                  false,
                  false,
                  false,
                  {},
                  "4"},
        StartCase{"Level6",
                  {{"level", 6}, {"coins", 999}},
                  "999",
                  "Level0",
                  false,
                  true,
                  false,
                  false,
                  {},
                  "4"},
        StartCase{"Speed3",
                  {{"speed", 3}, {"coins", 2000}},
                  "2000",
                  "Level3",
                  true,
                  false,
                  false,
                  false,
                  {3},
                  "1"},
        StartCase{"Speed50",
                  {{"speed", 50}, {"coins", 5000}},
                  "5000",
                  "Level50",
                  false,
                  false,
                  true,
                  false,
                  {50},
                  "1"},
        StartCase{
            "LockedCharno", {{"charno", 2}}, "100", "Level0", false, true, false, true, {}, "1"},
        StartCase{"UnlockedCharno",
                  {{"charno", 2}, {"3", 1}},
                  "100",
                  "Level0",
                  false,
                  true,
                  false,
                  false,
                  {},
                  "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The maximum state holds on the first frame already, before any tick could change it.
TEST(StartUp, MaximumSpeedStateOnTheFirstFrame) {
    ShellSession s(json{{"store", {{"speed", 50}, {"coins", 5000}, {"level", 2}}}});
    s.frames(1);
    // Makes sure the first frame only got as far as loading level 2, so the next one is that
    // level's first. With 5000 coins, a HUD that looked at the balance alone would show the price
    // button there.
    ASSERT_EQ(s.trace().count("scene", "index", 2), 1);
    s.frames(1).dump({"SpeedUpPrice", "SpeedUpAd", "SpeedUpMax"});
    ShellTrace t = s.trace();
    EXPECT_FALSE(t.visible("SpeedUpPrice"));
    EXPECT_FALSE(t.visible("SpeedUpAd"));
    EXPECT_TRUE(t.visible("SpeedUpMax"));
}

// A level started without the boot scene has no sound catalogue and no host hooks: the HUD
// starts up all the same.
TEST(StartUp, WithoutTheBootScene) {
    // No level is stored, so the strip has to follow the running scene: level 5 lies in the group
    // 4, 5, 6, and the last label reads 6.
    ShellSession s(json{{"scene", 5}, {"store", {{"coins", 40}}}});
    s.frames(1).dump({"CoinText", "LevelNum2"});
    ShellTrace t = s.trace();
    EXPECT_EQ(t.text("CoinText"), "40");
    EXPECT_EQ(t.text("LevelNum2"), "6");
    EXPECT_EQ(t.plays("bg"), 0);
}

// One level and the strip it must show. The three lists are indexed 0 to 2 without a check, so
// each needs three entries.
struct StripCase {
    int level;
    std::vector<std::string> numbers, sprites;
    std::vector<double> scales;
    bool reward;  // the level ends a group of three
};

void PrintTo(const StripCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class Strip : public testing::TestWithParam<StripCase> {};

TEST_P(Strip, ShowsTheGroupOfThree) {
    const StripCase& c = GetParam();
    ShellSession s(json{{"store", {{"level", c.level}}}});
    s.frames(2).dump(
        {"LevelMarker0", "LevelMarker1", "LevelMarker2", "LevelNum0", "LevelNum1", "LevelNum2"});
    ShellTrace t = s.trace();
    for (int i = 0; i < 3; ++i) {
        const std::string marker = "LevelMarker" + std::to_string(i);
        EXPECT_EQ(t.text("LevelNum" + std::to_string(i)), c.numbers[i]) << i;
        EXPECT_EQ(t.object(marker)["sprite"], c.sprites[i]) << i;
        // Compared with a tolerance because 0.85 has no exact binary form.
        EXPECT_NEAR(t.object(marker)["scale"][0].get<double>(), c.scales[i], 1e-6) << i;
    }
    // Win goes on to the next level, or to the reward panel at the end of a group.
    std::size_t from = s.mark();
    // No frame runs between the call and the dump, so the panel and the level write must both come
    // from the call itself.
    s.step({R"({"send": {"object": "HUD", "method": "Win"}})"}).dump({"RewardPanel"});
    t = s.trace();
    EXPECT_EQ(t.visible("RewardPanel"), c.reward);
    // At the end of a group the level is not stored yet, as the reward panel comes first.
    // Elsewhere the next level is written once.
    EXPECT_EQ(t.writes("level", from).size(), c.reward ? 0u : 1u);
}

// Covers each position in a group, and the last group. For level 50, (50 - 1) % 3 = 1 puts it
// second, so the strip starts at 49. Level 51 ends its group, so it opens the reward panel instead
// of wrapping to level 1 straight away.
INSTANTIATE_TEST_SUITE_P(
    Levels, Strip,
    testing::Values(
        StripCase{1, {"1", "2", "3"}, {"current", "upcoming", "upcoming"}, {1, .85, .85}, false},
        StripCase{2, {"1", "2", "3"}, {"passed", "current", "upcoming"}, {.85, 1, .85}, false},
        StripCase{3, {"1", "2", "3"}, {"passed", "passed", "current"}, {.85, .85, 1}, true},
        StripCase{4, {"4", "5", "6"}, {"current", "upcoming", "upcoming"}, {1, .85, .85}, false},
        StripCase{6, {"4", "5", "6"}, {"passed", "passed", "current"}, {.85, .85, 1}, true},
        StripCase{50, {"49", "50", "51"}, {"passed", "current", "upcoming"}, {.85, 1, .85}, false},
        StripCase{51, {"49", "50", "51"}, {"passed", "passed", "current"}, {.85, .85, 1}, true}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace pw::test
