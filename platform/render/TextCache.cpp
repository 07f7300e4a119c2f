/*
 * Keeps each laid-out text under its key and lays it out again only when the text or its measures
 * differ from last time.
 */
#include "platform/render/TextCache.h"

namespace pw {

const TextBlock& TextCache::layout(std::uint64_t key, const Font& font, std::string_view text,
                                   float pixels, float lineSpacing, glm::vec2 box) {
    Entry& e = entries_[key];
    e.used = frame_;
    if (e.text != text || e.pixels != pixels || e.lineSpacing != lineSpacing || e.box != box ||
        e.block.lines.empty()) {
        e.text.assign(text);
        e.pixels = pixels;
        e.lineSpacing = lineSpacing;
        e.box = box;
        e.block = layoutText(font, text, pixels, lineSpacing, box);
    }
    return e.block;
}

void TextCache::endFrame() {
    ++frame_;
    // Entries are swept every 120 frames: one last used at frame 5 survives frame 120 and goes at
    // 240.
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.used > kKeepFrames; });
}

}  // namespace pw
