/*
 * Checks services around the scene: start-up order, seeded random numbers, and the layout and
 * behaviour of canvas widgets. Tests that need a runtime build their own, so nothing carries over
 * between them. For layout, the screen size is set on the platform, CanvasScaler turns it into a
 * factor, and a rect's offset and size count times that factor in pixels. Layout is read straight
 * after a change; only the follower's test runs frames before it reads the marker.
 */
#include <gtest/gtest.h>

#include "engine/media/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFollow.h"
#include "engine/ui/UiRect.h"
#include "tests/core/Recorder.h"
#include "tests/core/TempAssets.h"

namespace pw::test {
namespace {

TEST(Startup, HooksRunOnceBeforeTheFirstScene) {
    TempAssets assets;
    assets.write("scenes/One.json", R"({"objects": [{"name": "A"}]})");
    Runtime rt;
    rt.resources().addOverlay(assets.root());
    rt.setBuildList({"One"});
    std::vector<std::string> seen;
    rt.addStartupHook(
        [&] { seen.push_back(rt.activeScene()->buildIndex == -1 ? "hook before" : "hook after"); });
    rt.sceneLoaded.subscribe([&](const Scene& s) { seen.push_back("loaded " + s.name); });
    rt.start(0);
    // A second load of the same scene adds another loaded entry but no hook entry, so the hooks
    // belong to start() and not to each load.
    rt.requestSceneLoad(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"hook before", "loaded One", "loaded One"}));
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        // Both generators must make the same calls in the same order, since each draw moves the
        // sequence on. The whole-number range leaves out its upper end: 3, 4, 5 or 6.
        int x = a.range(3, 7);
        EXPECT_EQ(x, b.range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        float f = a.range(-1.0f, 1.0f);
        EXPECT_EQ(f, b.range(-1.0f, 1.0f));
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        std::uint32_t fromA = a.next();
        EXPECT_EQ(fromA, b.next());
        if (c.next() != fromA) differs = true;
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its start";
}

TEST(Widgets, CanvasScalerBlendsWidthAndHeightInLogSpace) {
    Runtime rt;
    rt.platform().screenWidth = 2160;
    rt.platform().screenHeight = 1920;
    SceneObject& canvas = rt.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto& scaler = canvas.addComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    struct Case {
        float match;
        float factor;
    };
    // The screen is 2160 / 1080 = 2 times the reference in width and 1920 / 1920 = 1 in height.
    // Match 0.5 gives 2^0.5 * 1^0.5, about 1.414, where a plain average would give 1.5.
    for (Case c : {Case{0.0f, 2.0f}, Case{1.0f, 1.0f}, Case{0.5f, std::sqrt(2.0f)}}) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.getComponent<Canvas>()->scaleFactor(), c.factor, 1e-5) << c.match;
    }
    // A minimum size scales further down only when the matched canvas would be smaller.
    scaler.matchWidthOrHeight = 1.0f;
    scaler.minimumSize = {900, 1800};
    EXPECT_NEAR(canvas.getComponent<Canvas>()->scaleFactor(), 1.0f, 1e-5) << "2160 x 1920 fits";
    // At factor 1 the canvas is 1920 high, short of 2400, so the factor drops to 1920 / 2400 =
    // 0.8.
    scaler.minimumSize = {900, 2400};
    EXPECT_NEAR(canvas.getComponent<Canvas>()->scaleFactor(), 0.8f, 1e-5);
    EXPECT_NEAR(canvas.getComponent<Canvas>()->size().y, 2400.0f, 1e-2);
    scaler.minimumSize = {0, 0};
    scaler.matchWidthOrHeight = 0.0f;
    SceneObject& panel = rt.createObject("Panel", &canvas);
    auto& rect = panel.addComponent<UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0.5f};
    rect.size = {-100, 20};
    // Size is added to the stretch between the anchors: 1080 * 1 - 100 = 980 and 960 * 0.5 + 20 =
    // 500.
    EXPECT_EQ(rect.rectSize(), glm::vec2(980, 500)) << "canvas 1080 x 960, stretched anchors";
    rect.setRectSize({300, 300});
    EXPECT_EQ(rect.rectSize(), glm::vec2(300, 300));
}

// A marker over a point of the world: its pivot where the camera sees the point (on a canvas
// at twice the reference size), its children hidden while the point is behind the camera.
TEST(Widgets, AFollowerSitsWhereTheCameraSeesItsTargetAndHidesBehindIt) {
    Runtime rt;
    rt.platform().screenWidth = 1000;
    rt.platform().screenHeight = 1000;
    SceneObject& eye = rt.createObject("Camera");
    eye.setTag("MainCamera");
    eye.transform().localPosition = {0, 0, -10};
    const Camera& camera = eye.addComponent<Camera>();
    SceneObject& target = rt.createObject("Target");
    target.transform().localPosition = {1, -2, 0};
    SceneObject& canvas = rt.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<CanvasScaler>().referenceResolution = {500, 500};
    SceneObject& marker = rt.createObject("Marker", &canvas);
    auto& rect = marker.addComponent<UiRect>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    // The pivot is the middle of the bottom edge, so the mean of min.x and max.x, with min.y,
    // gives its place on screen.
    rect.pivot = {0.5f, 0.0f};
    auto& follow = marker.addComponent<UiFollow>();
    follow.target = ObjectRef(target);
    follow.worldOffset = {0, 1, 0};
    SceneObject& pin = rt.createObject("Pin", &marker);
    // Target (1, -2, 0) plus worldOffset (0, 1, 0) is the point to compare with. A positive z
    // means it lies in front of the camera, without which the marker's place would mean nothing.
    glm::vec3 seen = camera.worldToScreenPoint({1, -1, 0});
    ASSERT_GT(seen.z, 0.0f);
    rt.runFrame(1.0 / 60.0);
    UiRect::ScreenRect r = rect.screenRect();
    EXPECT_NEAR((r.min.x + r.max.x) * 0.5f, seen.x, 1e-3f);
    EXPECT_NEAR(r.min.y, seen.y, 1e-3f);
    EXPECT_TRUE(pin.activeSelf());
    // The camera stands at z -10 and looks along +z, so z -20 is behind it and z 5 below is in
    // front again.
    target.transform().localPosition = {1, -2, -20};
    rt.runFrame(1.0 / 60.0);
    EXPECT_FALSE(pin.activeSelf());
    target.transform().localPosition = {0, 0, 5};
    rt.runFrame(1.0 / 60.0);
    EXPECT_TRUE(pin.activeSelf());
    // A target that is gone ends like one out of sight, with the children hidden.
    rt.destroy(&target);
    rt.runFrame(1.0 / 60.0);
    rt.runFrame(1.0 / 60.0);
    EXPECT_FALSE(pin.activeSelf());
}

TEST(Widgets, ScreenRectsFollowAnchorsPivotAndCanvasScale) {
    Runtime rt;
    rt.platform().screenWidth = 2160;
    rt.platform().screenHeight = 3840;
    SceneObject& canvas = rt.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<CanvasScaler>().referenceResolution = {1080, 1920};  // factor 2
    auto& corner = rt.createObject("Corner", &canvas).addComponent<UiRect>();
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
    corner.offset = {-30, -30};
    corner.size = {200, 100};
    // With anchors and pivot at the top right, max is the canvas corner less 30 * 2 = 60, and min
    // lies another 200 * 2 and 100 * 2 pixels inside.
    auto r = corner.screenRect();
    EXPECT_EQ(r.min, glm::vec2(2160 - 60 - 400, 3840 - 60 - 200));
    EXPECT_EQ(r.max, glm::vec2(2160 - 60, 3840 - 60));
    SceneObject& plain = rt.createObject("Plain", &corner.object());
    auto& inner = rt.createObject("Inner", &plain).addComponent<UiRect>();
    inner.anchorMin = {0, 0};
    inner.anchorMax = {1, 1};
    // 20 units less across are 10 on each side, or 20 pixels at factor 2.
    inner.size = {-20, -20};
    auto in = inner.screenRect();
    EXPECT_EQ(in.min, r.min + glm::vec2(20, 20))
        << "an object without a rect passes its parent's on";
    EXPECT_EQ(in.max, r.max - glm::vec2(20, 20));
    EXPECT_EQ(in.center(), r.center());
    EXPECT_TRUE(in.contains(in.center()));
    EXPECT_FALSE(in.contains(r.min));
}

TEST(Widgets, ButtonSetActiveBindingShowsAndHidesItsTarget) {
    Runtime rt;
    SceneObject& panel = rt.createObject("Panel");
    auto& open = rt.createObject("Open").addComponent<Button>();
    open.onClick.push_back({ObjectRef(panel), Button::kSetActive, std::nullopt, 1});
    auto& close = rt.createObject("Close").addComponent<Button>();
    close.onClick.push_back({ObjectRef(panel), Button::kSetActive, std::nullopt, 0});
    // The panel starts active, so closing first makes both clicks change something. The last field
    // of each binding is the argument, 1 to show and 0 to hide.
    close.click();
    EXPECT_FALSE(panel.activeSelf());
    open.click();
    EXPECT_TRUE(panel.activeSelf());
}

TEST(Widgets, SliderKeepsItsValueInRange) {
    Runtime rt;
    auto& s = rt.createObject("s").addComponent<Slider>();
    s.setRange(0, 10);
    s.setValue(12);
    EXPECT_EQ(s.value(), 10);
    s.setWholeNumbers(true);
    s.setValue(3.6f);
    EXPECT_EQ(s.value(), 4);
    // The new range applies to the held value at once: 4 is below 5 and becomes 5.
    s.setRange(5, 8);
    EXPECT_EQ(s.value(), 5);
}

}  // namespace
}  // namespace pw::test
