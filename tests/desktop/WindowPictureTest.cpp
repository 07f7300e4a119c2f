// The program in a real window on a virtual display (Xvfb, Mesa's software renderer): a
// capture taken through the G key must be a real frame of the level.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "app/GameSetup.h"
#include "engine/core/Runtime.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "tests/core/TempAssets.h"
#include "tests/desktop/ChildProcess.h"
#include "tests/desktop/XvfbDisplay.h"

namespace pw::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kLevel = 1;

bool shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// The first capture in a folder, waiting up to `seconds` for it to be written.
fs::path waitForCapture(const fs::path& folder, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".png" && fs::file_size(entry.path()) > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));  // fully written
                return entry.path();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

// The file once it is written, waiting up to `seconds`; false when it never comes.
bool waitForFile(const fs::path& file, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (fs::exists(file) && fs::file_size(file) > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));  // fully written
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Where the level's coin label lies on a screen of the window's size, and its colour, from the
// level itself laid out without a window.
struct CoinLabel {
    UiRect::ScreenRect rect;
    Color color;
};
std::optional<CoinLabel> coinLabel() {
    Runtime rt;
    configureGame(rt, HostOptions{"none", {}});
    rt.platform().screenWidth = kWidth;
    rt.platform().screenHeight = kHeight;
    rt.start(kLevel);
    rt.runFrame(1.0 / 60.0);
    SceneObject* label = rt.findAny("CoinText");
    if (!label || !label->getComponent<Text>()) return std::nullopt;
    return CoinLabel{UiRect::screenRectOf(*label), label->getComponent<Text>()->color};
}

// The autopilot playing the level in a window of the test's size (software OpenGL), its output
// in play.log of its data folder.
struct WindowGame {
    WindowGame() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        game.emplace(
            std::vector<std::string>{PW_PLANKWAY_BIN, "play", "--autopilot", "--level",
                                     std::to_string(kLevel), "--size",
                                     std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                     "--data", data.root().string()},
            data.root() / "play.log");
    }

    TempAssets data;
    std::optional<ChildProcess> game;

    // Waits up to 30 s for the window to be titled after the level.
    bool titled() {
        for (int i = 0; i < 300 && game->running(); ++i) {
            if (shell("xdotool search --name '^Plankway - Level 1$' >/dev/null 2>&1")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    std::string log() const {
        std::ifstream in(data.root() / "play.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST(WindowPicture, ACaptureThroughTheGKeyIsARealFrameOfTheLevel) {
    std::optional<CoinLabel> coins = coinLabel();
    ASSERT_TRUE(coins) << "level " << kLevel << " has no coin label";
    XvfbDisplay display;
    if (!display.ok()) GTEST_SKIP() << "no display server: Xvfb did not start";

    WindowGame play;
    TempAssets& data = play.data;
    ChildProcess& game = *play.game;
    auto log = [&play] { return play.log(); };
    ASSERT_TRUE(play.titled()) << "no window titled after the level:\n" << log();
    std::this_thread::sleep_for(std::chrono::seconds(3));  // a few seconds of play
    ASSERT_TRUE(game.running()) << log();
    ASSERT_TRUE(shell("timeout 10 xdotool search --name '^Plankway' windowfocus --sync key G"));
    fs::path file = waitForCapture(data.root(), 20.0);
    ASSERT_FALSE(file.empty()) << "no capture written:\n" << log();
    game.stop();
    // Without a sound device the game says so in one line of its own, not the sound library's.
    EXPECT_EQ(log().find("ALSA lib"), std::string::npos) << log();
    // The store outlives the window: the capture counter was written.
    auto store = SqliteStore::open(data.root() / "settings.db", [](const std::string&) {});
    EXPECT_EQ(store->getInt("number", 0), 1);

    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << file << " is no PNG";
    std::vector<unsigned char> rgb(pixels, pixels + static_cast<std::size_t>(w) * h * 3);
    stbi_image_free(pixels);
    if (const char* keep = std::getenv("PW_SCREENSHOT_OUT")) {
        fs::copy_file(file, keep, fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    EXPECT_EQ(file.filename(), "Plankway_ScreenShot-540X960-0.png");

    auto at = [&](int x, int y) {  // y from the bottom, as screen points count
        const unsigned char* c = &rgb[(static_cast<std::size_t>(h - 1 - y) * w + x) * 3];
        return glm::ivec3(c[0], c[1], c[2]);
    };
    std::set<int> colours;
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            glm::ivec3 c = at(x, y) / 8;  // colours a little apart
            colours.insert(c.r << 10 | c.g << 5 | c.b);
        }
    }
    EXPECT_GT(colours.size(), 400u) << "a blank or flat picture";

    // The coin label's glyphs: pixels of its colour, and not a solid block of it.
    glm::ivec3 ink = glm::ivec3(coins->color * 255.0f);
    int inked = 0, area = 0;
    for (int y = static_cast<int>(coins->rect.min.y); y < static_cast<int>(coins->rect.max.y);
         ++y) {
        for (int x = static_cast<int>(coins->rect.min.x); x < static_cast<int>(coins->rect.max.x);
             ++x) {
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            ++area;
            glm::ivec3 d = glm::abs(at(x, y) - ink);
            inked += d.r + d.g + d.b < 60;
        }
    }
    EXPECT_GT(inked, 40) << "the coin label is not drawn";
    EXPECT_LT(inked, area * 3 / 4) << "the coin label is a block, not text";
}

// The share of a capture's top band (its upper fifth) that is the inspector's dark panel.
double darkShareOfTop(const fs::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    if (!pixels) return -1.0;
    int dark = 0, all = 0;
    for (int y = 0; y < h / 5; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* c = &pixels[(static_cast<std::size_t>(y) * w + x) * 3];
            ++all;
            dark += c[0] < 40 && c[1] < 40 && c[2] < 50;
        }
    }
    stbi_image_free(pixels);
    return static_cast<double>(dark) / all;
}

// The key I opens the advert inspector over the level (captures show it), and closes it again;
// the game plays on under it.
TEST(WindowPicture, TheKeyIOpensTheAdvertReviewAndClosesIt) {
    XvfbDisplay display;
    if (!display.ok()) GTEST_SKIP() << "no display server: Xvfb did not start";
    WindowGame play;
    TempAssets& data = play.data;
    ChildProcess& game = *play.game;
    ASSERT_TRUE(play.titled()) << "no window titled after the level:\n" << play.log();
    const std::string keys = "timeout 10 xdotool search --name '^Plankway' windowfocus --sync key ";
    ASSERT_TRUE(shell(keys + "I"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(shell(keys + "G"));
    const fs::path open = data.root() / "Plankway_ScreenShot-540X960-0.png";
    ASSERT_TRUE(waitForFile(open, 20.0)) << "no capture with the inspector open";
    ASSERT_TRUE(shell(keys + "I"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(shell(keys + "G"));
    const fs::path closed = data.root() / "Plankway_ScreenShot-540X960-1.png";
    ASSERT_TRUE(waitForFile(closed, 20.0)) << "no capture with the inspector closed";
    EXPECT_TRUE(game.running());
    game.stop();
    if (const char* keep = std::getenv("PW_INSPECTOR_SCREENSHOT_OUT")) {
        fs::copy_file(open, keep, fs::copy_options::overwrite_existing);
    }
    EXPECT_GT(darkShareOfTop(open), 0.6) << "the inspector's panel is not over the game";
    EXPECT_LT(darkShareOfTop(closed), 0.2) << "the inspector did not close";
}

}  // namespace
}  // namespace pw::test
