// What the default camera shows of a runner carrying a stack and of its finish, drawn on a
// virtual display (Xvfb, Mesa's software renderer): the runner under its stack of bricks with
// the course ahead above the stack's top, and the runner gliding onto its finish block.
// PW_STACK_PICTURE_OUT=FILE and PW_FINISH_PICTURE_OUT=FILE keep the pictures (the README's).
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameSetup.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Runtime.h"
#include "engine/media/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/GlCapture.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SystemAllocations.h"
#include "race/PlayerScript.h"
#include "race/levelloader.h"
#include "tests/desktop/XvfbDisplay.h"

namespace pw::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr std::size_t kBricks = 15;

struct Rgb {
    int r, g, b;
};

// The bricks' dark red-brown wood, lit or in shade; the meadow's green ground.
bool brickish(Rgb c) {
    return c.r > 40 && c.r > 2 * c.g && c.r > 2 * c.b;
}
bool grassy(Rgb c) {
    return c.g > 100 && c.g > c.r + 30 && c.g > c.b + 30;
}

bool bluish(Rgb c) {
    return c.b > 120 && c.b > c.r + 60;
}

// A level raced by the autopilot until `until` holds, then its frame drawn as the window draws
// it; `keep` names the environment variable that, when set, names a file to keep it in.
struct Drawn {
    Drawn(int level, const std::function<bool(PlayerScript&)>& until, const char* keep) {
        if (!xvfb.ok()) return;
        std::string why;
        window = SdlWindow::open({"stack picture", kWidth, kHeight, false, false}, why);
        if (!window) return;
        rt.platform().screenWidth = kWidth;
        rt.platform().screenHeight = kHeight;
        configureGame(rt, HostOptions{"sim", {}});
        rt.platform().launchOptions[levelloader::kLaunchLevel] = level;
        Autopilot autopilot(rt, 1);
        autopilot.setMode(Autopilot::Mode::Full);
        rt.start(0);
        for (int frame = 0; frame < 60 * 60 && !reached; ++frame) {
            autopilot.beforeFrame();
            rt.runFrame(1.0 / 60.0);
            SceneObject* player = rt.find("Player");
            runner = player ? player->getComponent<PlayerScript>() : nullptr;
            reached = runner && until(*runner);
        }
        if (!reached) return;
        FrameRenderer renderer(rt, window->gles());
        auto file = std::filesystem::temp_directory_path() /
                    ("pw-picture-" + std::to_string(::getpid()) + ".png");
        GlCapture capture(renderer);
        if (!capture.capture(file, kWidth, kHeight, 1, why)) return;
        if (const char* out = std::getenv(keep)) {
            std::filesystem::copy_file(file, out,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        int channels = 0;
        unsigned char* px = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
        std::filesystem::remove(file);
        if (!px) return;
        rgb.assign(px, px + static_cast<std::size_t>(w) * h * 3);
        stbi_image_free(px);
    }
    // The colour where a world point shows.
    Rgb at(glm::vec3 world) const {
        glm::vec3 screen = Camera::main(rt)->worldToScreenPoint(world);
        return pixel(screen.x, screen.y);
    }
    Rgb pixel(float sx, float sy) const {
        int x = std::clamp(static_cast<int>(sx), 0, w - 1);
        int y = std::clamp(h - 1 - static_cast<int>(sy), 0, h - 1);
        const unsigned char* c = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
        return Rgb{c[0], c[1], c[2]};
    }

    SystemAllocations driverState;
    XvfbDisplay xvfb;
    std::unique_ptr<SdlWindow> window;
    Runtime rt;
    PlayerScript* runner = nullptr;
    bool reached = false;
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
};

TEST(StackPicture, TheRunnerCarriesItsStackUnderTheWayAhead) {
    Drawn d(
        30, [](PlayerScript& r) { return r._CollectBrickPos->childCount() >= kBricks; },
        "PW_STACK_PICTURE_OUT");
    if (!d.xvfb.ok()) GTEST_SKIP() << "no display server: Xvfb did not start";
    ASSERT_TRUE(d.reached);
    ASSERT_FALSE(d.rgb.empty());
    Camera& camera = *Camera::main(d.rt);
    SceneObject& stack = *d.runner->_CollectBrickPos;
    glm::vec3 top =
        camera.worldToScreenPoint(stack.child(stack.childCount() - 1)->transform().position());
    glm::vec3 low = camera.worldToScreenPoint(stack.child(0)->transform().position());
    int bricks = 0;
    for (float y = low.y; y <= top.y; y += 1.0f) bricks += brickish(d.pixel(top.x, y));
    EXPECT_GT(bricks, (top.y - low.y) * 0.8f) << "the stack is not drawn in its bricks' colour";
    // The course from 6 units ahead on: the ground (and the odd brick spot) shows there.
    const Transform& body = d.runner->transform();
    int ground = 0, seen = 0;
    for (float z = 6.0f; z < 12.0f; z += 0.1f, ++seen)
        ground += grassy(d.at(body.toWorldPoint({0.0f, -1.0f, z})));
    EXPECT_GT(ground, seen / 2) << "the way ahead is hidden";
}

// Near the end of the glide onto its block, just before the win panel covers the view: the
// runner in its blue look, seen above the block's top (its legs at least, when a long crossing
// over the blocks has set its upper body on fire).
TEST(StackPicture, TheFinishGlideBringsTheRunnerOntoItsBlockInView) {
    int endedAt = -1, frames = 0;
    Drawn d(
        1,
        [&](PlayerScript& r) {
            ++frames;
            if (endedAt < 0 && r.hasEnded()) endedAt = frames;
            return endedAt >= 0 && frames - endedAt >= 26;
        },
        "PW_FINISH_PICTURE_OUT");
    if (!d.xvfb.ok()) GTEST_SKIP() << "no display server: Xvfb did not start";
    ASSERT_TRUE(d.reached);
    ASSERT_FALSE(d.rgb.empty());
    EXPECT_FALSE(d.rt.findAny("WinPanel")->activeInHierarchy()) << "the glide is over";
    const Transform& body = d.runner->transform();
    int blue = 0;  // down its body and legs, from the shoulders to the knees
    for (float x : {-0.12f, 0.0f, 0.12f}) {
        for (float y = -0.6f; y < 0.55f; y += 0.05f)
            blue += bluish(d.at(body.toWorldPoint({x, y, 0})));
    }
    EXPECT_GT(blue, 9) << "the runner is not seen";
    glm::vec3 screen = Camera::main(d.rt)->worldToScreenPoint(body.position());
    EXPECT_GT(screen.y, kHeight * 0.15f);
    EXPECT_LT(screen.y, kHeight * 0.6f);
}

}  // namespace
}  // namespace pw::test
