/*
 * A single table maps each bridge operation to the exact host calls it should produce, and two
 * tests share it: one on Android expecting those calls, one off Android expecting none. The host
 * is scripted, so calls are read back from the trace as JSON events without frame numbers. A last
 * test looks at the unfiltered trace, because it is about the order of a log line and a host call.
 */
#include <gtest/gtest.h>
#include <functional>

#include "tests/bridge/BridgeFixture.h"

namespace pw::test {
namespace {

// Most operations give one host event, but the InitFalls ones give three: two queries and then the
// init call that uses their answers.
struct HostCallCase {
    const char* operation;
    std::function<void(QVRBridge&)> call;
    std::vector<TraceJson> expected;  // the host events in order
};

// Builds the event as the trace writes it. A braced list such as {11} becomes a JSON array, but
// empty braces would become null, so an operation without arguments has to pass
// TraceJson::array().
TraceJson hostCall(const char* method, TraceJson args) {
    return {{"ev", "host"}, {"method", method}, {"args", std::move(args)}};
}

// A query is a host call that also records its answer under "ret". In the table, selector 0
// returns the ad id and selector 1 the open id; the kind is 1 for banner, 2 for interstitial and 4
// for reward video.
TraceJson waterfallQuery(int selector, int kind, const std::string& ret) {
    TraceJson e = hostCall("getWaterFallSetting", {selector, kind});
    e["ret"] = ret;
    return e;
}

// The table is built on the first call and then shared by reference, so the tests must not change
// it.
const std::vector<HostCallCase>& hostCallCases() {
    using B = QVRBridge;
    // Each group of operations has its own slot number and each init its own ids, so a call sent
    // to the wrong method or with swapped arguments cannot match by accident. InitBanner, for
    // instance, must pass 11 and 5 in that order.
    static const std::vector<HostCallCase> cases = {
        {"InitBanner",
         [](B& b) { b.InitBanner("ad-1", "open-1", 11, 5); },
         {hostCall("initBanner", {"ad-1", "open-1", 11, 5})}},
        {"ShowBanner", [](B& b) { b.ShowBanner(11); }, {hostCall("showBanner", {11})}},
        {"CloseBanner", [](B& b) { b.CloseBanner(11); }, {hostCall("closeBanner", {11})}},
        {"InitInterstitialAd",
         [](B& b) { b.InitInterstitialAd("ad-2", "open-2", 12, 6); },
         {hostCall("initInterstitialAd", {"ad-2", "open-2", 12, 6})}},
        {"ShowInterstitialAd",
         [](B& b) { b.ShowInterstitialAd(12); },
         {hostCall("showInterstitialAd", {12})}},
        {"InitRewardVideo",
         [](B& b) { b.InitRewardVideo("ad-3", "open-3", 13, 7); },
         {hostCall("initRewardVideo", {"ad-3", "open-3", 13, 7})}},
        {"ShowRewardVideo",
         [](B& b) { b.ShowRewardVideo(13); },
         {hostCall("showRewardVideo", {13})}},
        {"InitNativeBanner",
         [](B& b) { b.InitNativeBanner("ad-4", "open-4", 14, 8); },
         {hostCall("initNativeBanner", {"ad-4", "open-4", 14, 8})}},
        {"ShowNativeBanner",
         [](B& b) { b.ShowNativeBanner(14); },
         {hostCall("showNativeBanner", {14})}},
        {"CloseNativeBanner",
         [](B& b) { b.CloseNativeBanner(14); },
         {hostCall("closeNativeBanner", {14})}},
        {"InitNativePatch",
         [](B& b) { b.InitNativePatch("ad-5", "open-5", 15, 9); },
         {hostCall("initNativePatch", {"ad-5", "open-5", 15, 9})}},
        {"ShowNativePatch",
         [](B& b) { b.ShowNativePatch(15); },
         {hostCall("showNativePatch", {15})}},
        {"CloseNativePatch",
         [](B& b) { b.CloseNativePatch(15); },
         {hostCall("closeNativePatch", {15})}},
        {"InitNativeInterstitialAd",
         [](B& b) { b.InitNativeInterstitialAd("ad-6", "open-6", 16, 10); },
         {hostCall("initNativeInterstitialAd", {"ad-6", "open-6", 16, 10})}},
        {"ShowNativeInterstitialAd",
         [](B& b) { b.ShowNativeInterstitialAd(16); },
         {hostCall("showNativeInterstitialAd", {16})}},
        {"CloseNativeInterstitialAd",
         [](B& b) { b.CloseNativeInterstitialAd(16); },
         {hostCall("closeNativeInterstitialAd", {16})}},
        {"InitSpecAd",
         [](B& b) { b.InitSpecAd("ad-7", "open-7", 17, 11); },
         {hostCall("initSpecAd", {"ad-7", "open-7", 17, 11})}},
        {"ShowSpecAd", [](B& b) { b.ShowSpecAd(17); }, {hostCall("showSpecAd", {17})}},
        {"InitFullVideo",
         [](B& b) { b.InitFullVideo("ad-8", "open-8", 18, 12); },
         {hostCall("initFullVideo", {"ad-8", "open-8", 18, 12})}},
        {"ShowFullVideo", [](B& b) { b.ShowFullVideo(18); }, {hostCall("showFullVideo", {18})}},
        {"InitFallsBanner",
         [](B& b) { b.InitFallsBanner(19, 13); },
         {waterfallQuery(0, 1, "banner-ad"), waterfallQuery(1, 1, "banner-open"),
          hostCall("initWaterFallBannerAd", {"banner-ad", "banner-open", 19, 13})}},
        {"InitFallsInterstitial",
         [](B& b) { b.InitFallsInterstitial(20, 14); },
         {waterfallQuery(0, 2, "wf-adid-2"), waterfallQuery(1, 2, "wf-openid-2"),
          hostCall("initWaterFallInterstitialAd", {"wf-adid-2", "wf-openid-2", 20, 14})}},
        {"InitFallsRewardVideo",
         [](B& b) { b.InitFallsRewardVideo(21, 15); },
         {waterfallQuery(0, 4, "wf-adid-4"), waterfallQuery(1, 4, "wf-openid-4"),
          hostCall("initWaterFallRewardAd", {"wf-adid-4", "wf-openid-4", 21, 15})}},
        {"ShowFallsBanner",
         [](B& b) { b.ShowFallsBanner(19); },
         {hostCall("showWaterFallBannerAd", {19})}},
        {"CloseFallsBanner",
         [](B& b) { b.CloseFallsBanner(19); },
         {hostCall("closeWaterFallBannerAd", {19})}},
        {"ShowFallsInterstitial",
         [](B& b) { b.ShowFallsInterstitial(20); },
         {hostCall("showWaterFallInterstitialAd", {20})}},
        {"ShowFallsRewardVideo",
         [](B& b) { b.ShowFallsRewardVideo(21); },
         {hostCall("showWaterFallRewardAd", {21})}},
        {"OnQuitGame", [](B& b) { b.OnQuitGame(); }, {hostCall("onQuitGame", TraceJson::array())}},
        {"MoreGame", [](B& b) { b.MoreGame(); }, {hostCall("jump", {3})}},
    };
    return cases;
}

TEST(BridgeHostCalls, EachOperationCallsItsHostMethodWithItsArgumentsInOrder) {
    for (const HostCallCase& c : hostCallCases()) {
        SCOPED_TRACE(c.operation);
        // Only kind 1 is given waterfall ids here. Its queries therefore answer "banner-ad" and
        // "banner-open", while kinds 2 and 4 show the scripted host's own answers, such as
        // "wf-adid-2". Both routes end up in the table.
        BridgeFixture fx(true, {{1, {"banner-ad", "banner-open"}}});
        c.call(*fx.bridge);
        // Compares the whole list, so an extra, missing or reordered call fails too. Log lines are
        // filtered out, which is why the CloseFallsBanner row does not mention the one it writes.
        EXPECT_EQ(fx.traced("host"), c.expected);
    }
}

// A scripted host is attached here as well, so an empty list means that nothing was called, not
// that nobody was listening. For the InitFalls operations this includes the two queries.
TEST(BridgeHostCalls, NoOperationCallsTheHostOffAndroid) {
    for (const HostCallCase& c : hostCallCases()) {
        SCOPED_TRACE(c.operation);
        BridgeFixture fx(false);
        c.call(*fx.bridge);
        EXPECT_TRUE(fx.traced("host").empty());
    }
}

// Closing the same slot twice must repeat both the log line and the call, so neither is limited to
// the first time or to a banner that was shown.
TEST(BridgeHostCalls, CloseFallsBannerLogsBeforeItsCallOnEveryPlatform) {
    for (bool android : {true, false}) {
        SCOPED_TRACE(android ? "Android" : "not Android");
        BridgeFixture fx(android);
        fx.bridge->CloseFallsBanner(4);
        fx.bridge->CloseFallsBanner(4);
        TraceJson line = {{"ev", "log"}, {"text", "关闭banner"}};
        TraceJson call = hostCall("closeWaterFallBannerAd", {4});
        // Off Android the log lines remain but the calls do not, leaving two entries instead of
        // four.
        std::vector<TraceJson> expected = {line, line};
        if (android) expected = {line, call, line, call};
        EXPECT_EQ(fx.trace, expected);
    }
}

}  // namespace
}  // namespace pw::test
