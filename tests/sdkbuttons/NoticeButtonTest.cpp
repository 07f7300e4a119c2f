/*
 * Drives the notice and advert buttons through a whole game started on a small scene written as
 * JSON. Each case builds its own game, runs frames so that the button sets itself up, clicks it
 * and then looks at the panels shown, the requests made of the host or the log. Taking the
 * requests also empties their list, so each comparison covers only what happened since the last
 * one.
 */
#include "sdktools/QVRBtn.h"
#include "tests/sdkbuttons/SdkGame.h"

namespace pw::test {
namespace {

// A UI object "Btn" with a QVRBtn of the given fields, and a Button unless told otherwise.
std::string uiButton(const std::string& fields, bool withButton = true) {
    // The fields are spliced in after a comma, so they must hold at least one JSON member.
    return R"({"name": "Btn", "components": [{"type": "UiRect"},)" +
           std::string(withButton ? R"({"type": "Button"},)" : "") + R"({"type": "QVRBtn", )" +
           fields + "}]}";
}

// A button whose served channel is NONE or the running one is shown and works, whatever isActive
// says. On another channel isActive alone decides whether it shows, and a click does nothing
// either way.
TEST(NoticeButtons, ChannelRuleDecidesVisibilityAndClickHandling) {
    struct Case {
        const char* name;
        const char* running;
        const char* served;
        bool isActive;
        bool visible;
        bool opensPanel;
    };
    const Case cases[] = {
        {"NONE serves OPPO", "OPPO", "NONE", true, true, true},
        {"NONE serves NONE", "NONE", "NONE", true, true, true},
        {"NONE serves P_4399 whatever isActive says", "P_4399", "NONE", false, true, true},
        {"own channel", "VIVO", "VIVO", false, true, true},
        {"other channel, isActive true: visible and inert", "OPPO", "VIVO", true, true, false},
        {"other channel, isActive false: hidden", "OPPO", "VIVO", false, false, false},
        {"a store channel while adverts are off", "NONE", "OPPO", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdkGame game(uiButton(std::string(R"("btnType": "PRIVACY", "channel": ")") + c.served +
                              R"(", "isActive": )" + (c.isActive ? "true" : "false")),
                     c.running);
        // Still shown before the first frame driven here, even in the cases that end hidden: the
        // rule takes effect during that frame.
        EXPECT_TRUE(game.visible("Btn"));
        game.frames();
        EXPECT_EQ(game.visible("Btn"), c.visible);
        // The helper calls the Button directly, even on a hidden object, so the hidden cases also
        // check that no press action answers.
        game.click("Btn");
        game.frames();
        EXPECT_EQ(game.visible("QVRTools/PrivacyPolicy"), c.opensPanel);
    }
}

TEST(NoticeButtons, PressActionByButtonType) {
    struct Case {
        const char* fields;
        // Null when the click must open neither panel.
        const char* panel;
        Requests onClick;
    };
    const Case cases[] = {
        {R"("btnType": "AGE")", "QVRTools/AgeAppropriateTips", {}},
        {R"("btnType": "PRIVACY")", "QVRTools/PrivacyPolicy", {}},
        {R"("btnType": "MORE_GAME")", nullptr, {"jump([3])"}},
        {R"("btnType": "AD_CLICK_EVENT", "key": "int")", nullptr, {"showInterstitialAd([11])"}},
        {R"("btnType": "ACCOMPANYING", "key": "int")", nullptr, {}},
        {R"("btnType": "PRIVACY", "useType": "COLLISION")", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        SdkGame game(uiButton(c.fields));
        game.frames(2);
        // Drops what was requested on start-up, as the ACCOMPANYING button does when enabled, so
        // that only the click's requests are compared.
        game.takeRequests();
        game.click("Btn");
        game.frames(2);
        EXPECT_EQ(game.takeRequests(), c.onClick);
        // Both panels are checked each time, so opening the wrong one fails as well as opening
        // none.
        for (const char* panel : {"QVRTools/AgeAppropriateTips", "QVRTools/PrivacyPolicy"}) {
            EXPECT_EQ(game.visible(panel), c.panel && std::string(c.panel) == panel) << panel;
        }
    }
}

TEST(NoticeButtons, AccompanyingRequestsEachTimeItIsEnabledOnItsChannel) {
    for (const char* served : {"NONE", "OPPO", "VIVO"}) {
        SCOPED_TRACE(served);
        SdkGame game(
            uiButton(std::string(R"("btnType": "ACCOMPANYING", "key": "int", "channel": ")") +
                     served + "\""));
        // The game runs on OPPO by default, so a button for VIVO must stay silent while NONE and
        // OPPO ask for slot 11.
        const Requests once =
            std::string(served) == "VIVO" ? Requests{} : Requests{"showInterstitialAd([11])"};
        game.frames(2);
        EXPECT_EQ(game.takeRequests(), once);
        game.object("Btn").setActive(false);
        // A frame passes while the button is off, and the list was emptied above, so the second
        // comparison sees only the request made by enabling it again.
        game.frames();
        game.object("Btn").setActive(true);
        game.frames(2);
        EXPECT_EQ(game.takeRequests(), once);
    }
}

// The second key is asked for only once the first placement succeeded, and not at all when it
// is empty; a rewarded video that fails runs nothing.
TEST(NoticeButtons, AdClickRequestsItsSecondKeyAfterSuccess) {
    struct Case {
        const char* key;
        const char* callBack;
        const char* outcome;
        const char* type;
        int slot;
        Requests after;
    };
    // In the first case the click shows "int" on slot 11, the host reports that slot closed, and
    // "v" is then requested on slot 12. The interstitial counts as done when closed, the rewarded
    // video when completed.
    const Case cases[] = {
        {"int", "v", "onAdClose", "30", 11, {"showRewardVideo([12])"}},
        {"int", "", "onAdClose", "30", 11, {}},
        {"v", "int", "onAdComplete", "40", 12, {"showInterstitialAd([11])"}},
        {"v", "int", "onAdFailed", "40", 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " then '" + c.callBack + "' on " + c.outcome);
        SdkGame game(uiButton(std::string(R"("btnType": "AD_CLICK_EVENT", "key": ")") + c.key +
                              R"(", "callBack": ")" + c.callBack + "\""));
        game.frames();
        game.click("Btn");
        game.frames(2);
        // Exactly one request before the host answers: the second key must not go out together
        // with the first. Taking it here leaves only later requests for the comparison below.
        EXPECT_EQ(game.takeRequests().size(), 1u);
        // The message is delivered at the start of the next frame, so its effect shows only after
        // the frames that follow.
        game.hostSays(c.outcome, c.type, c.slot);
        game.frames(2);
        EXPECT_EQ(game.takeRequests(), c.after);
        // An empty second key must be skipped, not looked up, which would log the null key error
        // counted here.
        EXPECT_EQ(game.unknownKeys, 0);
    }
}

// The handlers authored on the object's own button stay and run first; the press action joins
// them. Without a button the component adds one.
TEST(NoticeButtons, OguiButtonKeepsAuthoredHandlersAndGainsThePressAction) {
    // Ends in a comma because the button's object follows it in the same JSON list.
    const std::string testAds = R"({"name": "QVRTestAds", "template": "QVRTestAds"},)";
    const std::string authored =
        R"({"name": "Btn", "components": [{"type": "UiRect"},
            {"type": "Button", "onClick": [{"target": "QVRTestAds", "method": "PlayVideo"}]},
            {"type": "QVRBtn", "btnType": "PRIVACY"}]})";
    for (bool withButton : {true, false}) {
        SCOPED_TRACE(withButton ? "authored button" : "no button");
        SdkGame game(testAds +
                     (withButton ? authored : uiButton(R"("btnType": "PRIVACY")", false)));
        game.frames();
        // One Button in both runs: the component uses an authored one and adds its own only where
        // there is none.
        EXPECT_EQ(game.object("Btn").getComponents<Button>().size(), 1u);
        // Clears the start-up lines, so the log holds only what the click wrote: the line from the
        // authored PlayVideo handler, or nothing where no handler was authored.
        game.logs.clear();
        game.click("Btn");
        game.frames();
        EXPECT_EQ(game.logs,
                  withButton ? std::vector<std::string>{"播放"} : std::vector<std::string>{});
        EXPECT_TRUE(game.visible("QVRTools/PrivacyPolicy"));
    }
}

}  // namespace
}  // namespace pw::test
