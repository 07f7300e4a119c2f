#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

class Font;

// The characters of a UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

struct TextLine {
    std::size_t begin = 0, end = 0;  // characters of the line, without the break
    float width = 0.0f;
};

// A text broken into lines that fit a box: at spaces, inside a word only when the word alone
// is too wide, and at every newline. A label of one or two lines is centred in its box; a
// longer text reads as a paragraph (left and top aligned) and is drawn smaller, down to half
// its size, when it would overflow the box's height.
struct TextBlock {
    std::u32string chars;
    std::vector<TextLine> lines;
    float pixels = 0.0f;      // the font size it is drawn at
    float lineHeight = 0.0f;  // baseline to baseline
    bool paragraph = false;

    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// `lineSpacing` multiplies the font's line height; values beyond 3 count as 1 (a toast passes
// its font size there). A box width of 0 or less never wraps.
TextBlock layoutText(const Font& font, std::string_view text, float pixels, float lineSpacing,
                     glm::vec2 box);

}  // namespace pw
