/*
 * Checks what a level sets up when it loads, and which level the loader scene goes to. Tests that
 * depend on saved values put them in the store before load(), then run frames so the scene's
 * scripts can act, and compare scene objects, the store and the recorded log with what is
 * expected. Two tests call GameManager directly instead, for the timed reveal of the finish blocks
 * and for the skin draw. The parameterised tests take their starting values and expected results
 * from the case tables below them.
 */
#include <algorithm>
#include <set>

#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Text.h"
#include "race/levelloader.h"
#include "tests/race/RaceFixture.h"

namespace pw::test {
namespace {

using LevelSetup = RaceFixture;

// One level start: the values stored beforehand, then the texture set and counters expected
// afterwards. A key left out of stored is absent from the store, as on a fresh install.
struct EnvironmentCase {
    const char* name;
    std::map<std::string, int> stored;
    int appliedSet;
    int storedBg;
    int storedMatNo;  // -1: "matno" is not written
};

class EnvironmentCycle : public RaceFixture, public testing::WithParamInterface<EnvironmentCase> {};

TEST_P(EnvironmentCycle, AdvancesTheCounterAndTheTextureSet) {
    const EnvironmentCase& c = GetParam();
    rt.store().preset(c.stored);
    load();
    frames();
    const std::string set = std::to_string(c.appliedSet);
    // The set number is the suffix of the texture names, so set 3 expects "ground3", "down3" and
    // "water3", each in both texture slots.
    for (auto [material, prefix] : {std::pair{"Materials/Ground", "ground"},
                                    {"Materials/Down", "down"},
                                    {"Materials/Water", "water"}}) {
        Material& m = *object(material).getComponent<Material>();
        EXPECT_EQ(m.texture("_MainTex").name, prefix + set) << material;
        EXPECT_EQ(m.texture("_EmissionMap").name, prefix + set) << material;
    }
    // No case expects -99, so a "bg" that was not written fails here.
    EXPECT_EQ(rt.store().getInt("bg", -99), c.storedBg);
    // When no write is expected, "matno" must still hold its preset value, or still be absent,
    // which reads as the default -1.
    if (c.storedMatNo < 0) {
        EXPECT_EQ(rt.store().getInt("matno", -1),
                  c.stored.count("matno") ? c.stored.at("matno") : -1);
    } else {
        EXPECT_EQ(rt.store().getInt("matno", -1), c.storedMatNo);
    }
}

// Below 5 the counter goes up by one and the set stays: bg 4 becomes 5 with set 1 kept. From 5 up
// it returns to 0 and the set moves on, 2 to 3, with 5 wrapping to 0.
INSTANTIATE_TEST_SUITE_P(
    Starts, EnvironmentCycle,
    testing::Values(
        EnvironmentCase{"FreshInstall", {}, 0, 1, -1},
        EnvironmentCase{"FifthStartKeepsTheSet", {{"bg", 4}, {"matno", 1}}, 1, 5, -1},
        EnvironmentCase{"SixthStartMovesOn", {{"bg", 5}, {"matno", 2}}, 3, 0, 3},
        EnvironmentCase{"LastSetWrapsToFirst", {{"bg", 5}, {"matno", 5}}, 0, 0, 0},
        EnvironmentCase{"CounterAboveFiveActsAsFive", {{"bg", 9}, {"matno", 0}}, 1, 0, 1},
        EnvironmentCase{"NegativeCounterCountsUp", {{"bg", -3}, {"matno", 4}}, 4, -2, -1}),
    [](const auto& info) { return info.param.name; });

TEST_F(LevelSetup, FinishBlocksAreNumberedLabelledAndColouredOneByOne) {
    load();
    frames();
    SceneObject& blocks = object("Blocks");
    ASSERT_EQ(blocks.childCount(), 4u);
    std::set<std::vector<float>> colours;
    for (std::size_t i = 0; i < 4; ++i) {
        SceneObject& block = *blocks.child(i);
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(block.name(), n);
        EXPECT_EQ(block.child(1)->child(0)->getComponent<Text>()->text, n + "X");
        Renderer& look = *block.child(0)->getComponent<Renderer>();
        Color c = look.material().color;
        // In HSV terms the value is the largest channel and the saturation is (high - low) / high,
        // so a smallest channel of 0 means full saturation whatever the hue.
        float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        EXPECT_GE(high, 0.5f) << n;  // value in [0.5, 1]
        EXPECT_LE(high, 1.0f) << n;
        EXPECT_NEAR(low, 0.0f, 1e-5) << n;  // full saturation
        EXPECT_EQ(c.a, 1.0f);
        colours.insert({c.r, c.g, c.b});
    }
    // Equal colours would collapse into one set entry, so a size of 4 means no two blocks match.
    EXPECT_EQ(colours.size(), 4u);
    // Each block has its own material: the shared one keeps its colour.
    EXPECT_EQ(object("Materials/Block").getComponent<Material>()->color, kWhite);
}

TEST_F(LevelSetup, LooksFollowTheStoredCharacterAndEachAiRacersNumber) {
    rt.store().preset({{"charno", 2}});
    load();
    frames();
    SceneObject& looks = object("Player/Looks");
    for (std::size_t i = 0; i < looks.childCount(); ++i)
        EXPECT_EQ(looks.child(i)->activeSelf(), i == 2);
    EXPECT_EQ(GameManager::Instance->playerCharNo, 2);
    // anim() searches for the active look by itself, so this ties the runner's animator to look 2.
    EXPECT_EQ(&anim(), looks.child(2)->getComponent<Animator>());
    EXPECT_EQ(anim("Ai").object().name(), "Look1");
    EXPECT_EQ(anim("Ai_1").object().name(), "Look2");
    EXPECT_EQ(anim("Ai_2").object().name(), "Look3");
    EXPECT_EQ(logs, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(GameManager::Instance->player.get(), &runner());
    EXPECT_EQ(GameManager::Instance->ai[1].get(), ai("Ai_1"));
    // The game starts with game time running, whatever the scale was.
    EXPECT_EQ(rt.time().timeScale(), 1.0);
}

// The track has looks 0 to 3, so 9 matches none: Look0 stays active and one log line reports it.
TEST_F(LevelSetup, ACharacterNumberWithoutALookLeavesTheLookAsItIs) {
    rt.store().preset({{"charno", 9}});
    load();
    frames();
    EXPECT_EQ(anim().object().name(), "Look0");
    EXPECT_EQ(logs,
              (std::vector<std::string>{
                  "GameManager: this level lacks look 9 of the runner (it has 4)", "1", "2", "3"}));
}

TEST_F(LevelSetup, ALevelThatBreaksTheRulesSaysWhatIsMissingOnceAndPlaysOn) {
    // Starting from a stopped clock makes the time scale check at the end meaningful.
    rt.time().setTimeScale(0.0);
    load(kBare);
    frames(5);
    // The adjacent literals join into a single log line. Comparing the whole list after five
    // frames also catches a report repeated on later frames.
    EXPECT_EQ(logs, (std::vector<std::string>{
                        "GameManager: this level lacks 6 groundTextures (it has 4), the runner (a "
                        "PlayerScript), Ai (with an aiScript), Ai_1 (with an aiScript), route "
                        "group 0 of Ai_2 (under pointsParent), the brick template (_PlatFormSpawn) "
                        "of its 1 brick spot",
                        "1"}));
    EXPECT_EQ(rt.time().timeScale(), 1.0);
    // The environment counter still moves from 0 to 1, so set-up carries on past the missing
    // parts.
    EXPECT_EQ(rt.store().getInt("bg", 0), 1);
}

TEST_F(LevelSetup, SpawnLastBrickRevealsTheBlocksEveryFifthOfASecondInGameTime) {
    load();
    frames();
    SceneObject& blocks = object("Blocks");
    for (std::size_t i = 0; i < 4; ++i) blocks.child(i)->setActive(false);
    GameManager& gm = *GameManager::Instance.get();
    const double start = rt.time().gameTime();
    gm.startTask(gm.SpawnLastBrick());
    std::vector<double> shown;
    // Fifty frames at scale 0 add no game time, so a wait measured in real time would reveal a
    // block here and fail.
    rt.time().setTimeScale(0.0);
    frames(50);
    EXPECT_FALSE(blocks.child(0)->activeSelf());
    rt.time().setTimeScale(1.0);
    for (int f = 0; f < 60 && shown.size() < 4; ++f) {
        frames();
        // The size test comes first so that child(4) is not asked for; the loop records blocks
        // that appear in the same frame.
        while (shown.size() < 4 && blocks.child(shown.size())->activeSelf())
            shown.push_back(rt.time().gameTime() - start);
    }
    ASSERT_EQ(shown.size(), 4u);
    // Due at 0.2, 0.4, 0.6 and 0.8 s; a block is only noticed at the end of a frame, hence the
    // tolerance of one frame.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], 0.2 * (i + 1), kFrame + 1e-9) << i;
}

TEST_F(LevelSetup, ChangeSkinsDrawsWithoutReplacement) {
    load();
    frames();
    GameManager& gm = *GameManager::Instance.get();
    gm.dummyMesh = {{"A"}, {"B"}, {"C"}, {"D"}};
    std::set<std::string> drawn;
    // left is the size expected after each draw: 3, 2, 1, 0. The fifth draw, from the empty list,
    // must return an empty entry.
    for (std::size_t left = 3; drawn.size() < 4; --left) {
        drawn.insert(gm.changeSkins().name);
        EXPECT_EQ(gm.dummyMesh.size(), left);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C", "D"}));
    EXPECT_TRUE(gm.changeSkins().empty());
}

// loaded is the build index of the scene expected to be active; a null launch means the option is
// not set.
struct LoaderCase {
    const char* name;
    std::map<std::string, int> stored;
    int loaded;
    Json launch = nullptr;  // the launch option naming the level to start at
};

class LevelLoader : public RaceFixture, public testing::WithParamInterface<LoaderCase> {};

TEST_P(LevelLoader, OwnsTheFirstCharacterAndLoadsTheStoredLevel) {
    rt.store().preset(GetParam().stored);
    if (!GetParam().launch.is_null()) rt.platform().launchOptions["level"] = GetParam().launch;
    load(kLoader);
    frames(2);
    ASSERT_NE(rt.activeScene(), nullptr);
    EXPECT_EQ(rt.activeScene()->buildIndex, GetParam().loaded);
    // The default is 0, so this passes only if the loader wrote the key.
    EXPECT_EQ(rt.store().getInt("1", 0), 1);
}

// Levels run from 1 to 51, and a stored number outside that falls back to 1. A launch level in
// range beats the stored one (3 over 17); one out of range, 53, is ignored and 17 loads.
INSTANTIATE_TEST_SUITE_P(Launches, LevelLoader,
                         testing::Values(LoaderCase{"FreshInstall", {}, 1},
                                         LoaderCase{"StoredLevel", {{"level", 17}}, 17},
                                         LoaderCase{"LastLevel", {{"level", 51}}, 51},
                                         LoaderCase{"BelowTheLevels", {{"level", 0}}, 1},
                                         LoaderCase{"AboveTheLevels", {{"level", 52}}, 1},
                                         LoaderCase{"LaunchedAtALevel", {{"level", 17}}, 3, 3},
                                         LoaderCase{"LaunchedOutOfRange", {{"level", 17}}, 17, 53}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pw::test
