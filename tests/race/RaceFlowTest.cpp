// Whole races on the generated level 1, from the boot scene and the play button to a panel,
// played by the scripts beside this file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/ScenarioRunner.h"

namespace pw::test {
namespace {

using Json = nlohmann::json;

struct Race {
    std::vector<Json> events;

    explicit Race(const std::string& script) {
        std::ostringstream out;
        ScenarioRunner(loadScript(std::filesystem::path(__FILE__).parent_path() / "scripts" /
                                  (script + ".jsonl")),
                       out)
            .run();
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) events.push_back(Json::parse(line));
    }
    int logs(const std::string& text) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Json& e) {
            return e["ev"] == "log" && e["text"] == text;
        }));
    }
    // The last dump of an object whose path ends with the name.
    Json dump(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            const std::string path = (*it)["ev"] == "object" ? (*it)["path"] : "";
            if (path == name || path.ends_with("/" + name)) return *it;
        }
        return Json::object();
    }
    bool visible(const std::string& name) const { return dump(name).value("visible", false); }
    std::vector<int> storedCoins() const {
        std::vector<int> out;
        for (const Json& e : events) {
            if (e["ev"] == "store" && e["key"] == "coins") out.push_back(e["value"]);
        }
        return out;
    }
};

TEST(RaceFlow, ARunnerOnItsColumnOfBricksWinsLevelOne) {
    Race race("win_level1");
    EXPECT_EQ(race.logs("Reached!"), 1);
    EXPECT_EQ(race.logs("GameOver!!"), 0);
    EXPECT_GE(race.logs("addPos!"), 1);
    // 100 coins at the start, then each block's payment stored as it is made (the coins flying
    // to the counter store the balance again as they arrive).
    std::vector<int> coins = race.storedCoins();
    EXPECT_TRUE(std::is_sorted(coins.begin(), coins.end()));
    coins.erase(std::unique(coins.begin(), coins.end()), coins.end());
    ASSERT_GE(coins.size(), 2u);
    EXPECT_EQ(coins.front(), 100);
    EXPECT_EQ(race.dump("NoText")["text"],
              "X" + std::to_string(coins.back() - coins[coins.size() - 2]));
    EXPECT_TRUE(race.visible("WinPanel"));
    EXPECT_FALSE(race.visible("GamePanel"));
}

TEST(RaceFlow, ADrownedRunnerGetsTheLosePanel) {
    Race race("drown_level1");
    EXPECT_EQ(race.logs("GameOver!!"), 1);
    EXPECT_EQ(race.logs("Reached!"), 0);
    EXPECT_TRUE(race.visible("LosePanel"));
    EXPECT_FALSE(race.visible("GamePanel"));
    // The music pauses, then the splash sounds.
    auto at = [&](const char* op, const char* clip) {
        return std::find_if(race.events.begin(), race.events.end(), [&](const Json& e) {
            return e["ev"] == "audio" && e["op"] == op && e["clip"] == clip;
        });
    };
    ASSERT_NE(at("play", "dead"), race.events.end());
    EXPECT_LT(at("pause", "bg"), at("play", "dead"));
}

TEST(RaceFlow, ARunnerBeatenToTheLineLosesThere) {
    Race race("ai_first_level1");
    EXPECT_EQ(race.logs("Reached!"), 0);
    EXPECT_EQ(race.logs("GameOver!!"), 0);
    EXPECT_FALSE(race.visible("Circle"));
    EXPECT_TRUE(race.visible("LosePanel"));
    EXPECT_TRUE(race.visible("GamePanel"));  // shown over it, not in its place
    // It stands where it lost: its scattered bricks do not push it on to be paid by the blocks.
    EXPECT_EQ(race.logs("addPos!"), 0);
}

}  // namespace
}  // namespace pw::test
