/*
 * Sends host messages to a bridge by handler name and checks which events it raises and what
 * happens to its isComplete flag. Two pieces of state decide the outcome besides the handler and
 * type code: whether a rewarded video was requested through ShowRewardVideo, and isComplete. The
 * table covers single messages from a chosen starting state. The tests after it send several
 * messages to one bridge, to show how that state carries over, and check the order in which
 * subscribers run.
 */
#include <gtest/gtest.h>

#include "tests/bridge/BridgeFixture.h"

namespace pw::test {
namespace {

using Events = std::vector<std::string>;

// The failure toast is raised as an event just before RewardFailCallBack. The table expects the
// English text for "English" and the Chinese one for both "Chinese" and "German", so Chinese is
// also the fallback.
const std::string kFailEn = "ShowToast(Advertisement request failed)";
const std::string kFailZh = "ShowToast(广告加载失败)";

// One message with the state before it and the expected result after it. The event text uses slot
// 7 throughout, which is why the raised events end in "(7)".
struct DispatchCase {
    const char* handler;
    const char* type;
    bool requested;  // a rewarded video was asked for (ShowRewardVideo)
    bool complete;   // isComplete before the message
    const char* language;
    Events raised;
    bool completeAfter;
};

// Rows that differ in one flag show what that flag does. Closing "60" with isComplete false raises
// the banner event; with it true, nothing is raised and the flag is cleared. Closing "80" raises
// its event either way and leaves the flag set. A failed "40" is reported only after a request,
// while a completed "140" is reported without one.
const DispatchCase kDispatch[] = {
    {"onAdReady", "40", false, false, "English", {"IsRewardAdAvaliable(7)"}, false},
    {"onAdReady", "140", false, false, "English", {}, false},
    {"onAdReady", "30", true, true, "English", {}, true},
    {"onAdClose", "60", false, false, "English", {"NativeBannerCloseCallBack(7)"}, false},
    {"onAdClose", "60", false, true, "English", {}, false},
    {"onAdClose", "80", false, true, "English", {"NativePatchCloseCallBack(7)"}, true},
    {"onAdClose", "61", false, false, "English", {"NativeInterstitialCloseCallBack(7)"}, false},
    {"onAdClose", "30", false, false, "English", {"InterstitialCloseCallBack(7)"}, false},
    {"onAdClose", "40", true, false, "English", {}, false},
    {"onAdClose", "140", true, false, "English", {}, false},
    {"onAdFailed", "40", true, false, "English", {kFailEn, "RewardFailCallBack(7)"}, false},
    {"onAdFailed", "140", true, false, "Chinese", {kFailZh, "RewardFailCallBack(7)"}, false},
    {"onAdFailed", "40", true, false, "German", {kFailZh, "RewardFailCallBack(7)"}, false},
    {"onAdFailed", "40", false, false, "English", {}, false},
    {"onAdFailed", "60", false, true, "English", {"NativeBannerCloseCallBack(7)"}, true},
    {"onAdFailed", "80", false, false, "English", {"NativePatchCloseCallBack(7)"}, false},
    {"onAdFailed", "61", false, false, "English", {"NativeInterstitialCloseCallBack(7)"}, false},
    {"onAdFailed", "30", false, false, "English", {"InterstitialCloseCallBack(7)"}, false},
    {"onAdFailed", "20", true, false, "English", {}, false},
    {"onAdComplete", "40", true, false, "English", {"RewardCompleteCallBack(7)"}, true},
    {"onAdComplete", "140", false, false, "English", {"RewardCompleteCallBack(7)"}, true},
    {"onAdComplete", "30", true, false, "English", {}, false},
    {"onAdComplete", "60", false, true, "English", {}, true},
    {"onAdShow", "40", true, true, "English", {}, true},
    {"onAdClick", "40", true, true, "English", {}, true},
    // Codes match only letter for letter.
    {"onAdReady", " 40", false, false, "English", {}, false},
    {"onAdReady", "040", false, false, "English", {}, false},
    {"onAdClose", "60 ", false, false, "English", {}, false},
    {"onAdClose", "060", false, true, "English", {}, true},
    {"onAdFailed", " 40", true, false, "English", {}, false},
    {"onAdFailed", "0140", true, false, "English", {}, false},
    {"onAdComplete", "040", true, false, "English", {}, false},
    {"onAdComplete", "", true, false, "English", {}, false},
};

TEST(BridgeEvents, DispatchByHandlerTypeAndFlags) {
    for (const DispatchCase& c : kDispatch) {
        SCOPED_TRACE(std::string(c.handler) + " '" + c.type +
                     "' requested=" + std::to_string(c.requested) +
                     " complete=" + std::to_string(c.complete) + " " + c.language);
        // A fresh bridge for each row, so neither the request nor the flag leaks from one case
        // into the next.
        BridgeFixture fx;
        fx.rt.platform().systemLanguage = c.language;
        if (c.requested) fx.bridge->ShowRewardVideo(7);
        // Set after ShowRewardVideo so that the row's value is the one in force when the message
        // arrives.
        fx.bridge->isComplete = c.complete;
        fx.message(c.handler, eventText(c.type));
        EXPECT_EQ(fx.events, c.raised);
        EXPECT_EQ(fx.bridge->isComplete, c.completeAfter);
        // Even codes that match nothing, such as "040" or an empty type, are passed over without a
        // log line.
        EXPECT_TRUE(fx.traced("log").empty());
    }
}

// Four messages give three events. The completion sets the flag, the failed banner reports without
// clearing it, the first close is swallowed and clears it, and the second close is reported again.
TEST(BridgeEvents, ACompletedRewardSwallowsOnlyTheNextBannerClose) {
    BridgeFixture fx;
    fx.message("onAdComplete", eventText("40"));
    fx.message("onAdFailed", eventText("60"));
    fx.message("onAdClose", eventText("60"));
    fx.message("onAdClose", eventText("60"));
    EXPECT_EQ(fx.events, (Events{"RewardCompleteCallBack(7)", "NativeBannerCloseCallBack(7)",
                                 "NativeBannerCloseCallBack(7)"}));
}

// A failure does not use up the request: three failures give three pairs of toast and callback.
// The completion ends it, so the last failure adds nothing and the list stops at seven events.
TEST(BridgeEvents, RewardFailuresKeepReportingUntilARewardCompletes) {
    BridgeFixture fx;
    fx.bridge->ShowRewardVideo(7);
    for (const char* type : {"40", "140", "40"}) fx.message("onAdFailed", eventText(type));
    fx.message("onAdComplete", eventText("140"));
    fx.message("onAdFailed", eventText("40"));
    EXPECT_EQ(fx.events, (Events{kFailEn, "RewardFailCallBack(7)", kFailEn, "RewardFailCallBack(7)",
                                 kFailEn, "RewardFailCallBack(7)", "RewardCompleteCallBack(7)"}));
}

// The first failure must stay silent because only a waterfall show came before it. The same holds
// off Android, so the request is remembered even where no host call is made.
TEST(BridgeEvents, OnlyTheNonWaterfallRewardShowArmsTheFailureReport) {
    for (bool android : {true, false}) {
        SCOPED_TRACE(android ? "Android" : "not Android");
        BridgeFixture fx(android);
        fx.bridge->ShowFallsRewardVideo(7);
        fx.message("onAdFailed", eventText("40"));
        EXPECT_TRUE(fx.events.empty());
        fx.bridge->ShowRewardVideo(7);
        fx.message("onAdFailed", eventText("40"));
        EXPECT_EQ(fx.events, (Events{kFailEn, "RewardFailCallBack(7)"}));
    }
}

// Three raises give 2, 3 and 2 entries. The first runs "first" and "second" only, although "late"
// is added during it; the second includes "late" at the end; the third runs without the
// unsubscribed "first".
TEST(BridgeEvents, SubscribersRunInOrderAndChangesDuringARaiseWaitForTheNext) {
    BridgeFixture fx;
    Events seen;
    BridgeEvent& event = fx.bridge->InterstitialCloseCallBack;
    BridgeEvent::Token late = 0;
    BridgeEvent::Token first = event.subscribe([&](const std::string& p) {
        seen.push_back("first " + p);
        // A token of 0 stands for "not yet subscribed" here, so "late" is added once and not again
        // on the second raise.
        if (!late)
            late = event.subscribe([&](const std::string& q) { seen.push_back("late " + q); });
    });
    event.subscribe([&](const std::string& p) { seen.push_back("second " + p); });
    fx.message("onAdClose", eventText("30"));
    fx.message("onAdClose", eventText("30"));
    event.unsubscribe(first);
    fx.message("onAdClose", eventText("30"));
    EXPECT_EQ(seen, (Events{"first 7", "second 7", "first 7", "second 7", "late 7", "second 7",
                            "late 7"}));
}

}  // namespace
}  // namespace pw::test
