/*
 * Makes single files with ContentFiles in a temporary folder and compares them with the tree the
 * build generated. Text and sound files must match byte for byte; pictures made as TGA are decoded
 * and compared by pixel with the build's PNGs, since the two formats never share bytes. The
 * refused names and the icons' opacity are checked as well.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/content/GeneratedFiles.h"
#include "tests/core/TempAssets.h"
#include "tools/content/ContentFiles.h"

// The generator one file at a time, as the page runs it.

namespace pw::content {
namespace {

namespace fs = std::filesystem;
using test::kGenerated;
using test::slurp;

// Four bytes a pixel, so a 192 by 192 icon holds 147456. A width of 0 means the picture could not
// be read.
struct Pixels {
    int w = 0, h = 0;
    std::string rgba;
};

Pixels pixels(const fs::path& file) {
    Pixels p;
    int channels = 0;
    // The last argument forces four channels whatever the file holds, so a TGA and a PNG can be
    // compared directly; channels receives the file's own count and is not used.
    stbi_uc* data = stbi_load(file.string().c_str(), &p.w, &p.h, &channels, 4);
    if (!data) return p;
    p.rgba.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(p.w) * p.h * 4);
    stbi_image_free(data);
    return p;
}

TEST(ContentFiles, AFileMadeAloneIsTheBuildsAndATgaPictureHoldsThePngsPixels) {
    test::TempAssets out;
    ContentFiles png(PW_ASSETS_DIR);
    for (const char* name : {"scenes/Level3.json", "resources/HUD.json",
                             "resources/Sprites/btn_green.json", "sounds/jump.wav"}) {
        ASSERT_TRUE(png.make(name, out.root())) << name;
        EXPECT_TRUE(slurp(out.root() / name) == slurp(kGenerated / name)) << name;
    }
    ContentFiles tga(PW_ASSETS_DIR, kLevelSeed, PictureFiles::Tga);
    for (std::string stem : {"textures/water_2", "textures/sprites/btn_green",
                             "textures/sprites/TestAd1", "icons/icon-192"}) {
        SCOPED_TRACE(stem);
        ASSERT_TRUE(tga.make(stem + ".tga", out.root()));
        Pixels made = pixels(out.root() / (stem + ".tga"));
        Pixels built = pixels(kGenerated / (stem + ".png"));
        // Two unreadable pictures would both be 0 by 0 with no bytes and compare equal, so the
        // build's picture must be known to have loaded.
        ASSERT_GT(built.w, 0);
        EXPECT_EQ(made.w, built.w);
        EXPECT_EQ(made.h, built.h);
        EXPECT_TRUE(made.rgba == built.rgba);
    }
}

TEST(ContentFiles, ANameItDoesNotMakeWritesNothing) {
    test::TempAssets out;
    ContentFiles tga(PW_ASSETS_DIR, kLevelSeed, PictureFiles::Tga);
    for (const char* name : {"scenes/Level52.json", "scenes/Boot.json", "textures/water_2.png",
                             "sounds/bg.ogg", "resources/Sprites/TestAd1.json", "", "scenes/"}) {
        // The PNG name is refused because this maker writes TGA pictures; textures/water_2.tga is
        // accepted in the test above.
        EXPECT_FALSE(tga.make(name, out.root())) << name;
    }
    EXPECT_TRUE(fs::is_empty(out.root()));
}

// The home screen's icons: opaque squares (a launcher may cut them to any shape).
TEST(ContentFiles, TheIconsAreOpaqueSquaresOfTheirSizes) {
    for (int side : {192, 512}) {
        Pixels icon = pixels(kGenerated / "icons" / ("icon-" + std::to_string(side) + ".png"));
        EXPECT_EQ(icon.w, side);
        EXPECT_EQ(icon.h, side);
        bool opaque = true;
        // Alpha is the fourth byte of each pixel, hence the start at 3. An icon that failed to
        // load skips this loop, and the size checks catch it.
        for (std::size_t i = 3; i < icon.rgba.size(); i += 4)
            opaque = opaque && static_cast<unsigned char>(icon.rgba[i]) == 255;
        EXPECT_TRUE(opaque) << side;
    }
}

}  // namespace
}  // namespace pw::content
