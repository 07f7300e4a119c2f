#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/adreview/LiveAdReview.h"
#include "app/adreview/ReviewCommand.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Runtime.h"
#include "race/levelloader.h"
#include "tests/core/TempAssets.h"

// The inspector over a running game, as the window and the page show it.

namespace pw::test {
namespace {

constexpr int kFrames = 4800;  // levels 1 and 2, with their adverts

// The autopilot plays from level 1 on the simulated network; with `lines`, the inspector reads
// the game every frame as an open overlay does. Returns the trace.
std::string play(std::vector<std::string>* lines) {
    Runtime rt;
    std::ostringstream trace;
    rt.trace().setOutput(&trace);
    configureGame(rt, HostOptions{"sim", {}});
    rt.platform().launchOptions[levelloader::kLaunchLevel] = 1;
    std::optional<LiveAdReview> inspector;
    if (lines) inspector.emplace(rt);
    Autopilot autopilot(rt, 1);
    autopilot.setMode(Autopilot::Mode::Full);
    rt.start(0);
    for (int i = 0; i < kFrames; ++i) {
        autopilot.beforeFrame();
        rt.runFrame(1.0 / 60.0);
        if (inspector) *lines = inspector->lines();
    }
    return trace.str();
}

TEST(LiveAdReview, ShowsTheReportsLinesAndTheGatesAndChangesNothing) {
    std::vector<std::string> lines;
    const std::string inspected = play(&lines);
    EXPECT_EQ(inspected, play(nullptr)) << "the game went otherwise under the inspector";

    auto has = [&lines](const std::string& part) {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    };
    // Every placement the game asks for has its line; the level start's shows its gates.
    for (const char* part : {"Gates now", "  v: ", "  sf: ", "  cf: ", "cool-down ", "every 3rd: ",
                             "current banner: bootBanner, next refresh in ", "Last decisions"}) {
        EXPECT_TRUE(has(part)) << part;
    }
    // The last decisions are lines of the report on the same trace.
    TempAssets dir;
    std::ofstream(dir.root() / "t.trace") << inspected;
    std::ostringstream report, err;
    reviewTrace({dir.root() / "t.trace", std::nullopt}, report, err);
    int decisions = 0;
    bool inDecisions = false;
    for (const std::string& line : lines) {
        if (!line.starts_with("  ")) inDecisions = line == "Last decisions";
        if (!inDecisions || !line.starts_with("  ")) continue;
        ++decisions;
        EXPECT_NE(report.str().find(line.substr(2)), std::string::npos) << line;
    }
    EXPECT_EQ(decisions, static_cast<int>(LiveAdReview::kLastDecisions));
}

}  // namespace
}  // namespace pw::test
