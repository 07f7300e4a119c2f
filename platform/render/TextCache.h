#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/TextLayout.h"

namespace pw {

class Font;

// Laid-out texts kept from frame to frame by the widget that shows them, so that a label that
// did not change is not laid out again; texts not shown for a while are forgotten.
class TextCache {
  public:
    static constexpr std::uint64_t kKeepFrames = 120;

    const TextBlock& layout(std::uint64_t key, const Font& font, std::string_view text,
                            float pixels, float lineSpacing, glm::vec2 box);
    // Once a frame, after drawing.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::string text;
        float pixels = 0.0f;
        float lineSpacing = 0.0f;
        glm::vec2 box{0.0f};
        TextBlock block;
        std::uint64_t used = 0;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace pw
