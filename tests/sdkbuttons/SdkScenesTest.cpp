#include "ads/facade/QVRGlobal.h"
#include "engine/ui/Image.h"
#include "sdktools/QVRBtn.h"
#include "sdktools/QVRTestAds.h"
#include "tests/sdkbuttons/SdkGame.h"

namespace pw::test {
namespace {

// The shipped content with banner management off, so that only the scenes could ask for a
// placement. Its boot scene is the SDK's part of the shipped one, without the game's level loader,
// so that it stays on screen.
SdkGame shippedGame(int scene) {
    return SdkGame(SdkGame::Shipped{R"("assets": ")" PW_TEST_DATA R"(/sdkboot", )"
                                    R"("editor": {"isRefresh": false}, "scene": )" +
                                    std::to_string(scene)});
}

int testAdsCount(Runtime& rt) {
    int n = 0;
    for (SceneObject* root : rt.roots()) n += root->getComponent<QVRTestAds>() != nullptr;
    return n;
}

TEST(SdkScenes, BootSceneNoticeButtonsOpenTheNoticesAndMoreGames) {
    struct Case {
        const char* button;
        BtnType type;
        const char* panel;
        Requests requests;
    };
    const Case cases[] = {
        {"PrivacyButton", BtnType::PRIVACY, "QVRTools/PrivacyPolicy", {}},
        {"AgeButton", BtnType::AGE, "QVRTools/AgeAppropriateTips", {}},
        {"MoreGamesButton", BtnType::MORE_GAME, nullptr, {"jump([3])"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SdkGame game = shippedGame(0);
        game.frames();
        EXPECT_EQ(testAdsCount(game.rt()), 1);
        auto* btn = game.object(c.button).getComponent<QVRBtn>();
        ASSERT_NE(btn, nullptr);
        EXPECT_EQ(btn->btnType, c.type);
        EXPECT_EQ(btn->channel, Channel::NONE);
        game.click(c.button);
        game.frames();
        EXPECT_EQ(game.takeRequests(), c.requests);
        EXPECT_TRUE(!c.panel || game.visible(c.panel));
    }
}

// Reached from the boot scene or started directly, the test scene's controls drive the one
// test-adverts object that survives, and nothing in it asks for a placement.
TEST(SdkScenes, SdkTestSceneControlsShowAndCloseEachTestAdvert) {
    const std::pair<const char*, const char*> controls[][2] = {
        {{"ShowBannerButton", "CloseBannerButton"}, {"NativeBanner", "NativeBanner"}},
        {{"ShowInterstitialButton", "CloseInterstitialButton"},
         {"NativeInterstitial", "NativeInterstitial/Panel"}},
        {{"ShowPatchButton", "ClosePatchButton"}, {"NativePatch", "NativePatch"}},
        {{"ShowVideoButton", "CloseVideoButton"}, {"FullVideo", "FullVideo"}},
    };
    for (bool fromBoot : {true, false}) {
        SCOPED_TRACE(fromBoot ? "loaded from the boot scene" : "started directly");
        SdkGame game = shippedGame(fromBoot ? 0 : 52);
        game.frames();
        if (fromBoot) game.rt().requestSceneLoad(52);
        game.frames(2);
        ASSERT_EQ(testAdsCount(game.rt()), 1);
        for (const char* notice : {"PrivacyButton", "AgeButton", "MoreGamesButton"}) {
            EXPECT_TRUE(game.visible(std::string("TestCanvas/") + notice)) << notice;
        }
        for (const auto& [buttons, advert] : controls) {
            SCOPED_TRACE(buttons.first);
            const std::string path = std::string("QVRTestAds/") + advert.first;
            game.click(buttons.first);
            EXPECT_TRUE(game.visible(path));
            const Image* image =
                game.object(std::string("QVRTestAds/") + advert.second).getComponent<Image>();
            EXPECT_TRUE(image->sprite.name.starts_with("TestAd")) << image->sprite.name;
            game.click(buttons.second);
            EXPECT_FALSE(game.visible(path));
        }
        game.click("PlayVideoButton");
        game.frames(60);
        EXPECT_EQ(game.logs, std::vector<std::string>{"播放"});
        EXPECT_EQ(game.takeRequests(), Requests{});
    }
}

// The manager treats the test interstitial's close as the host's close of that slot: the
// request's callback runs for the slot it was shown for only.
TEST(SdkScenes, TestInterstitialCloseRunsTheCallbackOfItsSlot) {
    for (int shown : {7, 8}) {
        SCOPED_TRACE(shown);
        SdkGame game(R"({"name": "QVRTestAds", "template": "QVRTestAds"})");
        game.frames();
        bool ran = false;
        QVRGlobal::StartAds().CallAds("ni", [&ran] { ran = true; }, {});
        game.frames(2);
        EXPECT_EQ(game.takeRequests(), Requests{"showNativeInterstitialAd([7])"});
        game.rt().find("QVRTestAds")->callByName("ShowNativeInterstitial", shown);
        game.rt().find("QVRTestAds")->callByName("CloseNativeInterstitial");
        EXPECT_EQ(ran, shown == 7);
    }
}

// Off Android the manager's adverts show as the test adverts, each closed through its own close
// button as a person closes it: a pausing interstitial of either kind holds the game until then,
// and its close runs the request's callback and resumes the game.
TEST(SdkScenes, OffAndroidEachAdvertIsATestAdvertThatItsCloseButtonCloses) {
    struct Case {
        const char* key;
        const char* advert;
        const char* close;
        bool pauses;
    };
    const Case cases[] = {
        {"pni", "NativeInterstitial", "NativeInterstitial/Panel/CloseButton", true},
        {"pint", "NativeInterstitial", "NativeInterstitial/Panel/CloseButton", true},
        {"nb", "NativeBanner", "NativeBanner/CloseButton", false},
        {"np", "NativePatch", "NativePatch/CloseButton", false},
        {"fv", "FullVideo", "FullVideo/CloseButton", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SdkGame game(R"({"name": "QVRTestAds", "template": "QVRTestAds"})", "OPPO", "none");
        game.frames();
        int closed = 0;
        QVRGlobal::StartAds().CallAds(c.key, [&closed] { ++closed; }, {});
        game.frames(2);
        const std::string advert = std::string("QVRTestAds/") + c.advert;
        EXPECT_TRUE(game.visible(advert));
        EXPECT_EQ(game.rt().time().timeScale(), c.pauses ? 0.0 : 1.0);
        game.click(std::string("QVRTestAds/") + c.close);
        game.frames();
        EXPECT_FALSE(game.visible(advert));
        EXPECT_EQ(closed, c.pauses ? 1 : 0) << "only interstitials keep the callback";
        EXPECT_EQ(game.rt().time().timeScale(), 1.0);
        EXPECT_EQ(game.takeRequests(), Requests{}) << "no host to call";
    }
}

}  // namespace
}  // namespace pw::test
