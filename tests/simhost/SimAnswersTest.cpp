#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/simhost/SimFixture.h"

namespace pw::test {
namespace {

const std::string kToast = "ShowToast(Advertisement request failed)";

// Long enough for every answer of the network to arrive.
constexpr double kSettle = 3.0;

TEST(SimHost, RewardedVideoIsReadyAfterInitAndPaysOnceWatched) {
    SimFixture f;
    const SimHost::Delays& d = f.sim->delays();
    f.bridge->InitRewardVideo("reward-1", "app-1", 7, -1);
    f.run(SimFixture::kFrame);
    EXPECT_EQ(f.take(), Events{});  // the network answers later, never inside the call
    f.run(d.ready);
    EXPECT_EQ(f.take(), Events{"IsRewardAdAvaliable(7)"});

    f.bridge->ShowRewardVideo(7);
    f.run(d.watched - 0.25);
    EXPECT_EQ(f.take(), Events{});
    f.run(0.5);
    EXPECT_EQ(f.take(), Events{"RewardCompleteCallBack(7)"});
    // The reward completion left the bridge's flag set, and nothing else followed.
    EXPECT_TRUE(f.bridge->isComplete);
    f.run(kSettle);
    EXPECT_EQ(f.take(), Events{});
}

using BridgeStep = std::function<void(QVRBridge&)>;

struct KindCase {
    const char* kind;
    BridgeStep init;   // none: the unit is never initialised
    BridgeStep show;   // none: never shown
    BridgeStep close;  // none: nothing takes it down
    Events ready;      // after the init
    Events answered;   // after the show and the close, with failure rate 0
    Events failed;     // the same with failure rate 1
};

const std::vector<KindCase>& kindCases() {
    using B = QVRBridge;
    static const std::vector<KindCase> cases = {
        {"interstitial",
         [](B& b) { b.InitInterstitialAd("i", "o", 5, -1); },
         [](B& b) { b.ShowInterstitialAd(5); },
         nullptr,
         {},
         {"InterstitialCloseCallBack(5)"},
         {"InterstitialCloseCallBack(5)"}},
        {"native interstitial",
         [](B& b) { b.InitNativeInterstitialAd("NativeStyle_i", "o", 5, -1); },
         [](B& b) { b.ShowNativeInterstitialAd(5); },
         nullptr,
         {},
         {"NativeInterstitialCloseCallBack(5)"},
         {"NativeInterstitialCloseCallBack(5)"}},
        {"rewarded video",
         [](B& b) { b.InitRewardVideo("r", "o", 5, -1); },
         [](B& b) { b.ShowRewardVideo(5); },
         nullptr,
         {"IsRewardAdAvaliable(5)"},
         {"RewardCompleteCallBack(5)"},
         {kToast, "RewardFailCallBack(5)"}},
        // No rewarded request is flagged on the waterfall path, so its failure stays silent.
        {"waterfall rewarded video",
         [](B& b) { b.InitFallsRewardVideo(5, -1); },
         [](B& b) { b.ShowFallsRewardVideo(5); },
         nullptr,
         {"IsRewardAdAvaliable(5)"},
         {"RewardCompleteCallBack(5)"},
         {}},
        {"waterfall interstitial",
         [](B& b) { b.InitFallsInterstitial(5, -1); },
         [](B& b) { b.ShowFallsInterstitial(5); },
         nullptr,
         {},
         {},
         {}},
        {"native banner",
         [](B& b) { b.InitNativeBanner("NativeBanner_n", "o", 5, -1); },
         [](B& b) { b.ShowNativeBanner(5); },
         [](B& b) { b.CloseNativeBanner(5); },
         {},
         {"NativeBannerCloseCallBack(5)"},
         {"NativeBannerCloseCallBack(5)"}},
        {"native banner never shown",
         [](B& b) { b.InitNativeBanner("NativeBanner_n", "o", 5, -1); },
         nullptr,
         [](B& b) { b.CloseNativeBanner(5); },
         {},
         {},
         {}},
        {"native patch",
         [](B& b) { b.InitNativePatch("NativePatch_p", "o", 5, -1); },
         [](B& b) { b.ShowNativePatch(5); },
         [](B& b) { b.CloseNativePatch(5); },
         {},
         {"NativePatchCloseCallBack(5)"},
         {"NativePatchCloseCallBack(5)"}},
        {"banner",
         [](B& b) { b.InitBanner("b", "o", 5, -1); },
         [](B& b) { b.ShowBanner(5); },
         [](B& b) { b.CloseBanner(5); },
         {},
         {},
         {}},
        {"waterfall banner",
         [](B& b) { b.InitFallsBanner(5, -1); },
         [](B& b) { b.ShowFallsBanner(5); },
         [](B& b) { b.CloseFallsBanner(5); },
         {},
         {},
         {}},
        // A unit the network never loaded fails whatever the failure rate.
        {"interstitial never initialised",
         nullptr,
         [](B& b) { b.ShowInterstitialAd(5); },
         nullptr,
         {},
         {"InterstitialCloseCallBack(5)"},
         {"InterstitialCloseCallBack(5)"}},
        {"rewarded video never initialised",
         nullptr,
         [](B& b) { b.ShowRewardVideo(5); },
         nullptr,
         {},
         {kToast, "RewardFailCallBack(5)"},
         {kToast, "RewardFailCallBack(5)"}},
        {"rewarded video shown as an interstitial",
         [](B& b) { b.InitRewardVideo("r", "o", 5, -1); },
         [](B& b) { b.ShowInterstitialAd(5); },
         nullptr,
         {"IsRewardAdAvaliable(5)"},
         {"InterstitialCloseCallBack(5)"},
         {"InterstitialCloseCallBack(5)"}},
    };
    return cases;
}

// Each kind raises exactly the bridge events meant for it, also while the game is paused: the
// network runs in real time.
TEST(SimHost, EachKindAnswersWithTheEventsTheBridgeExpects) {
    for (const KindCase& c : kindCases()) {
        for (double rate : {0.0, 1.0}) {
            SCOPED_TRACE(std::string(c.kind) + (rate > 0 ? ", failing" : ""));
            SimFixture f(rate);
            f.rt.time().setTimeScale(0.0);
            if (c.init) c.init(*f.bridge);
            f.run(kSettle);
            EXPECT_EQ(f.take(), c.ready);
            if (c.show) c.show(*f.bridge);
            f.run(kSettle);
            if (c.close) c.close(*f.bridge);
            f.run(kSettle);
            EXPECT_EQ(f.take(), rate > 0 ? c.failed : c.answered);
        }
    }
}

TEST(SimHost, AnswersKeepTheOrderOfTheCalls) {
    SimFixture f;
    QVRBridge& b = *f.bridge;
    b.InitInterstitialAd("i", "o", 1, -1);
    b.InitNativePatch("NativePatch_p", "o", 2, -1);
    b.InitNativeBanner("NativeBanner_b", "o", 3, -1);
    f.run(kSettle);
    b.ShowNativeBanner(3);
    b.ShowInterstitialAd(1);
    b.ShowNativePatch(2);
    b.CloseNativeBanner(3);
    b.ShowNativeBanner(3);
    b.CloseNativeBanner(3);
    b.CloseNativePatch(2);
    b.CloseNativeBanner(3);
    f.run(kSettle);
    EXPECT_EQ(f.take(), (Events{"NativeBannerCloseCallBack(3)", "NativeBannerCloseCallBack(3)",
                                "NativePatchCloseCallBack(2)", "InterstitialCloseCallBack(1)"}));
}

// Seconds from a show to its first answer: a refusal comes at once, a shown interstitial closes
// later by itself, a shown video completes later still.
TEST(SimHost, OneFullScreenAdvertAtATimeAndInterstitialsPaced) {
    SimFixture f;
    const SimHost::Delays& d = f.sim->delays();
    QVRBridge& b = *f.bridge;
    b.InitInterstitialAd("i", "o", 1, -1);
    b.InitNativeInterstitialAd("n", "o", 2, -1);
    b.InitRewardVideo("r", "o", 3, -1);
    f.run(kSettle);
    f.take();
    const double refusedBy = d.refused + 0.1;

    b.ShowRewardVideo(3);
    f.run(d.shown + 0.1);
    // While the video is up: no second full-screen advert of any kind.
    b.ShowInterstitialAd(1);
    b.ShowNativeInterstitialAd(2);
    b.ShowRewardVideo(3);
    f.run(refusedBy);
    EXPECT_EQ(f.take(),
              (Events{"InterstitialCloseCallBack(1)", "NativeInterstitialCloseCallBack(2)", kToast,
                      "RewardFailCallBack(3)"}));
    f.run(kSettle);
    EXPECT_EQ(f.take(), Events{"RewardCompleteCallBack(3)"});  // the first video went on

    // Within the pacing after it closed interstitials are refused, rewarded videos are not.
    f.run(SimHost::kPacingSeconds - kSettle - 1.0);
    b.ShowInterstitialAd(1);
    f.run(refusedBy);
    EXPECT_EQ(f.take(), Events{"InterstitialCloseCallBack(1)"});
    b.ShowRewardVideo(3);
    f.run(refusedBy);
    EXPECT_EQ(f.take(), Events{});
    f.run(kSettle);
    EXPECT_EQ(f.take(), Events{"RewardCompleteCallBack(3)"});

    f.run(SimHost::kPacingSeconds);
    b.ShowNativeInterstitialAd(2);
    f.run(refusedBy);
    EXPECT_EQ(f.take(), Events{});  // shown: it closes by itself later
    f.run(d.closed);
    EXPECT_EQ(f.take(), Events{"NativeInterstitialCloseCallBack(2)"});
}

// The outcome of each of a run of rewarded shows at failure rate 0.5.
Events rewardOutcomes(std::uint64_t seed) {
    SimFixture f(0.5, seed);
    f.bridge->InitRewardVideo("r", "o", 7, -1);
    f.run(kSettle);
    f.take();
    Events outcomes;
    for (int i = 0; i < 24; ++i) {
        f.bridge->ShowRewardVideo(7);
        f.run(kSettle);
        Events e = f.take();
        outcomes.push_back(e.empty() ? "nothing" : e.back());
    }
    return outcomes;
}

TEST(SimHost, FailureDrawsRepeatWithTheSeed) {
    Events first = rewardOutcomes(3);
    EXPECT_EQ(rewardOutcomes(3), first);
    EXPECT_NE(rewardOutcomes(4), first);
    auto count = [&first](const std::string& e) {
        return std::count(first.begin(), first.end(), e);
    };
    EXPECT_GT(count("RewardCompleteCallBack(7)"), 0);
    EXPECT_GT(count("RewardFailCallBack(7)"), 0);
    EXPECT_EQ(count("RewardCompleteCallBack(7)") + count("RewardFailCallBack(7)"), 24);
}

}  // namespace
}  // namespace pw::test
