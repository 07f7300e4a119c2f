/*
 * Checks the content tree the build generated. One test runs the generator again and compares the
 * two trees byte by byte; the others decode the sounds and pictures with libsndfile and stb_image
 * and check length, level, size and colour. The sprite test walks the JSON assets for sprite names
 * and looks up a size asset and a picture for each. The last test calls the sizing code directly
 * with bad size files.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "tests/content/GeneratedFiles.h"
#include "tests/core/TempAssets.h"
#include "tools/content/Sounds.h"
#include "tools/content/SpriteRecipe.h"
#include "tools/content/Textures.h"

// The build's generated content: made the same way every time, and valid media files.

namespace pw::content {
namespace {

namespace fs = std::filesystem;
using test::kGenerated;
using test::slurp;

std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file() && e.path().filename() != "content.stamp") {
            out.insert(e.path().lexically_relative(root).string());
        }
    }
    return out;
}

TEST(GeneratedContent, RegeneratingGivesTheSameBytes) {
    test::TempAssets dir;
    // Runs the real generator as a separate process, so state left in this one can't influence its
    // output.
    std::string command =
        std::string(PW_CONTENT_BIN) + " " + PW_ASSETS_DIR + " " + (dir.root() / "out").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::set<std::string> files = filesUnder(kGenerated);
    // The names must agree before the bytes are compared, because slurp gives an empty string for
    // a file it can't open.
    ASSERT_EQ(filesUnder(dir.root() / "out"), files);
    // A floor of 79 files, so that two nearly empty trees can't pass as equal.
    EXPECT_GE(files.size(), 51u + 1 + 21 + 6);
    for (const std::string& f : files) {
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not the binary
        // contents.
        EXPECT_TRUE(slurp(kGenerated / f) == slurp(dir.root() / "out" / f)) << f;
    }
}

struct Wave {
    SF_INFO info{};
    std::vector<float> samples;
};

// A file that can't be opened gives no samples, which the caller asserts against before using
// front and back.
Wave readWave(const fs::path& file) {
    Wave w;
    SNDFILE* in = sf_open(file.string().c_str(), SFM_READ, &w.info);
    if (!in) return w;
    // A frame holds one sample for each channel, so the buffer needs frames times channels.
    w.samples.resize(static_cast<std::size_t>(w.info.frames * w.info.channels));
    sf_read_float(in, w.samples.data(), static_cast<sf_count_t>(w.samples.size()));
    sf_close(in);
    return w;
}

TEST(GeneratedContent, SoundsArePcmWavesOfTheirLengthNeitherSilentNorClipped) {
    ASSERT_EQ(soundTable().size(), 6u);
    for (const SoundInfo& s : soundTable()) {
        SCOPED_TRACE(s.name);
        Wave w = readWave(kGenerated / "sounds" / (s.name + ".wav"));
        ASSERT_FALSE(w.samples.empty());
        EXPECT_EQ(w.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(w.info.channels, 1);
        EXPECT_EQ(w.info.samplerate, kSampleRate);
        // Length is frames over the rate, and may be off by a hundredth of a second.
        EXPECT_NEAR(static_cast<double>(w.info.frames) / kSampleRate, s.seconds, 0.01);
        float peak = 0;
        // Samples are read as floats with full scale at 1, so the loudest must lie between half
        // and 95 percent of it: quieter counts as nearly silent, louder as close to clipping.
        for (float v : w.samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.5f);
        EXPECT_LT(peak, 0.95f);
        // Effects start and stop at rest; the music's end runs into its start.
        float seam = std::abs(w.samples.back() - w.samples.front());
        EXPECT_LT(seam, s.loop ? 0.05f : 0.01f);
    }
}

TEST(GeneratedContent, SoundsAreDistinct) {
    std::set<std::string> bodies;
    // Equal files collapse into one entry of the set, so any two sounds alike make it smaller than
    // the table.
    for (const SoundInfo& s : soundTable())
        bodies.insert(slurp(kGenerated / "sounds" / (s.name + ".wav")));
    EXPECT_EQ(bodies.size(), soundTable().size());
}

struct PngSize {
    int w = 0, h = 0, channels = 0;
};

// Reads only the header, without decoding the picture. On failure a fresh zero size is returned,
// so no half-filled values leak out.
PngSize pngSize(const fs::path& file) {
    PngSize s;
    if (!stbi_info(file.string().c_str(), &s.w, &s.h, &s.channels)) return {};
    return s;
}

TEST(GeneratedContent, TexturesAreSquarePngsForEverySet) {
    std::vector<std::string> names = {"wood", "finish", "block"};
    for (int set = 0; set < kTextureSets; ++set) {
        // Each set adds its ground, down and water textures to the three shared ones.
        names.insert(names.end(), {groundTexture(set), downTexture(set), waterTexture(set)});
    }
    for (const std::string& n : names) {
        PngSize s = pngSize(kGenerated / "textures" / (n + ".png"));
        EXPECT_EQ(s.w, kTextureSize) << n;
        EXPECT_EQ(s.h, kTextureSize) << n;
    }
}

// A texture's mean colour in CIE L*a*b* (D65), where a distance of about 2 is the least an eye
// tells apart and 40 a plain difference.
glm::vec3 meanLab(const fs::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    // Throws instead of returning a default colour, since black could lie far enough from wood to
    // pass the contrast test.
    if (!px) throw std::runtime_error("no picture " + file.string());
    glm::dvec3 sum(0.0);
    for (int i = 0; i < w * h; ++i) sum += glm::dvec3(px[i * 3], px[i * 3 + 1], px[i * 3 + 2]);
    stbi_image_free(px);
    // The mean is taken over the stored sRGB values and only then made linear. Dividing by 255 as
    // well brings it to 0..1: a picture of plain 128 gives about 0.502, which the next step turns
    // into about 0.216.
    glm::dvec3 srgb = sum / (255.0 * w * h), rgb;
    for (int c = 0; c < 3; ++c)
        rgb[c] = srgb[c] <= 0.04045 ? srgb[c] / 12.92 : std::pow((srgb[c] + 0.055) / 1.055, 2.4);
    glm::dvec3 xyz(0.4124 * rgb.r + 0.3576 * rgb.g + 0.1805 * rgb.b,
                   0.2126 * rgb.r + 0.7152 * rgb.g + 0.0722 * rgb.b,
                   0.0193 * rgb.r + 0.1192 * rgb.g + 0.9505 * rgb.b);
    // Divides by the D65 white point, so pure white becomes about (1, 1, 1) and any grey comes out
    // with a* and b* near 0.
    xyz /= glm::dvec3(0.95047, 1.0, 1.08883);
    // The cube root is too steep near zero, so a straight line replaces it there. For white f is 1
    // and L* is 116 - 16 = 100; for black f is 16/116 and L* is 0.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return glm::vec3(116.0 * f(xyz.y) - 16.0, 500.0 * (f(xyz.x) - f(xyz.y)),
                     200.0 * (f(xyz.y) - f(xyz.z)));
}

// Bricks lie on the ground of every texture set and planks over its water: they must stand
// out from both.
TEST(GeneratedContent, BricksStandOutFromTheGroundAndWaterOfEveryTextureSet) {
    glm::vec3 wood = meanLab(kGenerated / "textures" / "wood.png");
    for (int set = 0; set < kTextureSets; ++set) {
        for (const std::string& n : {groundTexture(set), waterTexture(set)}) {
            EXPECT_GT(glm::distance(wood, meanLab(kGenerated / "textures" / (n + ".png"))), 40.0f)
                << n;
        }
    }
}

// The sprites a scene, template or data asset names: images' sprites, the HUD's icon lists,
// the test adverts' pictures and the notice panels' cards and close buttons.
void spritesNamed(const nlohmann::json& j, std::set<std::string>& named) {
    if (j.is_object()) {
        // Each value is searched again even when its key matched, so a "panel" that is an object
        // adds nothing itself but the names inside it are still found. Numbers, plain strings and
        // nulls end the search.
        for (auto& [key, v] : j.items()) {
            bool one = key == "sprite" || key == "panel" || key == "close";
            if (one && v.is_string()) named.insert(v.get<std::string>());
            bool list = key == "charIcons" || key == "levelsprites" || key == "ads";
            if (list && v.is_array()) {
                // An entry that is not a string makes get throw, which fails the calling test.
                for (const auto& s : v) named.insert(s.get<std::string>());
            }
            spritesNamed(v, named);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) spritesNamed(v, named);
    }
}

// Every sprite the HUD, the levels, the test adverts and the notice panels name has a picture
// whose size its size asset gives.
TEST(GeneratedContent, EverySpriteNamedHasAPictureOfItsStatedSize) {
    // A set, so a sprite named in several assets is checked once.
    std::set<std::string> named;
    spritesNamed(nlohmann::json::parse(slurp(kGenerated / "resources" / "HUD.json")), named);
    spritesNamed(nlohmann::json::parse(slurp(kGenerated / "scenes" / "Level1.json")), named);
    // Counted before the advert and notice assets are added, so the HUD and the first level must
    // name 30 between them. It guards against a search that finds nothing and leaves the loop
    // below empty.
    EXPECT_GE(named.size(), 30u);
    const fs::path assets = PW_ASSETS_DIR;
    spritesNamed(nlohmann::json::parse(slurp(assets / "resources" / "QVRTestAds.json")), named);
    for (const char* notice : {"PrivacyPolicy", "AgeAppropriate"}) {
        for (const auto& e : fs::directory_iterator(assets / "resources" / "Notice" / notice))
            spritesNamed(nlohmann::json::parse(slurp(e.path())), named);
    }
    // Shows that the search reached the advert and notice assets too; without their names the loop
    // below would pass without checking those pictures.
    for (const char* sdk : {"TestAd1", "TestAd4", "NoticePanelDark", "AgePanelLight", "NoticeClose",
                            "NoticeCloseLight"})
        EXPECT_TRUE(named.count(sdk)) << sdk;
    for (const std::string& n : named) {
        SCOPED_TRACE(n);
        // The SDK's sprites keep their sizes in the source root, which comes first.
        fs::path sizeFile = assets / "resources" / "Sprites" / (n + ".json");
        if (!fs::exists(sizeFile)) sizeFile = kGenerated / "resources" / "Sprites" / (n + ".json");
        ASSERT_TRUE(fs::exists(sizeFile));
        auto size = nlohmann::json::parse(slurp(sizeFile));
        PngSize s = pngSize(kGenerated / "textures" / "sprites" / (n + ".png"));
        EXPECT_EQ(s.w, size["width"].get<int>());
        EXPECT_EQ(s.h, size["height"].get<int>());
        // Four channels mean the picture carries alpha.
        EXPECT_EQ(s.channels, 4);
    }
}

// A size asset that the generator cannot draw a picture to stops it with the file's name.
TEST(GeneratedContent, ABadSourceSpriteSizeStopsTheGeneratorNamingTheFile) {
    // The null entry stands for a file that is absent. The others are text that doesn't parse, a
    // missing height, a zero width, a height far too large and a width given as a string.
    const char* const kBad[] = {
        nullptr,
        "not json",
        R"({"width": 640})",
        R"({"width": 0, "height": 360})",
        R"({"width": 640, "height": 100000})",
        R"({"width": "640", "height": 360})",
    };
    for (const char* text : kBad) {
        SCOPED_TRACE(text ? text : "missing");
        test::TempAssets assets;
        if (text) assets.write("resources/Sprites/TestAd1.json", text);
        try {
            // The drawing function does nothing, so the error has to come from reading the size.
            // Returning normally reaches ADD_FAILURE.
            sizedBySource(assets.root(), "TestAd1", [](Picture&) {});
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // Only a runtime_error is caught. A JSON library exception is not one, so letting it
            // escape unwrapped would also fail the test.
            EXPECT_NE(std::string(e.what()).find("Sprites/TestAd1.json"), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace pw::content
