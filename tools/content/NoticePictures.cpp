/*
 * Draws the notice cards and close buttons pixel by pixel from signed distances, and wraps each
 * drawing in a sprite recipe. The recipes pair a name with a lambda that holds its own colours,
 * while the shapes take their proportions from the picture they are handed. Pixels are written
 * with Picture::set, which replaces what was there, so the drawing code has to put the softness of
 * the edges into the alpha itself.
 */
#include "tools/content/NoticePictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pw::content {
namespace {

// How much of a pixel lies inside an edge at that signed distance (negative: inside).
float coverage(float distance) {
    // The ramp is one pixel wide and centred on the edge: -0.5 gives 1, 0 gives 0.5 and 0.5 gives
    // 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

Rgba withAlpha(Rgba c, float a) {
    return {c.r, c.g, c.b, a};
}

void card(Picture& p, Rgba fill, Rgba border) {
    constexpr float kRadius = 36, kLine = 4;
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    for (int y = 0; y < p.height(); ++y) {
        float fy = static_cast<float>(y) + 0.5f;
        // dy, like dx below, is zero except within kRadius of a side, so straight sides and round
        // corners share one formula. In row 0 fy is 0.5 and dy 35.5; with dx 0 that makes d -0.5,
        // which is fully covered.
        float dy = std::max({kRadius - fy, fy - (h - kRadius), 0.0f});
        for (int x = 0; x < p.width(); ++x) {
            float fx = static_cast<float>(x) + 0.5f;
            float dx = std::max({kRadius - fx, fx - (w - kRadius), 0.0f});
            float d = std::hypot(dx, dy) - kRadius;  // distance to the card's edge
            float inside = coverage(d);
            if (inside <= 0) continue;
            Rgba c = d > -kLine ? border : fill;
            p.set(x, y, withAlpha(c, c.a * inside));
        }
    }
}

void closeButton(Picture& p, Rgba disc, Rgba cross) {
    const float size = static_cast<float>(p.width()), c = size / 2;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            float px = static_cast<float>(x) + 0.5f - c, py = static_cast<float>(y) + 0.5f - c;
            // The radius stops 2 pixels short of half the width, which leaves room for the soft
            // rim.
            float inside = coverage(std::hypot(px, py) - (c - 2));
            // The cross: two bars along the diagonals, a seventh of the size thick.
            float bar =
                std::min(std::abs(px - py), std::abs(px + py)) / std::numbers::sqrt2_v<float> -
                size / 14;
            // The second factor ends the bars: at size 100 they stop 26 pixels from the centre,
            // measured along either axis.
            float onCross =
                coverage(bar) * coverage(std::max(std::abs(px), std::abs(py)) - size * 0.26f);
            p.set(x, y, withAlpha(mix(disc, cross, onCross), disc.a * inside));
        }
    }
}

struct Card {
    const char* name;
    Rgba fill, border;
};

const Rgba kLight = fromBytes(246, 245, 240), kLightBorder = fromBytes(200, 198, 190);
const Rgba kWhite = fromBytes(255, 255, 255), kWhiteBorder = fromBytes(215, 215, 215);
const Rgba kDark = fromBytes(40, 44, 54, 250), kDarkBorder = fromBytes(90, 96, 110);

const Card kCards[] = {
    {"NoticePanelLight", kLight, kLightBorder}, {"NoticePanelCompact", kWhite, kWhiteBorder},
    {"NoticePanelDark", kDark, kDarkBorder},    {"AgePanelLight", kLight, kLightBorder},
    {"AgePanelCompact", kWhite, kWhiteBorder},  {"AgePanelDark", kDark, kDarkBorder},
};

}  // namespace

std::vector<SpriteRecipe> noticeSprites(const std::filesystem::path& assets) {
    std::vector<SpriteRecipe> out;
    for (const Card& c : kCards) {
        out.push_back(
            sizedBySource(assets, c.name, [c](Picture& p) { card(p, c.fill, c.border); }));
    }
    out.push_back(sizedBySource(assets, "NoticeClose", [](Picture& p) {
        closeButton(p, fromBytes(70, 74, 82), fromBytes(255, 255, 255));
    }));
    out.push_back(sizedBySource(assets, "NoticeCloseLight", [](Picture& p) {
        closeButton(p, fromBytes(235, 235, 235), fromBytes(50, 52, 58));
    }));
    return out;
}

}  // namespace pw::content
