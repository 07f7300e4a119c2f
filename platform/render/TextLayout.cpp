/*
 * Turns UTF-8 text into lines of characters with their widths, at a size that suits a box. The
 * text is decoded once, then wrapped greedily at a trial size; a paragraph too tall for the box is
 * wrapped again at smaller sizes. Lines are index ranges into the decoded characters, so they mean
 * something only beside them.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/render/Font.h"

namespace pw {
namespace {

constexpr float kMaxSpacing = 3.0f;
constexpr float kMinShrink = 0.5f;
constexpr float kShrinkStep = 0.9f;

void wrap(const Font& font, TextBlock& block, float maxWidth) {
    block.lines.clear();
    const std::u32string& s = block.chars;
    TextLine line;
    std::size_t lastSpace = std::u32string::npos;
    float widthAtSpace = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c == U'\n') {
            line.end = i;
            block.lines.push_back(line);
            line = {i + 1, i + 1, 0.0f};
            lastSpace = std::u32string::npos;
            continue;
        }
        float advance = font.advance(c, block.pixels);
        // A space may overhang the edge, and a line's first character stays however wide it is, or
        // the line would be empty. With 10 units a character and a width of 50, "abc def" breaks
        // at e: "abc" is stored with width 30, and d is measured again as the start of the next
        // line.
        if (maxWidth > 0.0f && line.width + advance > maxWidth && i > line.begin && c != U' ') {
            if (lastSpace != std::u32string::npos) {
                block.lines.push_back({line.begin, lastSpace, widthAtSpace});
                line.begin = lastSpace + 1;
                line.width = 0.0f;
                for (std::size_t k = line.begin; k < i; ++k) {
                    line.width += font.advance(s[k], block.pixels);
                }
            } else {
                line.end = i;
                block.lines.push_back(line);
                line = {i, i, 0.0f};
            }
            lastSpace = std::u32string::npos;
        }
        if (c == U' ') {
            lastSpace = i;
            widthAtSpace = line.width;
        }
        line.width += advance;
    }
    line.end = s.size();
    block.lines.push_back(line);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= text.size();
        if (extra < 0 || truncated) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask drops the length bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, U+00E9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(text[i + k]);
            ok = ok && (n >> 6) == 2;
            c = (c << 6) | (n & 0x3F);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // After a bad sequence only its first byte is passed, so a good character right behind it
        // is not lost.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

TextBlock layoutText(const Font& font, std::string_view text, float pixels, float lineSpacing,
                     glm::vec2 box) {
    TextBlock block;
    block.chars = decodeUtf8(text);
    float spacing = lineSpacing > 0.0f && lineSpacing <= kMaxSpacing ? lineSpacing : 1.0f;
    bool hasBreak = block.chars.find(U'\n') != std::u32string::npos;
    // The factors run 1, 0.9, 0.81 and so on to 0.531; the next, 0.478, is under half, so 0.531 is
    // kept even if the text still overflows.
    for (float shrink = 1.0f;; shrink *= kShrinkStep) {
        block.pixels = pixels * shrink;
        block.lineHeight = font.lineHeight(block.pixels) * spacing;
        wrap(font, block, box.x);
        block.paragraph = hasBreak || block.lines.size() > 2;
        bool fits = box.y <= 0.0f || block.height() <= box.y;
        if (!block.paragraph || fits || shrink * kShrinkStep < kMinShrink) break;
    }
    return block;
}

}  // namespace pw
