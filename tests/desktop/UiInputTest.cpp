#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "platform/InputFeed.h"
#include "platform/render/Overlay.h"
#include "platform/render/SceneGather.h"
#include "platform/render/UiPass.h"

namespace pw::test {
namespace {

using T = WindowEvent::Type;

// A 1080 x 1920 canvas on a 540 x 960 screen (scale 0.5) holding a panel scaled by 2 about its
// centre, with a 200 x 100 button at its middle, and a cover image that can be switched on.
struct HudFixture {
    HudFixture() {
        rt.platform().screenWidth = 540;
        rt.platform().screenHeight = 960;
        SceneObject& canvas = rt.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<CanvasScaler>();
        SceneObject& panel = rt.createObject("Panel", &canvas);
        panel.addComponent<UiRect>().size = {400, 400};
        panel.transform().localScale = {2, 2, 1};
        SceneObject& b = rt.createObject("Button", &panel);
        b.addComponent<UiRect>().size = {200, 100};
        b.addComponent<Image>();
        button = &b.addComponent<Button>();
        button->addListener([this] { ++clicks; });
        cover = &rt.createObject("Cover", &canvas);
        cover->addComponent<UiRect>().anchorMax = {1, 1};
        cover->getComponent<UiRect>()->anchorMin = {0, 0};
        cover->getComponent<UiRect>()->size = {0, 0};
        cover->addComponent<Image>().color = {0, 0, 0, 0.5f};
        cover->setActive(false);
        layout();
    }

    void layout() {
        gather.collect(rt);
        hud.draw(gather.canvases, {}, nullptr, 1.0f);
    }
    void frame(std::vector<WindowEvent> events) {
        feed.apply(events);
        rt.runFrame(1.0 / 60.0);
    }

    Runtime rt;
    SceneGather gather;
    UiPass hud;
    InputFeed feed{rt, hud};
    Button* button = nullptr;
    SceneObject* cover = nullptr;
    int clicks = 0;
};

TEST(UiPass, ButtonsAreHitWhereTheyAreDrawnScaledAboutTheirParentsPivots) {
    HudFixture f;
    // The button is 100 x 50 pixels of layout, doubled by the panel: 200 x 100 about the centre.
    struct Case {
        glm::vec2 at;
        bool hit;
    };
    const Case cases[] = {{{270, 480}, true},
                          {{175, 435}, true},
                          {{365, 525}, true},
                          {{165, 480}, false},
                          {{270, 535}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(f.hud.buttonAt(c.at) == f.button, c.hit) << c.at.x << "," << c.at.y;
    }
    f.cover->setActive(true);
    f.layout();
    EXPECT_EQ(f.hud.buttonAt({270, 480}), nullptr);  // the cover above takes the press
}

TEST(InputFeed, APressReleasedOnTheSameButtonClicksIt) {
    HudFixture f;
    f.frame({WindowEvent::pointer(T::PointerDown, {270, 480})});
    EXPECT_TRUE(f.rt.input().pointerDown());
    EXPECT_EQ(f.rt.input().pointerPosition(), glm::vec2(270, 480));
    f.frame({WindowEvent::pointer(T::PointerUp, {280, 470})});
    EXPECT_TRUE(f.rt.input().pointerUp());
    EXPECT_EQ(f.clicks, 1);
    // Pressed on the button, let go off it: no click.
    f.frame({WindowEvent::pointer(T::PointerDown, {270, 480})});
    f.frame({WindowEvent::pointer(T::PointerUp, {20, 20})});
    EXPECT_EQ(f.clicks, 1);
}

// Half the screen's width is 22.5 units (45 degrees of turn at 2 a unit) on a small window and
// on a large one, however many moves the drag comes in.
TEST(InputFeed, DragAcrossHalfTheScreenIs22AndAHalfUnitsOfMouseXAtAnyWidth) {
    for (int width : {540, 1440}) {
        SCOPED_TRACE(width);
        HudFixture f;
        f.rt.platform().screenWidth = width;
        float half = static_cast<float>(width) / 2.0f, y = 100.0f;
        f.frame({WindowEvent::pointer(T::PointerDown, {100, y}),
                 WindowEvent::pointer(T::PointerMove, {100 + half / 3, y}, half / 3),
                 WindowEvent::pointer(T::PointerMove, {100 + half, y}, half * 2 / 3)});
        EXPECT_FLOAT_EQ(f.rt.input().axis("Mouse X"), 22.5f);
        f.frame({WindowEvent::pointer(T::PointerMove, {100 + half / 2, y}, -half / 2)});
        EXPECT_FLOAT_EQ(f.rt.input().axis("Mouse X"), -11.25f) << "back to the left";
        f.frame({});
        EXPECT_EQ(f.rt.input().axis("Mouse X"), 0.0f);
    }
}

TEST(InputFeed, KeysGoDownByName) {
    HudFixture f;
    f.frame({WindowEvent::keyDown("G"), WindowEvent::keyDown("Escape")});
    EXPECT_TRUE(f.rt.input().keyDown("G"));
    EXPECT_TRUE(f.rt.input().keyDown("Escape"));
}

// Covers the screen and takes every press.
struct Cover : Overlay {
    void draw(Painter&, glm::vec2, float) override {}
    bool press(glm::vec2, glm::vec2) override { return on; }
    bool covers() const override { return on; }
    bool on = false;
};

TEST(InputFeed, ACoveringOverlayKeepsPressesFromTheGame) {
    HudFixture f;
    Cover cover;
    f.feed.setOverlay(&cover);
    f.frame({WindowEvent::pointer(T::PointerDown, {100, 100})});
    EXPECT_TRUE(f.rt.input().pointerHeld());
    cover.on = true;  // an advert comes up under the finger
    f.frame({WindowEvent::pointer(T::PointerMove, {200, 100}, 100.0f)});
    EXPECT_FALSE(f.rt.input().pointerHeld());
    EXPECT_EQ(f.rt.input().axis("Mouse X"), 0.0f);
    f.frame({WindowEvent::pointer(T::PointerDown, {270, 480}),
             WindowEvent::pointer(T::PointerUp, {270, 480})});
    EXPECT_FALSE(f.rt.input().pointerDown());
    EXPECT_EQ(f.clicks, 0);
}

TEST(InputFeed, ClosingTheWindowEndsThePump) {
    HudFixture f;
    EXPECT_TRUE(f.feed.apply({WindowEvent::keyDown("H")}));
    EXPECT_FALSE(f.feed.apply({WindowEvent::of(T::Quit)}));
}

}  // namespace
}  // namespace pw::test
