/*
 * Turns rectangles, pictures and text into quads for the batch, which draws them when it is
 * flushed. Fills and sprites end in picture(), while text is laid out first and then goes glyph by
 * glyph through block(). The font rasterises glyphs into an atlas in memory, and the texture owned
 * here is its copy, so new rows must be uploaded before the quads that use them are drawn.
 */
#include "platform/render/Painter.h"

#include <algorithm>

namespace pw {
namespace {

glm::vec3 at(const glm::mat4& m, float x, float y) {
    return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f));
}

}  // namespace

Painter::Painter(QuadBatch& batch, Font& font, TextureCache& textures)
    : batch_(batch), font_(font), textures_(textures) {
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Atlas rows are single bytes packed without padding, while GL expects rows aligned to 4 bytes
    // by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, font_.atlas().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The whole atlas has just been uploaded, so the rows marked so far need no second upload.
    font_.takeDirtyRows();
}

Painter::~Painter() {
    glDeleteTextures(1, &atlas_);
}

void Painter::fill(const PixelRect& r, const Color& color) {
    picture(r, textures_.white(), color);
}

void Painter::sprite(const PixelRect& r, const std::string& name, const Color& color, float fill) {
    // An empty name or a picture the cache does not return falls back to the white texture, which
    // leaves the plain colour.
    const GpuTexture* t = name.empty() ? nullptr : textures_.get(PictureKind::Sprite, name);
    picture(r, t ? t->id : textures_.white(), color, fill);
}

void Painter::picture(const PixelRect& r, GLuint texture, const Color& color, float fill) {
    float f = std::clamp(fill, 0.0f, 1.0f);
    if (f <= 0.0f || color.a <= 0.0f) return;
    // The rectangle and its u range are cut by the same fraction, so the picture is cropped, not
    // squeezed: a fill of 0.25 on x 100 to 300 ends at 150 and shows u 0 to 0.25.
    float right = r.min.x + (r.max.x - r.min.x) * f;
    batch_.quad({glm::vec3(r.min, 0.0f), glm::vec3(right, r.min.y, 0.0f),
                 glm::vec3(right, r.max.y, 0.0f), glm::vec3(r.min.x, r.max.y, 0.0f)},
                {0.0f, 0.0f}, {f, 1.0f}, color, texture, QuadMode::Picture);
}

void Painter::text(const PixelRect& box, std::string_view text, float pixels, float lineSpacing,
                   const Color& color, float rasterScale, std::uint64_t key) {
    if (text.empty() || color.a <= 0.0f) return;
    glm::vec2 size = box.max - box.min;
    glm::mat4 place(1.0f);
    place[3] = glm::vec4(box.min, 0.0f, 1.0f);
    // Key 0 stands for text without an owner: it is laid out afresh on each call.
    if (key != 0) {
        block(layouts_.layout(key, font_, text, pixels, lineSpacing, size), size, place, color,
              rasterScale);
        return;
    }
    block(layoutText(font_, text, pixels, lineSpacing, size), size, place, color, rasterScale);
}

void Painter::block(const TextBlock& laid, glm::vec2 box, const glm::mat4& place,
                    const Color& color, float rasterScale) {
    // Glyphs come at a whole pixel size within the atlas's limits; they are drawn scaled from it.
    float raster = Font::rasterSize(laid.pixels * rasterScale);
    // Brings glyph measures from raster pixels back to layout pixels: text of 20 rasterised at 40
    // gives 0.5.
    float inv = laid.pixels / raster;
    // A paragraph starts at the box's top; other text is centred, so a height of 40 in a box of
    // 100 starts at 70, y being up.
    float top = laid.paragraph ? box.y : (box.y + laid.height()) * 0.5f;
    float ascent = font_.ascent(laid.pixels);
    // Line spacing beyond the font's own height is split evenly above and below the line.
    float descentGap = laid.lineHeight - font_.lineHeight(laid.pixels);
    for (std::size_t n = 0; n < laid.lines.size(); ++n) {
        const TextLine& line = laid.lines[n];
        float x = laid.paragraph ? 0.0f : (box.x - line.width) * 0.5f;
        float baseline = top - static_cast<float>(n) * laid.lineHeight - ascent - descentGap * 0.5f;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph* g = font_.glyph(laid.chars[i], raster);
            if (!g) {
                // The atlas is full: draw what is queued, then start it afresh.
                syncAtlas();
                // Queued quads still point at the old glyph places, so they are drawn before
                // clear() lets those places be reused.
                batch_.flush();
                font_.clear();
                g = font_.glyph(laid.chars[i], raster);
                // A glyph that fails even in a cleared atlas ends the block, leaving the rest
                // undrawn.
                if (!g) return;
            }
            // Glyphs without a picture, such as spaces, queue no quad but still advance x.
            if (g->size.x > 0.0f) {
                glm::vec2 lo = glm::vec2(x, baseline) + g->offset * inv;
                glm::vec2 hi = lo + g->size * inv;
                batch_.quad({at(place, lo.x, lo.y), at(place, hi.x, lo.y), at(place, hi.x, hi.y),
                             at(place, lo.x, hi.y)},
                            {g->uvMin.x, g->uvMax.y}, {g->uvMax.x, g->uvMin.y}, color, atlas_,
                            QuadMode::Coverage);
            }
            x += font_.advance(laid.chars[i], laid.pixels);
        }
    }
    syncAtlas();
}

void Painter::syncAtlas() {
    auto [first, last] = font_.takeDirtyRows();
    // An empty row range means no glyph was added since the last upload.
    if (first >= last) return;
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Font::kAtlasSize, last - first, GL_RED,
                    GL_UNSIGNED_BYTE,
                    font_.atlas().data() + static_cast<std::size_t>(first) * Font::kAtlasSize);
}

}  // namespace pw
