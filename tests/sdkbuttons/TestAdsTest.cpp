#include <functional>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "sdktools/QVRTestAds.h"
#include "sdktools/RegisterSdkTools.h"
#include "tests/sdkbuttons/SdkGame.h"

namespace pw::test {
namespace {

// Takes the manager's place for the by-name close report.
class CloseReceiver : public Component {
  public:
    CloseReceiver() {
        expose("NativeInterstitialClose",
               [this](const CallArg& arg) { received.push_back(std::get<std::string>(arg)); });
    }
    std::vector<std::string> received;
};

// Counts how often its object is activated.
class EnableCounter : public Component {
  public:
    int enables = 0;

  protected:
    void onEnable() override { ++enables; }
};

// The shipped test-adverts template in a runtime of its own, after its first run.
struct TestAdsFixture {
    explicit TestAdsFixture(int width = 1080, int height = 1920) {
        rt.platform().screenWidth = width;
        rt.platform().screenHeight = height;
        registerSdkTools(rt.registry());
        receiver = &rt.createObject("QVROrvoAdMananger").addComponent<CloseReceiver>();
        ads = make();
        rt.runFrame(0.1);
    }
    QVRTestAds* make() {
        SceneObject* o = rt.instantiateResource("QVRTestAds");
        return o ? o->getComponent<QVRTestAds>() : nullptr;
    }
    SceneObject& part(const std::string& path) { return *ads->object().findChild(path); }
    std::string picture(const std::string& path) {
        return part(path).getComponent<Image>()->sprite.name;
    }

    Runtime rt;
    CloseReceiver* receiver = nullptr;
    QVRTestAds* ads = nullptr;
};

// Each advert: how to show it, and where its picture goes.
struct Advert {
    const char* name;
    std::function<void(QVRTestAds&)> show;
    std::function<void(QVRTestAds&)> close;
    const char* picture;
};

const std::vector<Advert>& adverts() {
    static const std::vector<Advert> all = {
        {"NativeBanner", [](QVRTestAds& a) { a.ShowNativeBanner(); },
         [](QVRTestAds& a) { a.CloseNativeBanner(); }, "NativeBanner"},
        {"NativeInterstitial", [](QVRTestAds& a) { a.ShowNativeInterstitial(3); },
         [](QVRTestAds& a) { a.CloseNativeInterstitial(); }, "NativeInterstitial/Panel"},
        {"NativePatch", [](QVRTestAds& a) { a.ShowNativePatch(); },
         [](QVRTestAds& a) { a.CloseNativePatch(); }, "NativePatch"},
        {"FullVideo", [](QVRTestAds& a) { a.ShowFullVideo(); },
         [](QVRTestAds& a) { a.CloseFullVideo(); }, "FullVideo"},
    };
    return all;
}

TEST(TestAdverts, InterstitialCloseReportsTheLastShownSlotAsText) {
    struct Case {
        std::vector<int> shown;
        const char* reported;
    };
    const Case cases[] = {{{}, "0"}, {{7}, "7"}, {{7, 9}, "9"}, {{-5}, "-5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        TestAdsFixture f;
        for (int slot : c.shown) f.ads->ShowNativeInterstitial(slot);
        f.ads->CloseNativeInterstitial();
        EXPECT_EQ(f.receiver->received, std::vector<std::string>{c.reported});
        EXPECT_FALSE(f.part("NativeInterstitial").activeSelf());
    }
}

TEST(TestAdverts, LandscapeBannerSitsBottomCentreAtThousandByHundredFifty) {
    struct Case {
        int width, height;
        glm::vec2 anchorMin, anchorMax, size;
    };
    // The template's own layout is a full-width strip along the bottom, 180 high.
    const Case cases[] = {
        {1920, 1080, {0.5f, 0.0f}, {0.5f, 0.0f}, {1000.0f, 150.0f}},
        {1080, 1920, {0.0f, 0.0f}, {1.0f, 0.0f}, {1080.0f, 180.0f}},
        {1080, 1080, {0.0f, 0.0f}, {1.0f, 0.0f}, {1080.0f, 180.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TestAdsFixture f(c.width, c.height);
        f.ads->ShowNativeBanner();
        const UiRect& rect = *f.part("NativeBanner").getComponent<UiRect>();
        EXPECT_EQ(rect.anchorMin, c.anchorMin);
        EXPECT_EQ(rect.anchorMax, c.anchorMax);
        EXPECT_EQ(rect.rectSize(), c.size);
        EXPECT_TRUE(f.part("NativeBanner").activeInHierarchy());
    }
}

// A second show restarts the advert (it is activated again) and draws again: over many shows
// every one of the four pictures comes up.
TEST(TestAdverts, ShowingAgainRestartsTheAdvertWithAFreshPicture) {
    for (const Advert& a : adverts()) {
        SCOPED_TRACE(a.name);
        TestAdsFixture f;
        auto& counter = f.part(a.name).addComponent<EnableCounter>();
        std::set<std::string> drawn;
        for (int i = 0; i < 40; ++i) {
            a.show(*f.ads);
            drawn.insert(f.picture(a.picture));
        }
        EXPECT_EQ(counter.enables, 40);
        EXPECT_TRUE(f.part(a.name).activeInHierarchy());
        EXPECT_EQ(drawn, (std::set<std::string>{"TestAd1", "TestAd2", "TestAd3", "TestAd4"}));
    }
}

TEST(TestAdverts, ClosingAnAdvertThatIsNotShownChangesNothing) {
    for (const Advert& a : adverts()) {
        SCOPED_TRACE(a.name);
        TestAdsFixture f;
        auto& counter = f.part(a.name).addComponent<EnableCounter>();
        a.close(*f.ads);
        EXPECT_FALSE(f.part(a.name).activeSelf());
        EXPECT_EQ(f.picture(a.picture), "");
        EXPECT_EQ(counter.enables, 0);
        for (const Advert& other : adverts()) {
            EXPECT_FALSE(f.part(other.name).activeSelf()) << other.name;
        }
    }
}

// Only the first four pictures are drawn from; a shorter list draws from what it has and an
// empty one shows the advert without a picture.
TEST(TestAdverts, PictureListsOfAnyLengthShowWithoutFailing) {
    const std::vector<std::string> six = {"A", "B", "C", "D", "E", "F"};
    for (std::size_t n : {0u, 1u, 3u, 6u}) {
        SCOPED_TRACE(std::to_string(n) + " pictures");
        TestAdsFixture f;
        f.ads->ads.clear();
        for (std::size_t i = 0; i < n; ++i) f.ads->ads.push_back({six[i]});
        std::set<std::string> allowed(six.begin(), six.begin() + std::min<std::size_t>(n, 4));
        if (n == 0) allowed = {""};
        for (const Advert& a : adverts()) {
            f.part(a.picture).getComponent<Image>()->sprite = {"Placeholder"};
            for (int i = 0; i < 20; ++i) {
                a.show(*f.ads);
                EXPECT_TRUE(allowed.count(f.picture(a.picture))) << a.name;
            }
            EXPECT_TRUE(f.part(a.name).activeInHierarchy()) << a.name;
        }
    }
}

std::vector<SceneObject*> testAdsObjects(const Runtime& rt) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : rt.roots()) {
        if (root->getComponent<QVRTestAds>()) found.push_back(root);
    }
    return found;
}

// The first copy to run stays, named "QVRTestAds", through scene loads; copies that run later,
// in the same frame or in a loaded scene, remove themselves at the end of their first frame.
TEST(TestAdverts, ExactlyOneCopySurvives) {
    {
        Runtime rt;
        registerSdkTools(rt.registry());
        SceneObject* made = rt.instantiateResource("QVRTestAds");
        made->setName("TestAdverts");
        rt.instantiateResource("QVRTestAds");
        rt.runFrame(0.1);
        EXPECT_EQ(testAdsObjects(rt), std::vector<SceneObject*>{made});
        EXPECT_EQ(made->name(), "QVRTestAds");
    }
    TestAdsFixture f;
    SceneObject* first = &f.ads->object();
    EXPECT_EQ(first->name(), "QVRTestAds");
    f.make()->object().setName("Authored otherwise");
    f.make();
    f.rt.runFrame(0.1);
    EXPECT_EQ(testAdsObjects(f.rt), std::vector<SceneObject*>{first});

    TempAssets scenes;
    scenes.write("scenes/Next.json",
                 R"({"objects": [{"name": "QVRTestAds", "template": "QVRTestAds"},
                     {"name": "Show", "components": [{"type": "Button",
                       "onClick": [{"target": "QVRTestAds", "method": "ShowNativeBanner"}]}]}]})");
    f.rt.resources().addOverlay(scenes.root());
    f.rt.setBuildList({"Next"});
    f.rt.loadSceneNow(0);
    EXPECT_EQ(testAdsObjects(f.rt).size(), 2u);
    f.rt.runFrame(0.1);
    ASSERT_EQ(testAdsObjects(f.rt), std::vector<SceneObject*>{first});
    // The scene's control calls the copy that survives.
    f.rt.findAny("Show")->getComponent<Button>()->click();
    EXPECT_TRUE(first->findChild("NativeBanner")->activeInHierarchy());
}

}  // namespace
}  // namespace pw::test
