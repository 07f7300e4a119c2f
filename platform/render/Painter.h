#pragma once
#include <glm/mat4x4.hpp>
#include <string_view>

#include "engine/ui/Color.h"
#include "engine/ui/UiRect.h"
#include "platform/render/Font.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureCache.h"

namespace pw {

using PixelRect = UiRect::ScreenRect;

// Draws flat things through the quad batch: filled rectangles, pictures (sprites by name) and
// text, the glyphs rasterised into the font's atlas on first use.
class Painter {
  public:
    Painter(QuadBatch& batch, Font& font, TextureCache& textures);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    QuadBatch& batch() { return batch_; }
    TextureCache& textures() { return textures_; }

    void fill(const PixelRect& r, const Color& color);
    // A sprite's picture ("textures/sprites/NAME.png"), or its colour alone without one; `fill`
    // shows only the left part of it.
    void sprite(const PixelRect& r, const std::string& name, const Color& color, float fill = 1.0f);
    void picture(const PixelRect& r, GLuint texture, const Color& color, float fill = 1.0f);
    // Text laid out in a box; `rasterScale` draws the glyphs that much finer (captures). A
    // widget's text passes the widget's key, so that its layout is kept while it stays the same.
    void text(const PixelRect& box, std::string_view text, float pixels, float lineSpacing,
              const Color& color, float rasterScale = 1.0f, std::uint64_t key = 0);
    // A laid-out block placed by `place` (layout pixels, y up, the block's box at the origin).
    void block(const TextBlock& block, glm::vec2 box, const glm::mat4& place, const Color& color,
               float rasterScale);
    const Font& font() const { return font_; }
    TextCache& layouts() { return layouts_; }

  private:
    // Brings the atlas texture up to date with the glyphs drawn since.
    void syncAtlas();

    QuadBatch& batch_;
    Font& font_;
    TextureCache& textures_;
    GLuint atlas_ = 0;
    TextCache layouts_;
};

}  // namespace pw
