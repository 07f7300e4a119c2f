/*
 * Plays the HUD's buttons and methods in a running race scene and checks how the game moves
 * between levels, pauses, fails and wins. Boot values go into a ShellSession, a few frames run so
 * that the scene and its HUD exist, then steps press buttons or call HUD methods. The results are
 * read back from the trace, or from the live HUD and GameManager instances. A mark taken before
 * the action under test keeps the start's own events out of the checks that begin at it.
 */
#include <gtest/gtest.h>

#include "race/GameManager.h"
#include "shell/canvasManager.h"
#include "tests/shell/ShellSession.h"

namespace pw::test {
namespace {

const char* kSendNext = R"({"send": {"object": "HUD", "method": "NextLevel"}})";

// "level" is stored before "levelshow"; the running count keeps growing through the wrap.
TEST(LevelFlow, NextLevelWrapsAfter51) {
    // Starting at 50 covers both cases with two calls: 50 to 51 is a plain step, 51 to 1 is the
    // wrap, while "levelshow" goes 7, 8, 9.
    ShellSession s(json{{"store", {{"level", 50}, {"levelshow", 7}}}});
    s.frames(2).step({kSendNext}).frames(2).step({kSendNext}).frames(2);
    ShellTrace t = s.trace();
    std::vector<std::pair<std::string, int>> writes;
    for (const json& e : t.all("store")) {
        // The HUD also stores other keys such as "coins" at the start. Both progress keys go into
        // one list, because two separate lists would lose the order between them.
        if (e["key"] == "level" || e["key"] == "levelshow")
            writes.emplace_back(e["key"], e["value"]);
    }
    using W = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(writes, (W{{"level", 51}, {"levelshow", 8}, {"level", 1}, {"levelshow", 9}}));
    std::vector<int> scenes;
    for (const json& e : t.all("scene")) scenes.push_back(e["index"]);
    // Scene 0 is the boot scene and 50 the resumed level. The wrap leads to 1, not back to 0.
    EXPECT_EQ(scenes, (std::vector<int>{0, 50, 51, 1}));
}

TEST(LevelFlow, LoopAndRetry) {
    ShellSession s(json{{"store", {{"level", 7}, {"levelshow", 20}}}});
    s.frames(2);
    std::size_t from = s.mark();
    s.step({R"({"send": {"object": "HUD", "method": "RetryMethod"}})"}).frames(2);
    ShellTrace t = s.trace();
    EXPECT_EQ(t.count("scene", "index", 7, from), 1);
    EXPECT_TRUE(t.writes("level", from).empty()) << "a retry stores nothing";
    EXPECT_TRUE(t.writes("levelshow", from).empty());

    // A fresh mark separates the two actions: the retry reloads 7 and stores nothing, the loop
    // button goes to level 1 and still raises "levelshow" from 20 to 21.
    from = s.mark();
    s.step({R"({"click": "LoopButton"})"}).frames(1);
    t = s.trace();
    EXPECT_EQ(t.writes("level", from), std::vector<int>{1});
    EXPECT_EQ(t.writes("levelshow", from), std::vector<int>{21});
    EXPECT_EQ(t.count("scene", "index", 1, from), 1);
}

TEST(LevelFlow, PauseSetsExactlyZeroAndOne) {
    ShellSession s;
    // An odd scale set before the mark tells a resume that writes 1 from one that restores the
    // earlier value.
    s.frames(2).step({R"({"timescale": 0.5})"});
    std::size_t from = s.mark();
    s.step({R"({"click": "PauseButton"})"}).dump({"PausePanel"});
    EXPECT_TRUE(s.trace().visible("PausePanel"));
    s.step({R"({"click": "ResumeButton"})"}).dump({"PausePanel"});
    ShellTrace t = s.trace();
    EXPECT_FALSE(t.visible("PausePanel"));
    std::vector<double> scales;
    for (const json& e : t.all("timescale", from)) scales.push_back(e["value"]);
    EXPECT_EQ(scales, (std::vector<double>{0.0, 1.0})) << "not back to 0.5";

    from = s.mark();
    s.step({R"({"send": {"object": "HUD", "method": "Pause", "arg": 2}})"});
    t = s.trace();
    EXPECT_TRUE(t.all("timescale", from).empty());
    EXPECT_EQ(t.count("log", "text", "canvasManager: Pause takes the number 1 or 0", from), 1);
}

TEST(LevelFlow, ASecondHudDoesNotReplaceTheFirst) {
    ShellSession s;
    s.frames(2);
    // Kept only to compare addresses. It is not dereferenced, so it may outlive the HUD it points
    // to.
    canvasManager* first = canvasManager::Instance.get();
    ASSERT_NE(first, nullptr);
    SceneObject* copy = s.runtime().instantiateResource("ShellHud");
    ASSERT_NE(copy, nullptr);
    s.frames(1);
    EXPECT_EQ(canvasManager::Instance.get(), first);
    // Once the scene goes, the next level's HUD takes over.
    s.step({kSendNext}).frames(1);
    // Checked apart from the next line, which a null instance would also pass.
    EXPECT_NE(canvasManager::Instance.get(), nullptr);
    EXPECT_NE(canvasManager::Instance.get(), first);
}

TEST(LevelFlow, PlayRequestsItsPlacementThenStartsTheRace) {
    ShellSession s;
    s.frames(2);
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_FALSE(GameManager::Instance->startGame);
    s.step({R"({"click": "PlayButton"})"});
    // Read before another frame runs, so the click itself must start the race.
    EXPECT_TRUE(GameManager::Instance->startGame);
    s.frames(1);
    EXPECT_EQ(s.trace().count("host", "args", json::array({35})), 1) << "placement cf";
}

TEST(LevelFlow, FailShowsTheLosePanel) {
    ShellSession s;
    s.frames(2);
    std::size_t from = s.mark();
    s.step({R"({"send": {"object": "HUD", "method": "FailMethod"}})"})
        .dump({"GamePanel", "LosePanel"});
    ShellTrace t = s.trace();
    auto audio = t.all("audio", from);
    // Stops the test before audio[0] is read from an empty list, and proves that failing plays no
    // clip of its own.
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0]["op"], "pause");
    EXPECT_EQ(audio[0]["clip"], "bg");
    EXPECT_FALSE(t.visible("GamePanel"));
    EXPECT_TRUE(t.visible("LosePanel"));
}

// The music pauses before the coins burst out of the screen's integer centre.
TEST(LevelFlow, WinStartsTheCoinsFromTheScreenCentre) {
    // Odd sizes show the rounding: 1081 / 2 gives 540 and 1921 / 2 gives 960, where a fractional
    // centre would be 540.5 and 960.5.
    ShellSession s(json{{"screen", {1081, 1921}}});
    s.frames(2);
    std::size_t from = s.mark();
    s.step({R"({"send": {"object": "HUD", "method": "WinMethod"}})"})
        .dump({"GamePanel", "WinPanel", "CoinEffect"});
    ShellTrace t = s.trace();
    auto audio = t.all("audio", from);
    ASSERT_EQ(audio.size(), 2u);
    EXPECT_EQ(audio[0]["op"], "pause");
    EXPECT_EQ(audio[0]["clip"], "bg");
    EXPECT_EQ(audio[1]["clip"], "coins_release");
    EXPECT_EQ(t.object("CoinEffect")["pos"], json::parse("[540.0, 960.0, 0.0]"));
    EXPECT_FALSE(t.visible("GamePanel"));
    EXPECT_TRUE(t.visible("WinPanel"));
}

// Without the sound catalogue the win and the fall still switch the panels.
TEST(LevelFlow, WinAndFailWithoutTheSoundCatalogue) {
    // Starting in scene 2 skips the boot scene, which holds the catalogue.
    ShellSession s(json{{"scene", 2}});
    s.frames(1)
        .step({R"({"send": {"object": "HUD", "method": "WinMethod"}})",
               R"({"send": {"object": "HUD", "method": "FailMethod"}})"})
        .dump({"WinPanel", "LosePanel"});
    ShellTrace t = s.trace();
    // Both panels show because failing after a win does not hide the win panel.
    EXPECT_TRUE(t.visible("WinPanel"));
    EXPECT_TRUE(t.visible("LosePanel"));
    // The coin clip still plays here, so it does not depend on the catalogue.
    EXPECT_EQ(t.plays("coins_release"), 1);
}

}  // namespace
}  // namespace pw::test
