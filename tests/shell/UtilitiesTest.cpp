/*
 * Drives the shell's helper behaviours from outside: screenshots on key presses, canvas scaling,
 * the timed splash, timed destruction and singleton lookup. Most tests boot a ShellSession from a
 * JSON object that picks the scene and, where needed, the screen size, frame length or stored
 * values, then step frames. Results come from the session's trace, the live runtime or the PNG
 * files on disk. One singleton test uses a bare Runtime instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/ui/Canvas.h"
#include "shell/AndroidInterface.h"
#include "shell/CaptureFiles.h"
#include "shell/SingletonComponent.h"
#include "tests/shell/ShellSession.h"

namespace pw::test {
namespace {

constexpr int kSplashScene = 52;
constexpr int kUtilitiesScene = 53;

// Width and height from a PNG file's header; zeros when it is not a PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    // A missing file or one shorter than 24 bytes makes the read fail, so the stream is checked
    // before the bytes.
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    // PNG stores these numbers with the highest byte first, the width at offset 16 and the height
    // at 20. A width of 540 arrives as 0, 0, 2, 28, and 2 << 8 | 28 gives 540.
    auto be = [&](int at) { return h[at] << 24 | h[at + 1] << 16 | h[at + 2] << 8 | h[at + 3]; };
    return {be(16), be(20)};
}

json captureBoot(const std::string& product) {
    return {{"scene", kUtilitiesScene}, {"screen", {108, 192}}, {"product", product}};
}

// G then H in one frame: two captures with consecutive numbers, the resolution naming the screen
// also for the fivefold one.
TEST(Screenshots, NamesAndFilesInTheDataFolder) {
    TempAssets data;
    ShellSession s(captureBoot("Plankway"), data.root());
    s.step({R"({"key": "G"})", R"({"key": "H"})"}).frames(1);
    ShellTrace t = s.trace();
    auto captures = t.all("capture");
    ASSERT_EQ(captures.size(), 2u);
    EXPECT_EQ(captures[0], json::parse(R"({"f":1,"ev":"capture",
        "file":"Plankway_ScreenShot-108X192-0.png","scale":1})"));
    EXPECT_EQ(captures[1], json::parse(R"({"f":1,"ev":"capture",
        "file":"Plankway_HIGH_ScreenShot-108X192-1.png","scale":5})"));
    // The store receives the next free number after each capture: the files took 0 and 1, so 1 and
    // 2 are written.
    EXPECT_EQ(t.writes("number"), (std::vector<int>{1, 2}));
    EXPECT_EQ(pngSize(data.root() / "Plankway_ScreenShot-108X192-0.png"), std::make_pair(108, 192));
    EXPECT_EQ(pngSize(data.root() / "Plankway_HIGH_ScreenShot-108X192-1.png"),
              std::make_pair(540, 960));
}

// Only the path separators of a product name are replaced; its dots stay, and the tag after it
// keeps the name from ever being "..".
TEST(Screenshots, AProductNameCannotLeaveTheFolder) {
    // In the first name two slashes and one backslash each turn into an underscore, which leaves a
    // single file name. The second has no separator and passes unchanged.
    for (auto [product, file] : {std::pair{"../..\\up/x", ".._.._up_x"},
                                 std::pair{"Plank..way v1.0", "Plank..way v1.0"}}) {
        TempAssets data;
        // The data folder sits one level below the temporary root, so a file that escaped upward
        // would show up there as a second entry.
        std::filesystem::create_directories(data.root() / "in");
        ShellSession s(captureBoot(product), data.root() / "in");
        s.step({R"({"key": "G"})"}).frames(1);
        const std::string name = std::string(file) + "_ScreenShot-108X192-0.png";
        EXPECT_EQ(s.trace().all("capture").at(0)["file"], name);
        EXPECT_EQ(pngSize(data.root() / "in" / name), std::make_pair(108, 192));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.root()), {}), 1)
            << "nothing written beside the data folder";
    }
}

TEST(Screenshots, WithoutADataFolderTheRunGetsATemporaryOne) {
    ShellSession s(captureBoot("Plankway"));
    s.step({R"({"key": "G"})"}).frames(1);
    // No TempAssets owns this folder, so the test deletes it itself at the end. An empty path must
    // stop the test before it reaches remove_all.
    const std::filesystem::path folder = captureFolder(s.runtime());
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(pngSize(folder / "Plankway_ScreenShot-108X192-0.png"), std::make_pair(108, 192));
    std::filesystem::remove_all(folder);
}

// A counter read from a damaged store stays at the top instead of overflowing.
TEST(Screenshots, TheCounterStopsAtTheTop) {
    TempAssets data;
    json boot = captureBoot("Plankway");
    boot["store"] = {{"number", std::numeric_limits<int>::max()}};
    ShellSession s(boot, data.root());
    s.step({R"({"key": "G"})"}).frames(1);
    EXPECT_EQ(s.trace().writes("number"), std::vector<int>{std::numeric_limits<int>::max()});
}

// A capture that cannot be written logs one line without the machine's folder, and the counter
// still advances.
TEST(Screenshots, AnUnwritableCaptureStillCounts) {
    TempAssets data;
    // A directory that already has the capture's name makes opening the file for writing fail.
    std::filesystem::create_directories(data.root() / "Plankway_ScreenShot-108X192-0.png");
    ShellSession s(captureBoot("Plankway"), data.root());
    s.step({R"({"key": "G"})"}).frames(1);
    ShellTrace t = s.trace();
    EXPECT_TRUE(t.all("capture").empty());
    EXPECT_EQ(t.count("log", "text",
                      "takeScreenShot: Plankway_ScreenShot-108X192-0.png not written: cannot write "
                      "Plankway_ScreenShot-108X192-0.png"),
              1);
    EXPECT_EQ(t.writes("number"), std::vector<int>{1});
}

TEST(CanvasScale, TallScreensBlendWidthAndHeight) {
    struct Case {
        int w, h;
        float match;
    };
    // What counts is the longer side over the shorter: 1890 / 1080 is exactly 1.75 and gives 0.5
    // in both orientations, while 1889 / 1080 is just below it and gives 1.
    for (Case c : {Case{1080, 2160, 0.5f}, Case{1080, 1890, 0.5f}, Case{1890, 1080, 0.5f},
                   Case{1080, 1889, 1.0f}, Case{1440, 1080, 1.0f}, Case{1000, 1000, 1.0f}}) {
        ShellSession s(json{{"scene", kUtilitiesScene}, {"screen", {c.w, c.h}}});
        auto* scaler = s.runtime().find("Canvas")->getComponent<CanvasScaler>();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.w << " x " << c.h;
    }
}

// Frames of a quarter second make the game time exact.
TEST(Splash, LoadsTheFirstLevelAfterOneSecondOfGameTime) {
    ShellSession s(json{{"scene", kSplashScene}, {"dt", 0.25}});
    s.frames(3);
    EXPECT_EQ(s.trace().count("scene", "index", 1), 0);
    s.frames(1);
    EXPECT_EQ(s.trace().all("scene").back()["f"], 4);
    EXPECT_EQ(s.trace().all("scene").back()["index"], 1);

    ShellSession paused(json{{"scene", kSplashScene}, {"dt", 0.25}});
    // Game time gains 0.25 s, stands still for eight frames, then gains 0.5 s, which makes 0.75 s
    // after eleven frames. One more frame completes the second.
    paused.frames(1).step({R"({"timescale": 0})"}).frames(8).step({R"({"timescale": 1})"});
    paused.frames(2);
    EXPECT_EQ(paused.trace().count("scene", "index", 1), 0) << "paused game time does not count";
    paused.frames(1);
    EXPECT_EQ(paused.trace().count("scene", "index", 1), 1);
}

TEST(AutoDestroy, DestroysItsObjectAfterItsDelay) {
    // For Flash to be there after one frame and gone after two, its delay must end after 0.25 s
    // and by 0.5 s.
    ShellSession s(json{{"scene", kUtilitiesScene}, {"dt", 0.25}});
    s.frames(1);
    EXPECT_NE(s.runtime().find("Flash"), nullptr);
    s.frames(1);
    EXPECT_EQ(s.runtime().find("Flash"), nullptr);
}

class Lonely : public SingletonComponent<Lonely> {};

TEST(SingletonComponent, FindsTheLiveOneAndANewOneAfterIt) {
    Runtime rt;
    EXPECT_EQ(Lonely::Instance(), nullptr);
    Lonely& first = rt.createObject("A").addComponent<Lonely>();
    rt.createObject("B").addComponent<Lonely>();
    // Each registers itself when created; the last one created wins.
    Lonely* registered = Lonely::Instance();
    EXPECT_NE(registered, &first);
    EXPECT_EQ(Lonely::Get(), registered);
    EXPECT_EQ(Lonely::Instance(), registered) << "the same while it lives";
    // This destroys the registered instance, the one on B. A frame runs before the checks so that
    // the removal has been carried out when they look.
    Lonely::Destroy();
    rt.runFrame(0.02);
    EXPECT_EQ(Lonely::Instance(), &first) << "found by the search once the other is gone";
    EXPECT_EQ(rt.find("B"), nullptr) << "Destroy removed its scene object";
}

TEST(SingletonComponent, TheHostHooksAreFoundWithoutRegistering) {
    ShellSession s;
    AndroidInterface* found = AndroidInterface::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&found->object(), s.runtime().find("AndroidInterface"));
    s.frames(2);
    EXPECT_EQ(AndroidInterface::Instance(), found) << "it survives the scene load";
}

}  // namespace
}  // namespace pw::test
