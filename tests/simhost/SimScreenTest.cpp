#include <gtest/gtest.h>

#include "platform/ads/AdScreenOverlay.h"
#include "tests/simhost/SimFixture.h"

namespace pw::test {
namespace {

constexpr double kSettle = 3.0;

// A network whose adverts go up on the window's advert screen.
struct ScreenFixture : SimFixture {
    ScreenFixture() { sim->setScreen(&screen); }
    ~ScreenFixture() { sim->setScreen(nullptr); }

    // Lets the screen's clock and the network's run together.
    void watch(double seconds) {
        long frames = std::lround(std::ceil(seconds / kFrame - 1e-9));
        for (long i = 0; i < frames; ++i) {
            screen.advance(kFrame);
            rt.runFrame(kFrame);
        }
    }
    bool press(glm::vec2 at) { return screen.press(at, kScreen); }
    AdScreenOverlay::Layout layout(std::size_t i = 0) const {
        return screen.layout(screen.shown().at(i), kScreen);
    }

    static constexpr glm::vec2 kScreen{540, 960};
    AdScreenOverlay screen{*sim};
};

TEST(SimScreen, RewardedVideoPaysWhenWatchedAndClosesWhenClosed) {
    ScreenFixture f;
    f.bridge->InitRewardVideo("r", "o", 7, -1);
    f.bridge->ShowRewardVideo(7);
    f.watch(AdScreenOverlay::kSkipAfter - 0.5);
    EXPECT_EQ(f.take(), Events{"IsRewardAdAvaliable(7)"});  // nothing ends by itself
    EXPECT_TRUE(f.screen.covers());
    EXPECT_FALSE(f.layout().hasControl);  // no skip yet
    f.watch(AdScreenOverlay::kVideoSeconds);
    EXPECT_EQ(f.take(), Events{"RewardCompleteCallBack(7)"});
    ASSERT_TRUE(f.layout().hasControl);
    EXPECT_TRUE(f.press(f.layout().control.center()));
    f.watch(kSettle);
    EXPECT_FALSE(f.screen.covers());
    EXPECT_TRUE(f.take().empty());  // the bridge acts on no close of a rewarded video
    EXPECT_TRUE(f.screen.shown().empty());
}

TEST(SimScreen, InterstitialsWaitForTheirCloseButtonAndSkippedVideosPayNothing) {
    ScreenFixture f;
    f.bridge->InitInterstitialAd("i", "o", 5, -1);
    f.bridge->ShowInterstitialAd(5);
    f.watch(kSettle);
    EXPECT_EQ(f.take(), Events{});   // stays until the person closes it
    EXPECT_TRUE(f.press({10, 10}));  // a press beside the close button does nothing else
    f.watch(kSettle);
    EXPECT_EQ(f.take(), Events{});
    EXPECT_TRUE(f.press(f.layout().control.center()));
    f.watch(kSettle);
    EXPECT_EQ(f.take(), Events{"InterstitialCloseCallBack(5)"});

    f.bridge->InitRewardVideo("r", "o", 8, -1);
    f.bridge->ShowRewardVideo(8);
    f.watch(AdScreenOverlay::kSkipAfter + 0.5);
    f.take();
    EXPECT_TRUE(f.press(f.layout().control.center()));
    f.watch(AdScreenOverlay::kVideoSeconds);
    EXPECT_EQ(f.take(), Events{});
    EXPECT_TRUE(f.screen.shown().empty());
}

TEST(SimScreen, BannersStayUntilTheSdkOrThePersonClosesThem) {
    ScreenFixture f;
    f.bridge->InitBanner("b", "o", 3, -1);
    f.bridge->ShowBanner(3);
    f.watch(kSettle);
    ASSERT_EQ(f.screen.shown().size(), 1u);
    EXPECT_FALSE(f.screen.covers());
    EXPECT_FALSE(f.press({270, 600}));  // above the strip the game gets the press
    EXPECT_TRUE(f.press(f.layout().frame.center()));
    f.bridge->CloseBanner(3);
    f.watch(kSettle);
    EXPECT_TRUE(f.screen.shown().empty());
    f.bridge->ShowBanner(3);
    f.watch(kSettle);
    EXPECT_TRUE(f.press(f.layout().control.center()));
    EXPECT_TRUE(f.screen.shown().empty());
    // Answers for adverts that are not up are ignored.
    f.sim->answer({SimUnit::Banner, 3, SimShape::Stays}, SimAnswer::Closed);
    f.sim->answer({SimUnit::RewardVideo, 9, SimShape::Rewards}, SimAnswer::Watched);
    f.watch(kSettle);
}

// A banner steps out of sight behind a full-screen advert and comes back after it; the screen
// never holds a second full-screen advert.
TEST(SimScreen, BannersHideBehindAFullScreenAdvertThatStaysTheOnlyOne) {
    ScreenFixture f;
    f.bridge->InitBanner("b", "o", 3, -1);
    f.bridge->InitInterstitialAd("i", "o", 5, -1);
    f.bridge->InitRewardVideo("r", "o", 7, -1);
    f.bridge->ShowBanner(3);
    f.watch(kSettle);
    f.take();
    const AdScreenOverlay::Layout strip = f.layout(0);
    f.bridge->ShowRewardVideo(7);
    f.bridge->ShowBanner(3);  // the banner's refresh while the video plays
    f.bridge->ShowInterstitialAd(5);
    f.watch(kSettle);
    EXPECT_EQ(f.take(), Events{"InterstitialCloseCallBack(5)"});
    ASSERT_EQ(f.screen.shown().size(), 2u);
    for (const AdScreenOverlay::Shown& s : f.screen.shown()) {
        EXPECT_EQ(f.screen.hidden(s), s.advert.unit == SimUnit::Banner);
    }
    EXPECT_TRUE(f.press(strip.control.center()));  // the video takes the press
    ASSERT_EQ(f.screen.shown().size(), 2u);
    f.watch(AdScreenOverlay::kVideoSeconds);
    f.take();
    const AdScreenOverlay::Shown* video = nullptr;
    for (const auto& s : f.screen.shown()) {
        if (s.advert.unit == SimUnit::RewardVideo) video = &s;
    }
    ASSERT_TRUE(video);
    EXPECT_TRUE(f.press(f.screen.layout(*video, ScreenFixture::kScreen).control.center()));
    ASSERT_EQ(f.screen.shown().size(), 1u);
    EXPECT_FALSE(f.screen.hidden(f.screen.shown()[0]));
    EXPECT_TRUE(f.press(strip.control.center()));  // the banner's own close button again
    f.watch(kSettle);
    EXPECT_TRUE(f.screen.shown().empty());
}

}  // namespace
}  // namespace pw::test
