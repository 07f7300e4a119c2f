/*
 * Makes numbered test advert pictures: a two-colour pattern framing a pale card that bears the
 * words TEST AD and the number. testAdSprites fixes the sizes from the asset root when it builds
 * the list, and testAd paints later, when a recipe is drawn. The background sets every pixel, so
 * it has to come before the text.
 */
#include "tools/content/TestAdPictures.h"

#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <string>

namespace pw::content {
namespace {

// 5 x 7 block letters, one string of five cells per row.
using Glyph = std::array<const char*, 7>;
// Holds just the characters the adverts use. Any other character makes kGlyphs.at throw
// std::out_of_range, so new text may need new glyphs first.
const std::map<char, Glyph> kGlyphs = {
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

enum class Pattern { Stripes, Checks, Rings, Diagonal };

struct Design {
    Pattern pattern;
    Rgba first, second;
};
// The position gives the advert's number, counted from 1. testAdSprites makes one sprite for each
// entry, so a fifth design would also need a glyph for '5' and a TestAd5.json with its size.
const Design kDesigns[] = {
    {Pattern::Stripes, fromBytes(230, 80, 60), fromBytes(250, 170, 60)},
    {Pattern::Checks, fromBytes(50, 120, 220), fromBytes(120, 190, 250)},
    {Pattern::Rings, fromBytes(60, 170, 90), fromBytes(170, 230, 120)},
    {Pattern::Diagonal, fromBytes(150, 80, 200), fromBytes(240, 130, 200)},
};

const Rgba kInk = fromBytes(20, 20, 20);
const Rgba kCard = fromBytes(250, 250, 245);

// True where the pattern takes its second colour.
bool secondColour(Pattern pattern, const Picture& p, int x, int y) {
    switch (pattern) {
        case Pattern::Stripes:
            return (x / 40) % 2 == 1;
        case Pattern::Checks:
            // Odd sums of tile column and row take the second colour: (70, 10) gives 1 + 0, while
            // (70, 70) gives 1 + 1 and stays first.
            return (x / 60 + y / 60) % 2 == 1;
        case Pattern::Rings: {
            double dx = x - p.width() / 2, dy = y - p.height() / 2;
            return static_cast<int>(std::sqrt(dx * dx + dy * dy)) / 30 % 2 == 1;
        }
        case Pattern::Diagonal:
            break;
    }
    return ((x + y) / 45) % 2 == 1;
}

// Paints `text` in block letters of `cell` pixels a cell, centred across, from row `top`.
void blockText(Picture& p, const std::string& text, int cell, int top) {
    int advance = 6 * cell;
    // A letter is five cells wide plus a one-cell gap, and the added cell drops the gap after the
    // last letter. "TEST AD" at 12 pixels a cell is 7 * 72 - 12 = 492 wide, so it starts at x 74
    // on a picture 640 wide.
    int left = (p.width() - advance * static_cast<int>(text.size()) + cell) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& glyph = kGlyphs.at(text[i]);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (glyph[row][col] != '#') continue;
                int x0 = left + static_cast<int>(i) * advance + col * cell, y0 = top + row * cell;
                for (int y = y0; y < y0 + cell; ++y)
                    for (int x = x0; x < x0 + cell; ++x) p.set(x, y, kInk);
            }
        }
    }
}

void testAd(Picture& p, int number) {
    const Design& d = kDesigns[number - 1];
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            bool card = x >= 40 && x < p.width() - 40 && y >= 50 && y < p.height() - 40;
            p.set(x, y, card ? kCard : secondColour(d.pattern, p, x, y) ? d.second : d.first);
        }
    }
    blockText(p, "TEST AD", 12, 70);
    // Seven rows of 16 from y 200 end at 311, so the number stays on the card when the picture is
    // at least 352 high.
    blockText(p, std::to_string(number), 16, 200);
}

}  // namespace

std::vector<SpriteRecipe> testAdSprites(const std::filesystem::path& assets) {
    std::vector<SpriteRecipe> out;
    for (int n = 1; n <= static_cast<int>(std::size(kDesigns)); ++n) {
        out.push_back(
            sizedBySource(assets, "TestAd" + std::to_string(n), [n](Picture& p) { testAd(p, n); }));
    }
    return out;
}

}  // namespace pw::content
