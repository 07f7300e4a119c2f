#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScenarioRunner.h"

// The autopilot on the shipped levels, through script steps: it steers a runner to the win, in
// full mode it plays on into the next level (through the advert that doubles the coins, and a
// retry after a loss), and a seed gives one game.

namespace pw::test {
namespace {

using nlohmann::json;

// From the boot scene (the sound catalogue, the host hooks, the loader, which starts level 1 on
// a fresh store), off Android with adverts off, so that rewards come at once.
const char* kQuietBoot = R"({"boot": {"host": "none", "editor": {"channel": "NONE"}}})";

struct GameRun {
    explicit GameRun(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        std::istringstream in(text);
        std::ostringstream trace;
        ScenarioRunner runner(readScript(in, "autopilot.jsonl"), trace);
        runner.run();
        raw = trace.str();
        std::istringstream out(raw);
        for (std::string line; std::getline(out, line);) events.push_back(json::parse(line));
    }

    int count(const json& wanted) const {
        int n = 0;
        for (const json& e : events) {
            bool all = true;
            for (auto it = wanted.begin(); it != wanted.end(); ++it)
                all = all && e.contains(it.key()) && e[it.key()] == it.value();
            n += all;
        }
        return n;
    }
    bool logged(const std::string& text) const { return count({{"ev", "log"}, {"text", text}}); }
    // The last dump of the object whose path ends with the name.
    json object(const std::string& name) const {
        json found;
        for (const json& e : events) {
            if (e["ev"] == "object" && e["path"].get<std::string>().ends_with(name)) found = e;
        }
        return found;
    }
    bool visible(const std::string& name) const { return object(name).value("visible", false); }
    std::vector<int> scenes() const {
        std::vector<int> out;
        for (const json& e : events) {
            if (e["ev"] == "scene") out.push_back(e["index"]);
        }
        return out;
    }
    // The finish blocks the runner touched, by the names logged after "addPos!".
    std::vector<int> blocks() const {
        std::vector<int> out;
        bool named = false;
        for (const json& e : events) {
            if (e["ev"] != "log") continue;
            const std::string text = e["text"];
            if (named) out.push_back(std::stoi(text));
            named = text == "addPos!";
        }
        return out;
    }
    int lastStored(const std::string& key) const {
        int value = -1;
        for (const json& e : events) {
            if (e["ev"] == "store" && e["key"] == key) value = e["value"];
        }
        return value;
    }

    std::string raw;
    std::vector<json> events;
};

TEST(Autopilot, SteersTheRunnerOfLevel1FromThePlayButtonToTheWinPanel) {
    GameRun run({kQuietBoot, R"({"autopilot": "steer"})", R"({"frames": 3})",
                 R"({"click": "PlayButton"})",
                 R"({"until": {"ev": "log", "text": "Reached!"}, "max_seconds": 60})",
                 R"({"seconds": 8})", R"({"dump": "object", "name": "WinPanel"})",
                 R"({"dump": "object", "name": "LosePanel"})"});
    EXPECT_EQ(run.count({{"ev", "until_timeout"}}), 0);
    EXPECT_FALSE(run.logged("GameOver!!"));
    EXPECT_TRUE(run.visible("WinPanel"));
    EXPECT_FALSE(run.visible("LosePanel"));
    EXPECT_GE(run.count({{"ev", "audio"}, {"op", "play"}, {"clip", "collect"}}), 20)
        << "it keeps to the route's bricks";
    EXPECT_FALSE(run.blocks().empty());
    EXPECT_GT(run.lastStored("coins"), 100);
}

// With the simulated ad network the doubling waits for the rewarded video to be watched.
TEST(Autopilot, FullModePlaysLevel1IntoLevel2TakingTheDoubledCoins) {
    GameRun run({R"({"boot": {"host": "sim"}})", R"({"autopilot": "full"})",
                 R"({"until": {"ev": "scene", "index": 2}, "max_seconds": 120})"});
    EXPECT_EQ(run.count({{"ev", "until_timeout"}}), 0);
    EXPECT_EQ(run.scenes(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(run.logged("Reached!"));
    EXPECT_EQ(run.count({{"ev", "host"}, {"method", "showRewardVideo"}}), 1);
    std::vector<int> blocks = run.blocks();
    ASSERT_FALSE(blocks.empty());
    int paid = 0;
    for (int b : blocks) paid += 50 * b;
    EXPECT_EQ(run.lastStored("coins"), 100 + paid + 50 * blocks.back())
        << "the last block's payment once more";
    EXPECT_EQ(run.lastStored("level"), 2);
}

TEST(Autopilot, ARunnerLeftToRunStraightDrownsAndFullModeRetriesAndWins) {
    GameRun run({kQuietBoot, R"({"frames": 3})", R"({"click": "PlayButton"})",
                 R"({"until": {"ev": "log", "text": "GameOver!!"}, "max_seconds": 30})",
                 R"({"seconds": 1})", R"({"dump": "object", "name": "LosePanel"})",
                 R"({"dump": "object", "name": "GamePanel"})", R"({"autopilot": "full"})",
                 R"({"until": {"ev": "scene", "index": 2}, "max_seconds": 120})"});
    EXPECT_EQ(run.count({{"ev", "until_timeout"}}), 0);
    EXPECT_TRUE(run.visible("LosePanel"));
    EXPECT_FALSE(run.visible("GamePanel"));
    EXPECT_EQ(run.scenes(), (std::vector<int>{0, 1, 1, 2})) << "a retry, then the next level";
    EXPECT_EQ(run.count({{"ev", "log"}, {"text", "Reached!"}}), 1);
}

// Running circles on the start platform for a few seconds before the autopilot takes over from
// there, the runner comes in after the AI racers.
TEST(Autopilot, ARunnerThatComesInLateLosesAtTheLine) {
    GameRun run({kQuietBoot, R"({"frames": 3})", R"({"click": "PlayButton"})",
                 R"({"pointer": "down"})", R"({"seconds": 0.9})", R"({"axis": {"Mouse X": 1.9}})",
                 R"({"seconds": 6})", R"({"axis": {"Mouse X": 0}})", R"({"autopilot": "steer"})",
                 R"({"seconds": 40})", R"({"dump": "object", "name": "LosePanel"})",
                 R"({"dump": "object", "name": "GamePanel"})",
                 R"({"dump": "object", "name": "WinPanel"})"});
    EXPECT_FALSE(run.logged("GameOver!!"));
    EXPECT_FALSE(run.logged("Reached!"));
    EXPECT_TRUE(run.visible("LosePanel"));
    EXPECT_TRUE(run.visible("GamePanel")) << "a loss at the line leaves the in-game panel";
    EXPECT_FALSE(run.visible("WinPanel"));
}

TEST(Autopilot, ASeedGivesOneGame) {
    auto play = [](int seed) {
        std::string boot = R"({"boot": {"host": "none", "seed": )" + std::to_string(seed) +
                           R"(, "editor": {"channel": "NONE"}}})";
        std::vector<std::string> lines = {boot, R"({"autopilot": "full"})"};
        for (int i = 0; i < 6; ++i) {
            lines.push_back(R"({"seconds": 2})");
            lines.push_back(R"({"dump": "object", "name": "Player"})");
        }
        return GameRun(lines).raw;
    };
    std::string first = play(7);
    EXPECT_EQ(first, play(7));
    EXPECT_NE(first, play(8));
}

}  // namespace
}  // namespace pw::test
