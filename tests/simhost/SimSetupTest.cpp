/*
 * Checks how the simulated network is set up and how it treats its input: the ids it hands out for
 * waterfall units, the launch options that configure it, and calls it cannot use. The bridge and
 * direct calls provide the input, and the runtime's trace shows what reached the host or was
 * logged. The launch option tests go through configureGame instead of the fixture, so they cover
 * the real start-up path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "app/GameSetup.h"
#include "tests/simhost/SimFixture.h"

namespace pw::test {
namespace {

using ::testing::HasSubstr;

// A waterfall init asks the network for its ids, selector 0 then 1, and inits with them.
TEST(SimHost, WaterfallInitsGetIdsPerKind) {
    struct Case {
        int kind;
        void (QVRBridge::*init)(int, int);
        const char* method;
    };
    const Case cases[] = {
        {1, &QVRBridge::InitFallsBanner, "initWaterFallBannerAd"},
        {2, &QVRBridge::InitFallsInterstitial, "initWaterFallInterstitialAd"},
        {4, &QVRBridge::InitFallsRewardVideo, "initWaterFallRewardAd"},
    };
    SimFixture f;
    std::vector<TraceJson> calls;
    f.rt.trace().written.subscribe([&calls](const TraceJson& e) {
        if (e["ev"] == "host") calls.push_back(e);
    });
    std::set<std::string> adIds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        calls.clear();
        (f.bridge->*c.init)(9, 3);
        // One init makes exactly three host calls: two questions for ids, then the init itself. A
        // different count must stop the test before the entries are indexed.
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0]["args"], TraceJson({0, c.kind}));
        EXPECT_EQ(calls[1]["args"], TraceJson({1, c.kind}));
        std::string adId = calls[0]["ret"];
        std::string openId = calls[1]["ret"];
        EXPECT_FALSE(adId.empty() || openId.empty());
        EXPECT_EQ(calls[2]["method"], c.method);
        EXPECT_EQ(calls[2]["args"], TraceJson({adId, openId, 9, 3}));
        adIds.insert(adId);
    }
    EXPECT_EQ(adIds.size(), 3u);
    // None of these is a valid question: selector 2, kind 3, a missing kind, and a selector given
    // as text.
    for (HostArgs args : {HostArgs{2, 1}, HostArgs{0, 3}, HostArgs{0}, HostArgs{"0", 1}}) {
        EXPECT_EQ(f.sim->callString("getWaterFallSetting", args), "");
    }
    EXPECT_EQ(f.sim->callString("getChannel", {}), "");
}

// The options must be in place before configureGame, which builds the host from them. The cast
// gives null when the attached activity is not a SimHost, so callers check the result before using
// it.
SimHost* attachFromOptions(Runtime& rt, const Json& options) {
    rt.platform().launchOptions = options;
    configureGame(rt, HostOptions{"sim", {}});
    return dynamic_cast<SimHost*>(rt.host().activity());
}

TEST(SimHost, GameSetupAttachesItWithTheLaunchOptions) {
    {
        Runtime rt;
        SimHost* sim = attachFromOptions(rt, Json::object());
        ASSERT_NE(sim, nullptr);
        EXPECT_TRUE(rt.platform().android);
        EXPECT_TRUE(rt.host().isAndroid());
        EXPECT_EQ(sim->failureRate(), 0.0);
    }
    {
        Runtime rt;
        SimHost* sim = attachFromOptions(rt, {{"sim", {{"failureRate", 0.25}}}});
        ASSERT_NE(sim, nullptr);
        EXPECT_EQ(sim->failureRate(), 0.25);
    }
    struct Bad {
        Json sim;
        const char* error;
    };
    const Bad bad[] = {
        {3, "launch option 'sim' must be an object"},
        {{{"failureRate", 1.5}}, "failure rate 1.5 is outside 0..1"},
        {{{"failureRate", -0.1}}, "failure rate -0.1 is outside 0..1"},
        {{{"failureRate", "high"}}, "'failureRate' must be a number"},
        {{{"failRate", 1}}, "unknown member 'failRate'"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.error);
        Runtime rt;
        // Bad options must throw out of configureGame itself. Reaching ADD_FAILURE means they were
        // accepted, and an exception of another type passes this catch and fails the test.
        try {
            attachFromOptions(rt, {{"sim", b.sim}});
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(b.error));
        }
    }
}

TEST(SimHost, MalformedCallsAreIgnoredWithALogLine) {
    SimFixture f;
    std::vector<std::string> lines;
    f.rt.trace().written.subscribe([&lines](const TraceJson& e) {
        if (e["ev"] == "log") lines.push_back(e["text"]);
    });
    // Five calls leave three log lines. The slot "7" is text, initBanner lacks its third argument
    // and showSplash is unknown, while onQuitGame and jump pass without a line.
    f.sim->call("showRewardVideo", {"7"});
    f.sim->call("initBanner", {"b", "o"});
    f.sim->call("showSplash", {1});
    f.sim->call("onQuitGame", {});
    f.sim->call("jump", {3});
    f.run(3.0);
    EXPECT_EQ(f.take(), Events{});
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "sim host: showRewardVideo ignored, argument 1 is not a slot number",
                         "sim host: initBanner ignored, argument 3 is not a slot number",
                         "sim host: unknown method showSplash ignored"}));
}

}  // namespace
}  // namespace pw::test
