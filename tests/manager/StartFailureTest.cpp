/*
 * Checks how the ad SDK's start-up fails, in two groups. A missing SDK resource is survivable: the
 * runtime still starts and runs a frame, and one log line tells of it. Malformed data instead ends
 * the run with an AssetError whose text locates the fault. Both groups write a temporary asset
 * tree with an empty scene, so that the outcome depends on the SDK's own resources and not on
 * level content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "ads/facade/QVRGlobal.h"
#include "ads/manager/QVROrvoAdManager.h"
#include "app/GameSetup.h"
#include "engine/assets/AssetError.h"
#include "tests/core/TempAssets.h"
#include "tests/manager/ScriptFixture.h"

namespace pw::test {
namespace {

using ::testing::HasSubstr;

// The shipped resources without one file, and an empty boot scene.
struct ShippedWithout {
    // Holds the copied tree, so this object must outlive the runtime that reads from it.
    TempAssets dir;

    // Takes the resource's name without folder or extension: "QVRTools" removes
    // resources/QVRTools.json from the copy and leaves the shipped file alone.
    explicit ShippedWithout(const std::string& resource) {
        namespace fs = std::filesystem;
        fs::copy(fs::path(PW_ASSETS_DIR) / "resources", dir.root() / "resources",
                 fs::copy_options::recursive);
        fs::remove(dir.root() / "resources" / (resource + ".json"));
        dir.write("scenes/build.json", R"(["Empty"])");
        dir.write("scenes/Empty.json", R"({"objects": []})");
    }
};

// The resource to leave out, and the end of the log line expected after "missing ".
struct Missing {
    const char* resource;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const Missing& c, std::ostream* os) {
    *os << c.resource;
}

class MissingSdkAsset : public testing::TestWithParam<Missing> {};

// Without its template or editor asset the SDK does not start: one error line, no manager, and
// the facade acts as with no manager.
TEST_P(MissingSdkAsset, LeavesNoManagerAndOneErrorLine) {
    ShippedWithout assets(GetParam().resource);
    Runtime rt;
    std::vector<std::string> lines;
    // The sink is set before the game is configured, so that lines logged during set-up are
    // captured too.
    rt.log().setSink([&lines](const std::string& line) { lines.push_back(line); });
    // Replaces the resource roots before configureGame and start, so that start-up looks in the
    // reduced copy.
    rt.resources() = Resources({assets.dir.root()});
    configureGame(rt, HostOptions{});
    rt.start(0);
    rt.runFrame(1.0 / 60);

    // ElementsAre matches the whole list, so a second line, even a harmless one, fails the test.
    EXPECT_THAT(
        lines, testing::ElementsAre(std::string("ad SDK not started: missing ") + GetParam().line));
    EXPECT_EQ(QVROrvoAdManager::Live(), nullptr);
    bool ran = false;
    QVRGlobal::StartAds().CallAds("v", [&ran] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(QVRGlobal::GetChannel(), Channel::NONE);
}

INSTANTIATE_TEST_SUITE_P(
    Assets, MissingSdkAsset,
    testing::Values(Missing{"QVROrvoAdMananger", "the template \"QVROrvoAdMananger\""},
                    Missing{"QVRAdBridge", "the template \"QVRAdBridge\""},
                    Missing{"QVRTools", "the template \"QVRTools\""},
                    Missing{"QVROrvoAdEditor", "the editor asset \"QVROrvoAdEditor\""}),
    [](const auto& info) { return std::string(info.param.resource); });

// One faulty input: a file under the assets folder with its text, the boot line's editor object as
// raw JSON, and a part of the expected error.
struct Bad {
    const char* file;
    const char* text;
    const char* boot;
    const char* message;
};

void PrintTo(const Bad& c, std::ostream* os) {
    *os << c.file << " " << c.text << ", editor " << c.boot;
}

class BadSdkData : public testing::TestWithParam<Bad> {};

// Bad authored data stops the run with an error naming the file (or source) and the member.
TEST_P(BadSdkData, NamesWhatIsWrong) {
    TempAssets dir;
    dir.write("assets/scenes/build.json", R"(["Empty"])");
    dir.write("assets/scenes/Empty.json", R"({"objects": []})");
    // Written after the two scene files, so a case naming one of them would replace it.
    dir.write(std::string("assets/") + GetParam().file, GetParam().text);
    // The editor text is spliced in unquoted and must be valid JSON: {"channel": "VIVO"} gives
    // {"boot": {"assets": "assets", "editor": {"channel": "VIVO"}}}.
    dir.write("script.jsonl", std::string(R"({"boot": {"assets": "assets", "editor": )") +
                                  GetParam().boot + "}}\n");
    EXPECT_THAT([&] { runScript(dir.root() / "script.jsonl"); },
                testing::ThrowsMessage<AssetError>(HasSubstr(GetParam().message)));
}

// The third case has its fault in the boot line, so its file is mere filler that the build list
// does not name. The last one selects the VIVO channel because its bad file lies in that channel's
// folder.
INSTANTIATE_TEST_SUITE_P(
    Data, BadSdkData,
    testing::Values(Bad{"resources/QVROrvoAdMananger.json",
                        R"({"components": [{"type": "QVROrvoAdManager", "adEditor": "Other"}]})",
                        "{}", "QVROrvoAdManager.adEditor': expected \"QVROrvoAdEditor\""},
                    Bad{"resources/QVROrvoAdEditor.json", R"({"isLog": "yes"})", "{}",
                        "resources/QVROrvoAdEditor.json: member 'isLog'"},
                    Bad{"scenes/Unused.json", "{}", R"({"chanel": "OPPO"})",
                        "script.jsonl:1: boot member 'editor': member 'chanel': unknown member"},
                    Bad{"resources/Ad/Init/VIVO/a.json", R"({"class": "VIVOData", "CDTime": 1.5})",
                        R"({"channel": "VIVO"})", "Ad/Init/VIVO/a.json: member 'CDTime'"}));

}  // namespace
}  // namespace pw::test
