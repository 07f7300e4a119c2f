/*
 * Checks how text is broken into lines, shrunk to its box and kept between frames. Layout tests
 * measure with whatever face the system offers, so boxes are sized from the font's own advances
 * and line heights, not fixed pixels. The UTF-8 test needs no font and runs even where the others
 * skip.
 */
#include <gtest/gtest.h>

#include "platform/render/Font.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextLayout.h"

namespace pw::test {
namespace {

// Lines are half-open ranges into chars; i must be below lines.size(), so check the count first.
std::u32string lineOf(const TextBlock& b, std::size_t i) {
    return b.chars.substr(b.lines[i].begin, b.lines[i].end - b.lines[i].begin);
}

struct FontFixture : ::testing::Test {
    void SetUp() override {
        if (!font.load(Font::systemFaces())) GTEST_SKIP() << "no system font installed";
    }
    Font font;
};

TEST_F(FontFixture, LabelsWrapAtSpacesAndStayCentred) {
    // Nine M widths hold the ten characters of "Coins 1200" but not all eighteen; the space at the
    // break belongs to neither line.
    float wide = font.advance(U'M', 40) * 9;
    TextBlock b = layoutText(font, "Coins 1200 Level 5", 40, 1.0f, {wide, 0});
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_EQ(lineOf(b, 0), U"Coins 1200");
    EXPECT_EQ(lineOf(b, 1), U"Level 5");
    EXPECT_FALSE(b.paragraph);
    for (const TextLine& l : b.lines) EXPECT_LE(l.width, wide);
    // A word wider than the box is broken inside it.
    TextBlock word = layoutText(font, "Unbreakableword", 40, 1.0f, {font.advance(U'U', 40) * 4, 0});
    EXPECT_GT(word.lines.size(), 2u);
    std::u32string joined;
    for (std::size_t i = 0; i < word.lines.size(); ++i) joined += lineOf(word, i);
    EXPECT_EQ(joined, U"Unbreakableword");
}

TEST_F(FontFixture, ParagraphsShrinkToFitTheirBoxButNotBelowHalf) {
    std::string text = "Line one\nLine two\nLine three\nLine four";
    TextBlock fits = layoutText(font, text, 40, 1.0f, {2000, 1000});
    EXPECT_TRUE(fits.paragraph);
    EXPECT_EQ(fits.pixels, 40.0f);
    // Four lines in room for 2.5 need about 40 * 2.5 / 4 = 25 pixels, still above the floor of 20.
    TextBlock tight = layoutText(font, text, 40, 1.0f, {2000, font.lineHeight(40) * 2.5f});
    EXPECT_LT(tight.pixels, 40.0f);
    EXPECT_LE(tight.height(), font.lineHeight(40) * 2.5f);
    TextBlock tiny = layoutText(font, text, 40, 1.0f, {2000, 1});
    EXPECT_GE(tiny.pixels, 20.0f);
    // A toast's line spacing (its font size, 70) reads as single spacing.
    EXPECT_EQ(layoutText(font, text, 70, 70, {0, 0}).lineHeight, font.lineHeight(70));
}

TEST_F(FontFixture, KeptLayoutsFollowTheirTextAndAreForgottenWhenNotShown) {
    TextCache cache;
    EXPECT_EQ(lineOf(cache.layout(1, font, "100", 40, 1, {500, 80}), 0), U"100");
    // The same key with new text, size or box must not return the earlier layout.
    EXPECT_EQ(lineOf(cache.layout(1, font, "150", 40, 1, {500, 80}), 0), U"150");
    EXPECT_GT(cache.layout(1, font, "150", 80, 1, {500, 80}).pixels, 40.0f);
    EXPECT_EQ(cache.layout(1, font, "150 150", 80, 1, {font.advance(U'1', 80) * 4, 0}).lines.size(),
              2u);
    for (std::uint64_t f = 0; f < TextCache::kKeepFrames * 3; ++f) {
        cache.layout(2, font, "shown every frame", 40, 1, {500, 80});
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 1u);  // the label of key 1 went unshown
}

TEST(TextLayout, MalformedUtf8ReadsAsReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9z"), U"a\u00E9z");
    EXPECT_EQ(decodeUtf8("广告"), U"广告");
    EXPECT_EQ(decodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
    // A sequence cut short gives one replacement per byte; in the next case the bracket after the
    // stray lead byte survives.
    EXPECT_EQ(decodeUtf8("\xE5\xB9"), U"\uFFFD\uFFFD");
    EXPECT_EQ(decodeUtf8("\xC3("), U"\uFFFD(");
}

}  // namespace
}  // namespace pw::test
