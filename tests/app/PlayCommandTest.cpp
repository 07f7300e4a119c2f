#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/store/SqliteStore.h"
#include "tests/app/ProgramRun.h"

// `plankway play` in plain lines (standard output is a file here), with the autopilot playing
// on: what a log of a run tells, the store a run leaves, and Ctrl-C.

namespace pw::test {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

int countStarting(const std::vector<std::string>& all, const std::string& start) {
    int n = 0;
    for (const std::string& l : all) n += l.starts_with(start);
    return n;
}

int stored(const TempAssets& dir, const char* key) {
    auto store = SqliteStore::open(dir.root() / "data" / "settings.db", nullptr);
    return store->getInt(key, -1);
}

// Seven levels: every third one through the reward panel, a speed level by advert and a
// character for coins on the first levels, then a speed level for coins three wins later.
TEST(PlayCommand, PlainLinesTellTheRunAndTheNextRunResumesWhereItStopped) {
    TempAssets dir;
    const std::string data = " --data " + (dir.root() / "data").string();
    ProgramResult r = plankway(dir, "play --headless --autopilot --levels 7 --level 1" + data);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << "no screen control in plain lines";
    std::vector<std::string> out = lines(r.out);
    for (const char* text :
         {"== level 1 ==", "[   0.0] texture set 0", "] the race starts", "] Player picks up ",
          "] Player lays ", "] Ai_1 picks up ", "] Player crosses the finish line first",
          "] finish block 1 pays +50 coins", "] advert: rewarded video shows",
          "] advert: rewarded video watched, reward granted", "] +10 coins", "] -1000 coins (",
          "] speed level 1", "] -500 coins (", "] character 2 unlocked", " bricks | Ai_1 ",
          "| speed 15.0 | ", "level  outcome   race time", " races won, "}) {
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
    }
    EXPECT_GE(countStarting(out, "== level "), 7) << "a level lost is played again";
    EXPECT_EQ(countStarting(out, "level 4: won in "), 1);
    EXPECT_NE(r.out.find("speed level 1, 2 characters"), std::string::npos);
    EXPECT_EQ(countStarting(out, "    7  won "), 1) << "a table row per level";
    EXPECT_EQ(stored(dir, "level"), 8);

    ProgramResult again = plankway(dir, "play --headless --autopilot --levels 1" + data);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(lines(again.out).at(1), "== level 8 ==");
    EXPECT_EQ(stored(dir, "level"), 9);
}

struct OffAndroidCase {
    const char* channel;
    int levels;
    bool pauses;  // a test advert holds the game within those levels
};

class OffAndroid : public testing::TestWithParam<OffAndroidCase> {};

// Without a host activity the test adverts stand in for the network's; the autopilot closes each
// one that covers the game through its close button, as a person would, and the levels end. The
// level start's interstitial first comes at the fifth level of a run.
TEST_P(OffAndroid, TheAutopilotClosesTheTestAdvertsAndTheLevelsEnd) {
    const OffAndroidCase& c = GetParam();
    TempAssets dir;
    ProgramResult r = plankway(dir,
                               "play --host none --autopilot --levels " + std::to_string(c.levels) +
                                   " --headless --channel " + c.channel + " --data " +
                                   (dir.root() / "data").string(),
                               "timeout 60 ");
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    std::vector<std::string> out = lines(r.out);
    EXPECT_EQ(stored(dir, "level"), c.levels + 1);
    int shown = 0, closed = 0;
    for (const std::string& l : out) {
        shown += l.ends_with("] advert: test interstitial shows");
        closed += l.ends_with("] advert: test interstitial closed");
    }
    EXPECT_EQ(shown, closed);
    const bool waited = r.out.find("] the game waits for the test interstitial to be closed\n") !=
                        std::string::npos;
    EXPECT_EQ(waited, c.pauses);
    EXPECT_GE(shown, c.pauses ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, OffAndroid,
    testing::Values(OffAndroidCase{"NONE", 2, false}, OffAndroidCase{"OPPO", 2, false},
                    OffAndroidCase{"VIVO", 2, false}, OffAndroidCase{"XIAOMI", 2, false},
                    OffAndroidCase{"HUAWEI", 2, false}, OffAndroidCase{"TOPON", 2, false},
                    OffAndroidCase{"P_233", 2, false}, OffAndroidCase{"P_4399", 2, false},
                    OffAndroidCase{"OPPO", 5, true}, OffAndroidCase{"XIAOMI", 5, true}),
    [](const auto& info) {
        return std::string(info.param.channel) + "_" + std::to_string(info.param.levels);
    });

// Ctrl-C once the first level is behind it.
TEST(PlayCommand, InterruptedItEndsWithTheTableAndTheStoreIntact) {
    TempAssets dir;
    const std::string out = (dir.root() / "out").string();
    const std::string cmd = std::string("(") + PW_PLANKWAY_BIN +
                            " play --headless --autopilot --level 1 --data " +
                            (dir.root() / "data").string() + " >" + out + " 2>&1 </dev/null & " +
                            "pid=$!; for i in $(seq 1 1200); do grep -q '^level 1: won' " + out +
                            " && break; sleep 0.1; done; kill -INT $pid; wait $pid)";
    int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    std::string text = slurp(dir.root() / "out");
    EXPECT_NE(text.find("level  outcome   race time"), std::string::npos) << text;
    EXPECT_GE(stored(dir, "level"), 2) << "the level won is behind it in the store";
}

}  // namespace
}  // namespace pw::test
