/*
 * Runs small scenario scripts through the game and checks what the advert review says about them.
 * For each case reviewScript plays the script into a trace file in a temporary folder, then
 * reviewTrace reads that trace and writes a report. The parameterized test compares the exit
 * status and looks for the expected texts in the report. The trace must be complete on disk before
 * the review starts, and the results are returned as strings because the folder belongs to the
 * helper.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ScenarioRunner.h"
#include "app/adreview/ReviewCommand.h"
#include "tests/core/TempAssets.h"

// One small script per gate and per warning: each script's trace is inspected and its report
// must hold the lines given, with the exit status given.

namespace pw::test {
namespace {

// Found from the path the compiler was given for this source, so the source tree must still be
// there when the tests run.
std::filesystem::path scriptFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "scripts";
}

struct Reviewed {
    int status;
    std::string report;
    std::string err;
};

Reviewed reviewScript(const std::string& name) {
    TempAssets dir;
    const std::filesystem::path trace = dir.root() / (name + ".trace");
    {
        // The inner scope destroys the runner and then closes the stream. Without it, the last
        // buffered events could be absent from the file when reviewTrace opens it.
        std::ofstream out(trace);
        ScenarioRunner runner(loadScript(scriptFolder() / (name + ".jsonl")), out);
        runner.run();
    }
    std::ostringstream report, err;
    int status = reviewTrace({trace, std::nullopt}, report, err);
    return {status, report.str(), err.str()};
}

// The texts are substrings, not whole lines: one may stop short, as "(f" does where the frame
// number is left open.
struct Case {
    const char* script;
    int status;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.script;
}

class ReviewScript : public testing::TestWithParam<Case> {};

TEST_P(ReviewScript, ReportHoldsItsLines) {
    const Case& c = GetParam();
    Reviewed got = reviewScript(c.script);
    EXPECT_EQ(got.status, c.status) << got.report << got.err;
    // Each text is searched from the start of the report, so their order is not checked.
    for (const std::string& line : c.lines) {
        EXPECT_NE(got.report.find(line), std::string::npos) << line << "\nin:\n" << got.report;
    }
    // The newlines on both sides make this match a whole line, so a clean status cannot go with a
    // report that lists warnings.
    if (c.status == kReviewClean) {
        EXPECT_NE(got.report.find("\nwarnings: none\n"), std::string::npos);
    }
}

// The expected times follow from 60 frames a second: f300 is 5.00 s. In gate_delay_and_pause the
// interstitial stops game time from f1 to f121, which is 120 frames or 2 s, so a 2 s wait begun at
// f0 ends at about f240, not f120; the report has f239.
const Case kCases[] = {
    {"gate_first_lock",
     kReviewClean,
     {"f0 0.00 s lock: held back: first-request lock: 1 of 2", "f1 0.02 s lock: shown f2"}},
    {"gate_every_nth",
     kReviewClean,
     {"f0 0.00 s every: shown f1: every 3rd: the first request passes and starts the count",
      "f1 0.02 s every: held back: every 3rd: request 1 of 3",
      "f2 0.03 s every: held back: every 3rd: request 2 of 3",
      "f3 0.05 s every: shown f4: every 3rd: request 3 of 3"}},
    {"gate_cooldown",
     kReviewClean,
     {"f0 0.00 s cd: shown f1; starts the 30 s cool-down",
      "cd: held back: cool-down: 14.5 s of 30 s left"}},
    {"gate_delay_and_pause",
     kReviewClean,
     {"f0 0.00 s delay: shown f239; waits 2 s of game time",
      "f0 0.00 s int: shown f1; closed f121 after 2 s; the game paused 2 s",
      "\"int\" (showInterstitialAd, slot 34): 1 request: 1 shown; 1 shows, 1 clicks, 1 closes"}},
    {"rewards",
     kReviewClean,
     {"f0 0.00 s v: refused f1: nothing loaded: the host never reported slot 31 ready "
      "(host: \"not loaded\"); answered f2; the failure callback ran",
      "f2 0.03 s v: shown f3; reward granted f4 after 0.017 s",
      "f4 0.07 s v: failed f5: host: \"no fill\"; answered f6; the failure callback ran",
      "vclose: swallowed f7: a close of a rewarded video does nothing",
      "rewards: 1 granted, 2 refused"}},
    {"ads_off",
     kReviewClean,
     {"f0 0.00 s v: ads off: channel NONE, the success callback ran at once"}},
    {"banners",
     kReviewClean,
     {"f0 0.00 s nb: current", "f0 0.00 s nb: put up: ShowNativeBanner slot 51, by banner",
      "f300 5.00 s nb: refreshed: ShowNativeBanner slot 51, by banner timer",
      "f360 6.00 s nb: hidden: takes down \"nb\""}},
    {"banners_one_slot",
     kReviewClean,
     {"\"nb\" (showNativeBanner, slot 51): 1 request: 1 shown; 1 shows",
      "\"nb2\" (showNativeBanner, slot 51): 1 request: 1 shown; 1 shows"}},
    {"warn_no_data",
     kReviewWarned,
     {"f0 0.00 s nope: no data: the channel has no placement data for this key", "warnings: 1",
      "f0 nope: placement \"nope\" requested, but the channel has no data for it"}},
    {"warn_reward_neither",
     kReviewWarned,
     {"f1 v: the rewarded video of \"v\" (f1) closed without a reward or a failure: neither "
      "granted nor failed"}},
    {"warn_reward_twice",
     kReviewWarned,
     {"f3 v: the reward of the rewarded video shown at f1 was reported twice (again at f3)"}},
    {"warn_frozen",
     kReviewWarned,
     {"f3 v: the time scale stayed at 0 with no advert up: the game is frozen from f3"}},
    {"warn_overlap",
     kReviewWarned,
     {"f3 v: the rewarded video went up while the interstitial of \"int2\" (f1) was still up"}},
    {"warn_interstitial_soon",
     kReviewWarned,
     {"int2: the interstitial went up 10 s after the interstitial of \"int2\" (f1) closed, within "
      "30 s",
      "int2: the interstitial went up 5 s after the rewarded video of \"v\" (f"}},
    {"warn_banner_under",
     kReviewWarned,
     {"f2 nb: the banner went up under the interstitial of \"int2\" (f1)"}},
    {"warn_never_back",
     kReviewWarned,
     {"f1 v: the host never answered the rewarded video of \"v\" (f1) in 61 s"}},
};

// The script name becomes part of the test name, so it must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, ReviewScript, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.script); });

}  // namespace
}  // namespace pw::test
