/*
 * Draws the inspector by asking the source for its lines anew at each draw, so the text follows
 * the live state without being stored here. The panel grows with its text up to a fixed share of
 * the screen.
 */
#include "platform/AdReviewOverlay.h"

#include <algorithm>
#include <glm/mat4x4.hpp>

#include "platform/render/Painter.h"
#include "platform/render/TextLayout.h"

namespace pw {
namespace {

const Color kBack{0.05f, 0.06f, 0.09f, 0.9f};
const Color kText{0.92f, 0.95f, 1.0f, 1.0f};
// The panel reaches at most this far down, so the game stays in sight below it.
constexpr float kMostOfScreen = 0.72f;

}  // namespace

void AdReviewOverlay::draw(Painter& painter, glm::vec2 screen, float rasterScale) {
    if (!open_ || !source_) return;
    std::string text;
    for (const std::string& line : source_()) text += (text.empty() ? "" : "\n") + line;
    // Sizes scale with the shorter side: at 1080 by 1920 u is 2, so the margin is 20 and the text
    // size 30.
    const float u = std::min(screen.x, screen.y) / 540.0f;
    const float margin = 10.0f * u;
    const glm::vec2 box(screen.x - 2.0f * margin, screen.y * kMostOfScreen - 2.0f * margin);
    TextBlock block = layoutText(painter.font(), text, 15.0f * u, 1.0f, box);
    const float height = std::min(block.height(), box.y) + 2.0f * margin;
    painter.fill({{0.0f, screen.y - height}, {screen.x, screen.y}}, kBack);
    glm::mat4 place(1.0f);
    place[3] = glm::vec4(margin, screen.y - margin - box.y, 0.0f, 1.0f);
    painter.block(block, box, place, kText, rasterScale);
}

}  // namespace pw
