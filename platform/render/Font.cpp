/*
 * Turns text codepoints into glyph bitmaps packed in one atlas, and measures them. load() fills
 * the list of faces, which find() searches in order for both the drawing and the measuring calls.
 * glyph() rasterises on a cache miss at a whole pixel size, packs the bitmap at a shared pen in
 * rows and widens a range of dirty rows, which takeDirtyRows() hands over and resets. clear()
 * starts the packing again, so Glyph pointers handed out before it must not be used after it.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>

#include "platform/Files.h"

namespace pw {

std::vector<std::filesystem::path> Font::systemFaces() {
    std::filesystem::path dir = PW_FONT_DIRS;
    return {dir / "dejavu/DejaVuSans.ttf", dir / "droid/DroidSansFallbackFull.ttf"};
}

bool Font::load(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        auto bytes = readFileBytes(file);
        if (!bytes) continue;
        auto face = std::make_unique<Face>();
        // The bytes are moved into the face first because stb_truetype keeps a pointer into them
        // for as long as the font is used.
        face->data = std::move(*bytes);
        int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) continue;
        faces_.push_back(std::move(face));
    }
    atlas_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    return !faces_.empty();
}

// Halves round away from zero before clamping: 12.4 gives 12, 12.5 gives 13, 1.5 gives 4 and 300
// gives 256.
int Font::quantise(float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels)), kMinPixels, kMaxPixels);
}

// Glyph index 0 means the face lacks the codepoint. When every face lacks it, index 0 of the first
// face is returned, so its missing-glyph shape is drawn.
std::pair<const Font::Face*, int> Font::find(char32_t codepoint) const {
    for (const auto& face : faces_) {
        if (int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint))) {
            return {face.get(), index};
        }
    }
    return {faces_.empty() ? nullptr : faces_.front().get(), 0};
}

// Scales by the exact size, unlike glyph(), which rounds: at 12.4 this measures for 12.4 while the
// glyph is drawn for 12.
float Font::advance(char32_t codepoint, float pixels) const {
    auto [face, index] = find(codepoint);
    if (!face) return 0.0f;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&face->info, pixels);
}

float Font::ascent(float pixels) const {
    if (faces_.empty()) return pixels;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&faces_[0]->info, &ascent, &descent, &gap);
    return static_cast<float>(ascent) * stbtt_ScaleForMappingEmToPixels(&faces_[0]->info, pixels);
}

float Font::lineHeight(float pixels) const {
    if (faces_.empty()) return pixels;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&faces_[0]->info, &ascent, &descent, &gap);
    // The font's descent is negative below the baseline, so subtracting it adds: 1900, -480 and 20
    // give 2400 font units.
    return static_cast<float>(ascent - descent + gap) *
           stbtt_ScaleForMappingEmToPixels(&faces_[0]->info, pixels);
}

const Glyph* Font::glyph(char32_t codepoint, float pixels) {
    int px = quantise(pixels);
    auto key = std::make_pair(codepoint, px);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    auto [face, index] = find(codepoint);
    if (!face) return nullptr;
    float scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(px));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face->info, index, scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    // Starts a new row when the glyph and its one-pixel gap do not fit. The row moves down by the
    // tallest glyph so far: a shelf of 20 at row 1 puts the next at row 22.
    if (penX_ + w + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += shelf_ + 1;
        shelf_ = 0;
    }
    // A glyph that does not fit is not cached, so a later call tries it again.
    if (penY_ + h + 1 > kAtlasSize) return nullptr;
    Glyph g;
    if (w > 0 && h > 0) {
        stbtt_MakeGlyphBitmap(&face->info,
                              &atlas_[static_cast<std::size_t>(penY_) * kAtlasSize + penX_], w, h,
                              kAtlasSize, scale, scale, index);
        dirtyFirst_ = std::min(dirtyFirst_, penY_);
        dirtyLast_ = std::max(dirtyLast_, penY_ + h);
    }
    // The atlas's first row is the texture's bottom row: v grows with the bitmap's rows, so a
    // glyph's top (its first bitmap row) is at uvMin.y.
    float inv = 1.0f / kAtlasSize;
    g.uvMin = {static_cast<float>(penX_) * inv, static_cast<float>(penY_) * inv};
    g.uvMax = {static_cast<float>(penX_ + w) * inv, static_cast<float>(penY_ + h) * inv};
    // The bitmap box has y down from the baseline, so its bottom edge is negated: y0 = -12 and y1
    // = 3 give an offset of -3 and a height of 15.
    g.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
    g.size = {static_cast<float>(w), static_cast<float>(h)};
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale;
    penX_ += w + 1;
    shelf_ = std::max(shelf_, h);
    // Map nodes stay put on insertion, so earlier pointers remain valid as glyphs are added.
    return &glyphs_.emplace(key, g).first->second;
}

void Font::clear() {
    glyphs_.clear();
    std::fill(atlas_.begin(), atlas_.end(), 0);
    penX_ = penY_ = 1;
    shelf_ = 0;
    // Every row counts as changed, so that the emptied atlas replaces what was taken before.
    dirtyFirst_ = 0;
    dirtyLast_ = kAtlasSize;
}

std::pair<int, int> Font::takeDirtyRows() {
    auto rows = std::make_pair(dirtyFirst_, dirtyLast_);
    // This reversed range is the empty one: the next glyph's min and max replace both ends.
    dirtyFirst_ = kAtlasSize;
    dirtyLast_ = 0;
    return rows;
}

}  // namespace pw
