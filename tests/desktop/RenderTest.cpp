#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/ui/UiRect.h"
#include "host/SimHost.h"
#include "platform/ads/AdScreenOverlay.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/GlCapture.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SystemAllocations.h"
#include "tests/desktop/XvfbDisplay.h"

namespace pw::test {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    // A pixel by screen point (from the bottom-left, in screen pixels at scale 1).
    glm::ivec3 at(glm::vec2 p, int scale = 1) const {
        int x = std::clamp(static_cast<int>(p.x * scale), 0, width - 1);
        int y = std::clamp(height - 1 - static_cast<int>(p.y * scale), 0, height - 1);
        const unsigned char* c = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {c[0], c[1], c[2]};
    }
    // How many pixels of a screen rectangle pass the test.
    template <class Test>
    int count(UiRect::ScreenRect r, Test test, int scale = 1) const {
        int n = 0;
        for (float y = r.min.y; y < r.max.y; y += 1.0f / scale) {
            for (float x = r.min.x; x < r.max.x; x += 1.0f / scale) n += test(at({x, y}, scale));
        }
        return n;
    }
};

// The screen-point width of what passes the test in a rectangle.
template <class Test>
float inkWidth(const Picture& p, UiRect::ScreenRect r, Test test, int scale) {
    float lo = r.max.x, hi = r.min.x;
    for (float y = r.min.y; y < r.max.y; y += 1.0f / scale) {
        for (float x = r.min.x; x < r.max.x; x += 1.0f / scale) {
            if (!test(p.at({x, y}, scale))) continue;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    return hi - lo;
}

bool reddish(glm::ivec3 c) {
    return c.r > 100 && c.r > 2 * c.g && c.r > 2 * c.b;
}
bool bluish(glm::ivec3 c) {
    return c.b > 100 && c.b > c.r + 40 && c.b > c.g;
}
bool greenish(glm::ivec3 c) {
    return c.g > 100 && c.g > 2 * c.r && c.g > c.b + 40;
}
bool yellowish(glm::ivec3 c) {
    return c.r > 160 && c.g > 160 && c.b < 100;
}
bool whitish(glm::ivec3 c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}

UiRect::ScreenRect around(glm::vec3 p, float half) {
    return {glm::vec2(p) - half, glm::vec2(p) + half};
}

// The small scene of this folder drawn at 540 x 960, in a hidden window on a virtual display,
// with desktop OpenGL and with OpenGL ES 3.0 alone.
class RenderTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (!xvfb_.ok()) GTEST_SKIP() << "no display server: Xvfb did not start";
        std::string why;
        window_ = SdlWindow::open({"render test", 540, 960, false, GetParam()}, why);
        ASSERT_TRUE(window_) << why;
        ASSERT_EQ(window_->gles(), GetParam());
        rt_.log().setSink([this](const std::string& line) { logs_.push_back(line); });
        rt_.platform().screenWidth = 540;
        rt_.platform().screenHeight = 960;
        rt_.resources().addOverlay(std::filesystem::path(PW_TEST_DATA).parent_path() /
                                   "desktop/assets");
        rt_.setBuildList({"RenderScene"});
        rt_.start(0);
        rt_.runFrame(1.0 / 60.0);
        renderer_ = std::make_unique<FrameRenderer>(rt_, window_->gles());
    }
    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }

    Picture capture(int scale) {
        auto file = std::filesystem::temp_directory_path() /
                    ("pw-render-" + std::to_string(::getpid()) + ".png");
        std::string error;
        GlCapture capture(*renderer_);
        EXPECT_TRUE(capture.capture(file, 540, 960, scale, error)) << error;
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3);
        std::filesystem::remove(file);
        if (!data) return p;
        p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
        stbi_image_free(data);
        return p;
    }
    glm::vec3 screenOf(const char* object) {
        return Camera::main(rt_)->worldToScreenPoint(rt_.findAny(object)->transform().position());
    }

    // The GL driver allocates as it draws, for the process's life.
    SystemAllocations driverState_;
    XvfbDisplay xvfb_;
    Runtime rt_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::vector<std::string> logs_;
};

TEST_P(RenderTest, TheSceneIsDrawnFromItsCameraWithItsMaterialsFiguresLabelsAndHud) {
    Picture p = capture(1);
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    glm::vec3 platform = screenOf("Platform");
    EXPECT_TRUE(reddish(p.at(glm::vec2(platform) + glm::vec2(60, 0)))) << "the lit red platform";
    EXPECT_TRUE(bluish(p.at({20, 300}))) << "the sea";
    EXPECT_GT(p.count(around(screenOf("Runner"), 40), greenish), 200) << "the runner figure";
    EXPECT_GT(p.count(around(screenOf("Marker"), 40), yellowish), 100) << "the world label";
    // The sphere is see-through: the red platform shows through it, paled.
    glm::ivec3 bubble = p.at(screenOf("Bubble"));
    EXPECT_GT(bubble.r, bubble.b + 40);
    EXPECT_GT(bubble.g, 60);
    EXPECT_FALSE(reddish(bubble));

    UiRect::ScreenRect coins = UiRect::screenRectOf(*rt_.findAny("CoinText"));
    int letters = p.count(coins, whitish);
    EXPECT_GT(letters, 300) << "the coin label";
    EXPECT_LT(letters, 4000) << "letters, not a white box";
    UiRect::ScreenRect bar = UiRect::screenRectOf(*rt_.findAny("Progress"));
    EXPECT_TRUE(whitish(p.at({bar.min.x + 10, bar.center().y})));  // the fill up to 0.5
    EXPECT_FALSE(whitish(p.at({bar.max.x - 10, bar.center().y})));
    // A fill picture that a bar script also cuts by its fill amount shows to the value once.
    UiRect::ScreenRect track = UiRect::screenRectOf(*rt_.findAny("Track"));
    float x = track.min.x + (track.max.x - track.min.x) * 0.45f;
    EXPECT_TRUE(greenish(p.at({x, track.center().y})));
    EXPECT_FALSE(greenish(p.at({track.max.x - 10, track.center().y})));
}

// Cubes join the platform's look and cylinders make one of their own, each in its own material
// as the game's bricks have: one more draw call, and every piece lit in its own colour where it
// stands, at its own size and turn. A ring behind the camera adds no call.
TEST_P(RenderTest, MeshesOfOneLookShareADrawCallEachInItsOwnPlaceSizeAndColour) {
    capture(1);
    int calls = renderer_->drawCalls();
    struct Piece {
        const char* mesh;
        glm::vec3 scale;
        float turn;
        Color color;
    };
    const Piece pieces[] = {
        {"Cube", {0.3f, 0.2f, 0.3f}, 0.0f, {0.1f, 0.9f, 0.2f, 1.0f}},
        {"Cylinder", {0.3f, 0.1f, 0.3f}, 0.0f, {0.9f, 0.9f, 0.1f, 1.0f}},
        {"Cube", {0.4f, 0.1f, 0.25f}, 30.0f, {0.1f, 0.3f, 0.9f, 1.0f}},
        {"Cylinder", {0.25f, 0.15f, 0.35f}, 60.0f, {0.9f, 0.1f, 0.8f, 1.0f}},
        {"Cube", {0.3f, 0.3f, 0.3f}, 45.0f, {0.9f, 0.9f, 0.9f, 1.0f}},
        {"Cylinder", {0.3f, 0.2f, 0.3f}, 0.0f, {0.1f, 0.8f, 0.8f, 1.0f}},
    };
    auto place = [this](const char* mesh, glm::vec3 at, Color color) -> SceneObject& {
        SceneObject& o = rt_.createObject(mesh);
        o.transform().localPosition = at;
        auto& look = o.addComponent<Material>();
        look.color = color;
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh.name = mesh;
        r.sharedMaterial = Ref<Material>(look);
        return o;
    };
    place("Ring", {0, 4, -13}, {1, 1, 1, 1});
    std::vector<glm::vec3> tops;
    for (const Piece& piece : pieces) {
        float half = piece.scale.y * (std::string_view(piece.mesh) == "Cube" ? 0.5f : 1.0f);
        glm::vec3 at(-1.5f + 0.6f * static_cast<float>(tops.size()), 0.5f + half, -1.7f);
        SceneObject& o = place(piece.mesh, at, piece.color);
        o.transform().localRotation = glm::angleAxis(glm::radians(piece.turn), glm::vec3(0, 1, 0));
        o.transform().localScale = piece.scale;
        tops.push_back(at + glm::vec3(0, half, 0));
    }
    Picture p = capture(1);
    EXPECT_EQ(renderer_->drawCalls(), calls + 1);
    // The platform's top is lit as the pieces' tops are.
    glm::vec3 corner = Camera::main(rt_)->worldToScreenPoint({1.5f, 0.5f, 1.5f});
    float light = static_cast<float>(p.at(corner).r) / (0.9f * 255.0f);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        SCOPED_TRACE(i);
        glm::ivec3 seen = p.at(glm::vec2(Camera::main(rt_)->worldToScreenPoint(tops[i])));
        Color c = pieces[i].color;
        glm::vec3 expected = glm::vec3(c.r, c.g, c.b) * light * 255.0f;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(seen[k], expected[k], 4.0f) << "channel " << k;
    }
}

TEST_P(RenderTest, CapturesAtFiveTimesTheSizeDrawTheSameFrameFiner) {
    Picture one = capture(1);
    Picture five = capture(5);
    // A mesh that is no built-in one is named once, however often it is not drawn.
    EXPECT_EQ(
        std::count(logs_.begin(), logs_.end(), "mesh Teapot is no built-in mesh; it is not drawn"),
        1);
    ASSERT_EQ(five.width, 2700);
    ASSERT_EQ(five.height, 4800);
    UiRect::ScreenRect coins = UiRect::screenRectOf(*rt_.findAny("CoinText"));
    int small = one.count(coins, whitish);
    int large = five.count(coins, whitish, 5);
    EXPECT_GT(large, small * 15);  // about 25 times the pixels, and sharper glyphs
    EXPECT_LT(large, small * 40);
    glm::vec3 platform = screenOf("Platform");
    EXPECT_TRUE(reddish(five.at(glm::vec2(platform) + glm::vec2(60, 0), 5)));
    // The world label keeps its shape when its glyphs are drawn at the largest raster size.
    UiRect::ScreenRect marker = around(screenOf("Marker"), 150);
    EXPECT_NEAR(inkWidth(five, marker, yellowish, 5), inkWidth(one, marker, yellowish, 1), 4.0f);
}

TEST_P(RenderTest, AdvertsOnScreenCoverTheGameWithTheirPictureAndControls) {
    SimHost network(rt_.random(), rt_.log());
    AdScreenOverlay adverts(network);
    renderer_->addOverlay(&adverts);
    adverts.present({SimUnit::RewardVideo, 2, SimShape::Rewards});
    adverts.advance(AdScreenOverlay::kSkipAfter + 1.0);
    Picture p = capture(1);
    AdScreenOverlay::Layout video = adverts.layout(adverts.shown()[0], {540, 960});
    EXPECT_TRUE(whitish(p.at(video.control.min + glm::vec2(4, 4)))) << "the skip button";
    glm::ivec3 corner = p.at({4, 4});
    EXPECT_LT(corner.r + corner.g + corner.b, 60) << "the video's dark backdrop, not the sea";
    auto bright = [](glm::ivec3 c) { return c.r + c.g + c.b > 300; };
    glm::vec2 size = video.picture.max - video.picture.min;
    EXPECT_GT(p.count(video.picture, bright), static_cast<int>(size.x * size.y) / 2)
        << "the advert's picture";
    EXPECT_EQ(p.count({{0, 0}, {540, 960}}, bluish), 0) << "the game shows through the video";
}

TEST_P(RenderTest, CapturesBeyondTheCardsLimitFailWithTheReason) {
    std::string error;
    GlCapture capture(*renderer_);
    EXPECT_FALSE(capture.capture("/tmp/never.png", 540, 960, 100, error));
    EXPECT_NE(error.find("54000 x 96000"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
}

INSTANTIATE_TEST_SUITE_P(Contexts, RenderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Es3" : "Desktop"; });

}  // namespace
}  // namespace pw::test
