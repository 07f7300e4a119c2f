#pragma once
#include <stb/stb_truetype.h>

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pw {

// One rasterised glyph in the atlas. Offsets and sizes are pixels, y up, from the pen position
// on the baseline.
struct Glyph {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
    float advance = 0.0f;
};

// TrueType faces (a main face, then fallbacks for what it lacks) and a one-channel atlas of the
// glyphs drawn so far, each cached per pixel size.
class Font {
  public:
    static constexpr int kAtlasSize = 2048;
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 256;

    // Loads the faces that exist among the files; false when none does.
    bool load(const std::vector<std::filesystem::path>& files);
    // The faces the player uses: DejaVu Sans, then a CJK fallback where installed.
    static std::vector<std::filesystem::path> systemFaces();

    // The size glyphs are drawn at for a pixel size: rounded, within the limits above.
    static float rasterSize(float pixels) { return static_cast<float>(quantise(pixels)); }
    // The glyph at a pixel size (its raster size); null when the atlas is full.
    const Glyph* glyph(char32_t codepoint, float pixels);
    // Pen advance without touching the atlas.
    float advance(char32_t codepoint, float pixels) const;
    // Baseline-to-baseline distance and the ascent, in pixels.
    float lineHeight(float pixels) const;
    float ascent(float pixels) const;

    // Forgets every cached glyph (the atlas starts empty again).
    void clear();
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    // Rows changed since the last takeDirtyRows: [first, last), empty when first >= last.
    std::pair<int, int> takeDirtyRows();

  private:
    struct Face {
        std::vector<std::uint8_t> data;
        stbtt_fontinfo info{};
    };
    // The face that has the codepoint (the first face when none does) and its glyph index.
    std::pair<const Face*, int> find(char32_t codepoint) const;
    static int quantise(float pixels);

    std::vector<std::unique_ptr<Face>> faces_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    std::vector<std::uint8_t> atlas_;
    int penX_ = 1, penY_ = 1, shelf_ = 0;
    int dirtyFirst_ = kAtlasSize, dirtyLast_ = 0;
};

}  // namespace pw
